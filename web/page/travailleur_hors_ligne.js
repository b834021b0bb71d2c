// Hosted as an app (the page then links its manifest), the page has a worker keep it
// for offline use; opened from disk, or from a server of plain http other than the
// loopback, it has none (browsers give workers to secure pages only), and plays as
// well. The worker's script is always asked of the server, never of the HTTP cache:
// a new build's worker is seen at once.
// Registered once the page has loaded, so that the worker's start and its fetches do
// not compete with the game's.
if (document.querySelector('link[rel=manifest]') && navigator.serviceWorker) {
  addEventListener('load', () => navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' }));
}
