// The page's own script, made one with what it imports when the page is built. Each part
// acts as it is imported, in this order: the page's rules for keys and presses, from its
// first paint to its end; the scale at which the design fits the window; the clicks,
// keys and taps kept while the game loads; the offline worker, registered when the page
// is hosted; the program's start, after the first paint.
import './touches_et_pressions.js';
import './echelle.js';
import './gestes_pendant_le_chargement.js';
import './travailleur_hors_ligne.js';
import './demarrage_du_jeu.js';
