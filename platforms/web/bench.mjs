// Benchmark, not a test: how quickly the page answers, in Chromium and Firefox, headless.
// For each browser, medians of:
// - a first visit's load, with no HTTP cache and no service worker: the time from the
//   navigation to fph's first prompt, beside the load of an empty page from the same server;
// - the time from the Enter that sends the frags to the answer, for a dialogue typed as a
//   player types it;
// - the time from the paste (Ctrl-V) to the answer, for pastes of 100,000 and 1,000,000 lines
//   of two blanks each, then 20 and 30 on lines of their own.
// In Chromium, also the page's JavaScript heap before and after 100 more runs over a megabyte
// of blanks, one per empty line sent.
//
//   npm ci --prefix platforms/web/tests && cmake --build --preset web
//   node platforms/web/bench.mjs build-web/fph-VERSION-web [chromium] [firefox]

import { cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { launch, serve } from "./browsers.mjs";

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
  await page.evaluate((count) => {
    const source = document.createElement("textarea");
    source.id = "clipboard-source";
    source.value = `${"  \n".repeat(count)}20\n30\n`;
    document.body.append(source);
    source.select();
  }, lines);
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

async function medianOf(count, measure) {
  const measured = [];
  for (let run = 0; run < count; run++) {
    measured.push(await measure());
  }
  return median(measured);
}

// The page's folder, copied, with an empty page beside it to load from the same server.
const folder = mkdtempSync(join(tmpdir(), "fph-bench-"));
cpSync(resolve(pageFolder), folder, { recursive: true });
writeFileSync(
  join(folder, "empty.html"),
  `<!DOCTYPE html>\n<html lang="en"><title>empty</title>\n`,
);
const { server, url } = await serve(folder);
try {
  for (const name of browserNames) {
    const { browser, close } = await launch(name);
    const row = (what, value) => console.log(`${name.padEnd(9)} ${what.padEnd(42)} ${value}`);
    const empty = await medianOf(loads, () => emptyPageLoad(browser, url));
    const prompt = await medianOf(loads, () => loadToPrompt(browser, url));
    row(
      "load: empty page / to first prompt",
      `${empty.toFixed(1)} ms / ${prompt.toFixed(1)} ms, ` +
        `${(prompt / empty).toFixed(2)}x (medians of ${loads})`,
    );
    const typed = await medianOf(loads, () => typedToAnswer(browser, url));
    row("typed: Enter to answer", `${typed.toFixed(2)} ms (median of ${loads})`);
    for (const [lines, runs] of Object.entries(pastes)) {
      const pasted = await medianOf(runs, () => pasteToAnswer(browser, url, Number(lines)));
      row(
        `${Number(lines).toLocaleString("en")} lines pasted: paste to answer`,
        `${pasted.toFixed(1)} ms (median of ${runs})`,
      );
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
