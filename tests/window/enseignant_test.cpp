// What a teacher sets for the desktop program: the settings files of the machine and of
// the account, and the command line above both; a wrong value in a file is said and the
// game starts, a wrong one on the command line stops the program with one line.

#include "rules/choix.h"
#include "window/reglages_de_l_enseignant.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

// Builds an expected choice, adding the tables one by one to an otherwise default Choix. Without a
// second argument the pace is the normal one.
chutecalc::Choix choixDe(std::initializer_list<int> tables, chutecalc::Allure allure = chutecalc::Allure::normale) {
    chutecalc::Choix choix{.allure = allure};
    for (const int table : tables) {
        choix.ajouter(table);
    }
    return choix;
}

}  // namespace

class ReglagesDeLEnseignantTest : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;
    // Standard output of the latest start only.
    QString sortie;
    QString erreurs;

    /// The program started with these options, its settings files as `ordinateur` and
    /// `compte` say (none where empty).
    ReglagesDeLEnseignant demarrer(const QStringList& options, const QByteArray& ordinateur = {},
                                   const QByteArray& compte = {}) {
        // Both files are rewritten or removed at every start, before the settings are built, so
        // nothing remains from the previous call.
        ecrire(QStringLiteral("xdg"), ordinateur);
        ecrire(QStringLiteral("compte"), compte);
        // A QTextStream appends to its string, so the earlier text has to go first.
        sortie.clear();
        erreurs.clear();
        QTextStream versSortie(&sortie);
        QTextStream versErreurs(&erreurs);
        // The program's name comes first, as in argv.
        return {QStringList{QStringLiteral("chutecalc")} + options, versSortie, versErreurs};
    }

    // Replaces one settings file; empty content means that there is no file at all. A QVERIFY
    // failing here marks the test as failed but returns only from this helper.
    void ecrire(const QString& sousDossier, const QByteArray& contenu) {
        const QString chemin = dossier.filePath(sousDossier + QStringLiteral("/chutecalc/chutecalc.conf"));
        QFile::remove(chemin);
        if (contenu.isEmpty()) {
            return;
        }
        // Opening a file for writing does not create its folders.
        QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }

