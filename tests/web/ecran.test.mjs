// The page on every screen. Every window but a phone's shows the whole design as large
// as it allows, in its middle, with nothing to scroll: a laptop's, a whiteboard's and a
// tablet's larger, a smaller window's (browser zoom, a split screen) smaller, a window
// of the design's size at 1:1; a phone lays the same components out for its screen. A
// game is played on each.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { avancer } from './horloge.mjs';
import {
  aller, colonne, lire, navigateur, ouvrir, poserDuDoigt, poserSur, reponseA, seTromper, toucherLeComposant,
} from './page.mjs';

/** Where the design is, at what scale, and how far the page would scroll. */
function mesurer(page) {
  return page.evaluate(() => {
    const cadre = document.getElementById('fond').getBoundingClientRect();
    const racine = document.documentElement;
    return { gauche: cadre.left, haut: cadre.top, largeur: cadre.width, hauteur: cadre.height,
             defilement: [racine.scrollWidth - innerWidth, racine.scrollHeight - innerHeight] };
  });
}

const design = JSON.parse(readFileSync(process.env.CHUTECALC_DESIGN, 'utf8'));

const arrondi = (n) => Math.round(n * 10) / 10;

/** Checks that the whole design is shown, scaled to fit the window, in its middle, and that nothing scrolls. */
async function verifierLAjustement(page, largeur, hauteur) {
  const echelle = Math.min(largeur / 602, hauteur / 503);
  const mesure = await mesurer(page);
  const vu = [mesure.gauche, mesure.haut, mesure.largeur, mesure.hauteur];
  const attendu = [(largeur - 602 * echelle) / 2, (hauteur - 503 * echelle) / 2, 602 * echelle, 503 * echelle];
  // Browsers place boxes on fractions of a pixel of their own (Firefox's are sixtieths).
  assert.ok(vu.every((v, i) => Math.abs(v - attendu[i]) < 0.5), `${vu.map(arrondi)} against ${attendu.map(arrondi)}`);
  assert.deepEqual(mesure.defilement, [0, 0]);
}

/**
 * Bricks of the 12s' missing factors, whose texts are the longest ("?x12 = 120"), each
 * drawn whole inside the brick's borders, landed by Down until one of ten characters
 * has come: the longest text seen.
 */
async function lesBriquesTiennent(page) {
  await aller(page, `${pathToFileURL(process.env.CHUTECALC_PAGE).href}?calcul=facteur&tables=12`);
  await page.click('#Button1');
  let plusLongue = '';
  for (let brique = 0; brique < 100 && plusLongue.length < 10; brique += 1) {
    const [texte, largeur, place] = await page.evaluate(() => {
      const calcul = document.getElementById('calcul');
      const legende = calcul.lastElementChild;
      const mesure = [legende.textContent, legende.getBoundingClientRect().width, calcul.clientWidth];
      if (!document.getElementById('Label2').hidden) document.getElementById('Button1').click();
      // Down eleven times in one call to the page, which reads a key's code.
      for (let pas = 0; pas < 11; pas += 1) {
        const bas = new KeyboardEvent('keydown', { key: 'ArrowDown' });
        Object.defineProperty(bas, 'keyCode', { get: () => 40 });
        document.dispatchEvent(bas);
      }
      const echelle = calcul.getBoundingClientRect().width / calcul.offsetWidth;
      return [mesure[0], mesure[1] / echelle, mesure[2]];
    });
    assert.ok(largeur <= place, `${texte} is ${arrondi(largeur)} px wide in a ${place} px brick`);
    if (texte.length > plusLongue.length) plusLongue = texte;
  }
  return plusLongue;
}

const tableaux = [
  ['a touch screen of the design\'s own size', 602, 503],
  ['a small touch laptop', 800, 600],
  ['a touch laptop', 1366, 768],
  ['a tablet in landscape', 1024, 768],
  ['a whiteboard', 1920, 1080],
];

