// The browser edition as a player meets it, for the browser tests: the page opened
// from disk in a real browser, its state read off the page as a player sees it,
// and keys, clicks and taps given as a player gives them.
import { readFileSync } from 'node:fs';
import { after } from 'node:test';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { avancer, figerLHorloge } from './horloge.mjs';
import { lirePixels } from './image.mjs';
import { ouvrirDansWebKit } from './webkit.mjs';

let dessin;
/** The window's design, as the build wrote it for the page, read the first time it is needed. */
const design = () => (dessin ??= JSON.parse(readFileSync(process.env.CHUTECALC_DESIGN, 'utf8')));
/** The answer box of column c, 1 to 5. */
const reponse = (c) => design().composants.find((composant) => composant.colonne === c);

/// How long a test waits for what should come at once before it calls it a hang.
export const PATIENCE = 60_000;

export const navigateur = process.env.CHUTECALC_NAVIGATEUR ?? 'chromium';

const lancements = {
  chromium: {
    executablePath: '/usr/bin/chromium',
    // No background traffic: this machine has no network, and the page needs none.
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run'],
  },
  firefox: { browser: 'firefox', executablePath: '/usr/bin/firefox-esr' },
};

/** For `avantLeJeu`: keeps, in `window.infractions`, every breach of the page's security policy. */
export function releverLesInfractions() {
  window.infractions = [];
  document.addEventListener('securitypolicyviolation',
    (e) => window.infractions.push(`${e.effectiveDirective} ${e.blockedURI}`));
}

/** Whether the game has started on the page: its program starts once the page shows. */
export const pret = () => !document.getElementById('jeu').hasAttribute('aria-busy');

// Under the test runner, a test file starts each browser once, however many tests open
// the page: each test has a browser context of its own (its own storage, workers and
// cache), which it closes as it would close its browser; the browsers go with the file.
const sousLeTestRunner = process.env.NODE_TEST_CONTEXT !== undefined;
const lances = new Map();
if (sousLeTestRunner) {
  after(async () => Promise.all([...lances.values()].map(async (lance) => (await lance).close())));
}

/**
 * A browser of this test file's, started with these options; a new one outside the test
 * runner, or where the test asks for a browser of its own (`seul`).
 */
async function navigateurAvec(options, seul) {
  if (!sousLeTestRunner || seul) {
    const propre = await puppeteer.launch(options);
    return { contexte: propre, fermer: () => propre.close() };
  }
  const cle = JSON.stringify(options);
  if (!lances.has(cle)) lances.set(cle, puppeteer.launch(options));
  const partage = await lances.get(cle);
  const contexte = await partage.createBrowserContext();
  // A test file's last hooks may come after the browsers have gone with the file.
  return { contexte, fermer: async () => partage.connected && contexte.close() };
}

/**
 * The options that make a browser resolve the host name `hote` to the loopback, with
 * `reglages`: Chromium's command-line switches `args`, Firefox's preferences `prefs`.
 */
function regler(hote, { args = [], prefs = {} } = {}) {
  if (navigateur === 'firefox') {
    return { extraPrefsFirefox: { ...prefs, ...(hote ? { 'network.dns.localDomains': hote } : {}) } };
  }
  return { args: [...lancements.chromium.args, ...args, ...(hote ? [`--host-resolver-rules=MAP ${hote} 127.0.0.1`] : [])] };
}

/**
 * Opens the page (the file CHUTECALC_PAGE names, or `url`) in a new browser, once the game is
 * ready, in a viewport of `largeur` x `hauteur`: by default the design's size, where the page
 * shows it at 1:1, so that a point of the design is that point of the viewport; `tactile`
 * gives it a touch screen. Time stands still on the page until the test moves it
 * (horloge.mjs), unless `horlogeReelle`. `avantLeJeu` runs in the page before the page's own
 * script (not in WebKit); the page is then handed over as soon as it has loaded. `hote` is a
 * host name that leads to the loopback; `avantDOuvrir` is given the page before it loads;
 * `reglages` are the browser's switches or preferences (see `regler`). `seul` starts a browser for
 * this page alone, with its ordinary profile, where the test file's shared one gives it a
 * private context.
 */
