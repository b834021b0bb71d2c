// Colours as a person sees them: WCAG's contrast ratio, and how the colour-blind see a
// colour (Machado, Oliveira and Fernandes 2009, full severity), for the page's tests.

const lineaire = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);

/** [r, g, b] (0 to 255) from a computed colour, "rgb(r, g, b)" or "rgba(r, g, b, a)". */
export function rvb(couleur) {
  return couleur.match(/[\d.]+/g).slice(0, 3).map(Number);
}

/** WCAG's relative luminance of [r, g, b]. */
export function luminance([r, g, b]) {
  const [R, G, B] = [r, g, b].map((c) => lineaire(c / 255));
  return 0.2126 * R + 0.7152 * G + 0.0722 * B;
}

/** WCAG's contrast ratio of two colours, 1 to 21. */
export function contraste(a, b) {
  const [clair, sombre] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (clair + 0.05) / (sombre + 0.05);
}

const MATRICES = {
  protanopie: [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
  deuteranopie: [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
};

/** The colour as one who has no red cones (`protanopie`) or no green ones (`deuteranopie`) sees it. */
export function vuPar(vision, couleur) {
  const lin = couleur.map((c) => lineaire(c / 255));
  return MATRICES[vision].map((ligne) => {
    const v = Math.min(1, Math.max(0, ligne.reduce((s, m, i) => s + m * lin[i], 0)));
    return 255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * v ** (1 / 2.4) - 0.055);
  });
}
