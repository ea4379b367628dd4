// The page's console: fph's output as text, a line edited as a terminal's line mode edits
// it, sent with Enter, and the exit status at the end.

import { compileFph, Input, LoadFailure, runFph } from "./fph-run.js";
import { forgetKeptFiles, keepForOffline, takeNewerSet, watchForNewerSet } from "./offline.js";

// The page's modules run: starting.js, which tells why they could not, has nothing to tell.
document.documentElement.dataset.started = "";

const version = "@PROJECT_VERSION@";

// The most input that one dialogue takes, in bytes: far more than any dialogue needs, and
// little enough that each run over all of it stays quick and the page's memory small.
const inputLimit = 4 * 1024 * 1024;
// A line sent longer than this, in characters, is echoed by its start and its end, with a
// note of how much lies between, so that a long paste does not fill the page with blanks.
const echoedInFull = 4096;
const echoedEachEnd = 1024;

const encoder = new TextEncoder();
const streamNames = { 1: "stdout", 2: "stderr" };
const element = (id) => document.getElementById(id);
const notice = element("notice");
const transcript = element("transcript");
const line = element("line");
const refusal = element("refusal");
const ending = element("ending");
const exitStatus = element("exit-status");
const copied = element("copied");
const update = element("update");

// What the page says when fph cannot start, by the reason, given the failure's detail.
const loadFailures = {
  missing: (detail) =>
    `fph could not be loaded (${detail}). The page needs fph.wasm beside it, served by a ` +
    "web server.",
  damaged: (detail) =>
    `fph could not be loaded: its fph.wasm (${detail}) is no WebAssembly module that this ` +
    "browser can run. The file is damaged, or this browser is older than it needs. Reload " +
    "the page in case its download was cut short; whoever hosts the page can put back the " +
    "fph.wasm of fph's web zip, unchanged.",
  // The browser's own detail tells nothing more than this, at length.
  refused: () =>
    "fph could not be loaded: this site's Content-Security-Policy does not let the page run " +
    "WebAssembly. Whoever hosts the page can allow it: the policy that the site's headers " +
    "send must have 'wasm-unsafe-eval' in its script-src.",
};
const noWebAssembly =
  "fph cannot run in this browser: fph here is a WebAssembly program, and this browser runs " +
  "no WebAssembly or has it turned off. Turn WebAssembly on in the browser's settings, or " +
  "open this page in another browser.";

let fph = null;
let input = null;
// Each stream's decoder, which keeps a character split across two writes until it is whole.
let decoders = null;
// How many bytes of fph's output, over both streams in the order written, are on the page.
let shownBytes = 0;
let finished = false;
// The version of a newer set of the page's files, once one is ready, told between dialogues.
let newerVersion = null;

// Adds `text` to the transcript as the stream's own, appending to the last piece when that
// is of the same stream. Text only: whatever fph writes or the player types stays text.
function show(stream, text) {
  const last = transcript.lastElementChild;
  if (last?.dataset.stream === stream) {
    last.append(text);
    return;
  }
  const piece = document.createElement("span");
  piece.dataset.stream = stream;
  piece.textContent = text;
  transcript.append(piece);
}

function showNote(text) {
  const note = document.createElement("span");
  note.className = "page-note";
  note.textContent = text;
  transcript.append(note);
}

// Control characters as a terminal that echoes them shows them: a caret and the key typed
// with Ctrl (^K, ^L, ^G, ^? for Delete). Tab, the line end and the controls beyond
// ASCII show as themselves.
const asEchoed = (text) =>
  text.replace(/\p{Cc}/gu, (control) => {
    const code = control.charCodeAt(0);
    if (control === "\t" || control === "\n" || code > 0x7f) {
      return control;
    }
    return code === 0x7f ? "^?" : `^${String.fromCharCode(code + 64)}`;
  });

// Whether `text` holds at `index` the two UTF-16 units of one character.
function isPairAt(text, index) {
  const first = text.charCodeAt(index);
  const second = text.charCodeAt(index + 1);
  return first >= 0xd800 && first < 0xdc00 && second >= 0xdc00 && second < 0xe000;
}

function characterCount(text) {
  let pairs = 0;
  for (let index = 0; index < text.length - 1; index++) {
    if (isPairAt(text, index)) {
      pairs++;
      index++;
    }
  }
  return text.length - pairs;
}