private slots:
    // Points both configuration levels at the temporary folder, once and before any start, so the
    // settings of the real account play no part. The subfolder names must match those given to
    // ecrire.
    void initTestCase() {
        QVERIFY(dossier.isValid());
        qputenv("XDG_CONFIG_DIRS", dossier.filePath(QStringLiteral("xdg")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("compte")).toUtf8());
    }

    void sansReglageLeJeuEstCeluiDuDessin() {
        const auto reglages = demarrer({});
        // No exit code means that the game goes on to start.
        QCOMPARE(reglages.sortieImmediate(), std::nullopt);
        QCOMPARE(reglages.lecture().choix, chutecalc::Choix{});
        QVERIFY(erreurs.isEmpty());
    }

    void laLigneDeCommandePasseAvantLesFichiersEtLeCompteAvantLOrdinateur() {
        // Precedence works key by key. In the second case the account's file gives only tables, so
        // 7 replaces 2,5 while the slow pace still comes from the machine's file. In the third,
        // the command line changes the pace alone and 7 stays.
        QCOMPARE(demarrer({}, "tables=2,5\nvitesse=lente\n").lecture().choix,
                 choixDe({2, 5}, chutecalc::Allure::lente));
        QCOMPARE(demarrer({}, "tables=2,5\nvitesse=lente\n", "tables=7\n").lecture().choix,
                 choixDe({7}, chutecalc::Allure::lente));
        QCOMPARE(demarrer({QStringLiteral("--vitesse"), QStringLiteral("tres-lente")}, "tables=2,5\nvitesse=lente\n",
                          "tables=7\n")
                     .lecture()
                     .choix,
                 choixDe({7}, chutecalc::Allure::tresLente));
        // The tables replace one another and are not merged: 8,9 over 7 gives 8 and 9.
        QCOMPARE(demarrer({QStringLiteral("--tables=8,9")}, {}, "tables=7\n").lecture().choix, choixDe({8, 9}));
    }

    // Missed calculations come back by a key of a file or by a bare option.
    void lesCalculsManquesReviennentSurDemande() {
        QVERIFY(demarrer({}, "revoir=oui\n").lecture().choix.revoir);
        QVERIFY(!demarrer({}, "revoir=oui\n", "revoir=non\n").lecture().choix.revoir);
        QVERIFY(demarrer({QStringLiteral("--revoir")}, {}, "revoir=non\n").lecture().choix.revoir);
        QVERIFY(!demarrer({}).lecture().choix.revoir);
    }

    // The game starts all the same, with what was understood; the screen and the error
    // output say what was not, the latter with the file.
    void unFichierMalEcritEstDitEtLeJeuDemarre() {
        const auto reglages = demarrer({}, {}, "tables=7,13\nvitesse=vite\ncouleur=rouge\n");
        QCOMPARE(reglages.sortieImmediate(), std::nullopt);
        // Within one line the good value survives the bad one: 7 is kept, 13 refused. The unknown
        // pace leaves the normal one.
        QCOMPARE(reglages.lecture().choix, choixDe({7}));
        QCOMPARE(std::count(reglages.lecture().incompris.begin(), reglages.lecture().incompris.end(), '\n'), 2);
        QCOMPARE(erreurs.count(QLatin1Char('\n')), 3);
        QVERIFY2(erreurs.contains(dossier.filePath(QStringLiteral("compte/chutecalc/chutecalc.conf"))),
                 qPrintable(erreurs));
        // The refused value is quoted in French style, with no-break spaces inside the guillemets.
        QVERIFY2(erreurs.contains(QStringLiteral("\u00AB\u00A013\u00A0\u00BB")), qPrintable(erreurs));
    }

    void uneLigneDeCommandeFausseArreteLeProgrammeSurUneLigne_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("nomme");
        QTest::newRow("table") << QStringList{QStringLiteral("--tables"), QStringLiteral("0")} << QStringLiteral("0");
        QTest::newRow("mot") << QStringList{QStringLiteral("--tables"), QStringLiteral("sept")}
                             << QStringLiteral("sept");
        QTest::newRow("vitesse") << QStringList{QStringLiteral("--vitesse"), QStringLiteral("rapide")}
                                 << QStringLiteral("rapide");
        QTest::newRow("option") << QStringList{QStringLiteral("--couleur")} << QStringLiteral("--couleur");
        QTest::newRow("sans valeur") << QStringList{QStringLiteral("--tables")} << QStringLiteral("--tables");
        QTest::newRow("valeur de trop") << QStringList{QStringLiteral("--revoir=oui")}
                                        << QStringLiteral("l'option --revoir ne prend pas de valeur.");
        QTest::newRow("argument") << QStringList{QStringLiteral("7")} << QStringLiteral("7");
    }
    void uneLigneDeCommandeFausseArreteLeProgrammeSurUneLigne() {
        QFETCH(QStringList, options);
        QFETCH(QString, nomme);
        const auto reglages = demarrer(options);
        QCOMPARE(reglages.sortieImmediate(), 2);
        QCOMPARE(erreurs.count(QLatin1Char('\n')), 1);
        QVERIFY2(erreurs.startsWith(QStringLiteral("chutecalc : ")) && erreurs.contains(nomme), qPrintable(erreurs));
        QVERIFY(sortie.isEmpty());
    }

    void laideEtLaVersionEnFrancaisSurLaSortie() {
        QCOMPARE(demarrer({QStringLiteral("--help")}).sortieImmediate(), 0);
        QVERIFY2(
            sortie.startsWith(QStringLiteral("Utilisation : chutecalc")) && sortie.contains(QStringLiteral("--tables")),
            qPrintable(sortie));
        QVERIFY2(sortie.contains(QStringLiteral("  --vitesse <vitesse>  lente (un pas toutes les 2 secondes) ou "
                                                "tres-lente (un pas toutes les 3 secondes) ; normale sans cela\n")),
                 qPrintable(sortie));
        QCOMPARE(demarrer({QStringLiteral("-v")}).sortieImmediate(), 0);
        QVERIFY2(sortie.startsWith(QStringLiteral("chutecalc 1.")), qPrintable(sortie));
        QVERIFY(erreurs.isEmpty());
    }
};

// Only a QCoreApplication is created: these tests open no window and need no display.
QTEST_GUILESS_MAIN(ReglagesDeLEnseignantTest)
#include "enseignant_test.moc"
