# Writes the page's service worker, WORKER, from its source, WORKER_SOURCE, with the SHA-256
# of each of the page's other files in PAGE_FOLDER (PAGE_FILES, a list), and the set's name
# made from them all: so that the worker of each build differs, and checks each file it keeps.
#
#   cmake -DWORKER_SOURCE=... -DWORKER=... -DPAGE_FOLDER=... "-DPAGE_FILES=a;b" \
#         -DPROJECT_VERSION=... -P page_digests.cmake
get_filename_component(worker_name ${WORKER} NAME)
list(REMOVE_ITEM PAGE_FILES ${worker_name})
# As the text of a JSON object, in a string of JavaScript: {\"index.html\":\"...\",...}.
set(entries)
set(listing)
foreach(file IN LISTS PAGE_FILES)
  file(SHA256 ${PAGE_FOLDER}/${file} digest)
  list(APPEND entries "\\\"${file}\\\":\\\"${digest}\\\"")
  string(APPEND listing "${digest}  ${file}\n")
endforeach()
list(JOIN entries "," page_digests)
set(page_digests "{${page_digests}}")
string(SHA256 page_set_digest "${listing}")
configure_file(${WORKER_SOURCE} ${WORKER} @ONLY)
