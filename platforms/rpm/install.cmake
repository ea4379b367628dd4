# Installed where an .rpm puts a console program: the executable in bin/, the manual page,
# compressed, in share/man/man1, the README in share/doc/fph and the licence in
# share/licenses/fph. The package is an .rpm, whose Requires rpm finds in the executable.
include(GNUInstallDirs)
# The maintainer, the long description and the compressed manual page.
include(${PROJECT_SOURCE_DIR}/packaging/distribution_package.cmake)
# What is linked into fph, for the release's SBOM: the system's C library, and GCC's start
# files, whose notices the system's own packages carry.
include(${PROJECT_SOURCE_DIR}/packaging/linked_components.cmake)
linked_components(CANDIDATES glibc libgcc)

# The package's release: the first packaging of each version.
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(rpm_changelog ${CMAKE_BINARY_DIR}/rpm/changelog)
add_custom_command(
  OUTPUT ${rpm_changelog}
  COMMAND ${CMAKE_COMMAND} -D CHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
          -D OUTPUT=${rpm_changelog} -D MAINTAINER=${FPH_PACKAGE_MAINTAINER}
          -D RELEASE=${CPACK_RPM_PACKAGE_RELEASE} -P ${CMAKE_CURRENT_LIST_DIR}/rpm_changelog.cmake
  DEPENDS CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/rpm_changelog.cmake
          ${PROJECT_SOURCE_DIR}/packaging/changelog.cmake ${fph_maintainer_file}
  COMMENT "Making the .rpm's changelog"
  VERBATIM)
add_custom_target(rpm_changelog ALL DEPENDS ${rpm_changelog})

set(licence_dir ${CMAKE_INSTALL_DATAROOTDIR}/licenses/fph)
install(TARGETS fph RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${fph_compressed_manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES LICENSE DESTINATION ${licence_dir})

set(CPACK_GENERATOR RPM)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
# The group of rpm's traditional list that fph is nearest to, a program for game players;
# CPack writes a Group tag whatever it is given.
set(CPACK_RPM_PACKAGE_GROUP Amusements/Games)
string(REGEX REPLACE " *<.*>$" "" maintainer_name "${FPH_PACKAGE_MAINTAINER}")
set(CPACK_RPM_PACKAGE_VENDOR "${maintainer_name}")
set(CPACK_RPM_CHANGELOG_FILE ${rpm_changelog})
# Installed where the distribution's own packages are, at /usr, not elsewhere.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The package owns its files and its own folders, not the system's that hold them, which the
# package of the file system owns.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/licenses /usr/share/man
                                                  /usr/share/man/man1)
set(CPACK_RPM_USER_FILELIST "%license /usr/${licence_dir}/LICENSE")
# The header's OPTFLAGS tells the compiler's flags that fph was built with, which rpm would
# otherwise take from its own defaults: the packager's, those of the build type, then the
# project's own. The one that names the source folder is left out, so that the package does
# not change with the folder it is built in.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
separate_arguments(packager_flags UNIX_COMMAND
                   "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
set(project_flags $<FILTER:$<TARGET_PROPERTY:fph,COMPILE_OPTIONS>,EXCLUDE,^-ffile-prefix-map=>)
set(optflags_file ${CMAKE_BINARY_DIR}/rpm/optflags)
file(GENERATE OUTPUT ${optflags_file} CONTENT "$<JOIN:${packager_flags};${project_flags}, >\n")
# rpmbuild's settings: the packager. A build host that is no machine's, and, with
# SOURCE_DATE_EPOCH set, the build time and no file time later than it, so that the same
# sources make the same package. No links from the executable's build ID in /usr/lib/.build-id,
# which serve a package of debugging information, and there is none. The flags, as above.
string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
  "%define packager ${FPH_PACKAGE_MAINTAINER}"
  "%define _buildhost reproducible"
  "%define use_source_date_epoch_as_buildtime 1"
  "%define clamp_mtime_to_source_date_epoch 1"
  "%define _build_id_links none"
  "%define optflags %(cat '${optflags_file}')")
