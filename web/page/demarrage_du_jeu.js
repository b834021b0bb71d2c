// The game's program is text in the page until the page has been painted: the first
// paint waits for nothing of the game's. Then it starts in short steps, each a task of
// its own, between which the page answers the player: the program is read (compiled),
// then its factory builds the runtime, then the game starts (programme_demarrage.js).
// Browsers without paint timing start it after the next frame. Where it cannot start,
// the page says so, and screen readers hear it at once.
import { ensuite } from './ensuite.js';
import { prendreLesGestesEnAttente } from './gestes_pendant_le_chargement.js';

const renoncer = () => {
  document.getElementById('panne').hidden = false;
  document.getElementById('jeu').removeAttribute('aria-busy');
};
const demarrer = () => {
  if (typeof programme !== 'function') {
    renoncer();
    return;
  }
  programme({ prendreLesGestesEnAttente, ensuite, onAbort: renoncer }).catch(renoncer);
};
const lire = () => {
  const script = document.createElement('script');
  script.textContent = document.getElementById('programme').textContent;
  document.body.append(script);
  ensuite(demarrer);
};

if (PerformanceObserver.supportedEntryTypes.includes('paint')) {
  const observateur = new PerformanceObserver(() => {
    observateur.disconnect();
    ensuite(lire);
  });
  observateur.observe({ type: 'paint', buffered: true });
} else {
  requestAnimationFrame(() => requestAnimationFrame(lire));
}
