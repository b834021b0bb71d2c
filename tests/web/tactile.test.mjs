// On a touch screen a tap acts on what it touches: the controls take their own taps,
// and a tap on the play field brings the brick over the column tapped, or hastens it
// when tapped below it. The text boxes raise no on-screen keyboard over the game, and
// the explanations say how to play with the fingers. A mouse click on the play field
// does nothing. With one switch, a tap is the switch; a gamepad plays too.
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { afterEach, beforeEach, test } from 'node:test';
import { avancer } from './horloge.mjs';
import { aller, entendre, lire, ouvrir, pret, toucher, toucherLeComposant } from './page.mjs';

let browser;
let page;
beforeEach(async () => {
  // A tablet: the design is scaled up, so that taps are read in its own pixels.
  ({ browser, page } = await ouvrir({ largeur: 1024, hauteur: 768, tactile: true }));
  await toucher(page, 232, 28);  // "Nouvelle partie"
});
afterEach(() => browser.close());

test('each tap acts on what it touches, and a tap on the field brings the brick to the column tapped', async () => {
  // What is tapped, where in the design, and then the brick, the explanations and the focus.
  const cas = [
    ['the answer box two columns right of the brick', 420, 415, [392, 48, false, 'fenetre']],
    ['the leftmost answer box', 190, 415, [168, 48, false, 'fenetre']],
    ['the field in the middle column', 300, 100, [280, 48, false, 'fenetre']],
    ['the field below the brick', 300, 300, [280, 80, false, 'fenetre']],
    ['the brick itself', 300, 95, [280, 80, false, 'fenetre']],
    ['the field above the brick, in its column', 300, 60, [280, 80, false, 'fenetre']],
    ['the green', 60, 300, [280, 80, false, 'fenetre']],
    ['the score box', 60, 135, [280, 80, false, 'Edit1']],
    ['"Explications"', 384, 28, [280, 80, true, 'fenetre']],
    ['the explanations\' text, over the field', 300, 250, [280, 80, true, 'Memo1']],
    ['"Retourner au jeu"', 300, 376, [280, 80, false, 'fenetre']],
  ];
  const vus = [];
  for (const [quoi, x, y] of cas) {
    await toucher(page, x, y);
    const etat = await lire(page);
    vus.push([quoi, x, y, [etat.brique.x, etat.brique.y, etat.explications, etat.focus]]);
  }
  assert.deepEqual(vus, cas);
});

// On its side a phone makes the answer boxes taller than the design's: their whole
// height takes a tap, the part below the design's boxes too.
test('on a phone on its side, a tap low in an answer box brings the brick to its column', async (t) => {
  const { browser: telephone, page: couchee } = await ouvrir({ largeur: 640, hauteur: 360, tactile: true });
  t.after(() => telephone.close());
  await toucherLeComposant(couchee, 'Button1');
  const { x, y } = await couchee.$eval('#Panel6', (c) => {
    const cadre = c.getBoundingClientRect();
    return { x: cadre.left + cadre.width / 2, y: cadre.bottom - 3 };
  });
  const basDuDessin = await couchee.evaluate(() => {
    const aire = document.getElementById('aire');
    const cadre = aire.getBoundingClientRect();
    return cadre.top + (400 + 33) * (cadre.width / aire.offsetWidth);
  });
  assert.ok(y > basDuDessin, `the tap at ${y} is below the design's boxes, which end at ${basDuDessin}`);
  await couchee.touchscreen.tap(x, y);
  assert.equal((await lire(couchee)).brique.x, 392);
});

test('a tap that brings the brick across columns is heard once, where it ends', async () => {
  await toucher(page, 420, 415);
  const etat = await lire(page);
  assert.equal(await entendre(page), `${etat.produits[4]}, case 5`);
});

test('the text boxes raise no on-screen keyboard, and a keyboard still writes in them', async () => {
  await toucher(page, 60, 135);
  await page.keyboard.type('12');
  const boites = await page.evaluate(() => ['Edit1', 'Memo1'].map((id) => document.getElementById(id).inputMode));
  assert.deepEqual([boites, (await lire(page)).score], [['none', 'none'], '12']);
});

test('the explanations end with a line for taps, and a tap on their text places the caret there', async () => {
  await toucher(page, 384, 28);
  const lignes = await page.evaluate(() => document.getElementById('Memo1').value.split('\n'));
  assert.deepEqual([lignes.length, lignes.at(-1)], [11, 'Sur un écran tactile, touchez la case du résultat pour '
    + 'y amener la brique, et touchez sous la brique pour accélérer sa chute.']);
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

// One switch on a phone: the brick scans by itself, the box under it outlined, and a
// tap anywhere but on a control (the green, here) drops it.
test('with one switch on a phone, a tap drops the brick the scan has brought over the outlined box', async () => {
  await page.setViewport({ width: 390, height: 844, hasTouch: true });
  await aller(page, `${pathToFileURL(process.env.CHUTECALC_PAGE).href}?commande=un-contacteur`);
  await toucherLeComposant(page, 'Button1');
  await avancer(page, 1000);
  const entouree = () => page.evaluate(() => [...document.querySelectorAll('[data-entouree]')].map((c) => c.id));
  assert.deepEqual([(await lire(page)).brique.x, await entouree()], [336, ['Panel5']]);
  await avancer(page, 600);
  await page.touchscreen.tap(20, 820);
  await avancer(page, 80 * 12);
  const etat = await lire(page);
  assert.ok(etat.score === '1' || etat.terrain === 'rgb(225, 225, 225)', JSON.stringify(etat));
  assert.deepEqual([etat.brique.x, etat.brique.y, await entouree()], [280, 48, ['Panel4']]);
});

// A gamepad in the standard mapping, as the browser's Gamepad API gives it: A starts a
// game, the d-pad steers and hastens as the arrows do.
test('a gamepad\'s A starts a game, and its d-pad steers and hastens', async () => {
  const { browser: autre, page: avecManette } = await ouvrir({
    avantLeJeu: () => {
      const relache = { pressed: false };
      window.manette = { index: 0, mapping: 'standard', axes: [0, 0, 0, 0], buttons: Array(17).fill(relache) };
      navigator.getGamepads = () => [window.manette];
    },
  });
  try {
    await avecManette.waitForFunction(pret);
    const presser = async (bouton) => {
      const image = () => new Promise((suite) => { requestAnimationFrame(() => requestAnimationFrame(suite)); });
      await avecManette.evaluate((b) => { window.manette.buttons = window.manette.buttons.map((_, i) => ({ pressed: i === b })); }, bouton);
      await avecManette.evaluate(image);
      await avecManette.evaluate(() => { window.manette.buttons = window.manette.buttons.map(() => ({ pressed: false })); });
      await avecManette.evaluate(image);
    };
    await presser(0);
    assert.equal((await lire(avecManette)).brique.montree, true);
    await presser(14);
    await presser(14);
    await presser(13);
    const { brique } = await lire(avecManette);
    assert.deepEqual([brique.x, brique.y], [168, 80]);
  } finally {
    await autre.close();
  }
});
