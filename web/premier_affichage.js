// The game starts once the page has been painted: the first paint waits for nothing
// of the game's. Browsers without paint timing start it after the next frame.
Module.preRun = [() => {
  addRunDependency('premier affichage');
  const demarrer = () => removeRunDependency('premier affichage');
  if (PerformanceObserver.supportedEntryTypes.includes('paint')) {
    const observateur = new PerformanceObserver(() => {
      observateur.disconnect();
      demarrer();
    });
    observateur.observe({ type: 'paint', buffered: true });
  } else {
    requestAnimationFrame(() => requestAnimationFrame(demarrer));
  }
}];
