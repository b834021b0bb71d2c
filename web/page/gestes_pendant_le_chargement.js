// The page shows before the game's program has started: the clicks, the keys and the taps
// on the play area that come meanwhile are kept here, until the game takes them, in
// order, when it starts. A tap kept is the game's already: the browser makes no click
// of it.
const gestes = [];
const garder = (geste) => {
  gestes.push(geste);
  if (geste.type === 'touchstart') {
    geste.preventDefault();
  }
};
const aire = document.getElementById('aire');
document.addEventListener('click', garder, true);
document.addEventListener('keydown', garder, true);
aire.addEventListener('touchstart', garder, { passive: false });

// The game's call into the page's script for them, which the program is handed with its
// settings: it stops keeping gestures and hands over those it kept, oldest first.
export function prendreLesGestesEnAttente() {
  document.removeEventListener('click', garder, true);
  document.removeEventListener('keydown', garder, true);
  aire.removeEventListener('touchstart', garder);
  return gestes;
}
