// The teacher's link: the tables, the pace and the calculation it sets, what the page
// says of a part of it that it does not understand (and still plays), and the choice a tablet keeps for
// when the game is opened again from its icon, with no query.
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { avancer } from './horloge.mjs';
import {
  aller, appuyer, colonne, colonneDe, entendre, hauteurApres, lire, ouvrir, poserSur, pret, seTromper,
} from './page.mjs';

const adresse = (requete) => pathToFileURL(process.env.CHUTECALC_PAGE).href + requete;

/** The margin's two paragraphs, the choice and what was not understood; null where one is hidden. */
const marge = (page) => page.evaluate(() => ['Label4', 'Label5'].map((id) => {
  const paragraphe = document.getElementById(id);
  return paragraphe.hidden ? null : paragraphe.textContent;
}));

const GUILLEMETS = (mot) => `\u00AB\u00A0${mot}\u00A0\u00BB`;
const cas = [
  { requete: '?tables=7,8&vitesse=lente', choix: 'Tables de 7 et 8, vitesse lente', incompris: [],
    tables: [7, 8], pas: 2000 },
  { requete: '?vitesse=tres-lente&tables=7%2C8', choix: 'Tables de 7 et 8, vitesse tr\u00E8s lente', incompris: [],
    tables: [7, 8], pas: 3000 },
  { requete: '?tables=12', choix: 'Table de 12', incompris: [], tables: [12], pas: 1000 },
  { requete: '?tables=0,6,13', choix: 'Table de 6', incompris: [GUILLEMETS('0'), GUILLEMETS('13')], tables: [6],
    pas: 1000 },
  { requete: '?tables=sept&vitesse=rapide', choix: null, incompris: [GUILLEMETS('sept'), GUILLEMETS('rapide')],
    pas: 1000 },
  { requete: '?tables=', choix: null, incompris: ['Aucune table'], pas: 1000 },
  { requete: '?vitesse=lente&couleur=rouge', choix: 'Vitesse lente', incompris: [GUILLEMETS('couleur')], pas: 2000 },
];

for (const { requete, choix, incompris, tables, pas } of cas) {
  test(`${requete} says "${choix}", names ${JSON.stringify(incompris)}, and plays`, async () => {
    const { browser, page } = await ouvrir({ url: adresse(requete) });
    try {
      const [ditChoix, ditIncompris] = await marge(page);
      assert.equal(ditChoix, choix);
      const lignes = ditIncompris?.split('\n') ?? [];
      assert.equal(lignes.length, incompris.length, ditIncompris);
      incompris.forEach((mot, i) => assert.ok(lignes[i].includes(mot), lignes[i]));
      await page.click('#Button1');
      assert.deepEqual([await hauteurApres(page, pas - 1), await hauteurApres(page, 1)], [48, 80]);
      for (let brique = 0; brique < 8 && tables; brique += 1) {
        const [a, b] = (await lire(page)).brique.calcul.split('x').map(Number);
        assert.ok((tables.includes(a) && b >= 1 && b <= 10) || (tables.includes(b) && a >= 1 && a <= 10), `${a}x${b}`);
        await appuyer(page, 'ArrowDown', 11);
      }
    } finally {
      await browser.close();
    }
  });
}

// Each in turn in one page: the brick asks as the link says, a right landing scores, and
// a wrong one shows the whole fact and says it in words.
const calculs = [
  { requete: '?calcul=division', choix: 'Divisions', brique: /^\d+ : \d+$/, correction: /^\d+ : \d+ = \d+$/,
    verdict: /Faux : \d+ divis\u00E9 par \d+ \u00E9gale \d+\./ },
  { requete: '?calcul=facteur', choix: 'Facteur manquant', brique: /^(\d+x\?|\?x\d+) = \d+$/,
    correction: /^\d+x\d+ = \d+$/, verdict: /Faux : \d+ fois \d+ font \d+\./ },
  { requete: '?calcul=melange&tables=7', choix: 'Table de 7, calculs m\u00E9lang\u00E9s',
    brique: /^(\d+x\d+|\d+ : \d+|(\d+x\?|\?x\d+) = \d+)$/, correction: /^(\d+x\d+|\d+ : \d+) = \d+$/,
    verdict: /Faux : \d+ (fois|divis\u00E9 par) \d+ (font|\u00E9gale) \d+\./ },
];

