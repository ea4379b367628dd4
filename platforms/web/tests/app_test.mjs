// Drives fph's web page as an app, headless: its files as the host serves them, its version
// and its manual page, light and dark, its install on a phone (Chromium), and its service
// worker: files kept only once fph ran and each fetched once, the page run with the host
// gone, a broken file never kept, a newer build told after the dialogue and taken at a tap,
// and the take-down that the host's README gives.
//
//   node app_test.mjs PAGE_FOLDER TEXTS_H VERSION SCREENSHOT_FOLDER BROWSER
//
// BROWSER is chromium or firefox. Screenshots are left in SCREENSHOT_FOLDER: the page and the
// manual page in each scheme (BROWSER-dark.png, BROWSER-manual-dark.png, and -light), the page
// run offline (BROWSER-offline.png), a damaged fph.wasm (BROWSER-damaged.png), and a newer
// build told (BROWSER-newer.png).
//
// Each check serves its own copy of the page, on a port, and so an origin, of its own: what
// one check's service worker keeps is never seen by another.

import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { launch, readPageFiles, serve } from "../browsers.mjs";
import { axeViolations, firefoxScheme } from "./axe.mjs";
import { check, exitStatus, skip } from "./checks.mjs";
import { readTexts } from "./texts.mjs";

const [pageFolder, textsPath, version, screenshotFolder, browserName] = process.argv.slice(2);
const pageFiles = readPageFiles();
const keptFileNames = pageFiles.filter((file) => file !== "service-worker.js");
const { browser, close } = await launch(browserName);
mkdirSync(screenshotFolder, { recursive: true });
const screenshot = (page, name) =>
  page.screenshot({ path: join(screenshotFolder, `${browserName}-${name}.png`), fullPage: true });

// A copy of the page's folder, served with SERVING (as serve() takes it); stop() takes the
// host away, connections and all. Each is removed at the end, whatever the checks' outcome.
const copies = [];
async function serveCopy(serving = {}) {
  const folder = mkdtempSync(join(tmpdir(), "fph-page-"));
  cpSync(resolve(pageFolder), folder, { recursive: true });
  const requested = [];
  const { server, url } = await serve(folder, { ...serving, requested });
  const stop = () => {
    server.close();
    server.closeAllConnections();
  };
  const remove = () => {
    stop();
    rmSync(folder, { recursive: true, force: true });
  };
  copies.push(remove);
  return { folder, url, stop, requested };
}

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// Puts a new build of the page in FOLDER, as a host publishes one: each file of CHANGES by
// the function that makes its new bytes of the old, and the service worker naming the new
// files' digests, as the build names them.
function publish(folder, changes) {
  for (const [file, change] of Object.entries(changes)) {
    const path = join(folder, file);
    writeFileSync(path, change(readFileSync(path)));
  }
  const workerPath = join(folder, "service-worker.js");
  const worker = readFileSync(workerPath, "utf8");
  const digests = Object.fromEntries(
    keptFileNames.map((file) => [file, sha256(readFileSync(join(folder, file)))]),
  );
  const listing = Object.entries(digests)
    .map(([file, digest]) => `${digest}  ${file}\n`)
    .join("");
  const published = worker
    .replace(/^const digests = JSON\.parse\(".*"\);$/m, () => {
      return `const digests = JSON.parse(${JSON.stringify(JSON.stringify(digests))});`;
    })
    .replace(/"fph-set-[0-9a-f]{64}"/, `"fph-set-${sha256(listing)}"`);
  assert.notEqual(published, worker, "the worker names its files' digests as expected");
  writeFileSync(workerPath, published);
}

// fph.wasm with a custom section added: another build, which runs as the first.
const rebuiltWasm = (bytes) =>
  Buffer.concat([bytes, Buffer.from([0, 5, 4, ...Buffer.from("next")])]);
const damagedWasm = (bytes) => bytes.subarray(0, bytes.length >> 1);

