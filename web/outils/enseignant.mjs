// Makes the teacher's page: a checkbox a table, a button a pace, a button a sort of
// calculation, a checkbox, ticked, for missed calculations coming back, and a button a
// way of playing, each named and keyed as the rules say; the window's name written
// from the design; its style and script let in by their hashes only. The pace, the
// sort and the way of playing a game has without a choice are marked as the defaults,
// which the link leaves out.
//
// usage: node enseignant.mjs --modele HTML --style CSS --script JS --design JSON --icone PNG --sortie HTML
import { empreinte, enBase64, enHtml, enScript, ecrire, lire, lireLeDesign, options, remplir } from './commun.mjs';

const arguments_ = options('modele', 'style', 'script', 'design', 'icone', 'sortie');
const design = lireLeDesign(arguments_.design);
const { choix } = design;
const tables = choix.tables.map(({ mot, nom }) =>
  `        <label><input type="checkbox" name="${choix.cleDesTables}" value="${mot}"> ${enHtml(nom)}</label>`);
const vitesses = choix.vitesses.map(({ mot, nom, pas, parDefaut }) =>
  `        <label><input type="radio" name="${choix.cleDeLaVitesse}" value="${mot}"`
  + `${parDefaut ? ' checked data-par-defaut' : ''}> ${enHtml(nom)} : ${enHtml(pas)}</label>`);
const calculs = choix.calculs.map(({ mot, nom, exemple, parDefaut }) =>
  `        <label><input type="radio" name="${choix.cleDuCalcul}" value="${mot}"`
  + `${parDefaut ? ' checked data-par-defaut' : ''}> ${enHtml(nom)}${exemple ? ` (${enHtml(exemple)})` : ''}</label>`);
const commandes = choix.commandes.map(({ mot, nom, parDefaut }) =>
  `        <label><input type="radio" name="${choix.cleDeLaCommande}" value="${mot}"`
  + `${parDefaut ? ' checked data-par-defaut' : ''}> ${enHtml(nom)}</label>`);
const revue = `        <label><input type="checkbox" name="${choix.cleDeLaRevue}" value="${choix.revue.mot}" checked>`
  + ` ${enHtml(choix.revue.nom)}</label>`;
const [style, script] = [lire(arguments_.style), enScript(arguments_.script)];
const politique = ["default-src 'none'", `script-src ${empreinte(script)}`, `style-src ${empreinte(style)}`,
  'img-src data:', "base-uri 'none'", "form-action 'none'"].join('; ');
const page = remplir(lire(arguments_.modele).replace(/@fenetre:(\w+)@/g, (_, nom) => design.fenetre[nom]), {
  '@POLITIQUE@': politique,
  '@TABLES@': tables.join('\n'),
  '@VITESSES@': vitesses.join('\n'),
  '@CALCULS@': calculs.join('\n'),
  '@COMMANDES@': commandes.join('\n'),
  '@REVUE@': revue,
  '@ICONE@': enBase64(arguments_.icone),
  '@STYLE@': style,
  '@SCRIPT@': script,
});
ecrire(arguments_.sortie, page);
