// A static web server on the loopback, such as a school would put the site on: it
// serves the files of one folder, with their types, and nothing else.
import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8' };

/** Serves `dossier` at http://127.0.0.1:PORT/ until `fermer` is called. */
export async function servir(dossier) {
  const serveur = createServer(async (demande, reponse) => {
    const chemin = normalize(decodeURIComponent(new URL(demande.url, 'http://x').pathname));
    const fichier = join(dossier, chemin.endsWith('/') ? `${chemin}index.html` : chemin);
    try {
      const contenu = await readFile(fichier);
      reponse.writeHead(200, { 'Content-Type': TYPES[extname(fichier)] ?? 'application/octet-stream' });
      reponse.end(contenu);
    } catch {
      reponse.writeHead(404).end();
    }
  });
  serveur.listen(0, '127.0.0.1');
  await once(serveur, 'listening');
  return {
    url: `http://127.0.0.1:${serveur.address().port}/`,
    fermer: () => { serveur.closeAllConnections(); return new Promise((fini) => serveur.close(fini)); },
  };
}
