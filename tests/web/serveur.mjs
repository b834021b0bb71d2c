// A static web server on the loopback, such as a school would put the site on: it
// serves the files of one folder, with their types, and nothing else; a new build can
// be deployed in its place, and it sends the caching headers that real servers send.
import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8' };

const JOUR = 24 * 3600 * 1000;

/**
 * The caching headers a server may send: none; an hour's freshness; or only the files'
 * date, 30 days before they were deployed, as nginx and Apache send for static files
 * (browsers then keep them fresh for a tenth of that age, and revalidate by that date).
 */
export const ENTETES = {
  aucun: () => ({}),
  'max-age': () => ({ 'Cache-Control': 'max-age=3600' }),
  'last-modified': (deploiement) => ({ 'Last-Modified': new Date(deploiement - 30 * JOUR).toUTCString() }),
};

/** Serves `dossier` at http://127.0.0.1:PORT/ until `fermer`; `deployer` puts another folder in its place. */
export async function servir(dossier, { entetes = 'aucun' } = {}) {
  let deploiement = { dossier, instant: Math.floor(Date.now() / 1000) * 1000 };
  const serveur = createServer(async (demande, reponse) => {
    const chemin = normalize(decodeURIComponent(new URL(demande.url, 'http://x').pathname));
    const fichier = join(deploiement.dossier, chemin.endsWith('/') ? `${chemin}index.html` : chemin);
    const cache = ENTETES[entetes](deploiement.instant);
    const depuis = Date.parse(demande.headers['if-modified-since']);
    try {
      const contenu = await readFile(fichier);
      if (cache['Last-Modified'] && depuis >= Date.parse(cache['Last-Modified'])) {
        reponse.writeHead(304, cache).end();
        return;
      }
      reponse.writeHead(200, { 'Content-Type': TYPES[extname(fichier)] ?? 'application/octet-stream', ...cache });
      reponse.end(contenu);
    } catch {
      reponse.writeHead(404).end();
    }
  });
  serveur.listen(0, '127.0.0.1');
  await once(serveur, 'listening');
  return {
    url: `http://127.0.0.1:${serveur.address().port}/`,
    port: serveur.address().port,
    deployer: (autre) => {
      deploiement = { dossier: autre, instant: Math.max(Date.now(), deploiement.instant + 1000) };
    },
    fermer: () => { serveur.closeAllConnections(); return new Promise((fini) => serveur.close(fini)); },
  };
}
