// The page as it opens: the design's picture, its texts, its focus, and nothing
// of the game started.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { couleursA, lire, navigateur, ouvrir } from './page.mjs';

let browser;
let page;
before(async () => ({ browser, page } = await ouvrir()));
after(() => browser.close());

// The design as its table gives it, which the page was written from when it was built.
const design = JSON.parse(readFileSync(process.env.CHUTECALC_DESIGN, 'utf8'));
const dessin = Object.fromEntries(design.composants.map((c) => [c.nom, c]));

test('the start-up picture shows the design at its points', async () => {
  const points = [[5, 5], [300, 200], [168, 200], [190, 420], [283, 51], [100, 130], [600, 500]];
  // The score box is white as the system's text boxes are: no colour of the design's.
  assert.deepEqual(await couleursA(page, points), [design.fenetre.fond, dessin.Shape1.fond, dessin.Shape1.encre,
    dessin.Panel2.fond, dessin.Shape1.fond, '#FFFFFF', design.fenetre.fond]);
});

test('every component is the design table\'s: place, visibility, text and name', async () => {
  const lus = await page.evaluate((noms) => noms.map((nom) => {
    const element = document.getElementById(nom);
    const style = getComputedStyle(element);
    const lecteur = element.querySelector('.lecteur');
    const texte = element.matches('input, textarea') ? element.value
      : (lecteur ? element.lastElementChild : element).textContent;
    return {
      nom,
      // A table is as tall as its rows, on a card of the design's height.
      place: [style.left, style.top, style.width,
        element.matches('table') ? style.getPropertyValue('--hauteur-du-carton') : style.height].map(parseFloat),
      visible: !element.hidden,
      texte,
      nomAccessible: element.getAttribute('aria-label') ?? lecteur?.textContent.replace(/ : $/, '') ?? '',
    };
  }), design.composants.map((c) => c.nom));
  for (const lu of lus) {
    const { nom, nature, place, visible, texte, nomAccessible } = dessin[lu.nom];
    const attendue = [place.gauche, place.haut, place.largeur, place.hauteur];
    // A label is as large as its text: its size is the font's, not the table's.
    const taille = nature === 'libelle' ? 2 : 4;
    assert.deepEqual(lu.place.slice(0, taille), attendue.slice(0, taille), nom);
    assert.deepEqual({ visible: lu.visible, texte: lu.texte, nomAccessible: lu.nomAccessible },
      { visible, texte, nomAccessible }, nom);
  }
  const etat = await lire(page);
  assert.deepEqual(etat.produits, ['', '', '', '', '']);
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

test('the title, the language and the icon', async () => {
  const page_ = await page.evaluate(() => ({
    titre: document.title,
    langue: document.documentElement.lang,
    icone: document.querySelector('link[rel=icon]').href.startsWith('data:image/png;base64,'),
  }));
  assert.equal(page_.titre, design.fenetre.titre);
  assert.equal(page_.langue, 'fr');
  assert.ok(page_.icone);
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
