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

// The runtime's start and the game's are two tasks, not one: between them the page
// can answer the player, and neither holds it long on a slow phone.
Module.noInitialRun = true;
Module.onRuntimeInitialized = () => {
  const canal = new MessageChannel();
  canal.port1.onmessage = () => callMain();
  canal.port2.postMessage(null);
};
