// Drives fph's web page in a real browser, headless: a table of dialogues typed key by key,
// pastes, the input limit, copying, the keyboard after Back, each way that the page can fail
// to run fph, the text's sizes on phones' screens, and on Chromium a phone's touch. The texts
// expected are the program's own, read from src/dialogue/texts.h.
//
//   node browser_test.mjs PAGE_FOLDER TEXTS_H SCREENSHOT_FOLDER BROWSER [phone]
//
// BROWSER is chromium or firefox. Screenshots of the page after a dialogue with a rate and
// after one with a message are left in SCREENSHOT_FOLDER as BROWSER.png and
// BROWSER-message.png, or BROWSER-phone.png and BROWSER-phone-message.png, with the page
// on phones' screens as BROWSER-320x568.png, BROWSER-360x740.png and BROWSER-740x360.png.
//
// Most of a run's time is a page load per dialogue, each in a fresh page so that no dialogue
// sees another's state, and the pastes of megabytes through the browser's clipboard.

import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { pathToFileURL } from "node:url";
import { KnownDevices, launch, readPageFiles, serve } from "../browsers.mjs";
import { check, exitStatus } from "./checks.mjs";
import { readTexts } from "./texts.mjs";

const [pageFolder, textsPath, screenshotFolder, browserName, mode] = process.argv.slice(2);
const onPhone = mode === "phone";
mkdirSync(screenshotFolder, { recursive: true });
const texts = readTexts(textsPath);
const pageFiles = readPageFiles();
const text = (name) => {
  assert.ok(name in texts, `texts.h has no text named ${name}`);
  return texts[name];
};

// What the transcript shows, piece by piece, as [stream, text]: what fph wrote on stdout or
// stderr, and the player's typing echoed.
const out = (shown) => ["stdout", shown];
const err = (cause) => ["stderr", text("message_prefix") + text(cause) + text("message_end")];
const echo = (typed) => ["echo", typed];
const head = out(text("banner") + text("separator") + text("time_prompt"));
const frags = out(text("frags_prompt"));
const rate = (value) => out(text("result_prefix") + value);
const fragsAndRate = (value) => out(text("frags_prompt") + text("result_prefix") + value);

// What the player does: a string is typed key by key ("\n" is Enter, "\b" Backspace), ctrlD
// is Ctrl-D, endButton a click on the End button (a tap on a phone), and paste(TEXT) pastes
// TEXT where the caret is; paste(TEXT, COUNT, END) pastes COUNT times TEXT, then END.
// pasteAsIs(TEXT) pastes TEXT as the clipboard gives it, line ends and all, which a copy from
// a field of the page would make LFs.
const ctrlD = { ctrlD: true };
const endButton = { tap: "#end-input" };
const paste = (pasted, count = 1, end = "") => ({ paste: [pasted, count, end] });
const pasteAsIs = (pasted) => ({ paste: [pasted, 1, ""], asIs: true });

