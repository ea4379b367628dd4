// The page's console: fph's output as text, a line edited as a terminal's line mode edits
// it, sent with Enter, and the exit status at the end.

import { compileFph, Input, runFph } from "./fph-run.js";

// The most input that one dialogue takes, in bytes: far more than any dialogue needs, and
// little enough that each run over all of it stays quick and the page's memory small.
const inputLimit = 4 * 1024 * 1024;
// A line sent longer than this is echoed by its start and its end, with a note of how much
// lies between, so that a long paste does not fill the page with blanks.
const echoedInFull = 4096;
const echoedEachEnd = 1024;

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const streamNames = { 1: "stdout", 2: "stderr" };
const element = (id) => document.getElementById(id);
const notice = element("notice");
const transcript = element("transcript");
const line = element("line");
const refusal = element("refusal");
const ending = element("ending");

let fph = null;
let input = null;
// How many bytes of fph's output, over both streams in the order written, are on the page.
let shownBytes = 0;
let finished = false;

// Adds `text` to the transcript as the stream's own, appending to the last piece when that
// is of the same stream. Text only: whatever fph writes or the player types stays text.
function show(stream, text) {
  const last = transcript.lastElementChild;
  if (last?.dataset.stream === stream) {
    last.append(text);
    return;
  }
  if (stream === "stderr") {
    const label = document.createElement("span");
    label.className = "stream-label";
    label.textContent = "standard error";
    transcript.append(label);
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

function echo(text) {
  if (text.length <= echoedInFull) {
    show("echo", text);
    return;
  }
  show("echo", text.slice(0, echoedEachEnd));
  const between = (text.length - 2 * echoedEachEnd).toLocaleString("en");
  showNote(`[\u2026 ${between} more characters sent \u2026]`);
  show("echo", text.slice(-echoedEachEnd));
}

// Runs fph over all the input so far and shows what it wrote beyond what is shown already.
function runOverInput() {
  const { writes, status } = runFph(fph, input);
  let skipped = 0;
  for (const { stream, bytes } of writes) {
    const unseen = bytes.subarray(Math.max(0, shownBytes - skipped));
    skipped += bytes.length;
    if (unseen.length > 0) {
      show(streamNames[stream], decoder.decode(unseen));
    }
  }
  shownBytes = Math.max(shownBytes, skipped);
  if (status !== null) {
    finish(status);
  }
  document.body.dataset.state = finished ? "ended" : "waiting";
  line.scrollIntoView({ block: "nearest" });
}

function finish(status) {
  finished = true;
  line.hidden = true;
  line.disabled = true;
  element("keys").hidden = true;
  element("exit-status").textContent = `fph ended with exit status ${status}.`;
  ending.hidden = false;
  element("run-again").focus();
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

// Sends each complete line of the edited text, all in one run, and leaves the rest being
// edited.
function sendCompleteLines() {
  const value = line.value;
  const lastLineEnd = value.lastIndexOf("\n");
  if (lastLineEnd < 0 || finished) {
    return;
  }
  if (send(value.slice(0, lastLineEnd + 1))) {
    setLine(value.slice(lastLineEnd + 1));
  }
}

function endInput() {
  input.ended = true;
  runOverInput();
}

// The line being edited, as it was last accepted: what a refused change goes back to.
let lastAccepted = "";
function setLine(value) {
  // Set only when it changes, so that the caret stays where it is.
  if (line.value !== value) {
    line.value = value;
  }
  lastAccepted = value;
  line.rows = Math.min(6, value.split("\n").length);
}

// What the edited text would weigh as input, with what was sent before it.
const inputWith = (text) => input.length + encoder.encode(text).length;

line.addEventListener("keydown", (event) => {
  if (event.key === "Enter" && !event.shiftKey && !event.isComposing) {
    event.preventDefault();
    if (send(`${line.value}\n`)) {
      setLine("");
    }
  } else if (event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === "d") {
    // As at a terminal: on an empty line it ends the input; else it sends the line so far,
    // without a line end.
    event.preventDefault();
    if (line.value === "") {
      endInput();
    } else if (send(line.value)) {
      setLine("");
    }
  }
});

// A paste goes in where the caret is, unless it would pass the limit; its complete lines are
// sent at once.
line.addEventListener("paste", (event) => {
  event.preventDefault();
  const pasted = event.clipboardData.getData("text").replaceAll("\r\n", "\n");
  const before = line.value.slice(0, line.selectionStart);
  const after = line.value.slice(line.selectionEnd);
  if (inputWith(before + pasted + after) > inputLimit) {
    refuse(inputWith(before + pasted + after));
    return;
  }
  setLine(before + pasted + after);
  line.selectionStart = line.selectionEnd = before.length + pasted.length;
  sendCompleteLines();
});

// Typed text, and the line end of a phone's keyboard, which may come as input alone.
line.addEventListener("input", () => {
  if (inputWith(line.value) > inputLimit) {
    refuse(inputWith(line.value));
    setLine(lastAccepted);
    return;
  }
  setLine(line.value);
  sendCompleteLines();
});

element("screen").addEventListener("click", () => {
  if (!finished && window.getSelection().isCollapsed) {
    line.focus();
  }
});
element("end-input").addEventListener("click", () => {
  endInput();
  if (!finished) {
    line.focus();
  }
});
element("run-again").addEventListener("click", start);

function start() {
  input = new Input();
  shownBytes = 0;
  finished = false;
  transcript.replaceChildren();
  setLine("");
  line.hidden = line.disabled = false;
  element("keys").hidden = false;
  ending.hidden = refusal.hidden = true;
  runOverInput();
  line.focus();
}

async function load() {
  if (location.protocol === "file:") {
    return;
  }
  try {
    fph = await compileFph("fph.wasm");
  } catch (error) {
    notice.textContent =
      `fph could not be loaded (${error.message}). The page needs fph.wasm ` +
      "beside it, served by a web server.";
    return;
  }
  notice.hidden = true;
  element("console").hidden = false;
  start();
}

load();
