// Nine errors make the alert blink; the tenth loses the game, which then stays as
// it ended until a new one. The page's clock moves only when a test moves it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { avancer } from './horloge.mjs';
import { appuyer, couleursA, lire, navigateur, ouvrir, seTromper } from './page.mjs';

let browser;
let page;
before(async () => ({ browser, page } = await ouvrir()));
after(() => browser.close());

// One game, followed from its ninth error to the new game after its loss: each step
// starts where the one before left it.
test('a game to its loss and the next one', async (t) => {
  await page.click('#Button1');
  await t.test('at nine errors the alert blinks every half second', aNeufErreurs);
  await t.test('the tenth error loses the game: "Perdu !", the darkest shade, the brick where it landed',
    aLaDixieme);
  await t.test('a new game after a loss starts afresh', apresLaPerte);
});

async function aNeufErreurs() {
  await seTromper(page, 9);
  assert.equal((await lire(page)).terrain, 'rgb(96, 96, 96)');
  const alerte = [];
  for (const duree of [0, 499, 1, 499, 1]) {
    await avancer(page, duree);
    alerte.push((await lire(page)).alerte);
  }
  assert.deepEqual(alerte, [false, false, true, true, false]);
}

// Chromium alone emulates the system's preferences through its own protocol.
test('when the system asks for less motion, the alert stays shown from the ninth error instead of blinking', {
  skip: navigateur !== 'chromium' && 'preferences are emulated through Chromium\'s own protocol',
}, async (t) => {
  const { browser: autre, page: calme } = await ouvrir();
  t.after(() => autre.close());
  await calme.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await calme.click('#Button1');
  await seTromper(calme, 9);
  const alerte = [];
  for (const duree of [0, 499, 1, 499, 1, 500, 500]) {
    await avancer(calme, duree);
    alerte.push((await lire(calme)).alerte);
  }
  assert.deepEqual(alerte, [false, false, true, true, true, true, true]);
  await seTromper(calme, 1);
  assert.equal((await lire(calme)).alerte, false, 'the loss hides it');
});

async function aLaDixieme() {
  await seTromper(page, 1);
  const etat = await lire(page);
  assert.deepEqual([etat.perdu, etat.nouvellePartie, etat.alerte], [true, true, false]);
  assert.equal(etat.brique.y, 368);
  assert.deepEqual(await couleursA(page, [[180, 300], [202, 186]]), ['#505050', '#505050']);
  await appuyer(page, 'ArrowDown');
  assert.equal((await lire(page)).brique.y, 368, 'Down does nothing once the game is lost');
  await appuyer(page, 'ArrowLeft');
  assert.equal((await lire(page)).brique.x, Math.max(168, etat.brique.x - 56), 'Left still moves the stopped brick');
}

async function apresLaPerte() {
  await page.click('#Button1');
  const etat = await lire(page);
  assert.deepEqual([etat.perdu, etat.score, etat.terrain], [false, '', 'rgb(255, 255, 255)']);
  assert.deepEqual([etat.brique.x, etat.brique.y], [280, 48]);
}
