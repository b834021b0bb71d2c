// The teacher's page, as a teacher uses it on the school's server: tables, a pace and
// what the brick asks chosen with the keyboard, missed calculations coming back unless
// unticked, give a link to the game beside it and a QR code that a camera reads as that
// link, and the link plays those tables; nothing breaches the page's policy.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { appuyer, lire, ouvrir, pret, releverLesInfractions } from './page.mjs';
import { servir } from './serveur.mjs';

const SITE = join(dirname(process.env.CHUTECALC_PAGE), 'site');

let serveur;
let dossier;
before(async () => {
  serveur = await servir(SITE);
  dossier = await mkdtemp(join(tmpdir(), 'chutecalc-enseignant-'));
});
after(async () => {
  await serveur.fermer();
  await rm(dossier, { recursive: true, force: true });
});

/** What a phone's camera reads off the QR code as the page draws it. */
async function lireLeCode(page) {
  const image = join(dossier, 'code.png');
  await writeFile(image, await (await page.$('#code svg')).screenshot());
  return execFileSync('zbarimg', ['--raw', '--quiet', image], { encoding: 'utf8' }).trim();
}

test('tables, a pace and a calculation chosen with the keyboard give the link, its QR code, and a game of those',
  async () => {
  const { browser, page } = await ouvrir({ url: `${serveur.url}enseignant.html`, avantLeJeu: releverLesInfractions,
                                           horlogeReelle: true });
  try {
    await page.waitForFunction(() => document.getElementById('lien').textContent !== '');
    assert.equal(await page.$eval('#lien', (a) => a.textContent), `${serveur.url}index.html?revoir=oui`);
    assert.equal(await lireLeCode(page), `${serveur.url}index.html?revoir=oui`);
    // Tab to the table of 7, tick it, and the 8; on to the pace, and down to "Lente".
    await appuyer(page, 'Tab', 7);
    await appuyer(page, ' ');
    await appuyer(page, 'Tab');
    await appuyer(page, ' ');
    await appuyer(page, 'Tab', 5);
    await appuyer(page, 'ArrowDown');
    // On to what the brick asks, and down to "Division".
    await appuyer(page, 'Tab');
    await appuyer(page, 'ArrowDown');
    const lien = `${serveur.url}index.html?tables=7,8&vitesse=lente&calcul=division&revoir=oui`;
    assert.equal(await page.$eval('#lien', (a) => a.textContent), lien);
    assert.equal(await page.$eval('#essayer', (a) => a.href), lien);
    assert.equal(await lireLeCode(page), lien);
    assert.deepEqual(await page.evaluate(() => window.infractions), []);

    await page.goto(lien);
    await page.waitForFunction(pret);
    assert.equal(await page.$eval('#Label4', (p) => p.textContent),
      'Tables de 7 et 8, vitesse lente, divisions, les calculs manqu\u00E9s reviennent');
    await page.click('#Button1');
    const { calcul } = (await lire(page)).brique;
    const [produit, diviseur] = calcul.split(' : ').map(Number);
    assert.ok([diviseur, produit / diviseur].some((facteur) => facteur === 7 || facteur === 8), calcul);

    // Unticked, the box leaves the link as the designed game has it.
    await page.goto(`${serveur.url}enseignant.html`);
    await page.waitForFunction(() => document.getElementById('lien').textContent !== '');
    await page.click('input[name=revoir]');
    assert.equal(await page.$eval('#lien', (a) => a.textContent), `${serveur.url}index.html`);
    // The way of playing: the arrows by default, left out of the link.
    assert.deepEqual(await page.$$eval('input[name=commande]', (c) => c.map((b) => [b.value, b.checked])),
      [['fleches', true], ['deux-contacteurs', false], ['un-contacteur', false]]);
    await page.click('input[name=commande][value=un-contacteur]');
    assert.equal(await page.$eval('#lien', (a) => a.textContent), `${serveur.url}index.html?commande=un-contacteur`);
  } finally {
    await browser.close();
  }
});
