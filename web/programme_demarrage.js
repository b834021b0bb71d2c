// The program starts in three tasks, not one: the runtime is built, the game is made,
// then it starts; between them the page can answer the player, and none holds a slow
// phone long. `ensuite`, which runs a step in the next task, is the page's.
Module.preRun = [() => {
  addRunDependency('tache suivante');
  Module.ensuite(() => removeRunDependency('tache suivante'));
}];
Module.noInitialRun = true;
Module.onRuntimeInitialized = () => Module.ensuite(() => callMain());
