// Makes one page of the browser edition: the page's HTML with its style, the font, the
// icon, the game's program and the page's script inside, its geometry and texts
// written from the design table, under a security policy that lets in nothing but
// these, by their hashes. For the page hosted as an installable app, --installation
// gives the head's links to its manifest and home-screen icon (--icone-ios, its size),
// which the policy then lets in from the page's own site, with its worker.
//
// The style is minified by esbuild (--esbuild, its program) for the browsers the game
// supports (--cibles): a phone has the less to read before the first paint.
//
// usage: node page.mjs --modele HTML --style CSS --design JSON --police WOFF2 --icone PNG
//          --script JS --script-page JS --esbuild PROGRAM --cibles LIST
//          [--installation HTML --icone-ios 180] --sortie HTML
// (--script: the game's program; --script-page: the page's own script)
import { execFileSync } from 'node:child_process';
import { empreinte, enBase64, enHtml, enScript, ecrire, lire, lireLeDesign, options, remplir } from './commun.mjs';

const fichiers = options('modele', 'style', 'design', 'police', 'icone', 'script', 'script-page', 'esbuild', 'cibles',
  'installation',
  'icone-ios', 'sortie');
const design = lireLeDesign(fichiers.design);

const composant = (nom) => design.composants.find((c) => c.nom === nom) ?? (() => { throw new Error(nom); })();
const px = (n) => `${n}px`;

// Every rectangle, colour and font size of the design, as the style's rules for the
// components' ids; a label's size is its text's. The page's own style comes after these
// and changes them only where the device or the person asks for it.
function styleDuDesign() {
  const { fenetre, aireDeJeu: aire } = design;
  const regles = [
    `@font-face { font-family: "${fenetre.policeDeRemplacement}";`
      + ` src: local("${fenetre.policeDeRemplacement}"), url(data:font/woff2;base64,${enBase64(fichiers.police)}) format("woff2"); }`,
    `:root { --largeur-design: ${px(fenetre.largeur)}; --hauteur-design: ${px(fenetre.hauteur)};`
      + ` --police-design: ${px(fenetre.taillePolice)};`
      + ` --aire-gauche: ${px(aire.gauche)}; --aire-haut: ${px(aire.haut)};`
      + ` --aire-largeur: ${px(aire.largeur)}; --aire-hauteur: ${px(aire.hauteur)}; }`,
    `html, body { background: ${fenetre.fond}; }`,
    `#fond { width: ${px(fenetre.largeur)}; height: ${px(fenetre.hauteur)};`
      + ` font: ${px(fenetre.taillePolice)} "${fenetre.police}", "${fenetre.policeDeRemplacement}", sans-serif; }`,
  ];
  for (const c of design.composants) {
    const { gauche, haut, largeur, hauteur } = c.place;
    const proprietes = [`left: ${px(gauche)}`, `top: ${px(haut)}`];
    // A table is as tall as its rows: the design's height is the card it lies on.
    if (c.nature === 'tableau') proprietes.push(`width: ${px(largeur)}`, `--hauteur-du-carton: ${px(hauteur)}`);
    else if (c.nature !== 'libelle') proprietes.push(`width: ${px(largeur)}`, `height: ${px(hauteur)}`);
    if (c.fond) proprietes.push(`background: ${c.fond}`);
    if (c.encre) proprietes.push(c.nature === 'forme' ? `border-color: ${c.encre}` : `color: ${c.encre}`);
    if (c.police) proprietes.push(`font-size: ${px(c.police)}`);
    if (c.marge) proprietes.push(`padding: ${px(c.marge)}`);
    regles.push(`#${c.nom} { ${proprietes.join('; ')}; }`);
  }
  design.teintesDesEtats.forEach((fond, etat) => regles.push(`.etat${etat} { background: ${fond}; }`));
  return [...regles, plusDeContraste()].join('\n');
}

// The design's own changes where more contrast is asked for.
function plusDeContraste() {
  const regles = design.plusDeContraste.map(({ nom, fond, encre, bordure }) => {
    const proprietes = [];
    if (fond) proprietes.push(`background: ${fond}`);
    if (encre) proprietes.push(`color: ${encre}`);
    if (bordure) proprietes.push(`border: ${px(bordure.epaisseur)} solid ${bordure.couleur}`);
    return `  #${nom} { ${proprietes.join('; ')}; }`;
  });
  return ['@media (prefers-contrast: more) {', ...regles, '}'].join('\n');
}

