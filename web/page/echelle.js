// The scale at which the whole design fits the window, and on a phone the play field
// its place, which the style sheet reads as --echelle where it scales them. A length
// divided by a length is not a number in every browser's CSS yet (and WebKit gets
// tan(atan2()) of viewport and container units wrong), so the page works it out, before
// its first paint and again at each change of size or orientation. The design's sizes
// are the style's, written there from the design table.
const racine = getComputedStyle(document.documentElement);
const taille = (...proprietes) => proprietes.map((nom) => parseFloat(racine.getPropertyValue(nom)));
const mettreALEchelle = (element, [largeur, hauteur], [placeLargeur, placeHauteur]) =>
  element.style.setProperty('--echelle', String(Math.min(placeLargeur / largeur, placeHauteur / hauteur)));

const fond = document.getElementById('fond');
const design = taille('--largeur-design', '--hauteur-design');
const suivreLaFenetre = () => mettreALEchelle(fond, design, [innerWidth, innerHeight]);
addEventListener('resize', suivreLaFenetre);
suivreLaFenetre();

// The play area is the field with its answer boxes, which a phone on its side makes
// taller: measured in the design's pixels, in the layout of the moment.
const aire = document.getElementById('aire');
const [terrain, caseDeReponse] = [document.getElementById('Shape1'), document.getElementById('Panel2')];
const aireDeJeu = () => {
  const hauteur = caseDeReponse.offsetTop + caseDeReponse.offsetHeight - terrain.offsetTop;
  aire.style.setProperty('--aire-hauteur', `${hauteur}px`);
  return [terrain.offsetWidth, hauteur];
};
// The controls above the field take the width the field has at its place's height:
// the place's width, which they narrow, must not narrow the field in turn.
// What lies over the field's foot (the list of what was missed) keeps above its answer
// boxes: the height from the boxes' top to the bottom of the field's place, the field
// being in its middle.
const dessousDesCases = ([largeur, hauteur], place) => {
  const echelle = Math.min(place.width / largeur, place.height / hauteur);
  const milieu = terrain.offsetTop + hauteur / 2;
  return place.height / 2 - (caseDeReponse.offsetTop - milieu) * echelle;
};
new ResizeObserver(([{ contentRect }]) => {
  const [largeur, hauteur] = aireDeJeu();
  mettreALEchelle(aire, [largeur, hauteur], [contentRect.width, contentRect.height]);
  fond.style.setProperty('--largeur-de-l-aire', `${(largeur * contentRect.height) / hauteur}px`);
  fond.style.setProperty('--dessous-des-cases', `${dessousDesCases([largeur, hauteur], contentRect)}px`);
}).observe(document.getElementById('cadre'));
