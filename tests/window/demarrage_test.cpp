#include "tests/window/outils.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using outils::composant;

/// The window as it opens: every component in its place, with its look and text,
/// and nothing of the game started.
class DemarrageTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void init() { QVERIFY(ouvrirLaFenetre()); }

    void chaqueComposantEstASaPlace_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("texte");
        const auto ligne = [](const char* nom, QRect place, bool visible, const QString& texte) {
            QTest::newRow(nom) << QString::fromLatin1(nom) << place << visible << texte;
        };
        ligne("Shape1", {168, 48, 281, 353}, true, {});
        ligne("calcul", {280, 48, 57, 33}, false, {});
        ligne("Panel2", {168, 400, 57, 33}, true, {});
        ligne("Panel3", {224, 400, 57, 33}, true, {});
        ligne("Panel4", {280, 400, 57, 33}, true, {});
        ligne("Panel5", {336, 400, 57, 33}, true, {});
        ligne("Panel6", {392, 400, 57, 33}, true, {});
        ligne("Button1", {168, 16, 129, 25}, true, QStringLiteral("Nouvelle partie"));
        ligne("Edit1", {24, 120, 97, 31}, true, {});
        ligne("Button2", {320, 16, 129, 25}, true, QStringLiteral("Explications"));
        ligne("Memo1", {16, 48, 577, 385}, false, {});
        ligne("Button3", {224, 360, 153, 33}, false, QStringLiteral("Retourner au jeu"));
    }

    void chaqueComposantEstASaPlace() {
        QFETCH(QString, nom);
        QFETCH(QRect, place);
        QFETCH(bool, visible);
        QFETCH(QString, texte);
        auto* element = fenetre->findChild<QWidget*>(nom);
        QVERIFY(element != nullptr);
        QCOMPARE(element->geometry(), place);
        QCOMPARE(element->isVisible(), visible);
        QCOMPARE(element->property("text").toString(), texte);
    }

    // Labels are exactly as large as their text in the font actually used.
    void lesLibellesOntLaTailleDeLeurTexte_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QPoint>("coin");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("hauteurDeCaractere");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("Label1") << "Label1" << QPoint(24, 88) << QStringLiteral("Score :") << 16 << QColor(Qt::black);
        QTest::newRow("Label2") << "Label2" << QPoint(200, 184) << QStringLiteral("Perdu !") << 67 << QColor(0xFF0000);
        QTest::newRow("Label3") << "Label3" << QPoint(136, 456)
                                << QStringLiteral("Vous n'avez plus le droit \u00E0 l'erreur !") << 21
                                << QColor(0xFF0000);
    }

    void lesLibellesOntLaTailleDeLeurTexte() {
        QFETCH(QString, nom);
        QFETCH(QPoint, coin);
        QFETCH(QString, texte);
        QFETCH(int, hauteurDeCaractere);
        QFETCH(QColor, couleur);
        auto* libelle = fenetre->findChild<QLabel*>(nom);
        QCOMPARE(libelle->pos(), coin);
        QCOMPARE(libelle->text(), texte);
        QCOMPARE(libelle->font().pixelSize(), hauteurDeCaractere);
        QCOMPARE(libelle->size(), QFontMetrics(libelle->font()).size(0, texte));
        QCOMPARE(libelle->palette().color(QPalette::WindowText), couleur);
    }

    void laFenetreALaPlaceEtLeTitreDuDessin() {
        QCOMPARE(fenetre->windowTitle(), QStringLiteral("CHUTECALC"));
        // Whole on screen: the offscreen screen is too narrow for the design's place.
        QVERIFY(fenetre->screen()->availableGeometry().contains(QRect(fenetre->pos(), QSize(618, 542))));
        QCOMPARE(fenetre->size(), QSize(602, 503));
        QVERIFY(!fenetre->isMaximized());
        QVERIFY(!fenetre->windowIcon().isNull());
        QCOMPARE(fenetre->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(fenetre->font().pixelSize(), 16);
    }

    void rienNeTombeAvantLaPremierePartie() {
        QVERIFY(!outils::chrono(*fenetre)->actif());
        QCOMPARE(outils::chrono(*fenetre)->intervalle(), 1000);
        QVERIFY(!outils::alerte(*fenetre)->actif());
        QCOMPARE(outils::alerte(*fenetre)->intervalle(), 500);
        QVERIFY(!composant<QLabel>(*fenetre, "Label2")->isVisible());
        QVERIFY(!composant<QLabel>(*fenetre, "Label3")->isVisible());
        for (int c = 1; c <= 5; ++c) {
            QVERIFY(outils::reponse(*fenetre, c)->text().isEmpty());
        }
    }

    void lesCouleursSontCellesDuDessin_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("fond vert") << QPoint(5, 5) << QColor(0x008000);
        QTest::newRow("aire de jeu blanche") << QPoint(300, 200) << QColor(0xFFFFFF);
        QTest::newRow("contour de l'aire") << QPoint(168, 200) << QColor(Qt::black);
        QTest::newRow("case reponse") << QPoint(190, 420) << QColor(0x83E3A0);
        QTest::newRow("case score") << QPoint(100, 130) << QColor(0xFFFFFF);
    }

    void lesCouleursSontCellesDuDessin() {
        QFETCH(QPoint, point);
        QFETCH(QColor, couleur);
        QCOMPARE(outils::couleurA(*fenetre, point), couleur);
    }

    void lesExplicationsSontLesDixLignesDuJeu() {
        const QStringList lignes = composant<QPlainTextEdit>(*fenetre, "Memo1")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lignes.size(), 10);
        QCOMPARE(lignes.at(0), QStringLiteral("Cliquez sur Nouvelle partie pour commencer."));
        QCOMPARE(lignes.at(2),
                 QStringLiteral(
                     "Une brique sur laquelle est inscrite un calcul va appara\u00EEtre et tomber petit \u00E0 "));
        QCOMPARE(
            lignes.at(3),
            QStringLiteral("petit. Utilisez les fl\u00E8ches droite et gauche pour la diriger et faire en sorte "));
        QCOMPARE(lignes.at(9), QStringLiteral("message d'alerte clignote. A la dixi\u00E8me erreur, vous avez perdu."));
        QVERIFY(lignes.at(1).isEmpty() && lignes.at(5).isEmpty() && lignes.at(7).isEmpty());
    }

    void leFocusVaAuPremierBoutonPuisSuitLOrdreDeTabulation() {
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Edit1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button1"));
    }

    // A child at start-up pressing Enter on "Nouvelle partie" expects a game.
    void entreeSurUnBoutonLeClique_data() {
        QTest::addColumn<int>("touche");
        QTest::newRow("Entrée") << int(Qt::Key_Return);
        QTest::newRow("Entrée du pavé numérique") << int(Qt::Key_Enter);
    }

    void entreeSurUnBoutonLeClique() {
        QFETCH(int, touche);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche));
        QVERIFY(outils::brique(*fenetre)->isVisible());
        QVERIFY(outils::chrono(*fenetre)->actif());
    }

    void lesCasesPortentUnNomPourLesLecteursDEcran() {
        QCOMPARE(outils::brique(*fenetre)->accessibleName(), QStringLiteral("Brique"));
        QCOMPARE(outils::reponse(*fenetre, 1)->accessibleName(), QStringLiteral("R\u00E9ponse 1"));
        QCOMPARE(outils::reponse(*fenetre, 5)->accessibleName(), QStringLiteral("R\u00E9ponse 5"));
        QCOMPARE(composant<QLineEdit>(*fenetre, "Edit1")->accessibleName(), QStringLiteral("Score"));
        QCOMPARE(composant<QLabel>(*fenetre, "Label3")->accessibleName(), QStringLiteral("Alerte"));
    }

private:
};

QTEST_MAIN(DemarrageTest)
#include "demarrage_test.moc"
