// Drives fph's web page as an app, headless: its files as the host serves them, its version
// and its manual page, its install on a phone (Chromium), and its service worker: the page
// opens and runs with the host gone, and a new version takes over at the next load, never in
// the middle of a dialogue.
//
//   node app_test.mjs PAGE_FOLDER TEXTS_H VERSION SCREENSHOT_FOLDER BROWSER
//
// BROWSER is chromium or firefox. Screenshots of the manual page and of the page run offline
// are left in SCREENSHOT_FOLDER as BROWSER-manual.png and BROWSER-offline.png.
//
// Each check serves its own copy of the page, on a port, and so an origin, of its own: what
// one check's service worker keeps is never seen by another.

import assert from "node:assert/strict";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { launch, readPageFiles, serve } from "../browsers.mjs";
import { check, exitStatus } from "./checks.mjs";
import { readTexts } from "./texts.mjs";

const [pageFolder, textsPath, version, screenshotFolder, browserName] = process.argv.slice(2);
const pageFiles = readPageFiles();
const { browser, close } = await launch(browserName);

// A copy of the page's folder, served; stop() takes the host away, connections and all. Each
// is removed at the end, whatever the checks' outcome.
const copies = [];
async function serveCopy() {
  const folder = mkdtempSync(join(tmpdir(), "fph-page-"));
  cpSync(resolve(pageFolder), folder, { recursive: true });
  const { server, url } = await serve(folder);
  const stop = () => {
    server.close();
    server.closeAllConnections();
  };
  const remove = () => {
    stop();
    rmSync(folder, { recursive: true, force: true });
  };
  copies.push(remove);
  return { folder, url, stop };
}

// A fresh page that records what it requests, and what the policies of the pages it opens
// refuse.
async function openPage() {
  const page = await browser.newPage();
  page.setDefaultTimeout(0);
  page.setDefaultNavigationTimeout(0);
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  page.requested = [];
  page.on("request", (request) => page.requested.push(request.url()));
  await page.evaluateOnNewDocument(() => {
    window.refusedByPolicy = [];
    document.addEventListener("securitypolicyviolation", (violation) => {
      window.refusedByPolicy.push(`${violation.violatedDirective} ${violation.blockedURI}`);
    });
  });
  return page;
}

// Whether the manual page has both its style sheets: the console page's background, and a
// heading's own link looking like the heading, which only manual.css gives.
const manualStyled = (page) =>
  page.evaluate(
    () =>
      getComputedStyle(document.body).backgroundColor === "rgb(28, 33, 40)" &&
      getComputedStyle(document.querySelector("a.permalink")).textDecorationLine === "none",
  );
const waitForPrompt = (page) => page.waitForSelector("body[data-state=waiting]");
const transcript = (page) => page.$eval("#transcript", (shown) => shown.textContent);
const footer = (page) => page.$eval("footer", (shown) => shown.textContent);

// Types the rest of a dialogue of 20 minutes and 30 frags, and checks its answer.
async function answers(page, typed) {
  await page.keyboard.type(typed);
  await page.waitForSelector("body[data-state=ended]");
  assert.ok((await transcript(page)).includes(answer), "the answer is shown");
}

// Waits until the page's service worker runs, and gives back the names of the files that it
// keeps, relative to the page.
async function keptFiles(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const kept = await Promise.all(
      names.map(async (name) => {
        const requests = await (await caches.open(name)).keys();
        return requests.map((request) => `${name} ${request.url.slice(location.href.length)}`);
      }),
    );
    return kept.flat().sort();
  });
}

// What the host answers for PATH: its status and media type.
function served(url, path) {
  return new Promise((resolved, failure) => {
    get(url + path, (response) => {
      response.resume();
      resolved([response.statusCode, response.headers["content-type"]]);
    }).on("error", failure);
  });
}

const answer = `${readTexts(textsPath).result_prefix}60`;

