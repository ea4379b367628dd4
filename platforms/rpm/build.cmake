# The Linux distributions whose packages are .rpm files: Fedora, RHEL, openSUSE and their kin.
# Built as on every other system but Windows, with the POSIX system calls and the same
# hardening; only the package differs.
include(${PROJECT_SOURCE_DIR}/platforms/unix/build.cmake)
