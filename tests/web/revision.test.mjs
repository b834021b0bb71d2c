// What a child is shown of its mistakes: the right answer after each wrong landing, until
// the next landing; at the loss, what was missed, each once; and "Rejouer mes erreurs",
// by keyboard and mouse, which brings them back first. The page's clock moves only when a
// test moves it.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { appuyer, colonne, lire, ouvrir, poserSur, reponseA } from './page.mjs';

let browser;
let page;
beforeEach(async () => {
  ({ browser, page } = await ouvrir());
  await page.click('#Button1');
});
afterEach(() => browser.close());

const correction = (calcul) => `${calcul} = ${reponseA(calcul)}`;

/** The correction line and the list as shown: their text, or null where hidden. */
const montre = (id) => page.$eval(`#${id}`, (e) => (e.hidden ? null : e.textContent));

/** Lands the brick on a wrong box. @returns the correction it deserves, or null where no box is wrong (it lands right). */
async function manquer() {
  const etat = await lire(page);
  const fausse = colonne(etat, false);
  await poserSur(page, fausse || colonne(etat, true));
  return fausse ? correction(etat.brique.calcul) : null;
}

/** Loses the game. @returns the corrections of what was missed, each once, in order */
async function perdre() {
  const manques = [];
  while (!(await lire(page)).perdu) {
    const manque = await manquer();
    if (manque && !manques.includes(manque)) manques.push(manque);
  }
  return manques;
}

test('a wrong landing shows the right answer until the next landing', async () => {
  assert.equal(await montre('Label6'), null);
  let attendue;
  while (!(attendue = await manquer()));
  assert.equal(await montre('Label6'), attendue);
  await poserSur(page, colonne(await lire(page), true));
  assert.equal(await montre('Label6'), null);
});

test('the loss lists what was missed, each once, in order, and offers to replay it', async () => {
  const manques = await perdre();
  assert.equal(await montre('Label7'), ['À revoir :', ...manques].join('\n'));
  const etat = await lire(page);
  assert.deepEqual([etat.nouvellePartie, await page.$eval('#Button4', (b) => !b.hidden)], [true, true]);
});

// From the window, where the focus is once a brick has landed: Tab reaches "Nouvelle
// partie", then "Rejouer mes erreurs".
test('by keyboard, "Rejouer mes erreurs" comes next after "Nouvelle partie" and brings the first one missed back', async () => {
  const manques = await perdre();
  assert.equal((await lire(page)).focus, 'fenetre');
  await appuyer(page, 'Tab');
  assert.equal((await lire(page)).focus, 'Button1');
  await appuyer(page, 'Tab');
  assert.equal((await lire(page)).focus, 'Button4');
  await appuyer(page, ' ');
  const etat = await lire(page);
  assert.equal(correction(etat.brique.calcul), manques[0]);
  assert.ok(etat.produits.includes(String(reponseA(etat.brique.calcul))));
  assert.deepEqual([await montre('Label7'), etat.perdu, etat.score], [null, false, '']);
});

test('by mouse, a replay brings each one missed back in order, one missed again after the others', async () => {
  const manques = await perdre();
  await page.click('#Button4');
  const ramenes = [];
  ramenes.push(correction((await lire(page)).brique.calcul));
  assert.ok(await manquer(), 'a wrong box is on show');
  for (let i = 0; i < manques.length; i += 1) {
    const etat = await lire(page);
    ramenes.push(correction(etat.brique.calcul));
    await poserSur(page, colonne(etat, true));
  }
  assert.deepEqual(ramenes, [manques[0], ...manques.slice(1), manques[0]]);
});
