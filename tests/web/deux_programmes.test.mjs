// The JavaScript program is the same game as the WebAssembly one: given the same seed
// (the time of day, here the same instant for both) and the same keys and ticks, each
// shows the same thing at every step, and says the same to screen readers.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { avancer } from './horloge.mjs';
import { appuyer, lire, ouvrir, pret } from './page.mjs';

/** Before the page's script: the time of day stands still, and maybe WebAssembly is gone. */
const avantLeJeu = (sansWasm) => `Date.now = () => 1797400000000;${sansWasm ? ' delete window.WebAssembly;' : ''}`;

// A player's steps: mostly ticks of the fall timer, arrows now and then.
const PAS = Array.from({ length: 160 }, (_, i) => ['tic', 'ArrowLeft', 'tic', 'ArrowRight', 'tic', 'ArrowDown',
  'tic', 'ArrowRight', 'ArrowRight', 'tic', 'ArrowLeft'][(i * 7) % 11]);

async function jouer(sansWasm) {
  const { browser, page } = await ouvrir({ avantLeJeu: avantLeJeu(sansWasm) });
  try {
    await page.waitForFunction(pret);
    const programme = await page.evaluate(() => document.documentElement.dataset.programme);
    await page.click('#Button1');
    const etats = [await lire(page)];
    for (const pas of PAS) {
      if (pas === 'tic') {
        await avancer(page, 1000);
      } else {
        await appuyer(page, pas);
      }
      etats.push(await lire(page));
    }
    return { programme, etats };
  } finally {
    await browser.close();
  }
}

test('the same seeded game, step by step, in both programs', async () => {
  const wasm = await jouer(false);
  const js = await jouer(true);
  assert.deepEqual([wasm.programme, js.programme], ['wasm', 'js']);
  // Long enough to have landed bricks, right and wrong: a game, not a few moves.
  const fin = wasm.etats.at(-1);
  assert.ok(fin.score !== '' && fin.terrain !== 'rgb(255, 255, 255)', JSON.stringify(fin));
  for (let pas = 0; pas < wasm.etats.length; pas += 1) {
    assert.deepEqual(js.etats[pas], wasm.etats[pas], `step ${pas} (${PAS[pas - 1] ?? 'Nouvelle partie'})`);
  }
});
