# Installed as the zip holds it: one folder that any static web host serves as it stands, and
# that the page's tests serve from the build. fph.wasm, the page that runs it, a README for
# whoever hosts it, fph's licence and the licences of the libraries that zig links into
# fph.wasm: wasi-libc, with the parts of musl and cloudlibc in it, and zig's own run-time
# functions. The zip is fph-VERSION-web.zip, with one folder of the same name.
set(fph_page_name fph-${PROJECT_VERSION}-web)
set(fph_page_folder ${CMAKE_BINARY_DIR}/${fph_page_name})
set(page_sources ${CMAKE_CURRENT_LIST_DIR}/page)

# zig's library folder, which holds the sources and licences of what it links.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} env OUTPUT_VARIABLE zig_environment
                COMMAND_ERROR_IS_FATAL ANY)
string(JSON zig_library GET "${zig_environment}" lib_dir)
set(wasi_libc ${zig_library}/libc/wasi)
foreach(licence IN ITEMS ${wasi_libc}/LICENSE:wasi-libc-LICENSE
                         ${wasi_libc}/LICENSE-MIT:wasi-libc-LICENSE-MIT
                         ${wasi_libc}/libc-bottom-half/cloudlibc/LICENSE:cloudlibc-LICENSE
                         ${wasi_libc}/libc-top-half/musl/COPYRIGHT:musl-COPYRIGHT
                         ${zig_library}/../LICENSE:zig-LICENSE)
  string(REPLACE ":" ";" licence "${licence}")
  list(GET licence 0 licence_source)
  list(GET licence 1 licence_name)
  configure_file(${licence_source} ${fph_page_folder}/licenses/${licence_name} COPYONLY)
endforeach()
configure_file(LICENSE ${fph_page_folder}/LICENSE COPYONLY)
include(${PROJECT_SOURCE_DIR}/packaging/players_readme.cmake)
# Made outside the page's folder, which the zip holds whole, since its sources are written
# beside it.
make_players_readme(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/web/README.txt LF)
configure_file(${CMAKE_CURRENT_BINARY_DIR}/web/README.txt ${fph_page_folder}/README.txt COPYONLY)
foreach(page_file IN ITEMS index.html fph.css main.js fph-run.js)
  configure_file(${page_sources}/${page_file} ${fph_page_folder}/${page_file} COPYONLY)
endforeach()
# fph.wasm joins the page each time it is built, stripped as the WASI platform's package
# strips it: the page has no use for its debug information, which is most of its size.
add_custom_command(TARGET fph POST_BUILD
                   COMMAND ${CMAKE_STRIP} -o ${fph_page_folder}/fph.wasm $<TARGET_FILE:fph>
                   VERBATIM)

# Read by all, whatever the build's umask and the copy's modes.
install(DIRECTORY ${fph_page_folder}/ DESTINATION .
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${fph_page_name})
