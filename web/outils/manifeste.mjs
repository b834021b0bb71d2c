// Writes the hosted site's manifest, with the window's name and colours and the
// home-screen icons at the sizes the build draws.
//
// usage: node manifeste.mjs --design JSON --modele MANIFEST --icones 192,512 --masquables 512 --sortie MANIFEST
import { ecrire, lire, lireLeDesign, options } from './commun.mjs';

const arguments_ = options('design', 'modele', 'icones', 'masquables', 'sortie');
const design = lireLeDesign(arguments_.design);
const icones = (dossier, tailles, but) => tailles.split(',').map((taille) => ({
  src: `${dossier}/${taille}.png`, sizes: `${taille}x${taille}`, type: 'image/png', ...(but ? { purpose: but } : {}),
}));
const enJson = (valeur) => JSON.stringify(String(valeur)).slice(1, -1);
const manifeste = JSON.parse(lire(arguments_.modele).replace(/@fenetre:(\w+)@/g, (_, nom) => enJson(design.fenetre[nom])));
manifeste.icons = [...icones('icones', arguments_.icones), ...icones('masquables', arguments_.masquables, 'maskable')];
ecrire(arguments_.sortie, `${JSON.stringify(manifeste, null, 2)}\n`);
