# Makes the %changelog of the .rpm from CHANGELOG.md, in OUTPUT: one entry per version,
# "* Thu Dec 24 2026 MAINTAINER - VERSION-RELEASE" and its items, each "- " and its
# continuation lines. rpmbuild expands macros in the changelog too, so a % in the text is
# written as %%. Run with cmake -P, given CHANGELOG (CHANGELOG.md), OUTPUT, MAINTAINER (who
# signs the entries) and RELEASE (the package's release, the same for every version).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/changelog.cmake)

write_changelog(${CHANGELOG} ${OUTPUT}
  "* @weekday@ @month@ @day@ @year@ @MAINTAINER@ - @version@-@RELEASE@\n" "" "- " "  ")
file(READ ${OUTPUT} changelog)
string(REPLACE "%" "%%" changelog "${changelog}")
file(WRITE ${OUTPUT} "${changelog}")
