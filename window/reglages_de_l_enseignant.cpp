#include "window/reglages_de_l_enseignant.h"

#include "rules/formes.h"
#include "window/texte.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

constexpr int sortieNormale = 0;
/// As command-line programs do for a call they cannot make sense of.
constexpr int sortieDUsage = 2;

const QString programme = QStringLiteral("chutecalc");

/// "lente (un pas toutes les 2 secondes) ou tres-lente (un pas toutes les 3 secondes)"
QString lesAlluresLentes() {
    QStringList lentes;
    for (const chutecalc::AllureProposee& proposee : chutecalc::alluresProposees) {
        if (!chutecalc::accelere(proposee.allure)) {
            lentes << QStringLiteral("%1 (%2)").arg(texte(proposee.mot),
                                                    texte(chutecalc::pasDeLAllure(proposee.allure)));
        }
    }
    return lentes.join(QStringLiteral(" ou "));
}

/// "division (56 : 8), facteur (7x? = 56) ou melange (les trois mélangés)"
QString lesAutresCalculs() {
    QStringList autres;
    for (const chutecalc::CalculPropose& propose : chutecalc::calculsProposes) {
        const std::string exemple = chutecalc::exempleDuCalcul(propose.sorte);
        if (propose.sorte != chutecalc::SorteDeCalcul::multiplication) {
            autres << QStringLiteral("%1 (%2)").arg(texte(propose.mot),
                                                    exemple.empty() ? texte(propose.nom).toLower() : texte(exemple));
        }
    }
    const QString dernier = autres.takeLast();
    return autres.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + dernier;
}

/// "deux-contacteurs (deux contacteurs : …) ou un-contacteur (un contacteur : …)"
QString lesContacteurs() {
    QStringList contacteurs;
    for (std::size_t rang = 1; rang < chutecalc::commandesProposees.size(); ++rang) {
        contacteurs << QStringLiteral("%1 (%2)").arg(texte(chutecalc::commandesProposees.at(rang).mot),
                                                     texte(chutecalc::nomsDesCommandes.at(rang)).toLower());
    }
    return contacteurs.join(QStringLiteral(" ou "));
}

QString aide() {
    return QStringLiteral(
               "Utilisation : chutecalc [options]\n"
               "CHUTECALC : dirigez la brique qui tombe vers la case qui montre le r\u00E9sultat de son calcul, pour "
               "s'entra\u00EEner aux tables de multiplication.\n"
               "\n"
               "Options :\n"
               "  --tables <liste>     les tables \u00E0 jouer, de 1 \u00E0 12, s\u00E9par\u00E9es par des virgules "
               "(7,8) ; toutes sans cela\n"
               "  --vitesse <vitesse>  %1 ; %2 sans cela\n"
               "  --calcul <calcul>    ce que demande la brique : %3 ; %4 sans cela\n"
               "  --revoir             un calcul manqu\u00E9 revient, jusqu'\u00E0 ce qu'il soit su\n"
               "  --commande <commande> %5 ; %6 sans cela\n"
               "  -h, --help           affiche cette aide\n"
               "  -v, --version        affiche la version\n"
               "\n"
               "Les m\u00EAmes r\u00E9glages (tables=7,8 ; vitesse=lente ; calcul=division ; revoir=oui ; "
               "commande=un-contacteur) se mettent dans "
               "chutecalc/chutecalc.conf, "
               "sous /etc/xdg pour tous les comptes de l'ordinateur, ou sous ~/.config pour un compte ; un compte "
               "passe "
               "avant l'ordinateur, et la ligne de commande avant les deux.\n")
        .arg(lesAlluresLentes(), texte(chutecalc::vitesseNormale), lesAutresCalculs(),
             texte(chutecalc::calculsProposes.front().mot) + QStringLiteral(" (") +
                 texte(chutecalc::exempleDuCalcul(chutecalc::SorteDeCalcul::multiplication)) + ')')
        .arg(lesContacteurs(), texte(chutecalc::commandesProposees.front().mot));
}

/// A value as QSettings gives it back: "7,8" unquoted comes as a list.
QString enTexte(const QVariant& valeur) {
    return valeur.typeId() == QMetaType::QStringList ? valeur.toStringList().join(QLatin1Char(',')) : valeur.toString();
}

// `sansValeur`: the options that take no value, which "--revoir=oui" gives one all the same.
QString mauvaiseLigneDeCommande(const QCommandLineParser& parseur, const QStringList& arguments,
                                const QList<QCommandLineOption>& sansValeur) {
    if (!parseur.unknownOptionNames().isEmpty()) {
        const QString nom = parseur.unknownOptionNames().constFirst();
        return QStringLiteral("option inconnue : %1%2 (chutecalc --help les montre toutes).")
            .arg(nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), nom);
    }
    for (const QString& argument : arguments.mid(1)) {
        const QString nom = argument.section(QLatin1Char('='), 0, 0);
        for (const QCommandLineOption& option : sansValeur) {
            if (argument.contains(QLatin1Char('=')) &&
                option.names().contains(nom.mid(nom.startsWith(QStringLiteral("--")) ? 2 : 1))) {
                return QStringLiteral("l'option %1 ne prend pas de valeur.").arg(nom);
            }
        }
    }
    return QStringLiteral("l'option %1 attend une valeur.").arg(arguments.constLast());
}

