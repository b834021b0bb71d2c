// The explanations, and the map of the tables, laid over the play field pause a falling
// brick; the keys still reach it behind them; taking them away lets it fall again. The
// map is a table a screen reader reads cell by cell. The page's clock moves only when a
// test moves it.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { avancer } from './horloge.mjs';
import { appuyer, colonne, entendre, hauteurApres, lire, ouvrir, poserSur } from './page.mjs';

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

/** The map as a screen reader reads it: its caption, its headers, and each cell as shown and as named. */
function lireLaCarte(page) {
  return page.evaluate(() => {
    const tableau = document.getElementById('StringGrid1');
    return {
      legende: tableau.caption.textContent,
      colonnes: [...tableau.tHead.rows[0].cells].map((c) => `${c.scope} ${c.textContent}`),
      lignes: [...tableau.tBodies[0].rows].map((r) => `${r.cells[0].scope} ${r.cells[0].textContent}`),
      // What is shown is hidden from screen readers, which read the name beside it.
      cases: [...tableau.querySelectorAll('td')].map((c) => ({
        etat: c.className,
        fond: getComputedStyle(c).backgroundColor,
        vu: c.querySelector('[aria-hidden=true]').textContent,
        nom: c.querySelector('.lecteur').textContent,
      })),
    };
  });
}

async function tabulerJusqua(page, id) {
  for (let tab = 0; tab < 10 && await page.evaluate(() => document.activeElement.id) !== id; tab += 1) {
    await appuyer(page, 'Tab');
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), id);
}

test('"Mes tables" opens by the keyboard alone or the mouse, pauses the brick, reads cell by cell, and never '
  + 'lies under the explanations', async () => {
  await page.click('#Button1');
  const { brique } = await lire(page);
  // The brick's fact missed: the map says so where its table's row meets its column.
  await poserSur(page, colonne(await lire(page), false));
  const [a, b] = brique.calcul.split('x').map(Number);
  await entendre(page);
  await tabulerJusqua(page, 'Button5');
  await appuyer(page, ' ');
  assert.equal(await page.$eval('#StringGrid1', (t) => t.hidden), false);
  const carte = await lireLaCarte(page);
  assert.equal(carte.legende, 'Mes tables : 0 sue, 1 \u00E0 revoir, 14 pas encore vues.');
  assert.equal(await entendre(page), carte.legende);
  assert.equal(await hauteurApres(page, 5000), 48);
  assert.deepEqual(carte.colonnes, ['col \u00D7', 'col 1', 'col 2', 'col 3', 'col 4', 'col 10']);
  assert.deepEqual(carte.lignes, ['row 1', 'row 2', 'row 3', 'row 4', 'row 10']);
  const faits = [`${a} fois ${b}, ${a * b} : \u00E0 revoir`, `${b} fois ${a}, ${a * b} : \u00E0 revoir`];
  const manques = carte.cases.filter((c) => c.etat === 'etat2');
  assert.ok(manques.length >= 1 && manques.every((c) => faits.includes(c.nom) && c.vu === `${a * b} \u2717`),
    JSON.stringify(manques));
  const pasVue = carte.cases.find((c) => c.etat === 'etat0');
  assert.equal(pasVue.fond, 'rgb(255, 255, 255)');
  const [, x, y, produit] = pasVue.nom.match(/^(\d+) fois (\d+), (\d+) : pas encore vue$/);
  assert.deepEqual([Number(produit), pasVue.vu], [x * y, `${produit} \u25CB`]);
  const boutons = () => page.evaluate(() => ['Button2', 'Button5'].map((id) => document.getElementById(id))
    .map((e) => [e.hidden, e.disabled]));
  assert.deepEqual(await boutons(), [[false, true], [true, false]], 'no explanations over the map');
  await tabulerJusqua(page, 'Button3');
  await appuyer(page, 'Enter');
  assert.equal(await page.$eval('#StringGrid1', (t) => t.hidden), true);
  assert.deepEqual([await hauteurApres(page, 999), await hauteurApres(page, 1)], [48, 80]);

  await page.click('#Button2');
  assert.deepEqual(await boutons(), [[true, false], [false, true]], 'no map over the explanations');
  await page.click('#Button3');
  await page.click('#Button5');
  assert.equal(await page.$eval('#StringGrid1', (t) => t.hidden), false);
  await page.click('#Button3');
  assert.equal(await page.$eval('#StringGrid1', (t) => t.hidden), true);
});
