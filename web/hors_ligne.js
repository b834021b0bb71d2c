// Hosted as an app (the page then links its manifest), the page has a worker keep it
// for offline use; opened from disk, or from a server of plain http other than the
// loopback, it has none (browsers give workers to secure pages only), and plays as
// well. The worker's script is always asked of the server, never of the HTTP cache:
// a new build's worker is seen at once.
if (document.querySelector('link[rel=manifest]') && navigator.serviceWorker) {
  navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' });
}
