// A game played with the keyboard: a new game, the fall, steering, hastening, and
// a right and a wrong landing, read off the page as a player sees them. The page's
// clock moves only when a test moves it.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { avancer } from './horloge.mjs';
import { appuyer, colonne, entendre, hauteurApres, lire, ouvrir, poserSur } from './page.mjs';

let browser;
let page;
beforeEach(async () => {
  ({ browser, page } = await ouvrir());
  await page.click('#Button1');
});
afterEach(() => browser.close());

test('a new game fills five boxes and launches a brick whose product one of them shows', async () => {
  const etat = await lire(page);
  assert.ok(etat.produits.every((p) => /^[0-9]+$/.test(p)), etat.produits.join());
  assert.deepEqual([etat.brique.x, etat.brique.y, etat.brique.montree], [280, 48, true]);
  assert.match(etat.brique.calcul, /^[0-9]+x[0-9]+$/);
  assert.ok(colonne(etat, true) > 0);
  assert.equal(etat.nouvellePartie, false);
  assert.equal(etat.focus, 'fenetre', 'the clicked button hid itself: the focus is on the window itself');
});

// What the page hands to screen readers: the launch, each move, each landing.
test('the calculation in words, each move and the verdict are what a screen reader is handed', async () => {
  const lancement = ({ brique, produits }) => `${brique.calcul.replace('x', ' fois ')}. Réponses : ${produits.join(', ')}.`;
  const etat = await lire(page);
  assert.equal(etat.annonce, lancement(etat));
  await appuyer(page, 'ArrowRight');
  assert.equal(await entendre(page), `${etat.produits[3]}, case 4`);
  await poserSur(page, colonne(etat, true));
  const suivant = await lire(page);
  // The moves that brought the brick there, if any, come with it: they were that close.
  const verdict = await entendre(page);
  assert.ok(verdict.endsWith(`Juste ! Score : 1. ${lancement(suivant)}`), verdict);
});

test('each brick makes its first step one interval, a second, after its launch', async () => {
  assert.deepEqual([await hauteurApres(page, 999), await hauteurApres(page, 1)], [48, 80]);
  // The next brick counts from the landing that launched it, not from the fall's last step.
  await avancer(page, 400);
  await poserSur(page, colonne(await lire(page), true));
  assert.deepEqual([await hauteurApres(page, 999), await hauteurApres(page, 1)], [48, 80]);
});

test('steering stops at the play field\'s edges', async () => {
  await appuyer(page, 'ArrowLeft', 3);
  assert.equal((await lire(page)).brique.x, 168);
  await appuyer(page, 'ArrowRight', 5);
  assert.equal((await lire(page)).brique.x, 392);
});

test('one Down is one step, on the page and in the score box, where the caret moves too', async () => {
  await appuyer(page, 'ArrowDown');
  assert.equal((await lire(page)).brique.y, 80);
  await page.focus('#Edit1');
  await page.keyboard.type('abc');
  await appuyer(page, 'ArrowLeft');
  const [caret, x] = await page.evaluate(() => [document.getElementById('Edit1').selectionStart,
    document.getElementById('calcul').offsetLeft]);
  assert.deepEqual([caret, x], [2, 224]);
  await appuyer(page, 'ArrowDown');
  assert.equal((await lire(page)).brique.y, 112);
});

test('a right landing scores one, and the next brick starts at the top', async () => {
  await poserSur(page, colonne(await lire(page), true));
  const etat = await lire(page);
  assert.equal(etat.score, '1');
  assert.deepEqual([etat.brique.x, etat.brique.y], [280, 48]);
});

test('a wrong landing darkens the play field by one shade', async () => {
  const etat = await lire(page);
  const fausse = colonne(etat, false);
  assert.ok(fausse > 0, 'all five boxes show the same product: no wrong landing to make');
  await poserSur(page, fausse);
  assert.equal((await lire(page)).terrain, 'rgb(225, 225, 225)');
});

test('a hidden or disabled button cannot be set off, not even by a script', async () => {
  await poserSur(page, colonne(await lire(page), true));
  await page.evaluate(() => document.getElementById('Button1').click());
  await page.evaluate(() => document.getElementById('Button3').click());
  const etat = await lire(page);
  assert.equal(etat.score, '1');
  assert.equal(etat.explications, false);
});
