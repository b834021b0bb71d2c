// A viewport smaller than the design scrolls; the game's geometry stays the
// design's, and the arrow keys never scroll the page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { appuyer, lire, ouvrir } from './page.mjs';

let browser;
let page;
before(async () => {
  ({ browser, page } = await ouvrir({ largeur: 400, hauteur: 300 }));
  await page.click('#Button1');
});
after(() => browser.close());

test('a small viewport gets scroll bars both ways', async () => {
  const [largeur, hauteur] = await page.evaluate(() => [document.documentElement.scrollWidth,
    document.documentElement.scrollHeight]);
  assert.ok(largeur >= 602 && hauteur >= 503, `${largeur} x ${hauteur}`);
});

test('the arrow keys steer the brick and scroll nothing, even scrolled', async () => {
  await page.evaluate(() => window.scrollTo(100, 100));
  await appuyer(page, 'ArrowRight');
  await appuyer(page, 'ArrowDown');
  const etat = await lire(page);
  assert.deepEqual([etat.brique.x, etat.brique.y], [336, 80]);
  assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [100, 100]);
});
