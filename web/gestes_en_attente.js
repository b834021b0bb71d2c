// The page shows before the game's wasm is compiled: the clicks and the keys that
// come meanwhile are kept here, and the game takes them, in order, when it starts.
// The arrows with Alt, Ctrl or Meta are the browser's, never the game's.
Module.gestesEnAttente = [];
Module.garderLesGestes = (geste) => {
  if (!(geste.altKey || geste.ctrlKey || geste.metaKey)) {
    Module.gestesEnAttente.push(geste);
  }
};
addEventListener('click', Module.garderLesGestes, true);
addEventListener('keydown', Module.garderLesGestes, true);
