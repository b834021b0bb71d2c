// The page as a site on a web server: installable on a home screen, and, once opened,
// playable with the network off (its service worker keeps it).
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { lire, navigateur, ouvrir, pret, releverLesInfractions } from './page.mjs';
import { servir } from './serveur.mjs';

const SITE = join(dirname(process.env.CHUTECALC_PAGE), 'site');

let serveur;
let browser;
let page;
before(async () => {
  serveur = await servir(SITE);
  ({ browser, page } = await ouvrir({ url: serveur.url, avantLeJeu: releverLesInfractions }));
  await page.waitForFunction(pret);
  // The first visit installs the worker, which then takes the page in hand.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
});
after(async () => {
  await browser.close();
  await serveur.fermer();
});

test('Chromium finds nothing that keeps the site from being installed', {
  skip: navigateur !== 'chromium' && 'installability is asked through Chromium\'s own protocol',
}, async () => {
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
});

test('the site\'s page, with its manifest, icons and worker, breaks none of its policy', async () => {
  assert.deepEqual(await page.evaluate(() => window.infractions), []);
});

test('with the server gone, a reload shows the game, and it plays', async () => {
  await serveur.fermer();
  await page.reload();
  await page.waitForFunction(pret);
  await page.click('#Button1');
  const etat = await lire(page);
  assert.deepEqual([etat.brique.montree, etat.nouvellePartie], [true, false]);
});
