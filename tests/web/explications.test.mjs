// The explanations laid over the play field pause a falling brick; the keys still
// reach it behind them; taking them away lets it fall again. The page's clock
// moves only when a test moves it.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { avancer } from './horloge.mjs';
import { appuyer, hauteurApres, lire, ouvrir } from './page.mjs';

let browser;
let page;
beforeEach(async () => ({ browser, page } = await ouvrir()));
afterEach(() => browser.close());


test('before the first game they start nothing, and "Nouvelle partie" cannot be clicked under them', async () => {
  await page.click('#Button2');
  let etat = await lire(page);
  assert.deepEqual([etat.explications, etat.nouvellePartie], [true, true]);
  assert.equal(await page.$eval('#Button1', (b) => b.disabled), true);
  // A disabled button's click() fires nothing; an event dispatched to it reaches the game's handler.
  const recu = await page.evaluate(() => {
    const bouton = document.getElementById('Button1');
    let vu = false;
    bouton.addEventListener('click', () => { vu = true; }, { once: true });
    bouton.dispatchEvent(new Event('click'));
    return vu;
  });
  assert.ok(recu, 'the click reached the button');
  assert.equal((await lire(page)).brique.montree, false);
  await page.click('#Button3');
  etat = await lire(page);
  assert.equal(etat.explications, false);
  assert.equal(await page.$eval('#Button1', (b) => b.disabled), false);
});

test('during a game the brick stops under them and steps again one interval after "Retourner au jeu"', async () => {
  await page.click('#Button1');
  await avancer(page, 600);
  await page.click('#Button2');
  assert.equal(await hauteurApres(page, 5000), 48);
  await page.click('#Button3');
  assert.deepEqual([await hauteurApres(page, 999), await hauteurApres(page, 1)], [48, 80]);
});

test('the keys act on the brick behind them, and a landing there launches the next brick', async () => {
  await page.click('#Button1');
  await page.click('#Button2');
  assert.equal((await lire(page)).focus, 'fenetre', 'the button hid itself: the focus is on the window itself');
  await appuyer(page, 'ArrowLeft');
  await appuyer(page, 'ArrowDown', 10);
  assert.deepEqual([(await lire(page)).brique.x, (await lire(page)).brique.y], [224, 368]);
  await appuyer(page, 'ArrowDown');
  const etat = await lire(page);
  assert.deepEqual([etat.brique.x, etat.brique.y, etat.explications], [280, 48, true]);
  assert.equal(await hauteurApres(page, 1000), 80);
});