// Each sentence gets the heading, so two mistakes in one file give two lines that both name it; an
// empty text writes nothing.
void ecrireLigneALigne(QTextStream& erreurs, const QString& enTete, const std::string& phrases) {
    for (const QString& phrase : texte(phrases).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        erreurs << enTete << phrase << '\n';
    }
}

}  // namespace

ReglagesDeLEnseignant::ReglagesDeLEnseignant(const QStringList& arguments, QTextStream& sortie, QTextStream& erreurs) {
    lireLesFichiers(erreurs);
    lireLaLigneDeCommande(arguments, sortie, erreurs);
}

// The account's folder comes first in the list, and is read last, so that its keys
// replace the machine's.
void ReglagesDeLEnseignant::lireLesFichiers(QTextStream& erreurs) {
    QStringList dossiers = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    std::reverse(dossiers.begin(), dossiers.end());
    for (const QString& dossier : dossiers) {
        const QString chemin = dossier + QStringLiteral("/chutecalc/chutecalc.conf");
        if (!QFileInfo(chemin).isFile()) {
            continue;
        }
        const QSettings fichier(chemin, QSettings::IniFormat);
        // `incompris` grows from file to file; its length here marks where this file's sentences
        // begin, so those of an earlier file are not written again under this path.
        const std::size_t avant = lu.incompris.size();
        if (fichier.status() != QSettings::NoError) {
            lu.nouvellePhrase().append("Le fichier " + chemin.toStdString() + " n'a pas pu \u00EAtre lu.");
        }
        for (const QString& cle : fichier.allKeys()) {
            chutecalc::lireLeReglage(cle.toStdString(), enTexte(fichier.value(cle)).toStdString(), lu);
        }
        ecrireLigneALigne(erreurs, programme + " : " + chemin + " : ", lu.incompris.substr(avant));
    }
}

void ReglagesDeLEnseignant::lireLaLigneDeCommande(const QStringList& arguments, QTextStream& sortie,
                                                  QTextStream& erreurs) {
    QCommandLineParser parseur;
    const QCommandLineOption tables(texte(chutecalc::cleDesTables), QString(), QStringLiteral("liste"));
    const QCommandLineOption vitesse(texte(chutecalc::cleDeLaVitesse), QString(), QStringLiteral("vitesse"));
    const QCommandLineOption calcul(texte(chutecalc::cleDuCalcul), QString(), QStringLiteral("calcul"));
    const QCommandLineOption revoir(texte(chutecalc::cleDeLaRevue));
    const QCommandLineOption commande(texte(chutecalc::cleDeLaCommande), QString(), QStringLiteral("commande"));
    const QCommandLineOption aideDemandee(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionDemandee(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parseur.addOptions({tables, vitesse, calcul, revoir, commande, aideDemandee, versionDemandee});
    if (!parseur.parse(arguments)) {
        erreurs << programme << " : "
                << mauvaiseLigneDeCommande(parseur, arguments, {revoir, aideDemandee, versionDemandee}) << '\n';
        sortieDemandee = sortieDUsage;
        return;
    }
    if (parseur.isSet(aideDemandee) || parseur.isSet(versionDemandee)) {
        sortie << (parseur.isSet(aideDemandee) ? aide() : programme + ' ' + QStringLiteral(CHUTECALC_VERSION) + '\n');
        sortieDemandee = sortieNormale;
        return;
    }
    if (!parseur.positionalArguments().isEmpty()) {
        erreurs << programme << " : argument inattendu : " << parseur.positionalArguments().constFirst()
                << " (chutecalc --help montre les options).\n";
        sortieDemandee = sortieDUsage;
        return;
    }
    chutecalc::Lecture ligne{.choix = lu.choix};
    for (const QCommandLineOption& option : {tables, vitesse, calcul, commande}) {
        if (parseur.isSet(option)) {
            chutecalc::lireLeReglage(option.names().constFirst().toStdString(), parseur.value(option).toStdString(),
                                     ligne);
        }
    }
    if (parseur.isSet(revoir)) {
        chutecalc::lireLaRevue(chutecalc::oui, ligne);
    }
    if (!ligne.incompris.empty()) {
        ecrireLigneALigne(erreurs, programme + " : ", ligne.incompris);
        sortieDemandee = sortieDUsage;
    }
    lu.choix = ligne.choix;
}