export async function ouvrir({ largeur = design().fenetre.largeur, hauteur = design().fenetre.hauteur, tactile = false, horlogeReelle = false, avantLeJeu,
                               hote, avantDOuvrir, reglages, seul = false,
                               url = pathToFileURL(process.env.CHUTECALC_PAGE).href } = {}) {
  if (navigateur === 'webkit') {
    // No timer runs before the first game: a clock set once the page has loaded is in time.
    const avant = horlogeReelle ? undefined : figerLHorloge;
    const { browser, page } = await ouvrirDansWebKit(url, { largeur, hauteur, avant, patience: PATIENCE });
    await page.waitForFunction(pret);
    return { browser, page };
  }
  const { contexte, fermer } = await navigateurAvec({ headless: true, protocolTimeout: PATIENCE,
                                                    ...lancements[navigateur], ...regler(hote, reglages) }, seul);
  const browser = { close: fermer, newPage: () => contexte.newPage() };
  const page = await contexte.newPage();
  await avantDOuvrir?.(page);
  page.setDefaultTimeout(PATIENCE);
  await page.setViewport({ width: largeur, height: hauteur, hasTouch: tactile });
  if (!horlogeReelle) {
    await page.evaluateOnNewDocument(figerLHorloge);
  }
  if (avantLeJeu) {
    await page.evaluateOnNewDocument(avantLeJeu);
  }
  await page.goto(url);
  if (!avantLeJeu) {
    await page.waitForFunction(pret);
  }
  return { browser, page };
}

/**
 * Takes a page `ouvrir` opened to another address, its clock standing still there too
 * (WebKit's is set once the page has loaded, as `ouvrir` sets it).
 */
export async function aller(page, url) {
  await page.goto(url);
  if (navigateur === 'webkit') await page.evaluate(figerLHorloge);
  await page.waitForFunction(pret);
}

/**
 * Gives the page the user's preferences, in Chromium: `preferences` as in
 * `page.emulateMediaFeatures`, with `prefers-contrast` and `forced-colors`, which puppeteer
 * does not let through. The session that sets them stays open, or they would go with it.
 */
export async function preferer(page, preferences) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setEmulatedMedia', { features: preferences });
}

/** What the player sees (the brick, the five answer boxes, the score and the rest) and last hears. */
export function lire(page) {
  return page.evaluate(() => {
    const el = (id) => document.getElementById(id);
    const legende = (id) => el(id).lastElementChild.textContent;
    return {
      brique: { x: el('calcul').offsetLeft, y: el('calcul').offsetTop, montree: !el('calcul').hidden,
                calcul: legende('calcul') },
      produits: [2, 3, 4, 5, 6].map((n) => legende(`Panel${n}`)),
      score: el('Edit1').value,
      terrain: getComputedStyle(el('Shape1')).backgroundColor,
      perdu: !el('Label2').hidden,
      alerte: !el('Label3').hidden,
      nouvellePartie: !el('Button1').hidden,
      explications: !el('Memo1').hidden,
      // One of the twin voices that stand for the window itself, or a control.
      focus: document.activeElement.classList.contains('voix') ? 'fenetre' : document.activeElement.id,
      // What a screen reader was last given: the focused voice's phrase, or the live region's.
      annonce: document.activeElement.classList.contains('voix')
        ? document.activeElement.getAttribute('aria-roledescription')
        : el('annonces').lastElementChild?.textContent ?? '',
    };
  });
}

/** The brick's height once the page's clock has moved on by `duree` ms. */
export async function hauteurApres(page, duree) {
  await avancer(page, duree);
  return (await lire(page)).brique.y;
}

/** The column (1 to 5) whose answer box starts where a brick with this left edge stands. */
export const colonneDe = (x) => [1, 2, 3, 4, 5].find((c) => reponse(c).place.gauche === x) ?? 0;
/** What answers the brick, as a child reads it: "7x8", "56 : 8", "7x? = 56" or "?x8 = 56". */
export function reponseA(calcul) {
  if (calcul.includes(' : ')) {
    const [produit, diviseur] = calcul.split(' : ').map(Number);
    return produit / diviseur;
  }
  const [facteurs, produit] = calcul.split(' = ');
  const [a, b] = facteurs.split('x');
  if (produit === undefined) return Number(a) * Number(b);
  return Number(produit) / Number(a === '?' ? b : a);
}

