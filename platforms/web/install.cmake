# Installed as the zip holds it: one folder that any static web host serves as it stands, and
# that the page's tests serve from the build. fph.wasm, the page that runs it, a README for
# whoever hosts it, fph's licence and the notices of what zig links into fph.wasm
# (packaging/linked_components.cmake). The zip is fph-VERSION-web.zip, with one folder of the
# same name.
set(fph_page_name fph-${PROJECT_VERSION}-web)
set(fph_page_folder ${CMAKE_BINARY_DIR}/${fph_page_name})
set(page_sources ${CMAKE_CURRENT_LIST_DIR}/page)

# The notices of what zig links into fph.wasm, in the page's licenses/.
include(${PROJECT_SOURCE_DIR}/packaging/linked_components.cmake)
linked_components(CANDIDATES wasi-libc libc++ libc++abi compiler_rt
                  NOTICES_IN ${fph_page_folder}/licenses)
configure_file(LICENSE ${fph_page_folder}/LICENSE COPYONLY)
include(${PROJECT_SOURCE_DIR}/packaging/players_readme.cmake)
# Made outside the page's folder, which the zip holds whole, since its sources are written
# beside it.
make_players_readme(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/web/README.txt LF)
configure_file(${CMAKE_CURRENT_BINARY_DIR}/web/README.txt ${fph_page_folder}/README.txt COPYONLY)
# The page's files, which the zip, the service worker, the page's tests and the host's README
# all take from this list. Those in page/ are copied, with fph's version filled in where they
# name it; the build makes the others below, the service worker last, from all the others.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/page-files.txt fph_page_files)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                    ${CMAKE_CURRENT_LIST_DIR}/page-files.txt)
set(service_worker service-worker.js)
set(page_inputs)
foreach(page_file IN LISTS fph_page_files)
  if(EXISTS ${page_sources}/${page_file} AND NOT page_file STREQUAL service_worker)
    configure_file(${page_sources}/${page_file} ${fph_page_folder}/${page_file} @ONLY)
  endif()
  list(APPEND page_inputs ${fph_page_folder}/${page_file})
endforeach()
list(REMOVE_ITEM page_inputs ${fph_page_folder}/${service_worker})

# The icons for a phone's home screen and an app's window, rasterised from the page's SVG by
# librsvg, which writes no date into a PNG.
find_program(FPH_RSVG_CONVERT rsvg-convert DOC "librsvg's rsvg-convert, for the page's icons")
if(NOT FPH_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert, which makes the web page's icons, is missing: on Debian, "
                      "apt-get install librsvg2-bin")
endif()
set(page_made)
foreach(size IN ITEMS 192 512)
  set(icon ${fph_page_folder}/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${FPH_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon}
                             ${page_sources}/icon.svg
                     DEPENDS ${page_sources}/icon.svg VERBATIM)
  list(APPEND page_made ${icon})
endforeach()
# fph.1 as a page of the site, rendered by mandoc, whose HTML styles nothing inline.
find_program(FPH_MANDOC mandoc DOC "mandoc, which renders the manual page for the web page")
if(NOT FPH_MANDOC)
  message(FATAL_ERROR "mandoc, which renders the manual page for the web page, is missing: on "
                      "Debian, apt-get install mandoc")
endif()
set(manual_page ${fph_page_folder}/manual.html)
add_custom_command(OUTPUT ${manual_page}
                   COMMAND ${CMAKE_COMMAND} -DMANDOC=${FPH_MANDOC}
                           -DMANUAL_SOURCE=${PROJECT_SOURCE_DIR}/fph.1
                           -DMANUAL_PAGE=${manual_page}
                           -P ${CMAKE_CURRENT_LIST_DIR}/manual_page.cmake
                   DEPENDS ${PROJECT_SOURCE_DIR}/fph.1 ${CMAKE_CURRENT_LIST_DIR}/manual_page.cmake
                   VERBATIM)
list(APPEND page_made ${manual_page})
# fph.wasm joins the page each time it is built, stripped as the WASI platform's package
# strips it: the page has no use for its debug information, which is most of its size.
add_custom_command(OUTPUT ${fph_page_folder}/fph.wasm
                   COMMAND ${CMAKE_STRIP} -o ${fph_page_folder}/fph.wasm $<TARGET_FILE:fph>
                   DEPENDS fph $<TARGET_FILE:fph> VERBATIM)
# The service worker names every other file's digest, so it is made once they all are.
add_custom_command(OUTPUT ${fph_page_folder}/${service_worker}
                   COMMAND ${CMAKE_COMMAND} -DWORKER_SOURCE=${page_sources}/${service_worker}
                           -DWORKER=${fph_page_folder}/${service_worker}
                           -DPAGE_FOLDER=${fph_page_folder} "-DPAGE_FILES=${fph_page_files}"
                           -DPROJECT_VERSION=${PROJECT_VERSION}
                           -P ${CMAKE_CURRENT_LIST_DIR}/page_digests.cmake
                   DEPENDS ${page_inputs} ${page_sources}/${service_worker}
                           ${CMAKE_CURRENT_LIST_DIR}/page_digests.cmake VERBATIM)
add_custom_target(web_page ALL DEPENDS ${page_made} ${fph_page_folder}/${service_worker})

# Read by all, whatever the build's umask and the copy's modes.
install(DIRECTORY ${fph_page_folder}/ DESTINATION .
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${fph_page_name})
