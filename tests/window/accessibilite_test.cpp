#include "tests/window/outils.h"
#include "window/panneau_parlant.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using outils::brique;
using outils::composant;

namespace {

/// The names that the window announced as changed, in order, as a screen reader
/// would receive them. Qt's update handler is a plain function: the list is static.
std::vector<QString>& annonces() {
    static std::vector<QString> recues;
    return recues;
}

void ecouter(QAccessibleEvent* evenement) {
    if (evenement->type() == QAccessible::NameChanged) {
        annonces().push_back(evenement->accessibleInterface()->text(QAccessible::Name));
    }
}

QString nom(QObject* objet) { return QAccessible::queryAccessibleInterface(objet)->text(QAccessible::Name); }

QString nomDeBrique(const TForm1& fenetre) { return QStringLiteral("Brique : ") + brique(fenetre)->text(); }

QString nomDeReponse(const TForm1& fenetre, int c) {
    return QStringLiteral("R\u00E9ponse %1 : %2").arg(c).arg(outils::reponse(fenetre, c)->text());
}

}  // namespace

/// What a screen reader reads of the window: the brick's calculation and the
/// products on the answer boxes, announced as they change; and no button that a
/// player cannot click can be pressed through accessibility either.
class AccessibiliteTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(ecouter);
        QAccessible::setActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    void init() {
        QVERIFY(ouvrirLaFenetre());
        annonces().clear();
    }

    void avantLaPremierePartieLesCasesNeDisentQueCeQuElles() {
        QCOMPARE(nom(brique(*fenetre)), QStringLiteral("Brique"));
        QCOMPARE(nom(outils::reponse(*fenetre, 1)), QStringLiteral("R\u00E9ponse 1"));
        QCOMPARE(nom(outils::reponse(*fenetre, 5)), QStringLiteral("R\u00E9ponse 5"));
        QCOMPARE(nom(composant<QWidget>(*fenetre, "Memo1")), QStringLiteral("Explications"));
    }

    void uneNouvellePartieAnnonceLesProduitsPuisLeCalcul() {
        outils::cliquer(*fenetre, "Button1");
        std::vector<QString> attendues;
        for (int c = 1; c <= 5; ++c) {
            QCOMPARE(nom(outils::reponse(*fenetre, c)), nomDeReponse(*fenetre, c));
            attendues.push_back(nomDeReponse(*fenetre, c));
        }
        QCOMPARE(nom(brique(*fenetre)), nomDeBrique(*fenetre));
        attendues.push_back(nomDeBrique(*fenetre));
        QCOMPARE(annonces(), attendues);
    }

    // The next brick is announced even when it carries the same calculation.
    void unAtterrissageAnnonceLaCaseRedessineeEtLaBriqueSuivante() {
        outils::cliquer(*fenetre, "Button1");
        const int juste = outils::colonneJuste(*fenetre);
        annonces().clear();
        outils::poserSur(*fenetre, juste);
        const std::vector<QString> attendues{nomDeReponse(*fenetre, juste), nomDeBrique(*fenetre)};
        QCOMPARE(annonces(), attendues);
    }

    void laMemeLegendeEstAnnonceeAChaqueFois() {
        PanneauParlant brique(nullptr, QStringLiteral("Brique"));
        annonces().clear();
        brique.legender(QStringLiteral("7x8"));
        brique.legender(QStringLiteral("7x8"));
        const std::vector<QString> attendues(2, QStringLiteral("Brique : 7x8"));
        QCOMPARE(annonces(), attendues);
    }

    void unBoutonCacheOuDesactiveNePeutEtrePresse_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("explications");
        QTest::newRow("Nouvelle partie, cach\u00E9 pendant la partie") << "Button1" << false;
        QTest::newRow("Nouvelle partie, d\u00E9sactiv\u00E9 sous les explications") << "Button1" << true;
        QTest::newRow("Explications, cach\u00E9 quand elles sont montr\u00E9es") << "Button2" << true;
        QTest::newRow("Retourner au jeu, cach\u00E9 pendant la partie") << "Button3" << false;
    }

    void unBoutonCacheOuDesactiveNePeutEtrePresse() {
        QFETCH(QString, bouton);
        QFETCH(bool, explications);
        outils::cliquer(*fenetre, "Button1");
        outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        emit outils::chrono(*fenetre)->tic();
        if (explications) {
            outils::cliquer(*fenetre, "Button2");
        }
        const QPoint place = brique(*fenetre)->pos();
        const bool tombe = outils::chrono(*fenetre)->actif();
        const bool memo = composant<QWidget>(*fenetre, "Memo1")->isVisible();

        auto* cible = composant<QPushButton>(*fenetre, bouton.toLatin1().constData());
        QSignalSpy clics(cible, &QPushButton::clicked);
        QAccessible::queryAccessibleInterface(cible)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        if (cible->isEnabled()) {  // Qt presses an enabled button, shown or not: the game must not listen
            QTRY_COMPARE_WITH_TIMEOUT(clics.count(), 1, outils::patience);
        }

        QCOMPARE(composant<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral("1"));
        QCOMPARE(brique(*fenetre)->pos(), place);
        QCOMPARE(outils::chrono(*fenetre)->actif(), tombe);
        QCOMPARE(composant<QWidget>(*fenetre, "Memo1")->isVisible(), memo);
    }
};

QTEST_MAIN(AccessibiliteTest)
#include "accessibilite_test.moc"
