#include "web/lien.h"

#include <array>
#include <string>

extern "C" {
// Done by the page's script, element.js: each writes a text of at most `taille` bytes,
// its end included, into `tampon`.
void requeteDuLien(char* tampon, int taille);
void choixGarde(char* tampon, int taille);
void garderLeChoix(const char* requete);
}

namespace {

/// A teacher's link is far shorter; a longer query is cut, and the part the cut runs
/// through is named as not understood.
constexpr int tailleMaximale = 512;

std::string lire(void (*source)(char*, int)) {
    std::array<char, tailleMaximale> tampon{};
    source(tampon.data(), tailleMaximale);
    return tampon.data();
}

}  // namespace

chutecalc::Lecture lectureDuLien() {
    const std::string requete = lire(requeteDuLien);
    if (requete.empty()) {
        return chutecalc::lireLeLien(lire(choixGarde));
    }
    chutecalc::Lecture lecture = chutecalc::lireLeLien(requete);
    garderLeChoix(chutecalc::requeteDuChoix(lecture.choix).c_str());
    return lecture;
}
