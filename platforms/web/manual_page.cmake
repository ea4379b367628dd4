# Renders the manual page MANUAL_SOURCE (fph.1) as a page of the web page's site, MANUAL_PAGE:
# mandoc's HTML, which links the console page's style sheet, given the language, the policy
# and the look of the console page, its icon, and a way back to the console.
#
#   cmake -DMANDOC=... -DMANUAL_SOURCE=fph.1 -DMANUAL_PAGE=manual.html -P manual_page.cmake
execute_process(COMMAND ${MANDOC} -T html -O style=fph.css ${MANUAL_SOURCE}
                OUTPUT_VARIABLE manual RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "mandoc could not render ${MANUAL_SOURCE}")
endif()
# Nothing but the site's own style sheets and icon: the manual page runs no script at all.
set(policy "default-src 'none'; style-src 'self'; img-src 'self'; base-uri 'none'; \
form-action 'none'")
string(REPLACE "<html>" "<html lang=\"en\">" manual "${manual}")
string(REPLACE "<meta charset=\"utf-8\"/>" "<meta charset=\"utf-8\"/>
  <meta http-equiv=\"Content-Security-Policy\" content=\"${policy}\"/>" manual "${manual}")
string(REPLACE "type=\"text/css\" media=\"all\"/>" "type=\"text/css\" media=\"all\"/>
  <link rel=\"stylesheet\" href=\"manual.css\"/>
  <link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\"/>" manual "${manual}")
# The page's parts as landmarks, for those who move by them: the way back and the title in
# the header, the manual itself as the main part, its date and version in the footer.
string(REPLACE "<body>\n<table class=\"head\">" "<body>
<header>
<p class=\"back\"><a href=\"./\">fph in your browser</a></p>
<table class=\"head\">" manual "${manual}")
string(REPLACE "</table>\n<div class=\"manual-text\">" "</table>
</header>
<main class=\"manual-text\">" manual "${manual}")
string(REPLACE "</div>\n<table class=\"foot\">" "</main>
<footer>
<table class=\"foot\">" manual "${manual}")
string(REPLACE "</table>\n</body>" "</table>
</footer>
</body>" manual "${manual}")
foreach(made IN ITEMS "<html lang=\"en\">" "Content-Security-Policy" "manual.css"
                      "class=\"back\"" "<main class" "</main>" "<footer>" "</footer>")
  string(FIND "${manual}" "${made}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "mandoc's HTML has changed: ${made} could not be added to it")
  endif()
endforeach()
file(WRITE ${MANUAL_PAGE} "${manual}")