for (const [ecran, largeur, hauteur] of tableaux) {
  test(`on ${ecran}, the whole design fills the screen's limiting side, and a game is played by taps`,
    { skip: navigateur !== 'chromium' && 'touches are emulated through Chromium\'s own protocol' }, async (t) => {
      const { browser, page } = await ouvrir({ largeur, hauteur, tactile: true });
      t.after(() => browser.close());
      await verifierLAjustement(page, largeur, hauteur);
      await toucherLeComposant(page, 'Button1');
      await poserDuDoigt(page, colonne(await lire(page), true));
      assert.equal((await lire(page)).score, '1');
      await seTromper(page, 10, poserDuDoigt);
      assert.equal((await lire(page)).perdu, true);
    });
}

// The design's own size; a small laptop; a school laptop; a whiteboard driven by a PC's
// browser; browser zoom at 200 % and 400 % on a 1280 x 712 page. WebKit's window is
// never narrower than 447 px.
for (const [largeur, hauteur] of [[602, 503], [800, 600], [1366, 768], [1920, 1080], [640, 356], [320, 178]]) {
  test(`in a ${largeur} x ${hauteur} window with a mouse, the whole design is scaled to fit, and a game is played by keys`,
    { skip: navigateur === 'webkit' && largeur < 447 && 'WebKit\'s window is never this narrow' }, async (t) => {
      const { browser, page } = await ouvrir({ largeur, hauteur });
      t.after(() => browser.close());
      await verifierLAjustement(page, largeur, hauteur);
      await page.click('#Button1');
      await poserSur(page, colonne(await lire(page), true));
      await seTromper(page, 2);
      const etat = await lire(page);
      assert.deepEqual([etat.score, etat.terrain], ['1', 'rgb(209, 209, 209)']);
      assert.deepEqual((await mesurer(page)).defilement, [0, 0]);
      if (largeur === 602 || largeur === 1920) assert.equal((await lesBriquesTiennent(page)).length, 10);
    });
}

test('in a window of the design\'s own size, the design is at 1:1, at the top-left', async (t) => {
  const { browser, page } = await ouvrir({ largeur: 602, hauteur: 503 });
  t.after(() => browser.close());
  const mesure = await mesurer(page);
  assert.deepEqual([mesure.gauche, mesure.haut, mesure.largeur, mesure.hauteur], [0, 0, 602, 503]);
});

/** The sizes on the screen of what a finger must hit and of what the eye must read, and what lies out of view. */
function mesurerLeTelephone(page) {
  return page.evaluate(() => {
    const cadre = (id) => document.getElementById(id).getBoundingClientRect();
    const montres = ['Button1', 'Button4', 'Button2', 'Button5', 'Button3', 'Edit1', 'Label1', 'Label3', 'Label6', 'Label7',
      'Shape1', 'Panel2', 'Panel6', 'Memo1', 'StringGrid1']
      .filter((id) => !document.getElementById(id).hidden);
    const aire = document.getElementById('aire');
    const echelle = aire.getBoundingClientRect().width / aire.offsetWidth;
    const taille = (id) => [Math.round(cadre(id).width), Math.round(cadre(id).height)];
    return {
      cibles: Object.fromEntries(['Button1', 'Button4', 'Button2', 'Button5', 'Edit1', 'Panel2', 'Panel6']
        .filter((id) => !document.getElementById(id).hidden).map((id) => [id, taille(id)])),
      produit: parseFloat(getComputedStyle(document.getElementById('Panel2')).fontSize) * echelle,
      horsDeVue: montres.filter((id) => {
        const c = cadre(id);
        return c.left < -0.5 || c.top < -0.5 || c.right > innerWidth + 0.5 || c.bottom > innerHeight + 0.5;
      }),
      defilement: [document.documentElement.scrollWidth - innerWidth, document.documentElement.scrollHeight - innerHeight],
    };
  });
}

