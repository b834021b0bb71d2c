// Every browser a school has starts the game, set up as school devices are: the game is
// plain JavaScript, and must need no WebAssembly, which hardened browsers, Lockdown Mode
// and iPadOS 15's Safari under a page's policy refuse. WebKit's WebAssembly is switched
// off by its environment (JSC_useWasm=0), which CTest gives it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { colonne, lire, navigateur, ouvrir, poserSur, pret, releverLesInfractions, seTromper } from './page.mjs';

const SANS_WASM = {
  // Chromium with no JIT has no WebAssembly object at all, as hardened browsers.
  chromium: { args: ['--js-flags=--jitless'] },
  // Firefox with WebAssembly off, as Tor's "Safer" level.
  firefox: { prefs: { 'javascript.options.wasm': false } },
};

// The policy is watched from the start where the browser lets a test script run first.
const surveillee = navigateur !== 'webkit';

test('without WebAssembly, the game starts, and a game plays, with no breach of the page\'s policy', async (t) => {
  const { browser, page } = await ouvrir({ reglages: SANS_WASM[navigateur],
                                          avantLeJeu: surveillee ? releverLesInfractions : undefined });
  t.after(() => browser.close());
  await page.waitForFunction(pret);
  const webAssembly = await page.evaluate(() => {
    try {
      return new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0])))
        instanceof WebAssembly.Instance;
    } catch (refus) {
      return false;
    }
  });
  assert.equal(webAssembly, false, 'this browser runs WebAssembly: the condition is not set up');

  await page.click('#Button1');
  await poserSur(page, colonne(await lire(page), true));
  assert.equal((await lire(page)).score, '1');
  await seTromper(page, 1);
  const etat = await lire(page);
  assert.deepEqual([etat.score, etat.terrain, etat.brique.montree], ['1', 'rgb(225, 225, 225)', true]);
  assert.equal(await page.evaluate(() => document.getElementById('panne').hidden), true);
  if (surveillee) {
    assert.deepEqual(await page.evaluate(() => window.infractions), []);
  }
});

// Without JavaScript (Tor's "Safest"), the page says in French that the game needs it.
test('without JavaScript, the page says the game needs it', {
  skip: navigateur === 'webkit' && 'WebDriver cannot switch scripts off',
}, async (t) => {
  const { browser, page } = await ouvrir({
    reglages: { prefs: { 'javascript.enabled': false } },
    avantDOuvrir: navigateur === 'chromium' ? (p) => p.setJavaScriptEnabled(false) : undefined,
    avantLeJeu: () => {},
  });
  t.after(() => browser.close());
  const ligne = await page.evaluate(() => [...document.querySelectorAll('.panne')]
    .filter((p) => p.getClientRects().length > 0).map((p) => p.textContent));
  assert.equal(ligne.length, 1);
  assert.match(ligne[0], /JavaScript/);
});

// Where the program cannot start, the page says so, and screen readers hear it at once.
test('where the program cannot start, the page says so aloud', {
  skip: navigateur === 'webkit' && 'WebDriver runs no script before the page\'s own',
}, async (t) => {
  const aucun = () => Object.defineProperty(window, 'programme', { value: undefined, writable: false });
  const { browser, page } = await ouvrir({ avantLeJeu: aucun });
  t.after(() => browser.close());
  await page.waitForFunction(pret);
  const panne = await page.evaluate(() => {
    const p = document.getElementById('panne');
    return { montree: !p.hidden, role: p.getAttribute('role'), texte: p.textContent };
  });
  assert.deepEqual([panne.montree, panne.role], [true, 'alert']);
  assert.match(panne.texte, /n'a pas pu démarrer/);
});