// Each component as the element that stands for it, with the design table's id, text,
// name for screen readers and visibility. The first tab stop has the focus as the page
// opens, as a window gives it to its first tab stop.
function element(c) {
  const id = `id="${c.nom}"${c.visible ? '' : ' hidden'}`;
  const nom = enHtml(c.nomAccessible);
  const saisie = `aria-label="${nom}" autocomplete="off" spellcheck="false" inputmode="none"`;
  switch (c.nature) {
    case 'forme': return `<div ${id}></div>`;
    case 'libelle': return `<div ${id} class="libelle"${nom ? ` role="note" aria-label="${nom}"` : ''}>${enHtml(c.texte)}</div>`;
    case 'paragraphe': return `<p ${id} class="paragraphe"><span>${enHtml(c.texte)}</span></p>`;
    // What a screen reader says before a panel's caption ("Réponse 1 : "), hidden from sight.
    case 'panneau': return `<div ${id} class="panneau${c.colonne ? ' reponse' : ''}">`
      + `<span class="lecteur">${nom} : </span><span></span></div>`;
    case 'bouton':
      return `<button ${id} type="button"${c.nom === design.ordreDeTabulation[0] ? ' autofocus' : ''}>${enHtml(c.texte)}</button>`;
    case 'ligneDeTexte': return `<input ${id} type="text" ${saisie}>`;
    case 'texteLong': return `<textarea ${id} ${saisie}>${enHtml(c.texte)}</textarea>`;
    case 'tableau': return `<table ${id} tabindex="0"><caption></caption><thead></thead><tbody></tbody></table>`;
    default: throw new Error(c.nature);
  }
}

// The page's components in three groups, each in the table's order: the labels beside
// the play area, what lies on the play area (which a phone lays out as one piece), and
// the controls, whose order in the page is the order Tab goes through them.
const arret = (c) => design.ordreDeTabulation.includes(c.nom);
const surLAire = (c) => {
  const { gauche, haut, largeur, hauteur } = design.aireDeJeu;
  const p = c.place;
  return p.gauche >= gauche && p.haut >= haut && p.gauche + p.largeur <= gauche + largeur
    && p.haut + p.hauteur <= haut + hauteur;
};
const groupes = {
  '@COMPOSANTS_AUTOUR@': design.composants.filter((c) => !arret(c) && !surLAire(c)),
  '@COMPOSANTS_DE_L_AIRE@': design.composants.filter((c) => !arret(c) && surLAire(c)),
  '@ARRETS_DE_TABULATION@': design.ordreDeTabulation.map(composant),
};

// "@texte:Button1@" is Button1's text, "@nomAccessible:Panel2@" the name a screen reader
// gives it, "@fenetre:titre@" a property of the window; each as HTML.
function remplirLesTextes(html) {
  return html.replace(/@(texte|nomAccessible|fenetre):(\w+)@/g, (_, quoi, nom) =>
    enHtml(String(quoi === 'fenetre' ? design.fenetre[nom] : composant(nom)[quoi])))
    .replace(/@textes:(\w+)@/g, (_, nom) => enHtml(design.textes[nom]));
}

const style = execFileSync(fichiers.esbuild, ['--loader=css', '--minify', `--target=${fichiers.cibles}`, '--log-level=warning'],
  { input: lire(fichiers.style).replace('@DESIGN@', () => styleDuDesign()), encoding: 'utf8' }).trim();
const [script, scriptPage] = [enScript(fichiers.script), enScript(fichiers['script-page'])];

const installable = fichiers.installation !== undefined;
const politique = [
  "default-src 'none'",
  `script-src ${[script, scriptPage].map(empreinte).join(' ')}`,
  `style-src ${empreinte(style)}`,
  'font-src data:',
  `img-src data:${installable ? " 'self'" : ''}`,
  ...(installable ? ["manifest-src 'self'", "worker-src 'self'"] : []),
  "connect-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const installation = installable ? lire(fichiers.installation).replace('@ICONE_IOS@', fichiers['icone-ios']) : '';
const page = remplir(lire(fichiers.modele), Object.fromEntries(Object.entries(groupes)
  .map(([repere, composants]) => [repere, composants.map(element).join('\n')])));
ecrire(fichiers.sortie, remplir(remplirLesTextes(page), {
  '@POLITIQUE@': politique,
  '@INSTALLATION@': installation,
  '@STYLE@': style,
  '@ICONE@': enBase64(fichiers.icone),
  '@SCRIPT@': script,
  '@SCRIPT_PAGE@': scriptPage,
}));
