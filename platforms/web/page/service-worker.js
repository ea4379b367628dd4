// Keeps the page's files of one version of fph, and serves them from the browser, so that
// the page opens and runs with no network once it has loaded.
//
// A new version of this file, as the browser finds it at a load of the page, keeps the new
// version's files and takes over at once, then drops the older versions'. A page already open goes
// on with the files it loaded: it fetches nothing during a dialogue, so its dialogue is never
// changed halfway, and the next load is the new version's.

const version = "@PROJECT_VERSION@";
// The page's files, as the build lists them, and the page's address, its folder.
const pageFiles = ["./", ..."@fph_page_files@".split(";")];
const kept = `fph-${version}`;

self.addEventListener("install", (event) => {
  // From the host, never from the browser's HTTP cache, which may hold an older version's.
  const requests = pageFiles.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(
    caches
      .open(kept)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  // Only fph's own: the page's host may keep other pages' files beside it.
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("fph-") && name !== kept)
            .map((name) => caches.delete(name)),
        ),
      ),
  );
});

self.addEventListener("fetch", (event) => {
  event.respondWith(
    caches
      .open(kept)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((response) => response ?? fetch(event.request)),
  );
});