// Where the first `count` characters of `text` end, and where its last `count` begin.
function afterFirst(text, count) {
  let index = 0;
  for (let counted = 0; counted < count; counted++) {
    index += isPairAt(text, index) ? 2 : 1;
  }
  return index;
}

function beforeLast(text, count) {
  let index = text.length;
  for (let counted = 0; counted < count; counted++) {
    index -= index >= 2 && isPairAt(text, index - 2) ? 2 : 1;
  }
  return index;
}

function echo(text) {
  const characters = characterCount(text);
  if (characters <= echoedInFull) {
    show("echo", asEchoed(text));
    return;
  }
  show("echo", asEchoed(text.slice(0, afterFirst(text, echoedEachEnd))));
  const between = (characters - 2 * echoedEachEnd).toLocaleString("en");
  showNote(`[\u2026 ${between} more characters sent \u2026]`);
  show("echo", asEchoed(text.slice(beforeLast(text, echoedEachEnd))));
}

// Runs fph over all the input so far and shows what it wrote beyond what is shown already.
// A run that throws is the page's failure, not fph's: the dialogue ends there, saying so.
function runOverInput() {
  let run;
  try {
    run = runFph(fph, input);
  } catch (error) {
    finish(
      `fph stopped: this browser failed to run it (${error?.message ?? error}). What it ` +
        "showed is kept above. Run again to start anew, or reload the page.",
    );
    return;
  }
  let skipped = 0;
  for (const { stream, bytes } of run.writes) {
    const unseen = bytes.subarray(Math.max(0, shownBytes - skipped));
    skipped += bytes.length;
    const text = unseen.length > 0 ? decoders[stream].decode(unseen, { stream: true }) : "";
    if (text !== "") {
      show(streamNames[stream], text);
    }
  }
  shownBytes = Math.max(shownBytes, skipped);
  if (run.status !== null) {
    finish(`fph ended with exit status ${run.status}.`);
  }
}

function finish(told) {
  finished = true;
  for (const [stream, decoder] of Object.entries(decoders)) {
    const rest = decoder.decode();
    if (rest !== "") {
      show(streamNames[stream], rest);
    }
  }
  line.hidden = true;
  line.disabled = true;
  element("keys").hidden = true;
  exitStatus.textContent = told;
  ending.hidden = false;
  document.body.dataset.state = "ended";
  tellNewerSet();
  // The ending's status takes the keyboard, not Run again: a screen reader reads it, and an
  // Enter pressed on after the end restarts nothing.
  exitStatus.focus();
}

function refuse(bytes) {
  refusal.textContent =
    `Not sent: that would make ${bytes.toLocaleString("en")} bytes of input, and fph here ` +
    `takes at most ${inputLimit.toLocaleString("en")}. What you typed before it is kept.`;
  refusal.hidden = false;
}

// Sends `text` to fph, as a terminal sends a line, unless it would pass the limit.
function send(text) {
  const bytes = encoder.encode(text);
  if (input.length + bytes.length > inputLimit) {
    refuse(input.length + bytes.length);
    return false;
  }
  refusal.hidden = true;
  input.append(bytes);
  echo(text);
  runOverInput();
  return true;
}

// The line being edited, as it was last accepted: what a refused change goes back to.
let lastAccepted = "";
// Sets the line being edited, with the caret at `caret` when the text changes, and keeps it
// in view.
function setLine(value, caret) {
  // Set only when it changes, so that the caret stays where it is.
  if (line.value !== value) {
    line.value = value;
    line.selectionStart = line.selectionEnd = caret;
  }
  lastAccepted = value;
  line.scrollIntoView({ block: "nearest" });
}

// Takes `value` as the line's edited text, with the caret at `caret`: its complete lines are
// sent, all in one run, and the rest stays edited, unless it would pass the limit. The line
// is set only to what stays in it, so that a long paste is never laid out in it.
function edit(value, caret) {
  const weight = input.length + encoder.encode(value).length;
  if (weight > inputLimit) {
    refuse(weight);
    setLine(lastAccepted, lastAccepted.length);
    return;
  }
  const lastLineEnd = finished ? -1 : value.lastIndexOf("\n");
  if (lastLineEnd >= 0) {
    send(value.slice(0, lastLineEnd + 1));
  }
  setLine(value.slice(lastLineEnd + 1), Math.max(0, caret - lastLineEnd - 1));
}

