// Starts Debian's Chromium or Firefox headless for the page's tests and its benchmark, with
// nothing that reaches for the network, and a static server of the page's folder on
// 127.0.0.1.

import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

// puppeteer-core as the tests' lock file pins it, installed beside them.
const puppeteerModule = (() => {
  try {
    return createRequire(new URL("tests/package.json", import.meta.url))("puppeteer-core");
  } catch {
    throw new Error("puppeteer-core is not installed: npm ci --prefix platforms/web/tests");
  }
})();
const puppeteer = puppeteerModule.default;
export const { KnownDevices } = puppeteerModule;

const browsers = {
  chromium: { browser: "chrome", executablePath: "/usr/bin/chromium", package: "chromium" },
  firefox: { browser: "firefox", executablePath: "/usr/bin/firefox-esr", package: "firefox-esr" },
};

// Chromium's own calls home, which would only wait for a network that may not be there.
const chromiumQuiet = [
  "--disable-background-networking",
  "--disable-component-update",
  "--no-first-run",
  "--disable-sync",
];

// Starts BROWSER (chromium or firefox) headless with a profile of its own, and Firefox with
// the preferences given. Gives back the browser and a function that closes it and removes the
// profile.
export async function launch(name, firefoxPreferences = {}) {
  const chosen = browsers[name];
  if (!chosen) {
    throw new Error(`no browser named ${name}: chromium or firefox`);
  }
  if (!existsSync(chosen.executablePath)) {
    throw new Error(`${chosen.executablePath} is missing: apt-get install ${chosen.package}`);
  }
  const profile = mkdtempSync(join(tmpdir(), `fph-${name}-`));
  const args = [];
  if (name === "chromium") {
    args.push(...chromiumQuiet);
    // Chromium's sandbox refuses to start as root.
    if (process.getuid?.() === 0) {
      args.push("--no-sandbox");
    }
  }
  const { browser: kind, executablePath } = chosen;
  const browser = await puppeteer.launch({
    browser: kind,
    executablePath,
    headless: true,
    userDataDir: profile,
    args,
    extraPrefsFirefox: firefoxPreferences,
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
  };
  return { browser, close };
}

// The page's files, one a line in page-files.txt: all that it may ask its host for.
export function readPageFiles() {
  return readFileSync(new URL("page-files.txt", import.meta.url), "utf8")
    .split("\n")
    .filter((file) => file !== "");
}

const mediaTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".txt": "text/plain",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves FOLDER's files as a plain static host does, on 127.0.0.1 at a port of the system's
// choosing, each with the HEADERS given. Each path of CHANGED (such as "/fph.wasm") is served
// the bytes that its function makes of the file's, or not found when it gives null; CHANGED
// is read at each request, so a test may change it as it goes. The path of each request is
// added to REQUESTED. Gives back the server and the page's address.
export async function serve(folder, { headers = {}, changed = {}, requested = [] } = {}) {
  const server = createServer((request, response) => {
    requested.push(new URL(request.url, "http://x").pathname);
    try {
      // Within the try: an address with a malformed escape is not found, as any other.
      const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
      const read = readFileSync(join(folder, path.endsWith("/") ? `${path}index.html` : path));
      const body = changed[path] ? changed[path](read) : read;
      if (body === null) {
        throw new Error(`${path} is served as missing`);
      }
      const mediaType = mediaTypes[extname(path) || ".html"] ?? "application/octet-stream";
      response.writeHead(200, { ...headers, "Content-Type": mediaType });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}
