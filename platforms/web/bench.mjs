// Benchmark, not a test: how quickly the page answers, in Chromium and Firefox, headless.
// For each browser, the median of 10 runs of: the time from the page's navigation to fph's
// first prompt, and the time from the Enter that sends the frags to the answer on the page,
// for a dialogue typed as a player types it, and for one whose first line is a megabyte of
// blanks, which every later run of fph reads again. In Chromium, also the page's JavaScript
// heap before and after 100 more runs over that megabyte, one per empty line sent.
//
//   npm ci --prefix platforms/web/tests && cmake --build --preset web
//   node platforms/web/bench.mjs build-web/fph-VERSION-web [chromium] [firefox]

import { resolve } from "node:path";
import { launch, serve } from "./browsers.mjs";

const runs = 10;
const [pageFolder, ...chosen] = process.argv.slice(2);
const browserNames = chosen.length > 0 ? chosen : ["chromium", "firefox"];

// Installed in the page before its own scripts: notes the time of each change of the page's
// state (waiting for input, ended) and of each Enter pressed.
function recordTimes() {
  window.benchTimes = { waiting: [], ended: [], enter: [] };
  new MutationObserver(() => {
    window.benchTimes[document.body.dataset.state]?.push(performance.now());
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-state"] });
  document.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      window.benchTimes.enter.push(performance.now());
    }
  }, true);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
};

async function oneRun(browser, url, firstLine) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(recordTimes);
  await page.goto(url);
  await page.waitForSelector("body[data-state=waiting]");
  await page.$eval("#line", (line, text) => {
    line.value = text;
    line.dispatchEvent(new InputEvent("input"));
  }, firstLine);
  await page.keyboard.type("30");
  await page.keyboard.press("Enter");
  await page.waitForSelector("body[data-state=ended]");
  const times = await page.evaluate(() => window.benchTimes);
  await page.close();
  return { toPrompt: times.waiting[0], toAnswer: times.ended[0] - times.enter.at(-1) };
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
  await page.$eval("#line", (line, text) => {
    line.value = text;
    line.dispatchEvent(new InputEvent("input"));
  }, " ".repeat(1 << 20) + "\n");
  const before = await heapInUse(page);
  for (let run = 0; run < 100; run++) {
    await page.keyboard.press("Enter");
  }
  const after = await heapInUse(page);
  await page.close();
  return { before, after };
}

const { server, url } = await serve(resolve(pageFolder));
for (const name of browserNames) {
  const { browser, close } = await launch(name);
  const dialogues = [["typed", "20\n"],
                     ["a megabyte of blanks first", " ".repeat(1 << 20) + "20\n"]];
  for (const [dialogue, firstLine] of dialogues) {
    const measured = [];
    for (let run = 0; run < runs; run++) {
      measured.push(await oneRun(browser, url, firstLine));
    }
    const toPrompt = median(measured.map((run) => run.toPrompt)).toFixed(1);
    const toAnswer = median(measured.map((run) => run.toAnswer)).toFixed(2);
    console.log(`${name.padEnd(9)} ${dialogue.padEnd(27)} load to first prompt ${toPrompt} ms, ` +
                `Enter to answer ${toAnswer} ms (medians of ${runs})`);
  }
  if (name === "chromium") {
    const { before, after } = await heapOverRuns(browser, url);
    console.log(`${name.padEnd(9)} JavaScript heap after a megabyte of blanks ${before} MiB, ` +
                `after 100 more runs over it ${after} MiB`);
  }
  await close();
}
server.close();
