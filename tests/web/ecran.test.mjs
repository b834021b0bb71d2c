// The design fits the screen on a touch-first device: scaled uniformly to fill the
// screen's limiting dimension, whole and in the middle, with nothing to scroll; and
// a game is played there by taps. With a mouse, the design stays at its own size.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { colonne, lire, ouvrir, poserDuDoigt, seTromper, toucher } from './page.mjs';

/** Where the design is, at what scale, and how far the page would scroll. */
function mesurer(page) {
  return page.evaluate(() => {
    const cadre = document.getElementById('fond').getBoundingClientRect();
    const racine = document.documentElement;
    return { gauche: cadre.left, haut: cadre.top, largeur: cadre.width, hauteur: cadre.height,
             defilement: [racine.scrollWidth - innerWidth, racine.scrollHeight - innerHeight] };
  });
}

const arrondi = (n) => Math.round(n * 10) / 10;

const ecrans = [
  ['a phone in portrait', 390, 844],
  ['a phone in landscape', 844, 390],
  ['a tablet in landscape', 1024, 768],
  ['a tablet in portrait', 768, 1024],
  ['a whiteboard', 1920, 1080],
];

for (const [ecran, largeur, hauteur] of ecrans) {
  test(`on ${ecran}, the whole design fills the screen's limiting side, and a game is played by taps`,
    async (t) => {
      const { browser, page } = await ouvrir({ largeur, hauteur, tactile: true });
      t.after(() => browser.close());
      const echelle = Math.min(largeur / 602, hauteur / 503);
      const mesure = await mesurer(page);
      assert.deepEqual(
        [mesure.gauche, mesure.haut, mesure.largeur, mesure.hauteur].map(arrondi),
        [(largeur - 602 * echelle) / 2, (hauteur - 503 * echelle) / 2, 602 * echelle, 503 * echelle].map(arrondi));
      assert.deepEqual(mesure.defilement, [0, 0]);
      await toucher(page, 232, 28);
      await poserDuDoigt(page, colonne(await lire(page), true));
      assert.equal((await lire(page)).score, '1');
      await seTromper(page, 10, poserDuDoigt);
      assert.equal((await lire(page)).perdu, true);
    });
}

test('turned, the page fits the design to the screen again', async (t) => {
  const { browser, page } = await ouvrir({ largeur: 390, hauteur: 844, tactile: true });
  t.after(() => browser.close());
  await page.setViewport({ width: 844, height: 390, hasTouch: true });
  const mesure = await mesurer(page);
  assert.deepEqual([mesure.hauteur, mesure.defilement], [390, [0, 0]]);
});

test('with a mouse, the design stays at its own size at the page\'s top-left', async (t) => {
  const { browser, page } = await ouvrir({ largeur: 1920, hauteur: 1080 });
  t.after(() => browser.close());
  const mesure = await mesurer(page);
  assert.deepEqual([mesure.gauche, mesure.haut, mesure.largeur, mesure.hauteur], [0, 0, 602, 503]);
});