/**
 * Checks the phone's layout: targets a finger hits (24 CSS px at least, buttons 44, and on
 * a phone on its side the answer boxes 44 too), products read, all in view.
 */
async function verifierLeTelephone(page, { largeur, hauteur }) {
  const mesure = await mesurerLeTelephone(page);
  const minimum = (id) => (id.startsWith('Button') || (largeur > hauteur && id.startsWith('Panel')) ? 44 : 24);
  const petites = Object.entries(mesure.cibles).filter(([id, [l, h]]) => Math.min(l, h) < minimum(id));
  assert.deepEqual(petites, [], `targets too small: ${JSON.stringify(mesure.cibles)}`);
  assert.ok(mesure.produit >= 15.99, `products' text ${mesure.produit.toFixed(1)} px`);
  assert.deepEqual([mesure.horsDeVue, mesure.defilement], [[], [0, 0]]);
  return mesure;
}

const telephones = [
  ['a small phone in portrait', 360, 640],
  ['a small phone in landscape', 640, 360],
  ['a phone in portrait', 390, 844],
  ['a phone in landscape', 844, 390],
  ['a tablet in portrait', 768, 1024],
];

/**
 * Where the field, the answer boxes, the controls and the right answer's line are on the
 * screen: those that hide keep their place.
 */
function places(page) {
  return page.evaluate(() => ['Shape1', 'Panel2', 'Panel6', 'Button1', 'Button4', 'Button2', 'Button5', 'Edit1',
    'Label1', 'Label6'].map((id) => {
    const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
    return `${id} ${[left, top, width, height].map((n) => Math.round(n * 10) / 10).join(',')}`;
  }));
}

/** The buttons, "Perdu !" and the answer boxes, which the list of what was missed must leave in view. */
const autourDesManques = ['Button1', 'Button4', 'Label2', 'Panel2', 'Panel3', 'Panel4', 'Panel5', 'Panel6'];

/**
 * At the loss, whether the list of what was missed shows whole, and which of
 * `autourDesManques` are each on top at their middle: the list covers none of them.
 */
function lesManquesSeLisent(page) {
  return page.evaluate((ids) => {
    const liste = document.getElementById('Label7');
    const cadre = liste.getBoundingClientRect();
    const entiers = liste.scrollHeight <= liste.clientHeight + 1 && cadre.top >= 0 && cadre.bottom <= innerHeight + 0.5;
    const dessus = ids.filter((id) => {
      const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
      return document.elementFromPoint(left + width / 2, top + height / 2)?.closest(`#${id}`);
    });
    return { entiers, dessus };
  }, autourDesManques);
}

/**
 * What lies over the explanations' box, or the map's, anywhere, read every 8 px across it:
 * nothing, if their text is never under a control.
 */
function sousLeVolet(page, id) {
  return page.evaluate((volet) => {
    const boite = document.getElementById(volet);
    const texte = boite.getBoundingClientRect();
    const dessus = new Set();
    for (let y = texte.top + 1; y < texte.bottom - 1; y += 8) {
      for (let x = texte.left + 1; x < texte.right - 1; x += 8) {
        const element = document.elementFromPoint(x, y);
        if (!boite.contains(element)) dessus.add(element?.id ?? 'nothing');
      }
    }
    return [...dessus];
  }, id);
}

