// The page's security policy lets in its own style and scripts, and nothing else:
// the page runs without breaking it, and what it does not list is refused.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ouvrir, pret, releverLesInfractions } from './page.mjs';

let browser;
let page;
before(async () => {
  ({ browser, page } = await ouvrir({ avantLeJeu: releverLesInfractions }));
  await page.waitForFunction(pret);
});
after(() => browser.close());

test('the page loads and plays a move with no breach of its policy', async () => {
  await page.click('#Button1');
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual(await page.evaluate(() => window.infractions), []);
});

test('a script it does not list, code made from a string and a fetch are refused', async () => {
  const refus = await page.evaluate(async () => {
    const script = document.createElement('script');
    script.textContent = 'window.intrus = true;';
    document.body.append(script);
    // The browser lets a test's own script evaluate strings: the page's next frame may not.
    const evaluation = await new Promise((fini) => requestAnimationFrame(() => {
      try { fini(eval('"ran"')); } catch (erreur) { fini(erreur.name); }
    }));
    let telechargement;
    try { telechargement = (await fetch('data:text/plain,x')).status; } catch (erreur) { telechargement = erreur.name; }
    return [window.intrus ?? false, evaluation, telechargement];
  });
  assert.deepEqual(refus, [false, 'EvalError', 'TypeError']);
});
