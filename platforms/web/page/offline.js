// Has the browser keep the page's files once the page has loaded, through service-worker.js,
// so that the page opens and runs with no network from then on.

// After the load, so that keeping the files never delays the first prompt.
window.addEventListener("load", () => {
  // A page that cannot keep its files, opened from a file or in a browser that keeps none,
  // runs as it does without them: online only.
  navigator.serviceWorker?.register("service-worker.js").catch(() => {});
});
