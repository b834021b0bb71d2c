// The scale at which the whole design fits the window, and on a phone the play field
// its place, which the style sheet reads as --echelle where it scales them. A length
// divided by a length is not a number in every browser's CSS yet (and WebKit gets
// tan(atan2()) of viewport and container units wrong), so the page works it out, before
// its first paint and again at each change of size or orientation.
{
  const mettreALEchelle = (element, [largeur, hauteur], [placeLargeur, placeHauteur]) =>
    element.style.setProperty('--echelle', String(Math.min(placeLargeur / largeur, placeHauteur / hauteur)));

  const fond = document.getElementById('fond');
  const suivreLaFenetre = () => mettreALEchelle(fond, [602, 503], [innerWidth, innerHeight]);
  addEventListener('resize', suivreLaFenetre);
  suivreLaFenetre();

  const aire = document.getElementById('aire');
  new ResizeObserver(([{ contentRect }]) => mettreALEchelle(aire, [281, 385], [contentRect.width, contentRect.height]))
    .observe(document.getElementById('cadre'));
}