function endInput() {
  input.ended = true;
  runOverInput();
}

line.addEventListener("keydown", (event) => {
  if (event.key === "Enter" && !event.shiftKey && !event.isComposing) {
    event.preventDefault();
    edit(`${line.value}\n`, 0);
  } else if (event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === "d") {
    // As at a terminal: on an empty line it ends the input; else it sends the line so far,
    // without a line end.
    event.preventDefault();
    if (line.value === "") {
      endInput();
    } else if (send(line.value)) {
      setLine("", 0);
    }
  }
});

// A paste goes in where the caret is; its complete lines are sent at once. A CR ends a line,
// as a terminal's icrnl makes it, and a CR LF is one line end.
line.addEventListener("paste", (event) => {
  event.preventDefault();
  const pasted = event.clipboardData.getData("text").replace(/\r\n?/g, "\n");
  const before = line.value.slice(0, line.selectionStart);
  const after = line.value.slice(line.selectionEnd);
  edit(before + pasted + after, before.length + pasted.length);
});

// Typed text, and the line end of a phone's keyboard, which may come as input alone.
line.addEventListener("input", () => edit(line.value, line.selectionStart));

element("screen").addEventListener("click", () => {
  if (!finished && window.getSelection().isCollapsed) {
    line.focus();
  }
});
// One tap ends the input with what is typed: the line so far is sent, then the input ends,
// as two Ctrl-D do at a terminal. On a phone this button is the only way to end it.
element("end-input").addEventListener("click", () => {
  if (line.value !== "") {
    if (!send(line.value)) {
      return;
    }
    setLine("", 0);
  }
  if (!finished) {
    endInput();
  }
});
element("run-again").addEventListener("click", start);
element("take-update").addEventListener("click", takeNewerSet);

// The keyboard goes back to the line where a dialogue waits when the page is shown again,
// after Back or from another tab, and a key typed elsewhere on the page goes to the line,
// unless it is for a button or a link.
function focusLine() {
  if (fph !== null && !finished) {
    line.focus();
  }
}
window.addEventListener("pageshow", focusLine);
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "visible") {
    focusLine();
  }
});
document.addEventListener("keydown", (event) => {
  const typed = event.key.length === 1 || event.key === "Enter" || event.key === "Backspace";
  const modified = event.ctrlKey || event.altKey || event.metaKey;
  if (typed && !modified && !event.target.closest?.("button, a, textarea, input")) {
    focusLine();
  }
});

// Tells of a newer set, between dialogues: one is never changed halfway.
function tellNewerSet() {
  if (newerVersion === null || !finished) {
    return;
  }
  element("update-text").textContent =
    newerVersion === version
      ? `A new build of fph ${version} is ready: reload to use it.`
      : `fph ${newerVersion} is ready: reload to use it.`;
  update.hidden = false;
}

// As a terminal's text reads: the streams' labels are the style sheet's, not the text's.
element("copy").addEventListener("click", async () => {
  try {
    await navigator.clipboard.writeText(transcript.textContent);
    copied.textContent = "Copied.";
  } catch {
    copied.textContent = "This browser did not let the page copy: select the text and copy it.";
  }
});

function start() {
  input = new Input();
  decoders = { 1: new TextDecoder(), 2: new TextDecoder() };
  shownBytes = 0;
  finished = false;
  transcript.replaceChildren();
  copied.textContent = "";
  line.hidden = line.disabled = false;
  element("keys").hidden = false;
  ending.hidden = refusal.hidden = update.hidden = true;
  document.body.dataset.state = "waiting";
  setLine("", 0);
  runOverInput();
  if (!finished) {
    line.focus();
  }
}

async function load() {
  if (location.protocol === "file:") {
    return;
  }
  if (typeof WebAssembly !== "object") {
    notice.textContent = noWebAssembly;
    return;
  }
  try {
    fph = await compileFph("fph.wasm");
  } catch (error) {
    if (!(error instanceof LoadFailure)) {
      throw error;
    }
    notice.textContent = loadFailures[error.reason](error.message);
    // Files that failed are not kept: the next load asks the host for each.
    await forgetKeptFiles();
    return;
  }
  notice.hidden = true;
  element("console").hidden = false;
  start();
  keepForOffline();
  watchForNewerSet((newer) => {
    newerVersion = newer;
    tellNewerSet();
  });
}

load();
