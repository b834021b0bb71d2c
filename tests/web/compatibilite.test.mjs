// The game's page and the teacher's, their scripts and style, against the browsers the game supports, named once in
// this folder's package.json (browserslist): Safari and iOS 15 and later, Chrome and
// Edge 100 and later, Firefox ESR 115 and later. Each tool reads that list; what it
// finds is either mended in the page, or guarded there and allowed here, with why.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import doiuse from 'doiuse';
import { ESLint } from 'eslint';
import compat from 'eslint-plugin-compat';
import postcss from 'postcss';

const ICI = dirname(fileURLToPath(import.meta.url));
process.chdir(ICI);  // where the tools find the browserslist

// The game's scripts: its program, which the page keeps as text until it runs it, and
// the page's own; the teacher's page has one.
const pages = [
  { nom: 'jeu', chemin: process.env.CHUTECALC_PAGE, nombreDeScripts: 2 },
  { nom: 'enseignant', chemin: join(dirname(process.env.CHUTECALC_PAGE), 'site', 'enseignant.html'), nombreDeScripts: 1 },
].map(({ nom, chemin, nombreDeScripts }) => {
  const html = readFileSync(chemin, 'utf8');
  const scripts = [...html.matchAll(/<script(?: id="([^"]*)")?(?: type="[^"]*")?>([\s\S]*?)<\/script>/g)]
    .map(([, id, code], rang) => ({ nom: `${nom}-${id ?? `script-${rang}`}`, code }));
  return { nom, nombreDeScripts, scripts, style: html.match(/<style>([\s\S]*?)<\/style>/)[1] };
});

for (const { nom, nombreDeScripts, scripts } of pages) {
  test(`${nom}: the scripts are written in ES2021, which every supported browser reads`, () => {
    const dossier = mkdtempSync(join(tmpdir(), 'chutecalc-es-'));
    try {
      const fichiers = scripts.map(({ nom: script, code }) => {
        const fichier = join(dossier, `${script}.js`);
        writeFileSync(fichier, code);
        return fichier;
      });
      assert.equal(scripts.length, nombreDeScripts);
      execFileSync(join(ICI, 'node_modules', '.bin', 'es-check'), ['es2021', ...fichiers], { stdio: 'pipe' });
    } finally {
      rmSync(dossier, { recursive: true });
    }
  });
}

// Found, and allowed: emscripten's library of browser events defines a test of
// fullscreen support, which it guards with the prefixed form older Safari has; the game
// never asks for fullscreen.
const APIS_GARDEES = [/^document\.fullscreenEnabled\(\) /];

test('the scripts call no browser API the supported browsers lack, but guarded ones', async () => {
  const eslint = new ESLint({
    overrideConfigFile: true,
    overrideConfig: [compat.configs['flat/recommended'], { languageOptions: { ecmaVersion: 2021, sourceType: 'script' } }],
  });
  const trouvees = [];
  for (const { nom, code } of pages.flatMap((page) => page.scripts)) {
    const [resultat] = await eslint.lintText(code, { filePath: join(ICI, 'page', `${nom}.js`) });
    trouvees.push(...resultat.messages.map(({ message }) => `${nom}: ${message}`));
  }
  assert.deepEqual(trouvees.filter((t) => !APIS_GARDEES.some((a) => a.test(t.split(': ')[1]))), []);
});

// Found, and allowed:
const CSS_PERMISES = {
  // desktop Safari has no touch screen; iOS Safari knows the values the page uses.
  'css-touch-action': 'the touch screens of the list all take it',
  // partial in Safari 15: overflow: clip and two values, which the page does not use.
  'css-overflow': 'hidden and auto only',
  // partial for HTML: only shapes, and inset() is one; masks come with it.
  'css-clip-path': 'inset() only',
  'css-masks': 'inset() only',
  // iOS lets nothing be resized: the page sets none.
  'css-resize': 'resize: none only',
};

for (const { nom, style } of pages) {
  test(`${nom}: the style uses no CSS the supported browsers lack, outside @supports`, async () => {
    // What @supports guards falls back to the rules before it: on Safari 15, whose
    // container queries are missing, a phone shows the whole design scaled, played by taps.
    const horsDesGardes = postcss.parse(style);
    horsDesGardes.walkAtRules('supports', (garde) => garde.remove());
    const trouvees = [];
    await postcss([doiuse({ onFeatureUsage: ({ feature, message }) => trouvees.push({ feature, message }) })])
      .process(horsDesGardes.toString(), { from: undefined });
    assert.deepEqual(trouvees.filter(({ feature }) => !(feature in CSS_PERMISES)).map(({ message }) => message), []);
  });
}
