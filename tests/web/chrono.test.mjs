// The fall keeps time by the clock: its first step comes one interval after a new
// game, and a hidden page, whose timers the browser throttles or freezes, does not
// pause the game: when it wakes, the steps that fell due meanwhile all run.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as attendre } from 'node:timers/promises';
import { avancer } from './horloge.mjs';
import { colonne, dirigerVers, lire, navigateur, ouvrir } from './page.mjs';

/** The page, in a browser closed when test `t` ends. */
async function ouvrirPour(t, options) {
  const { browser, page } = await ouvrir(options);
  t.after(() => browser.close());
  return page;
}

// Timers run in the order they fall due, however late a busy machine runs them: the
// first step must come after a witness due just before a second, and before one due
// just before two.
test('on the real clock, the first step comes one interval, a second, after "Nouvelle partie"', async (t) => {
  const page = await ouvrirPour(t, { horlogeReelle: true });
  await page.evaluate(() => {
    const brique = document.getElementById('calcul');
    window.ordre = [];
    // Before the game's own listener, which starts its timer after these.
    window.addEventListener('click', () => {
      setTimeout(() => window.ordre.push('avant'), 950);
      setTimeout(() => window.ordre.push('apres'), 1950);
    }, { capture: true, once: true });
    new MutationObserver(() => {
      if (brique.offsetTop > 48 && !window.ordre.includes('pas')) window.ordre.push('pas');
    }).observe(brique, { attributes: true, attributeFilter: ['style'] });
  });
  await page.click('#Button1');
  await page.waitForFunction(() => window.ordre.length === 3);
  assert.deepEqual(await page.evaluate(() => window.ordre), ['avant', 'pas', 'apres']);
});

test('the steps due while the page was frozen all run at once when it wakes', {
  skip: navigateur !== 'chromium' && 'a page is frozen through Chromium\'s own protocol',
}, async (t) => {
  const page = await ouvrirPour(t, { horlogeReelle: true });
  await page.evaluate(() => {
    const brique = document.getElementById('calcul');
    window.hauteurs = [brique.offsetTop];
    new MutationObserver(() => window.hauteurs.push(brique.offsetTop))
      .observe(brique, { attributes: true, attributeFilter: ['style'] });
  });
  await page.click('#Button1');
  const cdp = await page.createCDPSession();
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
  await attendre(3500);  // at least three steps fall due while the page is frozen
  await cdp.send('Page.setWebLifecycleState', { state: 'active' });
  // Live, the brick moves one step at a time; on waking it jumps the due steps in one go.
  await page.waitForFunction(() => window.hauteurs.some((h, i) => i > 0 && h - window.hauteurs[i - 1] >= 96));
});

test('woken late, the page lands the brick that was due and counts the next one from that landing', async (t) => {
  const page = await ouvrirPour(t);
  await page.click('#Button1');
  await dirigerVers(page, colonne(await lire(page), true));
  // Due meanwhile: ten steps to the last row by 10 s, the landing at 11 s, and the
  // next brick's steps at 12, 13 and 14 s.
  await avancer(page, 14_500, { enRetard: true });
  const etat = await lire(page);
  assert.deepEqual([etat.score, etat.brique.y], ['1', 144]);
});
