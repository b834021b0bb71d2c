#include "web/element.h"

// The page's script, element.js.
extern "C" {
int elementNomme(const char* id, std::size_t longueur);
void cacherElement(int element, bool cache);
bool elementCache(int element);
void desactiverElement(int element, bool desactive);
bool elementDesactive(int element);
void ecrireValeur(int element, const char* valeur);
void ecrireLegende(int element, const char* legende);
void ajusterALaLargeur(int element, int largeur, int plusPetite, int marge);
void ecrireAttribut(int element, const char* nom, const char* valeur);
void retirerAttribut(int element, const char* nom);
void placerElement(int element, int gauche, int haut);
int gaucheCalculee(int element);
int hautCalcule(int element);
void peindreElement(int element, const char* couleur);
int largeurAffichee(int element);
double basAffiche(int element);
double abscisseDans(int element, double x);
double ordonneeDans(int element, double y);
bool elementALeFocus(int element);
bool rienNAleFocus();
void donnerLeFocus(int element);
void ajouterParagraphe(int element, const char* texte, int gardes);
void viderLeTableau(int element, const char* legende);
void ajouterEnteteDeColonne(int element, const char* texte);
void ajouterLigne(int element, const char* texte);
void ajouterCase(int element, const char* texte, const char* classe, const char* nom);
bool repondA(const char* requete);
void ecouterLesClics(int element, void (*rappel)(void*), void* moi);
void ecouterLesDoigts(int element, bool (*rappel)(void*, double, double), void* moi);
int gestesGardes();
int natureDuGeste(int geste);
void cliquerLaCible(int geste);
int toucheDuGeste(int geste);
bool toucheDuSystemeDuGeste(int geste);
int pointsDuGeste(int geste);
double abscisseDuPoint(int geste, int point);
double ordonneeDuPoint(int geste, int point);
}

// The length goes along with the pointer because a `string_view` need not end with a null
// character.
Element::Element(std::string_view id) : numero(elementNomme(id.data(), id.size())) {}

// This and the other writers are const because they change the page, not the number held here.
void Element::cacher(bool cache) const { cacherElement(numero, cache); }

bool Element::cache() const { return elementCache(numero); }

void Element::desactiver(bool desactive) const { desactiverElement(numero, desactive); }

bool Element::desactive() const { return elementDesactive(numero); }

// The `::` is needed: inside the class, the bare name would find this one-argument member and hide
// the script's function. The same holds for the other methods that share a name with theirs.
void Element::ecrireValeur(const std::string& valeur) const { ::ecrireValeur(numero, valeur.c_str()); }

void Element::legender(const std::string& legende) const { ecrireLegende(numero, legende.c_str()); }

void Element::ajusterALaLargeur(int largeur, int plusPetite, int marge) const {
    ::ajusterALaLargeur(numero, largeur, plusPetite, marge);
}

void Element::ecrireAttribut(const char* nom, const std::string& valeur) const {
    ::ecrireAttribut(numero, nom, valeur.c_str());
}

void Element::retirerAttribut(const char* nom) const { ::retirerAttribut(numero, nom); }

void Element::placer(int gauche, int haut) const { placerElement(numero, gauche, haut); }

int Element::gauche() const { return gaucheCalculee(numero); }

int Element::haut() const { return hautCalcule(numero); }

// The pointer from `c_str` belongs to the caller's string, so the script has to read it during the
// call.
void Element::peindre(const std::string& couleur) const { peindreElement(numero, couleur.c_str()); }

int Element::largeur() const { return largeurAffichee(numero); }

double Element::bas() const { return basAffiche(numero); }

double Element::abscisse(double xVue) const { return abscisseDans(numero, xVue); }

double Element::ordonnee(double yVue) const { return ordonneeDans(numero, yVue); }

bool Element::aLeFocus() const { return elementALeFocus(numero); }

void Element::prendreLeFocus() const { donnerLeFocus(numero); }

void Element::ajouterParagraphe(const std::string& texte, int gardes) const {
    ::ajouterParagraphe(numero, texte.c_str(), gardes);
}

void Element::viderLeTableau(const std::string& legende) const { ::viderLeTableau(numero, legende.c_str()); }

void Element::ajouterEnteteDeColonne(const std::string& texte) const {
    ::ajouterEnteteDeColonne(numero, texte.c_str());
}

void Element::ajouterLigne(const std::string& entete) const { ::ajouterLigne(numero, entete.c_str()); }

void Element::ajouterCase(const std::string& texte, const std::string& classe, const std::string& nom) const {
    ::ajouterCase(numero, texte.c_str(), classe.c_str(), nom.c_str());
}

// `moi` is passed on as a bare pointer and nothing here keeps its object alive: it must outlast
// the listening.
void Element::ecouterLesClics(void (*rappel)(void* moi), void* moi) const { ::ecouterLesClics(numero, rappel, moi); }

void Element::ecouterLesDoigts(bool (*rappel)(void* moi, double x, double y), void* moi) const {
    ::ecouterLesDoigts(numero, rappel, moi);
}

// This question and the next concern the page as a whole, so they take no element number.
bool repond(const char* requete) { return repondA(requete); }

bool focusNullePart() { return rienNAleFocus(); }

int prendreLesGestes() { return gestesGardes(); }

// The cast checks nothing: the script's numbers and the enumerators of `Nature` must be kept in
// step.
GesteEnAttente::Nature GesteEnAttente::nature() const { return static_cast<Nature>(natureDuGeste(numero)); }

void GesteEnAttente::recliquer() const { cliquerLaCible(numero); }

int GesteEnAttente::touche() const { return toucheDuGeste(numero); }

bool GesteEnAttente::toucheDuSysteme() const { return toucheDuSystemeDuGeste(numero); }

int GesteEnAttente::points() const { return pointsDuGeste(numero); }

// `point` is handed over without a range check, so the caller must stay within what `points`
// allows.
double GesteEnAttente::abscisse(int point) const { return abscisseDuPoint(numero, point); }

double GesteEnAttente::ordonnee(int point) const { return ordonneeDuPoint(numero, point); }
