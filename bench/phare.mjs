// Lighthouse's scores of the hosted site, as a phone (its default throttling) and as a
// desktop, each the median of five runs: its simulated timings vary from run to run.
// Then where the phone's blocking time goes: the long tasks of its median run, as
// Lighthouse simulates them on a phone, and its main thread's work by kind.
// usage: node bench/phare.mjs build/web/web/site
import { resolve } from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import configDeBureau from 'lighthouse/core/config/desktop-config.js';
import { servir } from '../tests/web/serveur.mjs';

const site = resolve(process.argv[2] ?? 'build/web/web/site');
const fois = 5;
const chiffres = {
  'first-contentful-paint': 'FCP', 'largest-contentful-paint': 'LCP', 'total-blocking-time': 'TBT',
  'speed-index': 'SI', 'cumulative-layout-shift': 'CLS',
};

const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];

async function mesurer(url, appareil) {
  const chrome = await chromeLauncher.launch({
    chromePath: '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  try {
    const { lhr } = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' },
                                     appareil === 'desktop' ? configDeBureau : undefined);
    return lhr;
  } finally {
    await chrome.kill();
  }
}

const serveur = await servir(site);
try {
  for (const appareil of ['mobile', 'desktop']) {
    const rapports = [];
    for (let i = 0; i < fois; i += 1) rapports.push(await mesurer(serveur.url, appareil));
    const scores = Object.keys(rapports[0].categories).map((c) =>
      `${c} ${mediane(rapports.map((r) => Math.round(r.categories[c].score * 100)))}`);
    const temps = Object.entries(chiffres).map(([audit, nom]) =>
      `${nom} ${Math.round(mediane(rapports.map((r) => r.audits[audit].numericValue)) * 1000) / 1000}`);
    const performance = rapports.map((r) => Math.round(r.categories.performance.score * 100));
    console.log(`Lighthouse ${rapports[0].lighthouseVersion} as a ${appareil === 'mobile' ? 'phone' : 'desktop'}, `
      + `median of ${fois}: ${scores.join(', ')} (performance runs: ${performance.join(' ')}); `
      + `${temps.join(', ')} (ms; CLS unitless) (target: performance 100, no run under 99)`);
    if (appareil === 'mobile') {
      const blocage = (r) => r.audits['total-blocking-time'].numericValue;
      const median = [...rapports].sort((a, b) => blocage(a) - blocage(b))[Math.floor(fois / 2)];
      const taches = median.audits['long-tasks'].details?.items ?? [];
      console.log(`  its long tasks (start+duration, ms, as simulated): ${taches.map((t) =>
        `${Math.round(t.startTime)}+${Math.round(t.duration)} ${t.url.startsWith('http') ? 'page' : t.url}`).join(', ')}`);
      console.log(`  its main thread by kind (ms): ${median.audits['mainthread-work-breakdown'].details.items
        .map((t) => `${t.group} ${Math.round(t.duration)}`).join(', ')}`);
    }
  }
} finally {
  await serveur.fermer();
}