try {
  await check("the host serves each of the page's files with its media type", async () => {
    const { url } = await serveCopy();
    const types = {
      "icon.svg": "image/svg+xml",
      "icon-192.png": "image/png",
      "icon-512.png": "image/png",
      "fph.webmanifest": "application/manifest+json",
      "manual.html": "text/html; charset=utf-8",
      "fph.wasm": "application/wasm",
    };
    for (const file of pageFiles) {
      const [status, type] = await served(url, file);
      assert.equal(status, 200, file);
      assert.notEqual(type, "application/octet-stream", file);
      if (file in types) {
        assert.equal(type, types[file], file);
      }
    }
    // An address that no file can have, the server's own fault before, is not found, and the
    // server goes on.
    assert.deepEqual(await served(url, "%E0%A4%A"), [404, undefined]);
    assert.equal((await served(url, "index.html"))[0], 200);
  });

  await check("the version, and the manual page as a page of the site", async () => {
    const { url } = await serveCopy();
    const page = await openPage();
    await page.goto(url);
    await waitForPrompt(page);
    assert.match(await footer(page), new RegExp(`\\bfph ${version.replaceAll(".", "\\.")}\\b`));
    await Promise.all([page.waitForNavigation(), page.click("footer a[href='manual.html']")]);
    const manual = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      policy: document.querySelector("meta[http-equiv=Content-Security-Policy]")?.content,
      styled: document.querySelectorAll("[style], style, script").length,
      sheets: [...document.styleSheets].map((sheet) => sheet.href.split("/").at(-1)),
      text: document.body.textContent.replace(/\s+/g, " "),
      back: document.querySelector(".back a")?.href,
      refused: window.refusedByPolicy,
    }));
    assert.equal(manual.lang, "en");
    assert.match(manual.policy, /default-src 'none'/);
    assert.equal(manual.styled, 0, "inline styles or scripts");
    assert.deepEqual(manual.sheets, ["fph.css", "manual.css"]);
    assert.ok(await manualStyled(page), "styled by fph.css and manual.css");
    for (const told of ["frags per hour", "EXIT STATUS", `fph ${version}`]) {
      assert.ok(manual.text.includes(told), told);
    }
    assert.equal(manual.back, url);
    assert.deepEqual(manual.refused, []);
    const elsewhere = page.requested.filter((address) => !address.startsWith(url));
    assert.deepEqual(elsewhere, [], "requests to another host");
    mkdirSync(screenshotFolder, { recursive: true });
    await page.screenshot({ path: join(screenshotFolder, `${browserName}-manual.png`) });
    await page.close();
  });

  if (browserName === "chromium") {
    await check("installable on a phone: a manifest with its icons", async () => {
      const { url } = await serveCopy();
      const page = await openPage();
      await page.goto(url);
      await waitForPrompt(page);
      await keptFiles(page);
      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
      const { errors } = await session.send("Page.getAppManifest");
      assert.deepEqual(errors, []);
      await session.detach();
      await page.close();
    });
  }

  await check("once loaded, the page opens and runs with its host gone", async () => {
    const { url, stop } = await serveCopy();
    const page = await openPage();
    await page.goto(url);
    await waitForPrompt(page);
    const kept = pageFiles.map((file) => `fph-${version} ${file}`);
    assert.deepEqual(await keptFiles(page), [`fph-${version} `, ...kept].sort());
    stop();
    await page.reload();
    await waitForPrompt(page);
    await answers(page, "20\n30\n");
    mkdirSync(screenshotFolder, { recursive: true });
    await page.screenshot({
      path: join(screenshotFolder, `${browserName}-offline.png`),
      fullPage: true,
    });
    await Promise.all([page.waitForNavigation(), page.click("footer a[href='manual.html']")]);
    assert.ok(await page.$eval("#EXIT_STATUS", (heading) => heading !== null));
    assert.ok(await manualStyled(page), "styled by fph.css and manual.css");
    // A page opened afresh, at the folder's address or the page's own.
    for (const address of [url, `${url}index.html?from=home-screen`]) {
      const another = await openPage();
      await another.goto(address);
      await waitForPrompt(another);
      await answers(another, "20 30\n");
      assert.deepEqual(await another.evaluate(() => window.refusedByPolicy), []);
      await another.close();
    }
    await page.close();
  });

  await check("a new version takes over at the next load, not during a dialogue", async () => {
    const { folder, url } = await serveCopy();
    const page = await openPage();
    await page.goto(url);
    await waitForPrompt(page);
    await keptFiles(page);
    await page.reload();
    await waitForPrompt(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    await page.keyboard.type("20\n");
    // The host now serves the next version.
    const next = `${version}-next`;
    for (const file of ["index.html", "service-worker.js"]) {
      const path = join(folder, file);
      writeFileSync(path, readFileSync(path, "utf8").replaceAll(version, next));
    }
    await page.evaluate(async () => {
      const changed = new Promise((changes) => {
        navigator.serviceWorker.addEventListener("controllerchange", changes, { once: true });
      });
      await (await navigator.serviceWorker.ready).update();
      await changed;
    });
    await answers(page, "30\n");
    assert.match(await footer(page), new RegExp(`fph ${version}\\.`));
    await page.reload();
    await waitForPrompt(page);
    assert.match(await footer(page), new RegExp(`fph ${next}\\.`));
    const names = await page.evaluate(() => caches.keys());
    assert.deepEqual(names, [`fph-${next}`], "the older version's files are dropped");
    await page.close();
  });
} finally {
  await close();
  for (const remove of copies) {
    remove();
  }
}
process.exitCode = exitStatus();
