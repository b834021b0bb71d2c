// A clock for the page that only the test moves. The game's timers wait on the
// page's setTimeout and read the time from performance.now(); with both replaced
// before the page's script runs, no fall step can come between a test's key and
// what it reads next, however slow the machine or the browser's protocol is.

/** Installed in the page before its own script: time stands still until `avancerHorloge`. */
export function figerLHorloge() {
  let maintenant = 0;
  let prochainNumero = 1;
  const attentes = new Map();
  performance.now = () => maintenant;
  window.setTimeout = (rappel, delai = 0, ...parametres) => {
    const numero = prochainNumero;
    prochainNumero += 1;
    attentes.set(numero, { echeance: maintenant + Math.max(0, Number(delai) || 0), rappel, parametres });
    return numero;
  };
  window.clearTimeout = (numero) => attentes.delete(numero);
  // Runs every timeout that falls due within the next `duree` ms, earliest first (in
  // the order they were set when due together): each at its own due time, or all at
  // the end, `enRetard`, as a hidden page's throttled timers fire.
  window.avancerHorloge = (duree, enRetard) => {
    const fin = maintenant + duree;
    if (enRetard) maintenant = fin;
    for (;;) {
      const dues = [...attentes].filter(([, attente]) => attente.echeance <= fin);
      if (dues.length === 0) break;
      const [numero, attente] = dues.reduce((a, b) => (b[1].echeance < a[1].echeance ? b : a));
      attentes.delete(numero);
      maintenant = Math.max(maintenant, attente.echeance);
      attente.rappel(...attente.parametres);
    }
    maintenant = fin;
  };
}

/** Moves the page's clock on by `duree` ms, running the timers that fall due, on time or `enRetard`. */
export function avancer(page, duree, { enRetard = false } = {}) {
  return page.evaluate((d, r) => window.avancerHorloge(d, r), duree, enRetard);
}
