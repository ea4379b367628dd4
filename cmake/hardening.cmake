# The hardening Debian gives its own packages, for the platforms whose toolchains have it, each
# option where the toolchain takes it; position-independent code is already the compiler's
# default. With every symbol bound as the program starts, each function it imports costs at
# every start, so it imports few (nm -D --undefined-only build/fph). Indirect jumps and returns
# are checked by the processor where the target has such checks (x86). The sanitizer and fuzz
# builds keep their own instrumentation instead.
if(FPH_SANITIZE OR FPH_FUZZ)
  return()
endif()
add_compile_options_if_taken(-fstack-protector-strong -fcf-protection)
# The stack is probed page by page as a frame grows, so that no frame can step over the guard
# page below it, as Fedora's, Ubuntu's and Debian's own packages are built. clang takes the
# option for every target, but leaves it unused, with a warning, for a target that has no such
# probes (WebAssembly), so that warning refuses it too. The project's options follow the
# packager's flags, and the last of them wins, so it is added only where the packager's flags
# name it neither way.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fstack-clash-protection)
check_cxx_source_compiles("int main() {}" fph_compiler_takes_stack_clash_protection
                          FAIL_REGEX "argument unused during compilation")
unset(CMAKE_REQUIRED_FLAGS)
if(fph_compiler_takes_stack_clash_protection AND
   NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-clash-protection")
  add_compile_options(-fstack-clash-protection)
endif()
add_link_options_if_taken(LINKER:-z,relro LINKER:-z,now)
# Fortified calls, at the level the packager's flags give, or the compiler gives by itself
# when it optimises (as Ubuntu's does). The project's level 2 is added only where neither names
# one, so it never redefines another; flags that undefine _FORTIFY_SOURCE are the packager's
# choice too. Fortified calls need the optimiser, so only the optimised configurations get it.
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles([[
  #ifndef _FORTIFY_SOURCE
  #error "no level of _FORTIFY_SOURCE chosen"
  #endif
  int main() {}]] fph_fortify_level_chosen)
unset(CMAKE_REQUIRED_FLAGS)
string(FIND "${CMAKE_CXX_FLAGS}" _FORTIFY_SOURCE fortify_in_flags)
if(NOT fph_fortify_level_chosen AND fortify_in_flags EQUAL -1)
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
endif()
