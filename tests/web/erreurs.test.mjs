// Nine errors make the alert blink; the tenth loses the game, which then stays as
// it ended until a new one.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { appuyer, couleursA, lire, ouvrir, seTromper } from './page.mjs';

let browser;
let page;
before(async () => {
  ({ browser, page } = await ouvrir());
  await page.click('#Button1');
});
after(() => browser.close());

test('at nine errors the alert blinks every half second', async () => {
  await seTromper(page, 9);
  assert.equal((await lire(page)).terrain, 'rgb(96, 96, 96)');
  const bascules = await page.evaluate(() => new Promise((fini) => {
    const alerte = document.getElementById('Label3');
    const instants = [];
    new MutationObserver(() => {
      instants.push(performance.now());
      if (instants.length === 3) fini(instants);
    }).observe(alerte, { attributes: true, attributeFilter: ['hidden'] });
  }));
  for (const ecart of [bascules[1] - bascules[0], bascules[2] - bascules[1]]) {
    assert.ok(ecart > 490 && ecart < 700, `${ecart} ms between two blinks`);
  }
});

test('the tenth error loses the game: "Perdu !", the darkest shade, the brick where it landed', async () => {
  await seTromper(page, 1);
  const etat = await lire(page);
  assert.deepEqual([etat.perdu, etat.nouvellePartie, etat.alerte], [true, true, false]);
  assert.equal(etat.brique.y, 368);
  assert.deepEqual(await couleursA(page, [[180, 300], [202, 186]]), ['#505050', '#505050']);
  await appuyer(page, 'ArrowDown');
  assert.equal((await lire(page)).brique.y, 368, 'Down does nothing once the game is lost');
  await appuyer(page, 'ArrowLeft');
  assert.equal((await lire(page)).brique.x, Math.max(168, etat.brique.x - 56), 'Left still moves the stopped brick');
});

test('a new game after a loss starts afresh', async () => {
  await page.click('#Button1');
  const etat = await lire(page);
  assert.deepEqual([etat.perdu, etat.score, etat.terrain], [false, '', 'rgb(255, 255, 255)']);
  assert.deepEqual([etat.brique.x, etat.brique.y], [280, 48]);
});
