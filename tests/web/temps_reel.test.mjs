// The fall on the page's real clock: its first step one interval after a new game,
// and no pause when the page is hidden. Browsers throttle a hidden page's timers,
// or freeze them; when the page wakes, the steps that fell due meanwhile all run.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { navigateur, ouvrir } from './page.mjs';

let browser;
let page;
beforeEach(async () => ({ browser, page } = await ouvrir({ horlogeReelle: true })));
afterEach(() => browser.close());

const attendre = (ms) => new Promise((fini) => { setTimeout(fini, ms); });

/** From now on the page notes the brick's height each time it moves. */
function noterLesHauteurs() {
  return page.evaluate(() => {
    const brique = document.getElementById('calcul');
    window.hauteurs = [brique.offsetTop];
    new MutationObserver(() => window.hauteurs.push(brique.offsetTop))
      .observe(brique, { attributes: true, attributeFilter: ['style'] });
  });
}

test('the first step comes one interval, a second, after "Nouvelle partie"', async () => {
  // Both instants are taken by the page itself: the test's own pace does not count.
  await page.evaluate(() => {
    const brique = document.getElementById('calcul');
    window.addEventListener('click', () => { window.clic = performance.now(); }, { capture: true, once: true });
    window.premierPas = new Promise((fini) => {
      new MutationObserver(() => { if (brique.offsetTop > 48) fini(performance.now()); })
        .observe(brique, { attributes: true, attributeFilter: ['style'] });
    });
  });
  await page.click('#Button1');
  const delai = await page.evaluate(async () => (await window.premierPas) - window.clic);
  assert.ok(delai >= 995 && delai < 2000, `${delai} ms`);
});

test('the steps due while the page was frozen all run at once when it wakes', {
  skip: navigateur !== 'chromium' && 'a page is frozen through Chromium\'s own protocol',
}, async () => {
  await noterLesHauteurs();
  await page.click('#Button1');
  const cdp = await page.createCDPSession();
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
  await attendre(3500);  // at least three steps fall due while the page is frozen
  await cdp.send('Page.setWebLifecycleState', { state: 'active' });
  // Live, the brick moves one step at a time; on waking it jumps the due steps in one go.
  await page.waitForFunction(() => window.hauteurs.some((h, i) => i > 0 && h - window.hauteurs[i - 1] >= 96));
});