const dialogues = [
  {
    name: "a number on each line",
    keys: ["20\n30\n"],
    screenshot: "",
    shows: [head, echo("20\n"), frags, echo("30\n"), rate(60)],
    status: 0,
  },
  {
    name: "both numbers on one line",
    keys: ["20 30\n"],
    shows: [head, echo("20 30\n"), fragsAndRate(60)],
    status: 0,
  },
  {
    name: "letters for the time",
    keys: ["abc\n"],
    screenshot: "-message",
    shows: [head, echo("abc\n"), frags, err("time_not_a_number")],
    status: 1,
  },
  {
    name: "a time of 0 waits for the frags",
    keys: ["0\n30\n"],
    shows: [head, echo("0\n"), frags, echo("30\n"), err("zero_time")],
    status: 1,
  },
  {
    name: "Ctrl-D before the frags",
    keys: ["20\n", ctrlD],
    shows: [head, echo("20\n"), frags, err("no_frags")],
    status: 1,
  },
  {
    name: "Ctrl-D before the time",
    keys: [ctrlD],
    shows: [
      out(text("banner") + text("separator") + text("time_prompt") + text("frags_prompt")),
      err("no_time"),
    ],
    status: 1,
  },
  {
    name: "Ctrl-D after part of a line sends it without a line end",
    keys: ["20", ctrlD, "\n30\n"],
    shows: [head, echo("20\n"), frags, echo("30\n"), rate(60)],
    status: 0,
  },
  {
    name: "hexadecimal and octal",
    keys: ["0x14\n036\n"],
    shows: [head, echo("0x14\n"), frags, echo("036\n"), rate(60)],
    status: 0,
  },
  {
    name: "signs",
    keys: ["-20\n-30\n"],
    shows: [head, echo("-20\n"), frags, echo("-30\n"), rate(60)],
    status: 0,
  },
  {
    name: "empty lines before the numbers",
    keys: ["\n\n20\n30\n"],
    shows: [head, echo("\n\n20\n"), frags, echo("30\n"), rate(60)],
    status: 0,
  },
  {
    name: "a line typed as markup stays text",
    keys: ["<img src=x onerror=alert(1)>\n"],
    shows: [head, echo("<img src=x onerror=alert(1)>\n"), frags, err("time_not_a_number")],
    status: 1,
  },
  {
    name: "a paste's complete lines are sent and the rest stays edited",
    keys: [paste("20\n3"), "0\n"],
    shows: [head, echo("20\n"), frags, echo("30\n"), rate(60)],
    status: 0,
  },
  {
    name: "a pasted CR ends a line, as at a terminal with icrnl",
    keys: [pasteAsIs("20\r30\r")],
    shows: [head, echo("20\n30\n"), fragsAndRate(60)],
    status: 0,
  },
  {
    name: "a pasted CR LF is one line end",
    keys: [pasteAsIs("\r\n20\r\n30\r\n")],
    shows: [head, echo("\n20\n30\n"), fragsAndRate(60)],
    status: 0,
  },
  {
    name: "Backspace edits the line",
    keys: ["21", "\b", "0\n30\n"],
    shows: [head, echo("20\n"), frags, echo("30\n"), rate(60)],
    status: 0,
  },
  {
    name: "keys pressed on after the end restart nothing",
    keys: ["20 30\n", "\n30\n", " "],
    shows: [head, echo("20 30\n"), fragsAndRate(60)],
    status: 0,
  },
  {
    name: "the End button sends the line typed, then ends the input",
    keys: ["20\n30", endButton],
    shows: [head, echo("20\n"), frags, echo("30"), rate(60)],
    status: 0,
  },
  {
    name: "the End button on an empty line ends the input",
    keys: ["20\n", endButton],
    shows: [head, echo("20\n"), frags, err("no_frags")],
    status: 1,
  },
  {
    name: "control characters echo as a terminal echoes them, a tab as a tab",
    keys: [paste("\v\f\t20 30\n")],
    shows: [head, echo("^K^L\t20 30\n"), fragsAndRate(60)],
    status: 0,
  },
  {
    name: "a bell, an escape and a delete echo as ^G, ^[ and ^?",
    keys: [paste("\x07\x1b\x7f\n")],
    shows: [head, echo("^G^[^?\n"), frags, err("time_not_a_number")],
    status: 1,
  },
  // Each of these characters is two UTF-16 units: the note counts it once, and the cuts
  // fall between characters.
  {
    name: "a long line's echo is cut between characters, which it counts",
    keys: [paste("\u{1f600}", 5000, "\n")],
    shows: [
      head,
      echo("\u{1f600}".repeat(1024)),
      echo(`${"\u{1f600}".repeat(1023)}\n`),
      frags,
      err("time_not_a_number"),
    ],
    notes: ["[\u2026 2,953 more characters sent \u2026]"],
    status: 1,
  },
];

const { server, url } = await serve(resolve(pageFolder));
const servers = [server];
const origin = new URL(url).origin;
const { browser, close } = await launch(browserName);