// A fresh page that records what it requests, and what the policies of the pages it opens
// refuse.
async function openPage(from = browser) {
  const page = await from.newPage();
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
      getComputedStyle(document.body).backgroundColor !== "rgba(0, 0, 0, 0)" &&
      getComputedStyle(document.querySelector("a.permalink")).textDecorationLine === "none",
  );
// The links and buttons shown that are smaller than 24x24 CSS px, the least target that
// WCAG 2.2 asks for (2.5.8), inline links in a sentence included.
const smallTargets = (page) =>
  page.$$eval("a, button", (targets) =>
    targets
      .map((target) => [target.textContent.trim(), target.getBoundingClientRect()])
      .filter(([, box]) => box.width > 0 && (box.width < 24 || box.height < 24))
      .map(([name, box]) => `${name}: ${box.width}x${box.height}`),
  );
const waitForPrompt = (page) => page.waitForSelector("body[data-state=waiting]");
const transcript = (page) => page.$eval("#transcript", (shown) => shown.textContent);
const footer = (page) => page.$eval("footer", (shown) => shown.textContent);
const shownVersion = (page) =>
  page.$eval("footer", (shown) => shown.textContent.trim().split(". ")[0]);

// Types the rest of a dialogue of 20 minutes and 30 frags, and checks its answer.
async function answers(page, typed) {
  await page.keyboard.type(typed);
  await page.waitForSelector("body[data-state=ended]");
  assert.ok((await transcript(page)).includes(answer), "the answer is shown");
}

