// The page's colours as a child who sees poorly, or who is colour-blind, sees them. With
// no preference set they are the design's own; under `prefers-contrast: more` every
// text, the brick and the answer boxes stand out from what lies behind them (WCAG 2.2
// AA: 4.5:1 for text, 3:1 for large text and for the shapes to be seen), and the alert
// and the loss stay readable without red cones or green ones. In the system's forced
// colours, light or dark, the field's shade still counts the errors and the brick is
// told apart from the answer boxes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { contraste, rvb, vuPar } from './couleurs.mjs';
import { lire, ouvrir, preferer, seTromper } from './page.mjs';

// The field's fills: white, then the shade of each error.
const TEINTES = [[255, 255, 255], ...[225, 209, 192, 176, 160, 144, 128, 112, 96, 80].map((g) => [g, g, g])];

let browser;
let page;
before(async () => ({ browser, page } = await ouvrir()));
after(() => browser.close());

/** The colours that matter, read from the page's computed styles. */
function lireLesCouleurs() {
  return page.evaluate(() => {
    const style = (id) => getComputedStyle(document.getElementById(id));
    const fond = (id) => {
      for (let e = document.getElementById(id); e; e = e.parentElement) {
        const c = getComputedStyle(e).backgroundColor;
        if (!c.startsWith('rgba(0, 0, 0, 0)') && c !== 'transparent') return c;
      }
      return getComputedStyle(document.body).backgroundColor;
    };
    const bords = (id) => {
      const s = style(id);
      return [s.backgroundColor, s.borderTopColor, s.borderBottomColor,
              ...(s.outlineStyle !== 'none' ? [s.outlineColor] : [])];
    };
    return {
      score: [style('Label1').color, fond('Label1')],
      alerte: [style('Label3').color, fond('Label3')],
      perdu: [style('Label2').color, fond('Label2')],
      boitePerdu: bords('Label2'),
      brique: [style('calcul').color, fond('calcul')],
      bordsBrique: bords('calcul'),
      produit: [style('Panel2').color, fond('Panel2')],
      bordsCase: bords('Panel2'),
      bouton: [style('Button1').color, fond('Button1')],
      score2: [style('Edit1').color, fond('Edit1')],
      correction: [style('Label6').color, fond('Label6')],
      aRevoir: [style('Label7').color, fond('Label7')],
      // The map's cells are made as it opens: one of each state, drawn in a table of its own.
      etats: [0, 1, 2].map((etat) => {
        const cellule = document.createElement('td');
        cellule.className = `etat${etat}`;
        cellule.textContent = '56';
        document.getElementById('StringGrid1').tBodies[0].insertRow().append(cellule);
        const couleurs = [getComputedStyle(cellule).color, getComputedStyle(cellule).backgroundColor];
        cellule.parentElement.remove();
        return couleurs;
      }),
    };
  });
}

const paire = ([texte, fond]) => contraste(rvb(texte), rvb(fond));
const plusFort = (bords, derriere) => Math.max(...bords.map((c) => contraste(rvb(c), derriere)));

/** Each pair that must be seen, its contrast, and what WCAG 2.2 AA asks of it. */
function mesurer(c) {
  return [
    ['"Score :" on the green', paire(c.score), 4.5],
    ['the alert on what lies behind it', paire(c.alerte), 4.5],
    ['"Perdu !" (large) on its box', paire(c.perdu), 3],
    ['"Perdu !"\'s box on the darkest shade', plusFort(c.boitePerdu, TEINTES.at(-1)), 3],
    ['the brick\'s calculation on the brick', paire(c.brique), 4.5],
    ['the brick on the field, at its lightest fill', plusFort(c.bordsBrique, TEINTES[0]), 3],
    ['the brick on the field, at its darkest shade', plusFort(c.bordsBrique, TEINTES.at(-1)), 3],
    ['the brick on the answer boxes', plusFort(c.bordsBrique, rvb(c.bordsCase[0])), 3],
    ['a product on its answer box', paire(c.produit), 4.5],
    ['an answer box on the white field', plusFort(c.bordsCase.slice(1), TEINTES[0]), 3],
    ['a button\'s caption on the button', paire(c.bouton), 4.5],
    ['the score on its box', paire(c.score2), 4.5],
    ...ceQuiEstManque(c),
  ];
}

