// Benchmark, not a test: how quickly the page answers, in Chromium and Firefox, headless.
// For each browser, each run's figure and their median, of:
// - a first visit's load, with no HTTP cache and no service worker: the time from the
//   navigation to fph's first prompt, beside the load of an empty page from the same server;
// - the time from the Enter that sends the frags to the answer, for a dialogue typed as a
//   player types it;
// - the time from the paste (Ctrl-V) to the answer, for pastes of 100,000 and 1,000,000 lines
//   of two blanks each, then 20 and 30 on lines of their own, beside fph.wasm's own run over
//   the same input under Node's WASI, compiled once as the page compiles it: the page's
//   cost as a ratio to the program's.
// In Chromium, also the page's JavaScript heap before and after 100 more runs over a megabyte
// of blanks, one per empty line sent.
//
//   npm ci --prefix platforms/web/tests && cmake --build --preset web
//   node platforms/web/bench.mjs build-web/fph-VERSION-web [chromium] [firefox]

import {
  closeSync,
  cpSync,
  mkdtempSync,
  openSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { launch, serve } from "./browsers.mjs";

// Node's warning that its WASI is experimental, which would only come between the figures.
process.removeAllListeners("warning");
const { WASI } = await import("node:wasi");

const loads = 10;
const pastes = { 100000: 5, 1000000: 3 };
const [pageFolder, ...chosen] = process.argv.slice(2);
const browserNames = chosen.length > 0 ? chosen : ["chromium", "firefox"];

// Installed in the page before its own scripts: notes the time of each change of the page's
// state (waiting for input, ended), and of each Enter and Ctrl-V pressed.
function recordTimes() {
  window.benchTimes = { waiting: [], ended: [], enter: [], paste: [] };
  new MutationObserver(() => {
    window.benchTimes[document.body.dataset.state]?.push(performance.now());
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-state"] });
  document.addEventListener(
    "keydown",
    (event) => {
      if (event.key === "Enter") {
        window.benchTimes.enter.push(performance.now());
      } else if (event.ctrlKey && event.key === "v") {
        window.benchTimes.paste.push(performance.now());
      }
    },
    true,
  );
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
};

// A page in a browser context of its own, whose HTTP cache and service workers start empty.
async function firstVisit(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(0);
  await page.evaluateOnNewDocument(recordTimes);
  return { page, close: () => context.close() };
}

async function emptyPageLoad(browser, url) {
  const { page, close } = await firstVisit(browser);
  await page.goto(`${url}empty.html`, { waitUntil: "load" });
  const loaded = await page.evaluate(
    () =>
      new Promise((resolved) => {
        // loadEventEnd is set once the load event's handlers have run.
        setTimeout(() => resolved(performance.getEntriesByType("navigation")[0].loadEventEnd));
      }),
  );
  await close();
  return loaded;
}

async function loadToPrompt(browser, url) {
  const { page, close } = await firstVisit(browser);
  await page.goto(url);
  await page.waitForSelector("body[data-state=waiting]");
  const times = await page.evaluate(() => window.benchTimes);
  await close();
  return times.waiting[0];
}

async function typedToAnswer(browser, url) {
  const { page, close } = await firstVisit(browser);
  await page.goto(url);
  await page.waitForSelector("body[data-state=waiting]");
  await page.keyboard.type("20\n30\n");
  await page.waitForSelector("body[data-state=ended]");
  const times = await page.evaluate(() => window.benchTimes);
  await close();
  return times.ended[0] - times.enter.at(-1);
}

async function pressWithControl(page, key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

// Pasted as a player pastes, through the browser's clipboard: copied from a field of the
// bench's own, then pasted into the line.
async function pasteToAnswer(browser, url, lines) {
  const { page, close } = await firstVisit(browser);
  await page.goto(url);
  await page.waitForSelector("body[data-state=waiting]");
  await page.evaluate((text) => {
    const source = document.createElement("textarea");
    source.id = "clipboard-source";
    source.value = text;
    document.body.append(source);
    source.select();
  }, pasted(lines));
  await pressWithControl(page, "c");
  await page.evaluate(() => {
    document.getElementById("clipboard-source").remove();
    document.getElementById("line").focus();
  });
  await pressWithControl(page, "v");
  await page.waitForSelector("body[data-state=ended]");
  const times = await page.evaluate(() => window.benchTimes);
  await close();
  return times.ended[0] - times.paste[0];
}

// Chromium's JavaScript heap in use, in MiB, after a collection.
async function heapInUse(page) {
  const session = await page.createCDPSession();
  await session.send("HeapProfiler.collectGarbage");
  const { usedSize } = await session.send("Runtime.getHeapUsage");
  await session.detach();
  return (usedSize / 1048576).toFixed(1);
}

async function heapOverRuns(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector("body[data-state=waiting]");
  await page.$eval(
    "#line",
    (line, text) => {
      line.value = text;
      line.dispatchEvent(new InputEvent("input"));
    },
    `${" ".repeat(1 << 20)}\n`,
  );
  const before = await heapInUse(page);
  for (let run = 0; run < 100; run++) {
    await page.keyboard.press("Enter");
  }
  const after = await heapInUse(page);
  await page.close();
  return { before, after };
}

// Each of COUNT runs' figures, and their median.
async function runsOf(count, measure) {
  const runs = [];
  for (let run = 0; run < count; run++) {
    runs.push(await measure());
  }
  return { runs, median: median(runs) };
}

const told = ({ runs, median: middle }, digits) =>
  `${middle.toFixed(digits)} ms (median of ${runs.map((run) => run.toFixed(digits)).join(", ")})`;

const pasted = (lines) => `${"  \n".repeat(lines)}20\n30\n`;

// fph.wasm run once under Node's WASI over INPUT, its output to /dev/null: the time of the run
// alone, from its start to its exit, as the page runs it over a paste.
function fphAlone(module, input) {
  const inputPath = join(folder, "input.txt");
  writeFileSync(inputPath, input);
  const stdin = openSync(inputPath, "r");
  const stdout = openSync("/dev/null", "w");
  try {
    const wasi = new WASI({
      version: "preview1",
      args: ["fph"],
      stdin,
      stdout,
      stderr: stdout,
      returnOnExit: true,
    });
    const instance = new WebAssembly.Instance(module, wasi.getImportObject());
    const started = performance.now();
    wasi.start(instance);
    return performance.now() - started;
  } finally {
    closeSync(stdin);
    closeSync(stdout);
  }
}

// The page's folder, copied, with an empty page beside it to load from the same server.
const folder = mkdtempSync(join(tmpdir(), "fph-bench-"));
cpSync(resolve(pageFolder), folder, { recursive: true });
writeFileSync(
  join(folder, "empty.html"),
  `<!DOCTYPE html>\n<html lang="en"><title>empty</title>\n`,
);
const { server, url } = await serve(folder);
const fphModule = new WebAssembly.Module(readFileSync(join(folder, "fph.wasm")));
try {
  for (const name of browserNames) {
    const { browser, close } = await launch(name);
    const row = (what, value) => console.log(`${name.padEnd(9)} ${what.padEnd(42)} ${value}`);
    const empty = await runsOf(loads, () => emptyPageLoad(browser, url));
    const prompt = await runsOf(loads, () => loadToPrompt(browser, url));
    row("load: empty page", told(empty, 1));
    row("load: to first prompt", told(prompt, 1));
    row("load: first prompt / empty page", `${(prompt.median / empty.median).toFixed(2)}x`);
    const typed = await runsOf(loads, () => typedToAnswer(browser, url));
    row("typed: Enter to answer", told(typed, 2));
    for (const [lines, runs] of Object.entries(pastes)) {
      const what = `${Number(lines).toLocaleString("en")} lines pasted`;
      const answered = await runsOf(runs, () => pasteToAnswer(browser, url, Number(lines)));
      const alone = await runsOf(runs, () => fphAlone(fphModule, pasted(Number(lines))));
      row(`${what}: paste to answer`, told(answered, 1));
      row(`${what}: fph.wasm alone (Node)`, told(alone, 1));
      row(`${what}: page / fph.wasm`, `${(answered.median / alone.median).toFixed(2)}x`);
    }
    if (name === "chromium") {
      const { before, after } = await heapOverRuns(browser, url);
      row(
        "JavaScript heap after a megabyte of blanks",
        `${before} MiB, after 100 more runs over it ${after} MiB`,
      );
    }
    await close();
  }
} finally {
  server.close();
  rmSync(folder, { recursive: true, force: true });
}
