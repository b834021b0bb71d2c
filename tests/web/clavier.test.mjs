// The focus and the keys as the window has them: a click where no control lies keeps
// the focus, a page made active again gives it to its first tab stop, the browser
// keeps its own arrow shortcuts, and what the player does while the game loads counts.
import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';
import { lire, navigateur, ouvrir, pret } from './page.mjs';

let browser;
afterEach(() => browser?.close());

async function ouvrirLaPage(options) {
  let page;
  ({ browser, page } = await ouvrir(options));
  return page;
}

test('a mouse click on the play field or the green keeps the focus where it was', async () => {
  const page = await ouvrirLaPage();
  for (const focus of ['Button1', 'Edit1']) {
    await page.focus(`#${focus}`);
    await page.mouse.click(300, 300);
    await page.mouse.click(60, 300);
    assert.equal((await lire(page)).focus, focus);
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

test('the arrows with Alt, Ctrl or Meta are the browser\'s; with Shift, the game\'s', async () => {
  const page = await ouvrirLaPage();
  await page.click('#Button1');
  await page.evaluate(() => {
    window.laissees = [];
    window.addEventListener('keydown', (e) => window.laissees.push(!e.defaultPrevented));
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
  const laissees = await page.evaluate(() => window.laissees.filter((l, i) => i % 2 === 1));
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

// Only Chromium and Firefox run a test's script before the page's own.
test('a click and a key that come while the game loads act once it is ready', {
  skip: navigateur === 'webkit' && 'WebDriver runs no script before the page\'s own',
}, async () => {
  const page = await ouvrirLaPage({ avantLeJeu: () => {
    // The wasm's compilation waits until the test lets it go.
    const compiler = WebAssembly.instantiate;
    window.laisserCompiler = null;
    const permis = new Promise((suite) => { window.laisserCompiler = suite; });
    WebAssembly.instantiate = (...parametres) => permis.then(() => compiler(...parametres));
  } });
  assert.equal(await page.evaluate(pret), false);
  await page.click('#Button1');
  await page.keyboard.press('ArrowRight');
  await page.evaluate(() => window.laisserCompiler());
  await page.waitForFunction(pret);
  const etat = await lire(page);
  assert.deepEqual([etat.brique.montree, etat.brique.x], [true, 336]);
});
