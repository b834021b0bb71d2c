// The page shows before the game's wasm is compiled: the clicks, the keys and the taps
// on the play area that come meanwhile are kept here, and the game takes them, in
// order, when it starts. A tap kept is the game's already: the browser makes no click
// of it.
Module.gestesEnAttente = [];
Module.garderLesGestes = (geste) => {
  Module.gestesEnAttente.push(geste);
  if (geste.type === 'touchstart') {
    geste.preventDefault();
  }
};
document.addEventListener('click', Module.garderLesGestes, true);
document.addEventListener('keydown', Module.garderLesGestes, true);
document.getElementById('aire').addEventListener('touchstart', Module.garderLesGestes, { passive: false });
