// A hidden page's timers are throttled, or frozen: the game does not pause for it.
// When the page wakes, the fall steps that fell due meanwhile have all been run.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { lire, navigateur, ouvrir } from './page.mjs';

let browser;
let page;
before(async () => {
  if (navigateur !== 'chromium') return;
  ({ browser, page } = await ouvrir());
  await page.click('#Button1');
});
after(() => browser?.close());

const attendre = (ms) => new Promise((fini) => { setTimeout(fini, ms); });

test('the steps due while the page was frozen all run when it wakes', {
  skip: navigateur !== 'chromium' && 'a page is frozen through Chromium\'s own protocol',
}, async () => {
  const cdp = await page.createCDPSession();
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
  await attendre(3500);  // three steps fall due, at 1, 2 and 3 seconds
  await cdp.send('Page.setWebLifecycleState', { state: 'active' });
  // The first move seen after waking is already the third step: all ran at once.
  await page.waitForFunction(() => document.getElementById('calcul').offsetTop > 48);
  assert.equal((await lire(page)).brique.y, 144);
});
