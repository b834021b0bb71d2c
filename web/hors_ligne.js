// Hosted as an app (the page then links its manifest), the page has a worker keep it
// for offline use; opened from disk it has none.
if (document.querySelector('link[rel=manifest]') && navigator.serviceWorker) {
  navigator.serviceWorker.register('service-worker.js');
}
