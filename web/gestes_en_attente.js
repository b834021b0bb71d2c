// The page shows before the game's wasm is compiled: the clicks and the keys that
// come meanwhile are kept here, and the game takes them, in order, when it starts.
Module.gestesEnAttente = [];
Module.garderLesGestes = (geste) => Module.gestesEnAttente.push(geste);
addEventListener('click', Module.garderLesGestes, true);
addEventListener('keydown', Module.garderLesGestes, true);
