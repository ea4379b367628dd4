// Tells why fph did not start when the page's own modules cannot say it: a script that the
// host did not serve, or a browser too old for them. Written for any browser, the oldest
// included, so that it runs where they cannot; main.js marks the page started when it runs.
(function () {
  // Opened from a file, the page's notice already says what to do, and no request of a
  // file: address tells a status.
  if (location.protocol === "file:") {
    return;
  }
  var scripts = ["main.js", "fph-run.js"];
  var told = false;

  function tell(text) {
    var notice = document.getElementById("notice");
    if (told || document.documentElement.hasAttribute("data-started") || !notice) {
      return;
    }
    told = true;
    notice.textContent = text;
  }

  function tooOld() {
    tell(
      "fph cannot run in this browser: it is older than fph's page needs. Open this page in " +
        "a current Chrome, Edge, Firefox or Safari, or update this browser."
    );
  }

  // Which of the page's scripts the host does not serve, and how it answers.
  function tellUnserved(index) {
    if (index === scripts.length) {
      tell("fph's page could not load its scripts. Reload the page.");
      return;
    }
    var request = new XMLHttpRequest();
    request.open("GET", scripts[index]);
    request.onload = function () {
      if (request.status === 200) {
        tellUnserved(index + 1);
      } else {
        tell("fph's page could not load " + scripts[index] + " (" + request.status + ").");
      }
    };
    request.onerror = function () {
      tell("fph's page could not load " + scripts[index] + ": the host did not answer.");
    };
    request.send();
  }

  if (!("noModule" in document.createElement("script"))) {
    tooOld();
    return;
  }
  window.addEventListener(
    "error",
    function (event) {
      if (event.target && event.target.tagName === "SCRIPT") {
        tellUnserved(0);
      } else if (event.error instanceof SyntaxError) {
        tooOld();
      }
    },
    true
  );
})();