// Waits until the page's service worker serves it, and gives back the names of the files
// that it keeps, relative to the page, each after the name of its set.
async function keptFiles(page) {
  return page.evaluate(async () => {
    if (!navigator.serviceWorker.controller) {
      await new Promise((served) => {
        navigator.serviceWorker.addEventListener("controllerchange", served, { once: true });
      });
    }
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

// The files of one set, as keptFiles() gives them, with the name of the set served.
const oneSet = (kept) => {
  const set = kept.find((file) => file.startsWith("fph-set-")).split(" ")[0];
  return [
    "fph-served served-set",
    `${set} `,
    ...keptFileNames.map((file) => `${set} ${file}`),
  ].sort();
};

// What a load of the page does to its worker: the browser looks for a new one on the host,
// and once one is found, waits until it is kept or given up. Gives back its state then:
// "activated", or "redundant" when it could not keep its files; or null, when none is new.
const updateWorker = (page) =>
  page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const before = registration.active;
    await registration.update();
    // Firefox may have it active already, once the update is done.
    const found =
      registration.installing ??
      registration.waiting ??
      (registration.active === before ? null : registration.active);
    if (!found) {
      return null;
    }
    return new Promise((settled) => {
      const settle = () => {
        if (found.state === "activated" || found.state === "redundant") {
          settled(found.state);
        }
      };
      found.addEventListener("statechange", settle);
      settle();
    });
  });

// Whether any worker or kept file of fph's is left in the page's browser.
const anythingKept = (page) =>
  page.evaluate(async () => {
    const registrations = await navigator.serviceWorker.getRegistrations();
    const names = (await caches.keys()).filter((name) => name.startsWith("fph-"));
    return registrations.length > 0 || names.length > 0;
  });

// Loads the page, has its worker keep the files, and loads it again, from them.
async function loadKept(url) {
  const page = await openPage();
  await page.goto(url);
  await waitForPrompt(page);
  await keptFiles(page);
  await page.reload();
  await waitForPrompt(page);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
  return page;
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
    await page.close();
  });

  // Each scheme in a browser of its own in Firefox, which sets it only at its launch.
  for (const scheme of ["dark", "light"]) {
    await check(`${scheme}, the page and the manual page pass axe`, async () => {
      const { url } = await serveCopy();
      const schemed =
        browserName === "firefox"
          ? await launch(browserName, firefoxScheme(scheme))
          : { browser, close: null };
      const page = await openPage(schemed.browser);
      if (browserName !== "firefox") {
        await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
      }
      await page.goto(url);
      await waitForPrompt(page);
      assert.equal(
        await page.evaluate(() => getComputedStyle(document.documentElement).colorScheme),
        scheme,
      );
      assert.deepEqual(await axeViolations(page), [], "the console, waiting");
      await answers(page, "20 30\n");
      assert.deepEqual(await axeViolations(page), [], "the console, ended");
      assert.deepEqual(await smallTargets(page), []);
      await screenshot(page, scheme);
      await Promise.all([page.waitForNavigation(), page.click("footer a[href='manual.html']")]);
      assert.deepEqual(await axeViolations(page), [], "the manual page");
      assert.deepEqual(await smallTargets(page), []);
      await screenshot(page, `manual-${scheme}`);
      await page.close();
      await schemed.close?.();
    });
  }

  const installable = "installable on a phone: a manifest with its icons";
  if (browserName !== "chromium") {
    skip(installable, "only Chromium reports what keeps a page from being installed");
  } else {
    await check(installable, async () => {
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

  await check("a first visit asks the host for each file once, and keeps them all", async () => {
    const { url, requested } = await serveCopy();
    const page = await openPage();
    await page.goto(url);
    await waitForPrompt(page);
    const kept = await keptFiles(page);
    assert.deepEqual(kept, oneSet(kept));
    // Each file as often as the page asked for it, and any other once: the worker keeps the
    // copies that the page loaded. Chromium asks for the icon twice itself, before any worker
    // runs: as the tab's icon and as the manifest's.
    const counts = (paths) => {
      const counted = Object.fromEntries(pageFiles.map((file) => [file, 0]));
      for (const path of paths) {
        counted[path === "/" ? "index.html" : path.slice(1)] += 1;
      }
      return counted;
    };
    const asked = counts(page.requested.map((address) => new URL(address).pathname));
    const expected = Object.fromEntries(
      Object.entries(asked).map(([file, count]) => [file, Math.max(count, 1)]),
    );
    assert.deepEqual(counts(requested), expected);
    await page.close();
  });

  await check("once loaded, the page opens and runs with its host gone", async () => {
    const { url, stop } = await serveCopy();
    const page = await openPage();
    await page.goto(url);
    await waitForPrompt(page);
    await keptFiles(page);
    stop();
    await page.reload();
    await waitForPrompt(page);
    await answers(page, "20\n30\n");
    await screenshot(page, "offline");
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

  await check(
    "a damaged fph.wasm is never kept, and runs once the host puts it right",
    async () => {
      // As a host that lets browsers keep its files for a while, the damaged one too.
      const changed = { "/fph.wasm": damagedWasm };
      const { url } = await serveCopy({ headers: { "Cache-Control": "max-age=3600" }, changed });
      const page = await openPage();
      await page.goto(url);
      await page.waitForFunction(() =>
        /damaged/.test(document.getElementById("notice").textContent),
      );
      await screenshot(page, "damaged");
      assert.equal(await anythingKept(page), false);
      await page.reload();
      await page.waitForFunction(() =>
        /damaged/.test(document.getElementById("notice").textContent),
      );
      delete changed["/fph.wasm"];
      // The page's advice: reload.
      await page.reload();
      await waitForPrompt(page);
      await answers(page, "20 30\n");
      const kept = await keptFiles(page);
      assert.deepEqual(kept, oneSet(kept));
      await page.close();
    },
  );

  // The next version: its last number one more.
  const next = version.replace(/\d+$/, (last) => `${Number(last) + 1}`);
  const builds = [
    {
      name: "a new build of the same version",
      changes: { "fph.wasm": rebuiltWasm },
      told: `A new build of fph ${version} is ready: reload to use it.`,
      shows: version,
    },
    {
      name: "a new version",
      changes: Object.fromEntries(
        ["index.html", "main.js", "service-worker.js"].map((file) => [
          file,
          (bytes) => bytes.toString().replaceAll(version, next),
        ]),
      ),
      told: `fph ${next} is ready: reload to use it.`,
      shows: next,
    },
  ];
  for (const build of builds) {
    await check(`${build.name} is told after the dialogue and taken at a tap`, async () => {
      const { folder, url, stop } = await serveCopy();
      const page = await loadKept(url);
      const before = await keptFiles(page);
      await page.keyboard.type("20\n");
      publish(folder, build.changes);
      assert.equal(await updateWorker(page), "activated");
      assert.ok(await page.$eval("#update", (told) => told.hidden), "told during the dialogue");
      await answers(page, "30\n");
      await page.waitForSelector("#update:not([hidden])");
      assert.equal(await page.$eval("#update-text", (told) => told.textContent), build.told);
      assert.equal(await shownVersion(page), `fph ${version}`);
      await screenshot(page, "newer");
      // From here on with no host: until the tap, the page is the one run, in another tab
      // too, and the tap runs the newer one.
      stop();
      const another = await openPage();
      await another.goto(url);
      await waitForPrompt(another);
      assert.equal(await shownVersion(another), `fph ${version}`);
      assert.equal(await another.$eval("#update", (told) => told.hidden), true);
      await another.close();
      await Promise.all([page.waitForNavigation(), page.click("#take-update")]);
      await waitForPrompt(page);
      assert.equal(await shownVersion(page), `fph ${build.shows}`);
      const after = await keptFiles(page);
      assert.deepEqual(after, oneSet(after));
      assert.notDeepEqual(after, before, "the older set is dropped");
      await answers(page, "20 30\n");
      await page.close();
    });
  }

  await check(
    "a new build with a damaged file is never kept, and told once put right",
    async () => {
      const changed = {};
      const { folder, url } = await serveCopy({ changed });
      const page = await loadKept(url);
      const before = await keptFiles(page);
      publish(folder, { "fph.wasm": rebuiltWasm });
      changed["/fph.wasm"] = damagedWasm;
      assert.equal(await updateWorker(page), "redundant");
      assert.deepEqual(await keptFiles(page), before);
      await answers(page, "20 30\n");
      assert.ok(await page.$eval("#update", (told) => told.hidden));
      delete changed["/fph.wasm"];
      assert.equal(await updateWorker(page), "activated");
      await page.click("#run-again");
      await answers(page, "20 30\n");
      await page.waitForSelector("#update:not([hidden])");
      await page.close();
    },
  );

  await check("the take-down that the host's README gives removes the page", async () => {
    const { folder, url } = await serveCopy();
    const page = await loadKept(url);
    // The README's worker, the first block indented under its heading.
    const readme = readFileSync(join(folder, "README.txt"), "utf8");
    const lines = readme.split("\nTaking the page down\n")[1].split("\n");
    const start = lines.findIndex((line) => line.startsWith("    "));
    const length = lines.slice(start).findIndex((line) => line !== "" && !line.startsWith(" "));
    const worker = lines
      .slice(start, start + length)
      .map((line) => line.slice(4))
      .join("\n");
    assert.match(worker, /self\.registration\.unregister\(\)/);
    const gone = "fph has moved.";
    for (const file of pageFiles) {
      rmSync(join(folder, file));
    }
    writeFileSync(join(folder, "service-worker.js"), worker);
    writeFileSync(join(folder, "index.html"), `<!DOCTYPE html><title>gone</title><p>${gone}`);
    await page.reload();
    // The worker loads the host's page in place of the kept one, as it may, after this load.
    for (;;) {
      const shown = await page.evaluate(() => document.body?.textContent).catch(() => "");
      if (shown === gone) {
        break;
      }
      await sleep(100);
    }
    assert.equal(await anythingKept(page), false);
    const another = await openPage();
    await another.goto(url);
    assert.equal(await another.evaluate(() => document.body.textContent), gone);
    await another.close();
    await page.close();
  });
} finally {
  await close();
  for (const remove of copies) {
    remove();
  }
}
process.exitCode = exitStatus();
