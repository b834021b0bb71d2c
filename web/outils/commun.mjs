// What the build's page tools share: their arguments, the design table, and the ways a
// piece goes into a page.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';

/** The options named, each a string: `--design design.json`. */
export function options(...noms) {
  return parseArgs({ options: Object.fromEntries(noms.map((nom) => [nom, { type: 'string' }])) }).values;
}

export const lire = (chemin) => readFileSync(chemin, 'utf8');
export const enBase64 = (chemin) => readFileSync(chemin).toString('base64');
export const ecrire = (chemin, texte) => writeFileSync(chemin, texte);
export const lireLeDesign = (chemin) => JSON.parse(lire(chemin));

/** What a policy lets in by its hash. */
export const empreinte = (texte) => `'sha256-${createHash('sha256').update(texte, 'utf8').digest('base64')}'`;

export const enHtml = (texte) => texte.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

/** A script to put inside a <script> element, where only "</script" could end it early. */
export const enScript = (chemin) => lire(chemin).replaceAll('</script', '<\\/script');

/**
 * Each marker replaced by its piece, whole: with a function as replacement, a "$" in a
 * script or in base64 is not read as a pattern of replace().
 */
export function remplir(texte, morceaux) {
  return Object.entries(morceaux).reduce((fait, [repere, morceau]) => fait.replace(repere, () => morceau), texte);
}
