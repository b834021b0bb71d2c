// The scale at which the whole design fits the window, and on a phone the play field
// its place, which the style sheet reads as --echelle where it scales them. A length
// divided by a length is not a number in every browser's CSS yet (and WebKit gets
// tan(atan2()) of viewport and container units wrong), so the page works it out, before
// its first paint and again at each change of size or orientation. The design's sizes
// are the style's, written there from the design table.
{
  const racine = getComputedStyle(document.documentElement);
  const taille = (...proprietes) => proprietes.map((nom) => parseFloat(racine.getPropertyValue(nom)));
  const mettreALEchelle = (element, [largeur, hauteur], [placeLargeur, placeHauteur]) =>
    element.style.setProperty('--echelle', String(Math.min(placeLargeur / largeur, placeHauteur / hauteur)));

  const fond = document.getElementById('fond');
  const design = taille('--largeur-design', '--hauteur-design');
  const suivreLaFenetre = () => mettreALEchelle(fond, design, [innerWidth, innerHeight]);
  addEventListener('resize', suivreLaFenetre);
  suivreLaFenetre();

  const aire = document.getElementById('aire');
  const aireDeJeu = taille('--aire-largeur', '--aire-hauteur');
  new ResizeObserver(([{ contentRect }]) => mettreALEchelle(aire, aireDeJeu, [contentRect.width, contentRect.height]))
    .observe(document.getElementById('cadre'));
}
