// The page's semantics as axe-core checks them (WCAG 2.2 A and AA, and its best
// practices), before a game, during one, with the explanations shown, and with the map.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { ouvrir } from './page.mjs';

const axe = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const REGLES = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

let browser;
let page;
// axe waits on the page's timers: the clock runs.
before(async () => ({ browser, page } = await ouvrir({ horlogeReelle: true })));
after(() => browser.close());

/** What axe finds wrong on the page as it stands: rule, impact and the elements. */
async function infractions() {
  // Given to the page by the browser's protocol, as a tool's script: its policy does not apply.
  if (!await page.evaluate(() => 'axe' in window)) await page.evaluate(axe);
  return page.evaluate(async (regles) => {
    const { violations } = await window.axe.run(document, { runOnly: { type: 'tag', values: regles } });
    return violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, REGLES);
}

test('before a game, nothing is found wrong', async () => {
  assert.deepEqual(await infractions(), []);
});

test('during a game, nothing is found wrong', async () => {
  await page.click('#Button1');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await infractions(), []);
});

test('with the explanations shown, nothing is found wrong', async () => {
  await page.click('#Button2');
  assert.deepEqual(await infractions(), []);
});

test('with the map of the tables shown, nothing is found wrong', async () => {
  await page.click('#Button3');
  await page.click('#Button5');
  assert.deepEqual(await infractions(), []);
});
