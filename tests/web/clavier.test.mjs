// The focus and the keys as the window has them: a click where no control lies keeps
// the focus, a page made active again gives it to its first tab stop, the browser
// keeps its own arrow shortcuts, and what the player does while the game loads counts.
// The hidden brick keeps its place on the columns.
import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';
import { lire, navigateur, ouvrir, pret, toucher } from './page.mjs';

let browser;
afterEach(() => browser?.close());

async function ouvrirLaPage(options) {
  let page;
  ({ browser, page } = await ouvrir(options));
  return page;
}

test('a mouse click on the play field, the green or the page beyond the design keeps the focus where it was',
  async () => {
    // A window wider than the design shows it at 1:1, in the middle: 99 px of green each side.
    const page = await ouvrirLaPage({ largeur: 800, hauteur: 503 });
    for (const focus of ['Button1', 'Edit1']) {
      await page.focus(`#${focus}`);
      const perdu = [];
      for (const [x, y] of [[399, 300], [159, 300], [40, 300], [760, 300]]) {
        await page.mouse.click(x, y);
        if ((await lire(page)).focus !== focus) perdu.push([x, y]);
      }
      assert.deepEqual(perdu, [], `${focus} lost the focus at these points`);
    }
  });

test('made active again with nothing focused, the page focuses its first shown, enabled tab stop', async () => {
  const page = await ouvrirLaPage();
  const activer = (evenement) => page.evaluate((e) => {
    document.activeElement.blur();
    (e === 'focus' ? window : document).dispatchEvent(new Event(e));
    return document.activeElement.id;
  }, evenement);
  assert.deepEqual([await activer('focus'), await activer('visibilitychange')], ['Button1', 'Button1']);
  await page.click('#Button1');
  assert.equal(await activer('focus'), 'Edit1', '"Nouvelle partie" hides itself during a game');
});

test('made active again with the focus on the window itself, the page leaves it there', async () => {
  const page = await ouvrirLaPage();
  await page.click('#Button1');
  const avant = (await lire(page)).focus;
  await page.evaluate(() => {
    window.dispatchEvent(new Event('focus'));
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.deepEqual([avant, (await lire(page)).focus], ['fenetre', 'fenetre']);
});

test('steered before the first game, the hidden brick stays on the columns, and the game starts it in the middle',
  async () => {
    const page = await ouvrirLaPage();
    await page.focus('#Edit1');
    const place = () => page.evaluate(() => {
      const style = getComputedStyle(document.getElementById('calcul'));
      return [style.left, style.top];
    });
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await place(), ['336px', '48px']);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await place(), ['168px', '48px']);
    await page.click('#Button1');
    const etat = await lire(page);
    assert.deepEqual([etat.brique.x, etat.brique.y], [280, 48]);
  });

test('the arrows with Alt, Ctrl or Meta are the browser\'s; with Shift, the game\'s', async () => {
  const page = await ouvrirLaPage();
  await page.click('#Button1');
  // Read once each arrow's key-down is over: on its key-up.
  await page.evaluate(() => {
    window.laissees = [];
    let fleche;
    window.addEventListener('keydown', (e) => { fleche = e; }, true);
    window.addEventListener('keyup', (e) => {
      if (e.key === 'ArrowRight') window.laissees.push(!fleche.defaultPrevented);
    }, true);
  });
  const cas = [['Alt', 280], ['Control', 280], ['Meta', 280], ['Shift', 336]];
  const vus = [];
  for (const [modificateur] of cas) {
    await page.keyboard.down(modificateur);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.up(modificateur);
    vus.push([modificateur, (await lire(page)).brique.x]);
  }
  assert.deepEqual(vus, cas);
  const laissees = await page.evaluate(() => window.laissees);
  assert.deepEqual(laissees, [true, true, true, false], 'only the game\'s arrow has its default prevented');
});

test('edits to the explanations do not survive a reload', async () => {
  const page = await ouvrirLaPage();
  await page.click('#Button2');
  await page.focus('#Memo1');
  await page.keyboard.type('xyz');
  await page.reload();
  await page.waitForFunction(pret);
  const texte = await page.evaluate(() => document.getElementById('Memo1').value);
  assert.ok(texte.startsWith('Cliquez sur Nouvelle partie'), texte);
});

/**
 * The page, its game still loading: the program's factory, once the page defines it,
 * waits until `laisserDemarrer` before it builds the game.
 */
async function ouvrirEnChargement(options) {
  const page = await ouvrirLaPage({ ...options, avantLeJeu: () => {
    const permis = new Promise((suite) => { window.laisserDemarrer = suite; });
    let usine;
    Object.defineProperty(window, 'programme', {
      configurable: true,
      get: () => usine && ((...reglages) => permis.then(() => usine(...reglages))),
      set: (definie) => { usine = definie; },
    });
  } });
  await page.waitForSelector('#Button1');
  assert.equal(await page.evaluate(pret), false);
  return {
    page,
    laisserDemarrer: async () => {
      await page.evaluate(() => window.laisserDemarrer());
      await page.waitForFunction(pret);
    },
  };
}

// Only Chromium and Firefox run a test's script before the page's own.
const avantLeJeu = navigateur === 'webkit' && 'WebDriver runs no script before the page\'s own';

test('a click and keys that come while the game loads act once it is ready', {
  skip: avantLeJeu,
}, async () => {
  const { page, laisserDemarrer } = await ouvrirEnChargement();
  await page.click('#Button1');
  for (const touche of ['ArrowRight', 'ArrowDown', 'ArrowDown']) {
    await page.keyboard.press(touche);
  }
  await laisserDemarrer();
  const etat = await lire(page);
  assert.deepEqual([etat.brique.montree, etat.brique.x, etat.brique.y], [true, 336, 112]);
});

test('taps on the play field that come while the game loads act once it is ready', {
  skip: navigateur !== 'chromium' && 'touches are emulated through Chromium\'s own protocol',
}, async () => {
  const { page, laisserDemarrer } = await ouvrirEnChargement({ largeur: 1024, hauteur: 768, tactile: true });
  await toucher(page, 232, 28);  // "Nouvelle partie"
  await toucher(page, 420, 100);  // the rightmost column
  await toucher(page, 420, 300);  // below the brick, once there
  await laisserDemarrer();
  const etat = await lire(page);
  assert.deepEqual([etat.brique.montree, etat.brique.x, etat.brique.y], [true, 392, 80]);
});
