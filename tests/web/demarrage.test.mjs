// The page as it opens: the design's picture, its texts, its focus, and nothing
// of the game started.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { couleursA, lire, navigateur, ouvrir } from './page.mjs';

let browser;
let page;
before(async () => ({ browser, page } = await ouvrir()));
after(() => browser.close());

test('the start-up picture shows the design at its points', async () => {
  const points = [[5, 5], [300, 200], [168, 200], [190, 420], [283, 51], [100, 130], [600, 500]];
  assert.deepEqual(await couleursA(page, points),
    ['#008000', '#FFFFFF', '#000000', '#83E3A0', '#FFFFFF', '#FFFFFF', '#008000']);
});

test('every component is at its place, the hidden ones hidden', async () => {
  const places = await page.evaluate(() => ['Shape1', 'Panel2', 'Panel6', 'Button1', 'Edit1', 'Button2', 'Button3']
    .map((id) => { const e = document.getElementById(id); return [id, e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]; }));
  assert.deepEqual(places.filter(([id]) => id !== 'Button3'), [
    ['Shape1', 168, 48, 281, 353], ['Panel2', 168, 400, 57, 33], ['Panel6', 392, 400, 57, 33],
    ['Button1', 168, 16, 129, 25], ['Edit1', 24, 120, 97, 31], ['Button2', 320, 16, 129, 25]]);
  const etat = await lire(page);
  assert.equal(etat.brique.montree, false);
  assert.deepEqual(etat.produits, ['', '', '', '', '']);
  assert.equal(etat.perdu || etat.alerte || etat.explications, false);
});

test('"Nouvelle partie" has the focus, and Tab follows the design', async () => {
  assert.equal((await lire(page)).focus, 'Button1');
  const ordre = [];
  for (let i = 0; i < 2; i += 1) {
    await page.keyboard.press('Tab');
    ordre.push((await lire(page)).focus);
  }
  assert.deepEqual(ordre, ['Edit1', 'Button2']);
});

test('the title, the language, the icon and the ten lines of the explanations', async () => {
  const page_ = await page.evaluate(() => ({
    titre: document.title,
    langue: document.documentElement.lang,
    icone: document.querySelector('link[rel=icon]').href.startsWith('data:image/png;base64,'),
    lignes: document.getElementById('Memo1').value.split('\n'),
  }));
  assert.equal(page_.titre, 'CHUTECALC');
  assert.equal(page_.langue, 'fr');
  assert.ok(page_.icone);
  assert.equal(page_.lignes.length, 10);
  assert.equal(page_.lignes[2], 'Une brique sur laquelle est inscrite un calcul va apparaître et tomber petit à ');
  assert.equal(page_.lignes[3], 'petit. Utilisez les flèches droite et gauche pour la diriger et faire en sorte ');
  assert.equal(page_.lignes[9], "message d'alerte clignote. A la dixième erreur, vous avez perdu.");
});

// Puppeteer reads the accessibility tree through Chromium's own protocol only.
const sansArbre = navigateur !== 'chromium' && 'the accessibility tree is read through CDP, which only Chromium has';

test('screen readers read the boxes\' products and the brick\'s calculation', { skip: sansArbre }, async () => {
  await page.click('#Button1');
  const etat = await lire(page);
  // What a screen reader reads out, text after text, from the accessibility tree.
  const textes = [];
  const parcourir = (noeud) => {
    if (noeud.role === 'StaticText' || noeud.role === 'text') textes.push(noeud.name);
    (noeud.children ?? []).forEach(parcourir);
  };
  parcourir(await page.accessibility.snapshot({ interestingOnly: false }));
  const texte = textes.join(' ').replace(/\s+/g, ' ');
  assert.ok(texte.includes(`Brique : ${etat.brique.calcul}`), texte);
  assert.ok(texte.includes(`Réponse 1 : ${etat.produits[0]}`), texte);
  assert.ok(texte.includes('Score'), texte);
});