for (const [ecran, largeur, hauteur] of telephones) {
  test(`on ${ecran}, the components are laid out for the screen, large enough to hit and read, nothing moves `
    + 'but the brick, and a game is played by taps',
  { skip: navigateur !== 'chromium' && 'touches are emulated through Chromium\'s own protocol' }, async (t) => {
    const { browser, page } = await ouvrir({ largeur, hauteur, tactile: true });
    t.after(() => browser.close());
    const taille = { largeur, hauteur };
    const mesure = await verifierLeTelephone(page, taille);
    t.diagnostic(`${largeur} x ${hauteur}: ${JSON.stringify(mesure.cibles)}, products ${mesure.produit.toFixed(1)} px`);
    const auDebut = await places(page);
    await toucherLeComposant(page, 'Button1');
    await verifierLeTelephone(page, taille);
    assert.deepEqual(await places(page), auDebut, 'a game started');
    await poserDuDoigt(page, colonne(await lire(page), true));
    await seTromper(page, 9, poserDuDoigt);
    await verifierLeTelephone(page, taille);
    for (let clignement = 0; clignement < 3; ++clignement) {
      await avancer(page, 500);
      assert.deepEqual(await places(page), auDebut, `the alert ${(await lire(page)).alerte ? 'lit' : 'out'}`);
    }
    await seTromper(page, 1, poserDuDoigt);
    const etat = await lire(page);
    assert.deepEqual([etat.score, etat.perdu], ['1', true]);
    assert.deepEqual(await places(page), auDebut, 'the game lost');
    assert.deepEqual(await lesManquesSeLisent(page), { entiers: true, dessus: autourDesManques });
    await toucherLeComposant(page, 'Button2');
    assert.equal((await lire(page)).explications, true);
    await verifierLeTelephone(page, taille);
    assert.deepEqual(await sousLeVolet(page, 'Memo1'), []);
    // Narrower than the design's box, they are their sentences: no line ends mid-sentence;
    // as wide, the design's own lines.
    const [texte, largeurDuTexte] = await page.$eval('#Memo1', (m) => [m.value, m.offsetWidth]);
    const dessines = design.composants.find((c) => c.nom === 'Memo1');
    if (largeurDuTexte < dessines.place.largeur) {
      const coupees = texte.split('\n').filter((ligne) => ligne !== '' && !/[.!?:]$/.test(ligne));
      assert.deepEqual(coupees, []);
    } else {
      assert.ok(texte.startsWith(dessines.texte), texte);
    }
    await toucherLeComposant(page, 'Button3');
    assert.equal((await lire(page)).explications, false);
    await toucherLeComposant(page, 'Button5');
    assert.equal(await page.$eval('#StringGrid1', (t) => t.hidden), false);
    await verifierLeTelephone(page, taille);
    assert.deepEqual(await sousLeVolet(page, 'StringGrid1'), []);
    assert.deepEqual(await places(page), auDebut, 'the map shown');
    await toucherLeComposant(page, 'Button3');
    assert.equal(await page.$eval('#StringGrid1', (t) => t.hidden), true);
    const premier = (await page.$eval('#Label7', (l) => l.textContent)).split('\n')[1];
    await toucherLeComposant(page, 'Button4');
    const { brique } = await lire(page);
    assert.equal(`${brique.calcul} = ${reponseA(brique.calcul)}`, premier, 'a replay brings the first one missed back');
    assert.equal((await lesBriquesTiennent(page)).length, 10);
  });
}

test('turned in the middle of a game, a phone lays the page out again, and the game goes on',
  { skip: navigateur !== 'chromium' && 'touches are emulated through Chromium\'s own protocol' }, async (t) => {
    const { browser, page } = await ouvrir({ largeur: 390, hauteur: 844, tactile: true });
    t.after(() => browser.close());
    await toucherLeComposant(page, 'Button1');
    await poserDuDoigt(page, colonne(await lire(page), true));
    const avant = await lire(page);
    await page.setViewport({ width: 844, height: 390, hasTouch: true });
    // The play field's scale follows its new place when the page next lays out and
    // paints: the phone shows the new layout from that frame on.
    await page.evaluate(() => new Promise((fini) => requestAnimationFrame(() => requestAnimationFrame(fini))));
    await verifierLeTelephone(page, { largeur: 844, hauteur: 390 });
    const apres = await lire(page);
    assert.deepEqual([apres.score, apres.brique, apres.produits], [avant.score, avant.brique, avant.produits]);
    await poserDuDoigt(page, colonne(apres, true));
    assert.equal((await lire(page)).score, '2');
  });
