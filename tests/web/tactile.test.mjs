// On a touch screen, taps on the play field steer and hasten the brick; a mouse
// click there does nothing.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { lire, navigateur, ouvrir } from './page.mjs';

// Firefox ESR's WebDriver BiDi fails to synthesise a touch (NS_ERROR_ILLEGAL_VALUE).
const options = { skip: navigateur === 'firefox' && 'Firefox ESR cannot synthesise touches through WebDriver BiDi' };

let browser;
let page;
beforeEach(async () => {
  ({ browser, page } = await ouvrir({ tactile: true }));
  await page.tap('#Button1');
});
afterEach(() => browser.close());

test('a tap left of the brick steers it left, right of it right, below it hastens it', options, async () => {
  await page.touchscreen.tap(200, 60);
  assert.equal((await lire(page)).brique.x, 224);
  await page.touchscreen.tap(420, 60);
  await page.touchscreen.tap(420, 60);
  assert.equal((await lire(page)).brique.x, 336);
  await page.touchscreen.tap(360, 300);
  assert.deepEqual([(await lire(page)).brique.x, (await lire(page)).brique.y], [336, 80]);
});

test('a mouse click on the play field does nothing', options, async () => {
  await page.mouse.click(200, 60);
  await page.mouse.click(300, 300);
  const etat = await lire(page);
  assert.deepEqual([etat.brique.x, etat.brique.y], [280, 48]);
});

test('no zoom or scroll gesture starts on the play field', options, async () => {
  const gestes = await page.$$eval('#Shape1, #calcul, #Panel2', (elements) =>
    elements.map((e) => getComputedStyle(e).touchAction));
  assert.deepEqual(gestes, ['none', 'none', 'none']);
});