test('the calculation a link asks is the brick\'s, right and wrong', async () => {
  const { browser, page } = await ouvrir();
  try {
    for (const { requete, choix, brique, correction, verdict } of calculs) {
      await aller(page, adresse(requete));
      assert.equal((await marge(page))[0], choix);
      await page.click('#Button1');
      for (let coup = 0; coup < 3; coup += 1) {
        const etat = await lire(page);
        assert.match(etat.brique.calcul, brique);
        await poserSur(page, colonne(etat, true));
      }
      assert.equal((await lire(page)).score, '3');
      await seTromper(page, 1);
      assert.match(await page.$eval('#Label6', (p) => p.textContent), correction);
      assert.match(await entendre(page), verdict);
    }
  } finally {
    await browser.close();
  }
});

// A switch interface sends Space and Enter: they alone play, from the first game to the
// replay, half a second apart at least; the brick waits at the top for them.
test('with two switches, Space and Enter alone play a whole game, and start the next', async () => {
  const { browser, page } = await ouvrir();
  try {
    await aller(page, adresse('?commande=deux-contacteurs'));
    assert.equal((await marge(page))[0], 'Deux contacteurs');
    const presser = async (touche) => {
      await avancer(page, 600);
      await appuyer(page, touche);
    };
    const poser = async (c) => {
      for (let pas = 0; pas < 5 && colonneDe((await lire(page)).brique.x) !== c; pas += 1) await presser(' ');
      await presser('Enter');
      await avancer(page, 80 * 12);
    };
    await presser(' ');
    assert.equal((await lire(page)).brique.montree, true);
    await avancer(page, 5000);
    assert.equal((await lire(page)).brique.y, 48, 'nothing falls by the timer');
    await poser(colonne(await lire(page), true));
    assert.equal((await lire(page)).score, '1');
    for (let erreur = 0; erreur < 10;) {
      const etat = await lire(page);
      const fausse = colonne(etat, false);
      await poser(fausse || colonne(etat, true));
      erreur += fausse ? 1 : 0;
    }
    assert.equal((await lire(page)).perdu, true);
    await page.evaluate(() => document.activeElement.blur());
    await avancer(page, 2000);
    await presser('Enter');
    const etat = await lire(page);
    assert.deepEqual([etat.perdu, etat.score], [false, '']);
  } finally {
    await browser.close();
  }
});

test('a tablet keeps the last link\'s choice for the game opened with no query, until a link sets another',
  async () => {
    const { browser, page } = await ouvrir({ url: adresse('?tables=3,4&vitesse=lente') });
    try {
      const rouvrir = async (requete) => {
        await page.goto(adresse(requete));
        await page.waitForFunction(pret);
        return marge(page);
      };
      assert.deepEqual(await rouvrir(''), ['Tables de 3 et 4, vitesse lente', null]);
      assert.deepEqual(await rouvrir('?tables=9'), ['Table de 9', null]);
      assert.deepEqual(await rouvrir(''), ['Table de 9', null]);
      assert.deepEqual(await rouvrir('?tables=toutes'), [null, null]);
      assert.deepEqual(await rouvrir(''), [null, null]);
      // What the storage holds is the choice as a link says it, and nothing else.
      assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), []);
      await rouvrir('?tables=7&bavard=oui');
      assert.deepEqual(await page.evaluate(() => ({ ...localStorage })), { chutecalc: 'tables=7' });
    } finally {
      await browser.close();
    }
  });