/** What is shown of a mistake: read at a glance in the design's own look already. */
function ceQuiEstManque(c) {
  return [
    ['the right answer after a mistake, on its line', paire(c.correction), 4.5],
    ['what to go over, on its list', paire(c.aRevoir), 4.5],
    ...['not yet asked', 'known', 'to review'].map((etat, i) => [`a product on the map, ${etat}`, paire(c.etats[i]), 4.5]),
  ];
}

const enDessous = (lignes) => lignes.filter(([, ratio, seuil]) => ratio < seuil)
  .map(([quoi, ratio]) => `${quoi}: ${ratio.toFixed(2)}`);

/** The alert's and the loss's contrast as the colour-blind see them. */
function vusParLesDaltoniens(c) {
  return ['protanopie', 'deuteranopie'].flatMap((vision) => [
    [`the alert, in ${vision}`, contraste(vuPar(vision, rvb(c.alerte[0])), vuPar(vision, rvb(c.alerte[1]))), 3],
    [`"Perdu !", in ${vision}`, contraste(vuPar(vision, rvb(c.perdu[0])), vuPar(vision, rvb(c.perdu[1]))), 3],
  ]);
}

const tableaux = [];
after(() => {
  for (const [titre, lignes] of tableaux) {
    console.log(`   ${titre}`);
    for (const [quoi, ratio, seuil] of lignes) console.log(`     ${quoi.padEnd(48)} ${ratio.toFixed(2).padStart(5)}:1  (AA ${seuil}:1)`);
  }
});

test('with no preference, the colours are the design\'s own', async () => {
  const c = await lireLesCouleurs();
  tableaux.push(['the design\'s own look', [...mesurer(c), ...vusParLesDaltoniens(c)]]);
  assert.deepEqual([c.score[0], c.alerte, c.perdu, c.brique[1], c.produit[1]],
    ['rgb(0, 0, 0)', ['rgb(255, 0, 0)', 'rgb(0, 128, 0)'], ['rgb(255, 0, 0)', 'rgb(80, 80, 80)'], 'rgb(255, 192, 192)',
     'rgb(131, 227, 160)']);
  assert.deepEqual(enDessous(ceQuiEstManque(c)), []);
});

test('with more contrast asked for, everything to be seen meets WCAG 2.2 AA, the colour-blind included', async () => {
  await preferer(page, [{ name: 'prefers-contrast', value: 'more' }]);
  const c = await lireLesCouleurs();
  const lignes = [...mesurer(c), ...vusParLesDaltoniens(c)];
  tableaux.push(['with more contrast', lignes]);
  assert.deepEqual(enDessous(lignes), []);
  // Still the game's look: green page, white field, pink brick, green boxes, a red alert.
  assert.deepEqual([c.brique[1], c.produit[1]], ['rgb(255, 192, 192)', 'rgb(131, 227, 160)']);
  assert.ok(rvb(c.alerte[0])[0] > 2 * Math.max(...rvb(c.alerte[0]).slice(1)), `the alert is still red: ${c.alerte[0]}`);
});

for (const theme of ['light', 'dark']) {
  test(`in forced colours (${theme}), the field's shade counts the errors, the brick stands apart, the texts read`,
    async (t) => {
      const { browser: autre, page: forcee } = await ouvrir();
      t.after(() => autre.close());
      await preferer(forcee, [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: theme }]);
      await forcee.click('#Button1');
      await seTromper(forcee, 3);
      const c = await forcee.evaluate(() => {
        const style = (id) => getComputedStyle(document.getElementById(id));
        return { terrain: style('Shape1').backgroundColor, brique: style('calcul').backgroundColor,
                 bordBrique: style('calcul').borderTopColor, case: style('Panel2').backgroundColor,
                 produit: style('Panel2').color, score: style('Label1').color, page: style('Label1').backgroundColor,
                 canvas: getComputedStyle(document.body).backgroundColor };
      });
      t.diagnostic(JSON.stringify(c));
      assert.equal((await lire(forcee)).terrain, 'rgb(192, 192, 192)');
      assert.equal(c.terrain, 'rgb(192, 192, 192)', 'the third error\'s shade shows');
      assert.ok(contraste(rvb(c.brique), rvb(c.case)) >= 3, `brick ${c.brique} and boxes ${c.case} told apart`);
      assert.ok(contraste(rvb(c.produit), rvb(c.case)) >= 4.5, `products ${c.produit} on ${c.case}`);
      assert.ok(contraste(rvb(c.score), rvb(c.canvas)) >= 4.5, `"Score :" ${c.score} on ${c.canvas}`);
    });
}