// A fresh page, which records every request it makes and every dialog box it opens.
async function openPage() {
  const page = await browser.newPage();
  page.setDefaultTimeout(0);
  page.setDefaultNavigationTimeout(0);
  if (onPhone) {
    await page.emulate(KnownDevices["Pixel 5"]);
  }
  page.requested = [];
  page.dialogs = [];
  page.on("request", (request) => page.requested.push(request.url()));
  page.on("dialog", async (dialog) => {
    page.dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  // What the page's Content-Security-Policy refused, which must be nothing.
  await page.evaluateOnNewDocument(() => {
    window.refusedByPolicy = [];
    document.addEventListener("securitypolicyviolation", (violation) => {
      window.refusedByPolicy.push(`${violation.violatedDirective} ${violation.blockedURI}`);
    });
  });
  return page;
}

// Loads the page and waits for fph's first prompt.
async function loadPage(address = url) {
  const page = await openPage();
  await page.goto(address);
  await page.waitForSelector("body[data-state=waiting]");
  return page;
}

async function pressWithControl(page, key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

async function act(page, step) {
  if (step === ctrlD) {
    await pressWithControl(page, "d");
  } else if (step.tap !== undefined) {
    await (onPhone ? page.tap(step.tap) : page.click(step.tap));
  } else if (step.paste !== undefined) {
    // Through the browser's own clipboard, with the keys a player presses: copied from a
    // field of the test's own, then pasted into the line.
    await page.evaluate(
      (asIs, pasted, count, end) => {
        const source = document.createElement("textarea");
        source.id = "clipboard-source";
        source.value = pasted.repeat(count) + end;
        document.body.append(source);
        source.select();
        if (asIs) {
          source.addEventListener("copy", (event) => {
            event.clipboardData.setData("text/plain", pasted);
            event.preventDefault();
          });
        }
      },
      step.asIs === true,
      ...step.paste,
    );
    await pressWithControl(page, "c");
    await page.evaluate(() => {
      document.getElementById("clipboard-source").remove();
      document.getElementById("line").focus();
    });
    await pressWithControl(page, "v");
  } else if (step === "\b") {
    await page.keyboard.press("Backspace");
  } else {
    await page.keyboard.type(step);
  }
}

const pieces = (page) =>
  page.$$eval("#transcript [data-stream]", (shown) =>
    shown.map((piece) => [piece.dataset.stream, piece.textContent]),
  );
const notes = (page) =>
  page.$$eval("#transcript .page-note", (shown) => shown.map((note) => note.textContent));
// What the page shows when fph could not start, as laid out for the player to read.
// biome-ignore lint/performance/useDomNodeTextContent: the text as shown is what is checked
const noticeShown = (page) => page.$eval("#notice", (notice) => !notice.hidden && notice.innerText);

// What every dialogue's page must hold once fph has ended: the exit status, with the
// keyboard's focus, the line gone, the banner once, each message on stderr marked as such
// beyond its colour, nothing taken as markup, nothing that its Content-Security-Policy
// refused, and nothing asked of another host.
async function checkEnded(page, status) {
  await page.waitForSelector("body[data-state=ended]");
  assert.match(
    await page.$eval("#exit-status", (shown) => shown.textContent),
    new RegExp(`exit status ${status}\\b`),
  );
  assert.equal(await page.evaluate(() => document.activeElement.id), "exit-status");
  assert.equal(await page.$eval("#line", (line) => getComputedStyle(line).display), "none");
  const transcript = await page.$eval("#transcript", (shown) => shown.textContent);
  assert.equal(transcript.split(text("banner")).length, 2, "the banner shows once");
  assert.ok(
    await page.$$eval("#transcript [data-stream=stderr]", (shown) =>
      shown.every((piece) => /^"\w/.test(getComputedStyle(piece, "::before").content)),
    ),
    "each message on stderr is labelled",
  );
  assert.equal(await page.$$eval("img", (images) => images.length), 0);
  assert.deepEqual(page.dialogs, []);
  assert.deepEqual(await page.evaluate(() => window.refusedByPolicy), []);
  const elsewhere = page.requested.filter((requested) => new URL(requested).origin !== origin);
  assert.deepEqual(elsewhere, [], "requests to another host");
  const files = page.requested.map((requested) => requested.slice(url.length));
  assert.deepEqual(
    files.filter((file) => file !== "" && !pageFiles.includes(file)),
    [],
    "files that page-files.txt does not list, which the zip and the service worker lack",
  );
  for (const file of ["", "main.js", "fph-run.js", "fph.css", "fph.wasm"]) {
    assert.ok(page.requested.includes(url + file), `${url + file} was requested`);
  }
}

try {
  for (const dialogue of dialogues) {
    await check(dialogue.name, async () => {
      const page = await loadPage();
      assert.equal(
        await page.evaluate(() => document.activeElement.id),
        "line",
        "the keyboard goes to the dialogue on load",
      );
      for (const step of dialogue.keys) {
        await act(page, step);
      }
      await checkEnded(page, dialogue.status);
      assert.deepEqual(await pieces(page), dialogue.shows);
      assert.deepEqual(await notes(page), dialogue.notes ?? []);
      if (dialogue.screenshot !== undefined) {
        mkdirSync(screenshotFolder, { recursive: true });
        const name = `${browserName}${onPhone ? "-phone" : ""}${dialogue.screenshot}.png`;
        await page.screenshot({ path: join(screenshotFolder, name), fullPage: true });
      }
      await page.close();
    });
  }

  await check("run again starts the dialogue anew", async () => {
    const page = await loadPage();
    await page.keyboard.type("abc\n");
    await page.waitForSelector("body[data-state=ended]");
    await page.click("#run-again");
    await page.waitForSelector("body[data-state=waiting]");
    assert.deepEqual(await pieces(page), [head]);
    await page.keyboard.type("20 30\n");
    await checkEnded(page, 0);
    assert.deepEqual(await pieces(page), [head, echo("20 30\n"), fragsAndRate(60)]);
    await page.close();
  });

  await check("run again from the keyboard, once the player moves to it", async () => {
    const page = await loadPage();
    for (const key of ["Enter", " "]) {
      await page.keyboard.type("abc\n");
      await checkEnded(page, 1);
      await page.keyboard.press("Tab");
      assert.equal(await page.evaluate(() => document.activeElement.id), "run-again");
      await page.keyboard.press(key);
      await page.waitForSelector("body[data-state=waiting]");
      assert.deepEqual(await pieces(page), [head]);
    }
    await page.close();
  });

  await check(
    "a run that throws ends the dialogue, saying so, and keeps what it showed",
    async () => {
      const page = await loadPage();
      await page.keyboard.type("20\n");
      await page.evaluate(() => {
        WebAssembly.Instance = class {
          constructor() {
            throw new RangeError("out of memory in the test");
          }
        };
      });
      await page.keyboard.type("30\n");
      await page.waitForSelector("body[data-state=ended]");
      assert.match(
        await page.$eval("#exit-status", (shown) => shown.textContent),
        /^fph stopped: .*\(out of memory in the test\)\..* Run again /,
      );
      assert.equal(await page.evaluate(() => document.activeElement.id), "exit-status");
      assert.deepEqual(await pieces(page), [head, echo("20\n"), frags, echo("30\n")]);
      await page.close();
    },
  );

  await check("each stream is decoded as a stream", async () => {
    const page = await openPage();
    // A program that writes the same characters of 2, 3, 4 and 1 bytes on each stream, a
    // byte at a time, the streams in turn.
    const written = ["\u00e9", "\u20ac", "\u{1f600}", "\n"];
    await page.evaluateOnNewDocument((characters) => {
      WebAssembly.Instance = class {
        constructor(_module, imports) {
          const memory = new WebAssembly.Memory({ initial: 1 });
          const wasi = imports.wasi_snapshot_preview1;
          const view = new DataView(memory.buffer);
          const bytes = new TextEncoder().encode(characters.join(""));
          this.exports = {
            memory,
            _start() {
              for (const byte of bytes) {
                for (const stream of [1, 2]) {
                  view.setUint8(16, byte);
                  view.setUint32(0, 16, true);
                  view.setUint32(4, 1, true);
                  wasi.fd_write(stream, 0, 1, 8);
                }
              }
              wasi.proc_exit(0);
            },
          };
        }
      };
    }, written);
    await page.goto(url);
    await page.waitForSelector("body[data-state=ended]");
    assert.deepEqual(
      await pieces(page),
      written.flatMap((character) => [
        ["stdout", character],
        ["stderr", character],
      ]),
    );
    await page.close();
  });

  await check("copied, the transcript reads as a terminal's", async () => {
    const page = await openPage();
    // What the Copy button hands to the clipboard, which cannot be granted in every browser.
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, "clipboard", {
        value: {
          writeText: async (copied) => {
            window.copied = copied;
          },
        },
      });
    });
    await page.goto(url);
    await page.waitForSelector("body[data-state=waiting]");
    await page.keyboard.type("abc\n");
    await checkEnded(page, 1);
    const terminal =
      text("banner") +
      text("separator") +
      text("time_prompt") +
      "abc\n" +
      text("frags_prompt") +
      text("message_prefix") +
      text("time_not_a_number") +
      text("message_end");
    await page.click("#copy");
    await page.waitForFunction(() => window.copied !== undefined);
    assert.equal(await page.evaluate(() => window.copied), terminal);
    assert.equal(await page.$eval("#copied", (shown) => shown.textContent), "Copied.");
    // A browser that refuses, as on a host without HTTPS, where there is no clipboard to ask.
    await page.evaluate(() => {
      navigator.clipboard.writeText = async () => {
        throw new DOMException("refused in the test", "NotAllowedError");
      };
    });
    await page.click("#copy");
    await page.waitForFunction(() => document.getElementById("copied").textContent !== "Copied.");
    assert.match(
      await page.$eval("#copied", (shown) => shown.textContent),
      /did not let the page copy: select the text and copy it/,
    );
    // Selected and copied with the keys, then pasted into a field of the test's own.
    await page.evaluate(() => {
      window.getSelection().selectAllChildren(document.getElementById("transcript"));
    });
    await pressWithControl(page, "c");
    await page.evaluate(() => {
      const pasted = document.createElement("textarea");
      pasted.id = "pasted";
      document.body.append(pasted);
      pasted.focus();
    });
    await pressWithControl(page, "v");
    assert.equal(
      (await page.$eval("#pasted", (pasted) => pasted.value)).trimEnd(),
      terminal.trimEnd(),
    );
    await page.close();
  });

  // Each way that fph may not start, what brings it about, and what the page must say.
  const failures = [
    {
      name: "a browser without WebAssembly",
      before: () => delete globalThis.WebAssembly,
      says: /runs no WebAssembly.* another browser\.$/,
    },
    {
      name: "a host's policy without 'wasm-unsafe-eval'",
      serving: { headers: { "Content-Security-Policy": "script-src 'self'" } },
      says: /Content-Security-Policy does not let the page run WebAssembly.*'wasm-unsafe-eval'/,
    },
    {
      name: "a damaged fph.wasm",
      serving: { changed: { "/fph.wasm": (bytes) => bytes.subarray(0, bytes.length >> 1) } },
      says: /fph\.wasm \([\d,]+ bytes\) is no WebAssembly module.* damaged/,
    },
    {
      name: "a missing fph.wasm",
      serving: { changed: { "/fph.wasm": () => null } },
      says: /404 Not Found\)\. The page needs fph\.wasm beside it/,
    },
    ...["main.js", "fph-run.js"].map((script) => ({
      name: `a missing ${script}`,
      serving: { changed: { [`/${script}`]: () => null } },
      says: new RegExp(`^fph's page could not load ${script.replace(".", "\\.")} \\(404\\)\\.$`),
    })),
    // As a browser that cannot parse the page's syntax sees it.
    {
      name: "a browser too old for the page",
      serving: { changed: { "/main.js": (bytes) => `${bytes}\nlet a ?= 1;` } },
      says: /^fph cannot run in this browser: it is older than fph's page needs\./,
    },
  ];
  for (const failure of failures) {
    await check(`${failure.name} is told as the cause`, async () => {
      const served = await serve(resolve(pageFolder), failure.serving);
      servers.push(served.server);
      const page = await openPage();
      if (failure.before) {
        await page.evaluateOnNewDocument(failure.before);
      }
      await page.goto(served.url);
      await page.waitForFunction(
        () => !document.getElementById("notice").textContent.startsWith("Starting"),
      );
      assert.match(await noticeShown(page), failure.says);
      assert.ok(await page.$eval("#console", (shown) => shown.hidden));
      await page.close();
    });
  }

  await check("a million lines pasted are answered, and none stays in the line", async () => {
    const page = await loadPage();
    await act(page, paste("  \n", 1000 * 1000, "20\n30\n"));
    await checkEnded(page, 0);
    const shown = await pieces(page);
    assert.deepEqual(
      shown.filter(([stream]) => stream !== "echo"),
      [head, fragsAndRate(60)],
    );
    assert.deepEqual(await notes(page), ["[\u2026 2,997,958 more characters sent \u2026]"]);
    assert.equal(await page.$eval("#line", (line) => line.value), "");
    await page.close();
  });

  await check("a megabyte of blanks before the numbers", async () => {
    const page = await loadPage();
    await act(page, paste(`${" \t".repeat(511)} \n`, 1024, "20\n30\n"));
    await checkEnded(page, 0);
    const shown = await pieces(page);
    assert.deepEqual(
      shown.filter(([stream]) => stream !== "echo"),
      [head, fragsAndRate(60)],
    );
    await page.close();
  });

  await check("ten megabytes pasted are refused, and what was typed stays", async () => {
    const page = await loadPage();
    await page.keyboard.type("20");
    await act(page, paste("7", 10 * 1024 * 1024));
    assert.ok(
      await page.$eval("#refusal", (refusal) => !refusal.hidden && refusal.textContent !== ""),
    );
    assert.equal(await page.$eval("#line", (line) => line.value), "20");
    await page.keyboard.type(" 30\n");
    await checkEnded(page, 0);
    assert.deepEqual(await pieces(page), [head, echo("20 30\n"), fragsAndRate(60)]);
    await page.close();
  });

  await check("after Back, the keys go to the line where the dialogue waits", async () => {
    const page = await loadPage();
    await page.keyboard.type("20\n3");
    await Promise.all([page.waitForNavigation(), page.click("footer a[href='manual.html']")]);
    // Back as the player goes back. Firefox tells no navigation when it shows the page kept
    // as it was, so the test waits for the console to be back.
    await page.evaluate(() => history.back());
    for (;;) {
      const back = await page
        .evaluate(() => document.getElementById("line")?.value === "3")
        .catch(() => false);
      if (back) {
        break;
      }
      await sleep(50);
    }
    await page.keyboard.type("0\n");
    // Not every check of an ended dialogue: Firefox asks for a favicon.ico of its own, after
    // two pages.
    await page.waitForSelector("body[data-state=ended]");
    assert.deepEqual(await pieces(page), [head, echo("20\n"), frags, echo("30\n"), rate(60)]);
    await page.close();
  });

  await check("a key typed outside the line, but for no button, goes to the line", async () => {
    const page = await loadPage();
    await page.click("header p");
    assert.notEqual(await page.evaluate(() => document.activeElement.id), "line");
    await page.keyboard.type("20 30\n");
    await checkEnded(page, 0);
    assert.deepEqual(await pieces(page), [head, echo("20 30\n"), fragsAndRate(60)]);
    await page.close();
  });

  // Phones' screens, upright and on their side: the console's text legible, the line's large
  // enough that iOS does not zoom into it, a long line wrapped, and nothing wider than the
  // screen. Chromium emulates a phone; Firefox lays the page out at the width alone. Once in
  // each browser: the phone's run of Chromium has its own checks below.
  const screens = onPhone
    ? []
    : [
        [320, 568],
        [360, 740],
        [740, 360],
      ];
  for (const [width, height] of screens) {
    await check(
      `on a screen of ${width}x${height} CSS px, the text is legible and whole`,
      async () => {
        const page = await openPage();
        await page.setViewport({
          width,
          height,
          deviceScaleFactor: 2,
          ...(browserName === "chromium" ? { isMobile: true, hasTouch: true } : {}),
        });
        await page.goto(url);
        await page.waitForSelector("body[data-state=waiting]");
        await page.keyboard.type("20\n");
        const laidOut = await page.evaluate(() => {
          const size = (id) =>
            Number.parseFloat(getComputedStyle(document.getElementById(id)).fontSize);
          const transcript = document.getElementById("transcript");
          return {
            transcript: size("transcript"),
            line: size("line"),
            pageWidth: document.documentElement.scrollWidth,
            width: innerWidth,
            cut: transcript.scrollWidth > transcript.clientWidth,
          };
        });
        assert.ok(laidOut.transcript >= 13, `the console's text is ${laidOut.transcript} px`);
        assert.ok(laidOut.line >= 16, `the line's text is ${laidOut.line} px`);
        assert.ok(laidOut.pageWidth <= laidOut.width, "the page is wider than the screen");
        assert.equal(laidOut.cut, false, "the console's text is cut");
        await page.screenshot({
          path: join(screenshotFolder, `${browserName}-${width}x${height}.png`),
          fullPage: true,
        });
        await page.close();
      },
    );
  }

  if (onPhone) {
    await check("a phone's narrow screen, touch and keyboard", async () => {
      const page = await loadPage();
      assert.ok(
        await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
        "nothing is wider than the screen",
      );
      await page.evaluate(() => document.activeElement.blur());
      await page.tap("#screen");
      assert.equal(await page.evaluate(() => document.activeElement.tagName), "TEXTAREA");
      // A phone's keyboard may give its line end as text alone, with no Enter key event.
      await page.keyboard.sendCharacter("20");
      await page.keyboard.sendCharacter("\n");
      await page.tap("#end-input");
      await checkEnded(page, 1);
      assert.deepEqual(await pieces(page), [head, echo("20\n"), frags, err("no_frags")]);
      await page.close();
    });
  } else {
    await check("opened from a file, the page says how to serve it", async () => {
      const page = await openPage();
      await page.goto(pathToFileURL(join(resolve(pageFolder), "index.html")).href);
      const notice = await page.$eval("#notice", (shown) => !shown.hidden && shown.textContent);
      assert.match(notice, /python3 -m http\.server/);
      assert.ok(await page.$eval("#console", (shown) => shown.hidden));
      await page.close();
    });
  }

  await check("with JavaScript off, the page says so and only so", async () => {
    // Firefox through puppeteer takes JavaScript off only by its preference, at its start.
    const noScript =
      browserName === "firefox"
        ? await launch(browserName, { "javascript.enabled": false })
        : { browser, close: null };
    const page = await noScript.browser.newPage();
    if (browserName !== "firefox") {
      await page.setJavaScriptEnabled(false);
    }
    await page.goto(url);
    // biome-ignore lint/performance/useDomNodeTextContent: the text as shown is what is checked
    const told = await page.$eval("main", (main) => main.innerText);
    assert.match(told, /^fph here needs JavaScript, which this browser has turned off/);
    assert.doesNotMatch(told, /Starting fph|opened as a file/);
    await page.close();
    await noScript.close?.();
  });
} finally {
  await close();
  for (const each of servers) {
    each.close();
  }
}
process.exitCode = exitStatus();
