// Keeps the game for offline use: the page and what a home screen shows of it are
// cached when the worker installs, and served from the cache ever after. Each build
// brings a worker of its own (its version is the page's hash), which takes the
// place of the last one and of its cache.
const CACHE = 'chutecalc-@VERSION@';
const FICHIERS = ['./', 'index.html', 'chutecalc.webmanifest', 'icones/180.png', 'icones/192.png', 'icones/512.png',
                  'masquables/512.png'];

addEventListener('install', (installation) => {
  installation.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FICHIERS)).then(() => skipWaiting()));
});

addEventListener('activate', (activation) => {
  activation.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((nom) => nom !== CACHE).map((nom) => caches.delete(nom))))
    .then(() => clients.claim()));
});

addEventListener('fetch', (demande) => {
  demande.respondWith(caches.match(demande.request, { ignoreSearch: true })
    .then((copie) => copie ?? fetch(demande.request)));
});
