# The page's tests: Debian's Chromium, on a desktop's screen and on a phone's, and Firefox,
# each driven headless by puppeteer-core, with axe-core (both in tests/package-lock.json),
# through the page in the build's folder, served from 127.0.0.1. They need node, the browsers
# (apt-get install nodejs chromium firefox-esr) and the two packages (npm ci --prefix
# platforms/web/tests). Each leaves
# screenshots in screenshots/. Node is the WASI build's FPH_NODE, which the page's build reads.
foreach(browser_test IN ITEMS chromium firefox chromium:phone)
  string(REPLACE ":" ";" arguments "${browser_test}")
  string(REPLACE ":" "_" test_name "${browser_test}")
  add_test(NAME web_page.${test_name}
           COMMAND ${FPH_NODE} ${CMAKE_CURRENT_LIST_DIR}/tests/browser_test.mjs ${fph_page_folder}
                   ${PROJECT_SOURCE_DIR}/src/dialogue/texts.h ${CMAKE_BINARY_DIR}/screenshots
                   ${arguments})
  # Far beyond the half minute that a run takes, and bounded, so that a browser that never
  # answers fails the test instead of holding the run.
  set_tests_properties(web_page.${test_name} PROPERTIES LABELS end-to-end TIMEOUT 600)
endforeach()
# The page as an app, in each browser: its files as served, its version and manual page, light
# and dark under axe, its install (Chromium), and its service worker: offline, a broken file
# never kept, a newer build told and taken at a tap, and the README's take-down.
foreach(browser IN ITEMS chromium firefox)
  add_test(NAME web_app.${browser}
           COMMAND ${FPH_NODE} ${CMAKE_CURRENT_LIST_DIR}/tests/app_test.mjs ${fph_page_folder}
                   ${PROJECT_SOURCE_DIR}/src/dialogue/texts.h ${PROJECT_VERSION}
                   ${CMAKE_BINARY_DIR}/screenshots ${browser})
  # As the page's tests: bounded, far beyond the quarter minute that a run takes.
  set_tests_properties(web_app.${browser} PROPERTIES LABELS end-to-end TIMEOUT 600)
endforeach()
