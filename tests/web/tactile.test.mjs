// On a touch screen a tap acts on what it touches: the controls take their own taps,
// and only taps on the play field itself steer and hasten the brick. A mouse click
// on the play field does nothing.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { lire, ouvrir, toucher } from './page.mjs';

let browser;
let page;
beforeEach(async () => {
  // A tablet: the design is scaled up, so that taps are read in its own pixels.
  ({ browser, page } = await ouvrir({ largeur: 1024, hauteur: 768, tactile: true }));
  await toucher(page, 232, 28);  // "Nouvelle partie"
});
afterEach(() => browser.close());

test('each tap acts on what it touches, and only the play field steers', async () => {
  // What is tapped, where in the design, and then the brick, the explanations and the focus.
  const cas = [
    ['the field left of the brick', 200, 100, [224, 48, false, 'fenetre']],
    ['the field right of it', 420, 100, [280, 48, false, 'fenetre']],
    ['the field below it', 300, 300, [280, 80, false, 'fenetre']],
    ['an answer box below it', 300, 415, [280, 112, false, 'fenetre']],
    ['the green', 60, 300, [280, 112, false, 'fenetre']],
    ['the score box', 60, 135, [280, 112, false, 'Edit1']],
    ['"Explications"', 384, 28, [280, 112, true, 'fenetre']],
    ['the explanations\' text, over the field', 300, 250, [280, 112, true, 'Memo1']],
    ['"Retourner au jeu"', 300, 376, [280, 112, false, 'fenetre']],
  ];
  const vus = [];
  for (const [quoi, x, y] of cas) {
    await toucher(page, x, y);
    const etat = await lire(page);
    vus.push([quoi, x, y, [etat.brique.x, etat.brique.y, etat.explications, etat.focus]]);
  }
  assert.deepEqual(vus, cas);
});

test('a tap on the explanations\' text places the caret there', async () => {
  await toucher(page, 384, 28);
  await toucher(page, 300, 250);
  const caret = await page.evaluate(() => document.getElementById('Memo1').selectionStart);
  assert.ok(caret > 0, `caret at ${caret}`);
});

test('a mouse click on the play field does nothing', async () => {
  await page.mouse.click(400, 100);
  await page.mouse.click(600, 500);
  const etat = await lire(page);
  assert.deepEqual([etat.brique.x, etat.brique.y], [280, 48]);
});
