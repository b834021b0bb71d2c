// Every browser a school has starts the game: the WebAssembly program where WebAssembly
// really runs, the same game in plain JavaScript where it does not. Each condition is
// a test of its own (CHUTECALC_CONDITION), as a browser is set up once for the whole
// file; WebKit's is set by its environment (JSC_useWasm=0), which CTest gives it.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { colonne, lire, navigateur, ouvrir, poserSur, pret, releverLesInfractions, seTromper } from './page.mjs';
import { servir } from './serveur.mjs';

const CONDITIONS = {
  // An ordinary browser of each engine.
  ordinaire: { programme: 'wasm' },
  // Chromium with no JIT has no WebAssembly object at all, as hardened browsers.
  sans_jit: { programme: 'js', reglages: { args: ['--js-flags=--jitless'] } },
  // Firefox with WebAssembly off (Tor's "Safer"), WebKit with JSC_useWasm=0.
  sans_wasm: { programme: 'js', reglages: { prefs: { 'javascript.options.wasm': false } } },
  // Firefox whose compilers are both off: the object is there, compiling fails.
  sans_compilateur: {
    programme: 'js',
    reglages: { prefs: { 'javascript.options.wasm_baselinejit': false, 'javascript.options.wasm_optimizingjit': false } },
  },
  // The hosted page as Safari 15 reads its policy: without 'wasm-unsafe-eval', which it
  // does not know, WebAssembly is refused.
  politique_sans_wasm: { programme: 'js', politiqueSansWasm: true },
};
const condition = process.env.CHUTECALC_CONDITION ?? 'ordinaire';
const { programme, reglages, politiqueSansWasm } = CONDITIONS[condition];

/** The hosted site, its page's policy without 'wasm-unsafe-eval', served on the loopback. */
async function siteSansWasm() {
  const dossier = await mkdtemp(join(tmpdir(), 'chutecalc-sans-wasm-'));
  await cp(join(dirname(process.env.CHUTECALC_PAGE), 'site'), dossier, { recursive: true });
  const page = join(dossier, 'index.html');
  const html = await readFile(page, 'utf8');
  assert.ok(html.includes(" 'wasm-unsafe-eval'"));
  await writeFile(page, html.replace(" 'wasm-unsafe-eval'", ''));
  const serveur = await servir(dossier);
  return { url: serveur.url, fermer: async () => { await serveur.fermer(); await rm(dossier, { recursive: true }); } };
}

// The policy is watched from the start where the browser lets a test script run first.
const surveillee = navigateur !== 'webkit';

test(`${condition}: the ${programme} program starts, and a game plays`, async (t) => {
  const site = politiqueSansWasm ? await siteSansWasm() : undefined;
  t.after(() => site?.fermer());
  const { browser, page } = await ouvrir({ reglages, url: site?.url,
                                          avantLeJeu: surveillee ? releverLesInfractions : undefined });
  t.after(() => browser.close());
  await page.waitForFunction(pret);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.programme), programme);

  await page.click('#Button1');
  await poserSur(page, colonne(await lire(page), true));
  assert.equal((await lire(page)).score, '1');
  await seTromper(page, 1);
  const etat = await lire(page);
  assert.deepEqual([etat.score, etat.terrain, etat.brique.montree], ['1', 'rgb(225, 225, 225)', true]);
  assert.equal(await page.evaluate(() => document.getElementById('panne').hidden), true);

  // The one breach allowed: the page's own test of WebAssembly, where the policy forbids it.
  if (surveillee) {
    const infractions = await page.evaluate(() => window.infractions);
    assert.ok(infractions.length <= (politiqueSansWasm ? 1 : 0), infractions.join('\n'));
  }
});

// A browser may pass the page's test and still fail the real program (a compiler out of
// memory, a limit of its own): the JavaScript program then starts, once.
test('a WebAssembly program that gives up while starting leaves its place to the JavaScript one', {
  skip: (condition !== 'ordinaire' || navigateur === 'webkit') && 'once per engine that runs a test script first',
}, async (t) => {
  const refus = () => {
    WebAssembly.instantiate = () => Promise.reject(new Error('refused for the test'));
  };
  const { browser, page } = await ouvrir({ avantLeJeu: refus });
  t.after(() => browser.close());
  await page.waitForFunction(pret);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.programme), 'js');
  await page.click('#Button1');
  assert.equal((await lire(page)).brique.montree, true);
  assert.equal(await page.evaluate(() => document.querySelectorAll('script:not([id]):not([src])').length), 3);
});

// Without JavaScript (Tor's "Safest"), the page says in French that the game needs it.
test('without JavaScript, the page says the game needs it', {
  skip: (condition !== 'ordinaire' || navigateur === 'webkit') && 'once per engine that can switch scripts off',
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

// Where neither program can start, the page says so, and screen readers hear it at once.
test('where no program can start, the page says so aloud', {
  skip: (condition !== 'ordinaire' || navigateur === 'webkit') && 'once per engine that runs a test script first',
}, async (t) => {
  const aucun = () => {
    delete window.WebAssembly;
    Object.defineProperty(window, 'programmeJs', { value: undefined, writable: false });
  };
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
