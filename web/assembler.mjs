// Makes one page of the browser edition: the page's HTML with its style, the font, the
// icon, the script and its wasm inside, its geometry and texts written from the
// design table, under a security policy that lets in nothing but these, by their
// hashes. For the page hosted as an installable app, --installation gives the head's
// links to its manifest and home-screen icon, which the policy then lets in from the
// page's own site, with its worker.
//
// usage: node assembler.mjs --modele HTML --style CSS --design JSON --police WOFF2
//          --icone PNG --script JS --wasm WASM --script-js JS --script-page JS
//          [--installation HTML] --sortie HTML
// (--script: the wasm program; --script-js: the JavaScript program, which the page
// keeps as text until it runs it; --script-page: the page's own script)
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';

const { values: fichiers } = parseArgs({
  options: Object.fromEntries(['modele', 'style', 'design', 'police', 'icone', 'script', 'wasm', 'script-js',
    'script-page', 'installation', 'sortie']
    .map((nom) => [nom, { type: 'string' }])),
});
const lire = (nom) => readFileSync(fichiers[nom], 'utf8');
const enBase64 = (nom) => readFileSync(fichiers[nom]).toString('base64');
const empreinte = (texte) => `'sha256-${createHash('sha256').update(texte, 'utf8').digest('base64')}'`;

const design = JSON.parse(lire('design'));
const composant = (nom) => design.composants.find((c) => c.nom === nom) ?? (() => { throw new Error(nom); })();
const px = (n) => `${n}px`;

// Every rectangle, colour and font size of the design, as the style's rules for the
// components' ids; a label's size is its text's. The page's own style comes after these
// and changes them only where the device or the person asks for it.
function styleDuDesign() {
  const { fenetre, aireDeJeu: aire } = design;
  const regles = [
    `:root { --largeur-design: ${px(fenetre.largeur)}; --hauteur-design: ${px(fenetre.hauteur)};`
      + ` --police-design: ${px(fenetre.taillePolice)};`
      + ` --aire-gauche: ${px(aire.gauche)}; --aire-haut: ${px(aire.haut)};`
      + ` --aire-largeur: ${px(aire.largeur)}; --aire-hauteur: ${px(aire.hauteur)}; }`,
    `html, body { background: ${fenetre.fond}; }`,
    `#fond { width: ${px(fenetre.largeur)}; height: ${px(fenetre.hauteur)};`
      + ` font: ${px(fenetre.taillePolice)} "${fenetre.police}", "Comic Neue", sans-serif; }`,
  ];
  for (const c of design.composants) {
    const { gauche, haut, largeur, hauteur } = c.place;
    const proprietes = [`left: ${px(gauche)}`, `top: ${px(haut)}`];
    if (c.nature !== 'libelle') proprietes.push(`width: ${px(largeur)}`, `height: ${px(hauteur)}`);
    if (c.fond) proprietes.push(`background: ${c.fond}`);
    if (c.encre) proprietes.push(c.nature === 'forme' ? `border-color: ${c.encre}` : `color: ${c.encre}`);
    if (c.police) proprietes.push(`font-size: ${px(c.police)}`);
    regles.push(`#${c.nom} { ${proprietes.join('; ')}; }`);
  }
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

const enHtml = (texte) => texte.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

// "@texte:Button1@" is Button1's text, "@nomAccessible:Panel2@" the name a screen reader
// gives it, "@fenetre:titre@" a property of the window; each as HTML.
function remplirLesTextes(html) {
  return html.replace(/@(texte|nomAccessible|fenetre):(\w+)@/g, (_, quoi, nom) =>
    enHtml(String(quoi === 'fenetre' ? design.fenetre[nom] : composant(nom)[quoi])))
    .replace(/@textes:(\w+)@/g, (_, nom) => enHtml(design.textes[nom]));
}

const style = lire('style')
  .replace('@DESIGN@', styleDuDesign())
  .replace('@POLICE@', enBase64('police'));
// Inside a <script> element, only "</script" could end it early.
const enScript = (nom) => lire(nom).replaceAll('</script', '<\\/script');
const [script, scriptJs, scriptPage] = [enScript('script'), enScript('script-js'), enScript('script-page')];

const installable = fichiers.installation !== undefined;
const politique = [
  "default-src 'none'",
  `script-src ${[script, scriptPage, scriptJs].map(empreinte).join(' ')} 'wasm-unsafe-eval'`,
  `style-src ${empreinte(style)}`,
  'font-src data:',
  `img-src data:${installable ? " 'self'" : ''}`,
  ...(installable ? ["manifest-src 'self'", "worker-src 'self'"] : []),
  "connect-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

// Each piece goes in whole, with a function as replacement: a "$" in the script or the
// base64 must not be read as a pattern of replace().
const morceaux = {
  '@POLITIQUE@': politique,
  '@INSTALLATION@': installable ? lire('installation') : '',
  '@STYLE@': style,
  '@ICONE@': enBase64('icone'),
  '@WASM@': enBase64('wasm'),
  '@SCRIPT@': script,
  '@SCRIPT_JS@': scriptJs,
  '@SCRIPT_PAGE@': scriptPage,
};
let page = remplirLesTextes(lire('modele'));
for (const [repere, morceau] of Object.entries(morceaux)) {
  page = page.replace(repere, () => morceau);
}
writeFileSync(fichiers.sortie, page);
