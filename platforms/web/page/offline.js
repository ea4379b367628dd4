// Has the browser keep the page's files, through service-worker.js, so that the page opens
// and runs with no network; and tells the page when a newer set of them is ready.

// A browser that keeps no files, or a page opened from a file, runs online only.
const workers = location.protocol === "file:" ? undefined : navigator.serviceWorker;

// Asks the worker that serves the page MESSAGE, and gives back its answer: whether a newer
// set is ready, with its version, or null when there is no worker to ask.
function ask(message) {
  const worker = workers?.controller;
  if (!worker) {
    return Promise.resolve(null);
  }
  const { port1, port2 } = new MessageChannel();
  const answered = new Promise((answer) => {
    port1.onmessage = (event) => answer(event.data);
  });
  worker.postMessage(message, [port2]);
  return answered;
}

// Keeps the files, once fph has run from them: files that failed are never kept. After the
// load, so that the worker finds in the HTTP cache every file the page loaded, the icon too.
// Fetched past that cache, the worker is found anew at each load, with any new build.
export function keepForOffline() {
  const register = () =>
    workers?.register("service-worker.js", { updateViaCache: "none" }).catch(() => {});
  if (document.readyState === "complete") {
    register();
  } else {
    window.addEventListener("load", register, { once: true });
  }
}

// Forgets the files kept and the worker that keeps them, after a failure: the next load
// fetches every file from the host.
export async function forgetKeptFiles() {
  if (!workers) {
    return;
  }
  const registrations = await workers.getRegistrations();
  await Promise.all(registrations.map((registration) => registration.unregister()));
  const names = await caches.keys();
  await Promise.all(
    names.filter((name) => name.startsWith("fph-")).map((name) => caches.delete(name)),
  );
}

// Calls READY with the newer set's version whenever the worker has one ready, now or once
// a new worker takes over.
export function watchForNewerSet(ready) {
  const check = async () => {
    const answer = await ask("is a newer set ready?");
    if (answer?.newer) {
      ready(answer.newer);
    }
  };
  workers?.addEventListener("controllerchange", check);
  check();
}

// Has the newer set served, then loads the page from it.
export async function takeNewerSet() {
  await ask("serve the newer set");
  location.reload();
}