/** A column showing the answer to the brick, or one that does not; 0 if none. */
export function colonne(etat, juste) {
  const attendu = reponseA(etat.brique.calcul);
  return etat.produits.findIndex((p) => (Number(p) === attendu) === juste) + 1;
}

/**
 * What a screen reader is handed next: a phrase that closely follows another waits its
 * turn, a quarter of a second at most, with those that come meanwhile.
 */
export async function entendre(page) {
  await avancer(page, 250);
  return (await lire(page)).annonce;
}

export async function appuyer(page, touche, fois = 1) {
  for (let i = 0; i < fois; i += 1) {
    await page.keyboard.press(touche);
  }
}

/** Steers the brick over column c. */
export async function dirigerVers(page, c) {
  const decalage = c - colonneDe((await lire(page)).brique.x);
  await appuyer(page, decalage < 0 ? 'ArrowLeft' : 'ArrowRight', Math.abs(decalage));
}

/**
 * Steers the brick over column c, then hastens it until it lands: each Down is one step,
 * and the page's clock stands still meanwhile.
 */
export async function poserSur(page, c) {
  await dirigerVers(page, c);
  const { brique } = await lire(page);
  await appuyer(page, 'ArrowDown', (368 - brique.y) / 32 + 1);
}

/** Lands bricks on wrong columns (a right one when none is on show) until n errors more, by keys or `poser`. */
export async function seTromper(page, n, poser = poserSur) {
  while (n > 0) {
    const etat = await lire(page);
    const fausse = colonne(etat, false);
    await poser(page, fausse || colonne(etat, true));
    n -= fausse ? 1 : 0;
  }
}

/** Where the page shows the design's play area, and at what scale: as `toucher` reads it. */
function aireAffichee(page) {
  return page.evaluate(() => {
    const aire = document.getElementById('aire');
    const cadre = aire.getBoundingClientRect();
    return { gauche: cadre.left, haut: cadre.top, echelle: cadre.width / aire.offsetWidth };
  });
}

/**
 * A tap at a point of the design, wherever the page has put the design and at whatever
 * scale: read through the play area, which keeps the design's coordinates on a phone too.
 */
export async function toucher(page, x, y, aire = undefined) {
  const { gauche, haut, echelle } = aire ?? await aireAffichee(page);
  await page.touchscreen.tap(gauche + x * echelle, haut + y * echelle);
}

/** A tap in the middle of a component, wherever the page has laid it out. */
export async function toucherLeComposant(page, id) {
  const { x, y } = await page.evaluate((nom) => {
    const cadre = document.getElementById(nom).getBoundingClientRect();
    return { x: cadre.left + cadre.width / 2, y: cadre.top + cadre.height / 2 };
  }, id);
  await page.touchscreen.tap(x, y);
}

/**
 * Brings the brick over column c by a tap on its answer box, then hastens it by taps below
 * it until it lands: each tap is one step down, and the page's clock stands still meanwhile.
 */
export async function poserDuDoigt(page, c) {
  const aire = await aireAffichee(page);
  const { place } = reponse(c);
  await toucher(page, place.gauche + place.largeur / 2, place.haut + place.hauteur / 2, aire);
  const { brique } = await lire(page);
  for (let haut = brique.y; haut <= 368; haut += 32) {
    await toucher(page, brique.x + 28, haut + 40, aire);
  }
}

/** The colours the page shows at points of the design, as #RRGGBB, read off a screenshot. */
export async function couleursA(page, points) {
  const image = await page.screenshot({ encoding: 'base64' });
  const [x0, y0] = await page.evaluate(() => [window.scrollX, window.scrollY]);
  const pixels = await lirePixels(page, image, points.map(([x, y]) => [x - x0, y - y0]));
  return pixels.map((rvb) => `#${rvb.map((n) => n.toString(16).padStart(2, '0')).join('').toUpperCase()}`);
}
