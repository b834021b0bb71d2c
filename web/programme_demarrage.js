// The program starts in three tasks, not one: the runtime is built, the game is made,
// then it starts; between them the page can answer the player, and none holds a slow
// phone long.
Module.preRun = [() => {
  addRunDependency('tache suivante');
  const canal = new MessageChannel();
  canal.port1.onmessage = () => removeRunDependency('tache suivante');
  canal.port2.postMessage(null);
}];
Module.noInitialRun = true;
Module.onRuntimeInitialized = () => {
  const canal = new MessageChannel();
  canal.port1.onmessage = () => callMain();
  canal.port2.postMessage(null);
};
