// Measures what the browser edition costs, in headless Chromium, and prints each
// figure beside its target: the file's size, start-up against a static page with
// the same elements, the hosted page's start-up from its service worker's cache, the
// fall timer's accuracy in a visible page, how quickly the game answers, and idle CPU.
// usage: node bench/navigateur.mjs build/web/web/chutecalc.html
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { setTimeout as attendre } from 'node:timers/promises';
import { pathToFileURL } from 'node:url';
import { ouvrir, pret } from '../tests/web/page.mjs';
import { servir } from '../tests/web/serveur.mjs';

const fichier = resolve(process.argv[2] ?? 'build/web/web/chutecalc.html');
process.env.CHUTECALC_PAGE = fichier;
const paires = 41;

const mediane = (valeurs) => {
  const triees = [...valeurs].sort((a, b) => a - b);
  const milieu = Math.floor(triees.length / 2);
  return triees.length % 2 ? triees[milieu] : (triees[milieu - 1] + triees[milieu]) / 2;
};
const deux = (x) => x.toFixed(2);

// The yardstick: the same page, elements, style and font, without the game's scripts.
function pageNue() {
  const page = readFileSync(fichier, 'utf8').replace(/<script[\s\S]*<\/script>/, '');
  const chemin = join(tmpdir(), 'chutecalc-nue.html');
  writeFileSync(chemin, page);
  return pathToFileURL(chemin).href;
}

// Navigation start to the first paint, by the browser's Paint Timing. The game's
// program starts after it.
async function premierAffichage(page, adresse) {
  await page.goto(adresse);
  return page.evaluate(() => new Promise((fini) => {
    new PerformanceObserver((liste) => fini(liste.getEntries()[0].startTime))
      .observe({ type: 'paint', buffered: true });
  }));
}

async function mesurerLeDemarrage(page) {
  const nue = pageNue();
  const jeu = pathToFileURL(fichier).href;
  const rapports = [];
  const temps = { jeu: [], nue: [] };
  for (let paire = 0; paire < paires; paire += 1) {
    // Back to back, in alternating order, so that a drift weighs on both sides alike.
    const ordre = paire % 2 ? ['nue', 'jeu'] : ['jeu', 'nue'];
    const lu = {};
    for (const qui of ordre) lu[qui] = await premierAffichage(page, qui === 'jeu' ? jeu : nue);
    temps.jeu.push(lu.jeu);
    temps.nue.push(lu.nue);
    rapports.push(lu.jeu / lu.nue);
  }
  const tries = [...rapports].sort((a, b) => a - b);
  console.log(`start-up to the first paint, ${paires} interleaved pairs: game median ${deux(mediane(temps.jeu))} ms, `
    + `static page median ${deux(mediane(temps.nue))} ms; ratio per pair: median ${deux(mediane(rapports))}, `
    + `range ${deux(tries[0])} to ${deux(tries.at(-1))} (target: median at most 1.05)`);
}

