// The page as a site on a school's web server, as a teacher deploys it and the class
// comes back to it: installable on a home screen; a new build deployed on the server
// shows at the first load after it, whatever caching headers the server sends; with
// the server gone, the last build the page had starts; and the worker leaves alone
// what other apps of the same server keep.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { lire, navigateur, ouvrir, pret, releverLesInfractions } from './page.mjs';
import { ENTETES, servir } from './serveur.mjs';

const SITE = join(dirname(process.env.CHUTECALC_PAGE), 'site');
const SOURCES = process.env.CHUTECALC_SOURCES;

let dossier;
let deuxieme;
before(async () => {
  dossier = await mkdtemp(join(tmpdir(), 'chutecalc-site-'));
  deuxieme = await deuxiemeConstruction(join(dossier, 'deuxieme'));
});
after(() => rm(dossier, { recursive: true, force: true }));

/**
 * A later build of the site: its page differs by a mark, and its worker is written again
 * by the build's own step, which gives it a new version.
 */
async function deuxiemeConstruction(cible) {
  await cp(SITE, cible, { recursive: true });
  const page = join(cible, 'index.html');
  const html = await readFile(page, 'utf8');
  await writeFile(page, html.replace('<meta charset="utf-8">', '<meta charset="utf-8"><meta name="construction" content="2">'));
  execFileSync(process.env.CHUTECALC_CMAKE, ['-D', `SITE=${cible}`, '-D', `TRAVAILLEUR=${join(SOURCES, 'web', 'site', 'service-worker.js')}`,
                                            '-P', join(SOURCES, 'web', 'site', 'versionner.cmake')]);
  return cible;
}

const construction = (page) => page.evaluate(() => document.querySelector('meta[name=construction]')?.content ?? '1');

/** The page (re)loaded as a player does, once its game is ready: which build it shows. */
async function charger(page, url) {
  await (url ? page.goto(url) : page.reload());
  await page.waitForFunction(pret);
  return construction(page);
}

const nomDuCache = async (site) => {
  const travailleur = await readFile(join(site, 'service-worker.js'), 'utf8');
  return travailleur.match(/const CACHE = `\$\{PREFIXE\}(\w+)`/)[1];
};

const tableau = [];
after(() => {
  console.log('   which build each load showed (1: the first; 2: deployed after the first visit)');
  console.log(`   ${'headers'.padEnd(15)}${['visit', 'reload', 'deployed', 'reload', 'new tab', 'offline'].map((c) => c.padEnd(10)).join('')}`);
  for (const [entetes, vus] of tableau) console.log(`   ${entetes.padEnd(15)}${vus.map((v) => v.padEnd(10)).join('')}`);
});

for (const entetes of Object.keys(ENTETES)) {
  test(`with ${entetes === 'aucun' ? 'no caching headers' : entetes}, a new build shows at the first load after it is deployed, and offline the last one starts`,
    async () => {
      const serveur = await servir(SITE, { entetes });
      const { browser, page } = await ouvrir({ url: serveur.url });
      try {
        // Another app of the same server keeps its own offline data.
        await page.evaluate(() => caches.open('autre appli').then((cache) => cache.put('donnee', new Response('gardee'))));
        const vus = [];
        tableau.push([entetes, vus]);
        vus.push(await construction(page));
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        vus.push(await charger(page));
        serveur.deployer(deuxieme);
        vus.push(await charger(page));
        vus.push(await charger(page));
        const onglet = await browser.newPage();
        vus.push(await charger(onglet, serveur.url));
        await onglet.close();
        // The second build's worker takes over, and deletes the first one's cache only.
        const version = await nomDuCache(deuxieme);
        await page.waitForFunction((v) => caches.keys().then((noms) => noms.filter((n) => n.startsWith('chutecalc '))
          .every((n) => n.endsWith(` ${v}`))), {}, version);
        await serveur.fermer();
        vus.push(await charger(page));
        assert.deepEqual(vus, ['1', '1', '2', '2', '2', '2']);
        const caches = await page.evaluate(() => caches.keys());
        assert.deepEqual(caches.sort(), ['autre appli', `chutecalc ${serveur.url} ${version}`]);
        await page.click('#Button1');
        assert.equal((await lire(page)).brique.montree, true, 'offline, the game plays');
      } finally {
        await browser.close();
        await serveur.fermer();
      }
    });
}

test('Chromium finds nothing that keeps the site from being installed, and the page breaks none of its policy',
  async () => {
    const serveur = await servir(SITE);
    // Chromium installs nothing from a private context: this page has a browser of its own.
    const { browser, page } = await ouvrir({ url: serveur.url, avantLeJeu: releverLesInfractions, seul: true });
    try {
      await page.waitForFunction(pret);
      await page.evaluate(() => navigator.serviceWorker.ready);
      if (navigateur === 'chromium') {
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
      }
      assert.deepEqual(await page.evaluate(() => window.infractions), []);
    } finally {
      await browser.close();
      await serveur.fermer();
    }
  });

test('on a plain-http school server, the page plays without a worker and reports nothing broken', async () => {
  const serveur = await servir(SITE);
  const erreurs = [];
  const { browser, page } = await ouvrir({
    url: `http://ecole.test:${serveur.port}/`,
    hote: 'ecole.test',
    avantDOuvrir: (p) => {
      p.on('console', (message) => { if (message.type() === 'error') erreurs.push(message.text()); });
      p.on('pageerror', (erreur) => erreurs.push(erreur.message));
    },
  });
  try {
    const contexte = await page.evaluate(() => [isSecureContext, 'serviceWorker' in navigator]);
    await page.click('#Button1');
    await page.keyboard.press('ArrowLeft');
    const etat = await lire(page);
    assert.deepEqual(contexte, [false, false], 'not a secure context: no worker');
    assert.deepEqual([etat.brique.montree, etat.brique.x], [true, 224]);
    assert.deepEqual(erreurs, []);
  } finally {
    await browser.close();
    await serveur.fermer();
  }
});
