// Keeps the page's files for offline use, as one set named by their digests, and serves the
// page from the set that the player runs, so that the page opens and runs with no network.
//
// The build names each file's SHA-256 here, so any new build on the host is a new version of
// this file, which the browser finds at a load of the page. This worker then keeps the new
// set beside the one served, each file checked against its digest, and a set with a file
// that is not the build's own is dropped, never served. The page is told that a newer set is
// ready, and serves it only once the player taps to reload: until then, and offline, the set
// the player runs goes on being served. The very first set is served at once.

const version = "@PROJECT_VERSION@";
// Each kept file by its SHA-256, and the set's name, made from them.
const digests = JSON.parse("@page_digests@");
const thisSet = "fph-set-@page_set_digest@";
// Holds the name of the set served, under the address below.
const servedCache = "fph-served";
const servedKey = "served-set";

let served = null;
async function servedSet() {
  if (served === null) {
    const kept = await caches.match(servedKey, { cacheName: servedCache });
    served = kept ? await kept.text() : "";
  }
  return served;
}

async function serve(set) {
  const cache = await caches.open(servedCache);
  await cache.put(servedKey, new Response(set));
  served = set;
}

// Every set of fph's but the one served and this worker's own: the page's host may keep
// other pages' files beside it.
async function dropUnserved() {
  const keep = [servedCache, await servedSet(), thisSet];
  const names = await caches.keys();
  await Promise.all(
    names
      .filter((name) => name.startsWith("fph-") && !keep.includes(name))
      .map((name) => caches.delete(name)),
  );
}

const hex = (buffer) =>
  Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, "0")).join("");

// The page's address is its folder, which serves index.html: it is fetched by that address,
// which the page loaded, and kept under both.
const addressOf = (file) => (file === "index.html" ? "./" : file);

// FILE as the build made it. The copy that the page has just loaded, from the HTTP cache,
// so that a first visit fetches each file once; or else the host's, past that cache.
async function fetchChecked(file) {
  for (const cache of ["force-cache", "reload"]) {
    const response = await fetch(addressOf(file), { cache });
    const bytes = response.ok ? await response.clone().arrayBuffer() : null;
    if (bytes !== null && hex(await crypto.subtle.digest("SHA-256", bytes)) === digests[file]) {
      return response;
    }
  }
  throw new Error(`the host's ${file} is not the one of this build of fph ${version}`);
}

async function keepThisSet() {
  const cache = await caches.open(thisSet);
  try {
    for (const [file, response] of await Promise.all(
      Object.keys(digests).map(async (file) => [file, await fetchChecked(file)]),
    )) {
      if (file === "index.html") {
        await cache.put("./", response.clone());
      }
      await cache.put(file, response);
    }
  } catch (error) {
    await caches.delete(thisSet);
    throw error;
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(keepThisSet().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const set = await servedSet();
      if (set === "" || !(await caches.has(set))) {
        await serve(thisSet);
      }
      await dropUnserved();
      await self.clients.claim();
    })(),
  );
});

self.addEventListener("fetch", (event) => {
  event.respondWith(
    (async () => {
      const kept = await caches.match(event.request, {
        cacheName: await servedSet(),
        ignoreSearch: true,
      });
      return kept ?? fetch(event.request);
    })(),
  );
});

// The page asks whether a newer set is ready, with the version it holds, and has it served
// at the player's tap; each answer goes back through the port the page sends.
self.addEventListener("message", (event) => {
  const [port] = event.ports;
  event.waitUntil(
    (async () => {
      if (event.data === "serve the newer set" && (await servedSet()) !== thisSet) {
        await serve(thisSet);
        await dropUnserved();
      }
      port.postMessage({ newer: (await servedSet()) === thisSet ? null : version });
    })(),
  );
});