// The site opened once, then with its server gone: the worker serves the page.
async function mesurerLeSite(page) {
  const serveur = await servir(join(dirname(fichier), 'site'));
  await page.goto(serveur.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await serveur.fermer();
  const temps = [];
  for (let fois = 0; fois < paires; fois += 1) temps.push(await premierAffichage(page, serveur.url));
  console.log(`hosted page with its server gone, from the service worker's cache, ${paires} loads: first paint `
    + `median ${deux(mediane(temps))} ms, range ${deux(Math.min(...temps))} to ${deux(Math.max(...temps))} ms`);
}

// The brick's moves, timed in the page: every tick of the fall timer moves it.
function ecartsDuChrono(page, intervalle, tics) {
  return page.evaluate((attendu, nombre) => new Promise((fini) => {
    const instants = [];
    const observateur = new MutationObserver(() => {
      instants.push(performance.now());
      if (instants.length > nombre) {
        observateur.disconnect();
        fini(instants.slice(1).map((t, i) => Math.abs(t - instants[i] - attendu)));
      }
    });
    observateur.observe(document.getElementById('calcul'), { attributes: true, attributeFilter: ['style'] });
  }), intervalle, tics);
}

// 360 right answers, played by a script in the page, bring the fall to 100 ms a step.
function jouerJusquALaVitesseMaximale(page) {
  return page.evaluate(() => {
    const touche = (code) => document.dispatchEvent(new KeyboardEvent('keydown', { keyCode: code, bubbles: true }));
    const el = (id) => document.getElementById(id);
    for (let reponse = 0; reponse < 360; reponse += 1) {
      const [a, b] = el('calcul').lastElementChild.textContent.split('x').map(Number);
      const juste = [2, 3, 4, 5, 6].findIndex((n) => Number(el(`Panel${n}`).lastElementChild.textContent) === a * b) + 1;
      for (let c = 3; c > juste; c -= 1) touche(37);
      for (let c = 3; c < juste; c += 1) touche(39);
      while (el('calcul').offsetTop !== 48 || el('calcul').offsetLeft !== 280 || el('Edit1').value !== String(reponse + 1)) {
        touche(40);
      }
    }
  });
}

async function mesurerLeChrono(page) {
  for (const [intervalle, tics] of [[1000, 10], [100, 50]]) {
    await page.goto(pathToFileURL(fichier).href);
    await page.waitForFunction(pret);
    await page.click('#Button1');
    if (intervalle === 100) await jouerJusquALaVitesseMaximale(page);
    const ecarts = await ecartsDuChrono(page, intervalle, tics);
    const moyenne = ecarts.reduce((a, b) => a + b, 0) / ecarts.length;
    console.log(`fall timer at ${intervalle} ms, visible page, ${tics} ticks: error mean `
      + `${deux(moyenne)} ms, max ${deux(Math.max(...ecarts))} ms (target: mean at most 2 ms, max at most 10 ms)`);
  }
}

// From the navigation to the game ready, then from "Nouvelle partie" to the first brick
// on screen, then from a key to the frame that shows the brick moved; each in the page.
async function mesurerLaReactivite(page) {
  const fois = 11;
  const pret_ = [];
  const brique = [];
  for (let n = 0; n < fois; n += 1) {
    await page.goto(pathToFileURL(fichier).href);
    // Read at the first frame that finds the game ready.
    const instant = await page.waitForFunction(() => !document.getElementById('jeu').hasAttribute('aria-busy')
      && performance.now());
    pret_.push(await instant.jsonValue());
    brique.push(await page.evaluate(() => new Promise((fini) => {
      const debut = performance.now();
      document.getElementById('Button1').click();
      requestAnimationFrame(() => fini(performance.now() - debut));
    })));
  }
  const touches = await page.evaluate(() => Promise.all(Array.from({ length: 40 }, (_, i) => new Promise((fini) => {
    setTimeout(() => {
      const debut = performance.now();
      document.dispatchEvent(new KeyboardEvent('keydown', { keyCode: i % 2 ? 37 : 39, bubbles: true }));
      requestAnimationFrame(() => fini(performance.now() - debut));
    }, 30 * i);
  }))));
  console.log(`navigation to the game ready, median of ${fois}: ${deux(mediane(pret_))} ms; `
    + `"Nouvelle partie" to the first brick's frame: ${deux(mediane(brique))} ms; key to the frame showing the brick `
    + `moved, median of 40: ${deux(mediane(touches))} ms, max ${deux(Math.max(...touches))} ms`);
}

async function mesurerLeRepos(page) {
  await page.goto(pathToFileURL(fichier).href);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const occupation = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  await attendre(1000);
  const avant = await occupation();
  await attendre(5000);
  const apres = await occupation();
  console.log(`CPU of the page idle before a game: ${deux(100 * (apres - avant) / 5)} % of one core (target: 0)`);
}

const { browser, page } = await ouvrir({ largeur: 640, hauteur: 540, horlogeReelle: true });
try {
  console.log(`file: ${fichier}, ${statSync(fichier).size} bytes (target: at most 160000)`);
  await mesurerLeDemarrage(page);
  await mesurerLeSite(page);
  await mesurerLeChrono(page);
  await mesurerLaReactivite(page);
  await mesurerLeRepos(page);
} finally {
  await browser.close();
}
