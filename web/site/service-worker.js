// Keeps the game for offline use. While the server answers, every file is asked of it
// first, past the browser's HTTP cache (revalidated, whatever caching headers the
// server sends), so that a build a teacher has just put on the server shows at the
// first load after it; the answer is kept, and the kept copy is what starts the game
// when the server cannot be reached, or does not answer in time.
//
// Each build brings a worker of its own, whose version is a hash of every file of the
// site: it fetches them all afresh when it installs, then deletes the caches of this
// site's older workers, and no other cache of the origin (another app's may be there).
const PREFIXE = `chutecalc ${registration.scope} `;
const CACHE = `${PREFIXE}@VERSION@`;
// Every file of the site, as the build lists them.
const FICHIERS = ['./', @FICHIERS@];
// A school's network may hang rather than fail: past this, the kept copy is served.
const PATIENCE_DU_SERVEUR = 4000;

const duServeur = (url) => fetch(url, { cache: 'no-cache' });

addEventListener('install', (installation) => {
  installation.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FICHIERS.map((fichier) => duServeur(fichier).then((reponse) => {
      if (!reponse.ok) {
        throw new Error(`${fichier}: ${reponse.status}`);
      }
      return cache.put(fichier, reponse);
    }))))
    .then(() => skipWaiting()));
});

addEventListener('activate', (activation) => {
  activation.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((nom) => nom.startsWith(PREFIXE) && nom !== CACHE)
      .map((nom) => caches.delete(nom))))
    .then(() => clients.claim()));
});

function copieGardee(url) {
  return caches.open(CACHE).then((cache) => cache.match(url, { ignoreSearch: true }))
    .then((copie) => copie ?? Promise.reject(new Error(`${url}: not kept`)));
}

function servir(demande) {
  const { url } = demande.request;
  const reseau = duServeur(url);
  // The copy is taken at once, before the page starts reading the answer.
  const gardee = reseau.then((reponse) => {
    const copie = reponse.clone();
    return reponse.ok && caches.open(CACHE).then((cache) => cache.put(url, copie));
  });
  demande.waitUntil(gardee.catch(() => {}));
  let delai;
  const tropLong = new Promise((_, echec) => {
    delai = setTimeout(() => echec(new Error('no answer')), PATIENCE_DU_SERVEUR);
  });
  return Promise.race([reseau, tropLong]).finally(() => clearTimeout(delai))
    .catch(() => copieGardee(url).catch(() => reseau));
}

addEventListener('fetch', (demande) => {
  const { method, url } = demande.request;
  if (method === 'GET' && url.startsWith(registration.scope)) {
    demande.respondWith(servir(demande));
  }
});
