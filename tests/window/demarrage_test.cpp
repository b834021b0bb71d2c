#include "rules/design.h"
#include "tests/window/outils.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using outils::composant;

namespace {

// The length is passed along because a string_view does not promise a terminating null.
QString texte(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

/// The window as it opens: every component in its place, with its look and text,
/// and nothing of the game started.
class DemarrageTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void init() { QVERIFY(ouvrirLaFenetre()); }

    // Each component as the design table has it: place, visibility, text, font,
    // colours and the name a screen reader gives it.
    void chaqueComposantEstCeluiDuDessin_data() {
        // The row carries the index rather than the component, since an int needs no metatype
        // declaration to travel through QFETCH.
        QTest::addColumn<int>("rang");
        for (std::size_t rang = 0; rang < chutecalc::design.size(); ++rang) {
            // newRow reads a C string, so nom must view text that ends with a null.
            QTest::newRow(chutecalc::design.at(rang).nom.data()) << static_cast<int>(rang);
        }
    }

    void chaqueComposantEstCeluiDuDessin() {
        QFETCH(int, rang);
        const chutecalc::Composant& modele = chutecalc::design.at(static_cast<std::size_t>(rang));
        // findChild gives null for an unknown name; the QVERIFY below then leaves the slot before
        // the pointer is used.
        auto* element = fenetre->findChild<QWidget*>(texte(modele.nom));
        QVERIFY(element != nullptr);
        const QRect place(modele.place.gauche, modele.place.haut, modele.place.largeur, modele.place.hauteur);
        const QString attendu = texte(modele.texte);
        if (modele.nature == chutecalc::Nature::libelle) {
            // A label is exactly as large as its text in the font actually used.
            QCOMPARE(element->geometry(), QRect(place.topLeft(), QFontMetrics(element->font()).size(0, attendu)));
        } else {
            QCOMPARE(element->geometry(), place);
        }
        QCOMPARE(element->isVisible(), modele.visible);
        // A widget without the property yields an invalid QVariant, read here as empty text: such
        // a component passes only if its text in the table is empty too.
        const QVariant ecrit = element->property(modele.nature == chutecalc::Nature::texteLong ? "plainText" : "text");
        QCOMPARE(ecrit.isValid() ? ecrit.toString() : QString(), attendu);
        // A component without a font size of its own is expected to have the window's.
        QCOMPARE(element->font().pixelSize(), modele.police.value_or(chutecalc::fenetreDuJeu.taillePolice));
        // Colours are optional in the table; where one is absent, the widget's own is left
        // unchecked.
        if (modele.fond) {
            QCOMPARE(element->palette().color(QPalette::Window), QColor::fromRgb(*modele.fond));
        }
        if (modele.encre) {
            QCOMPARE(element->palette().color(QPalette::WindowText), QColor::fromRgb(*modele.encre));
        }
        // A paragraph is read as its text; the others by the name the table gives them, if any.
        if (modele.nature == chutecalc::Nature::paragraphe) {
            // accessibleName() would return only a name set explicitly, so the accessible
            // interface is asked for what it really reports.
            QCOMPARE(QAccessible::queryAccessibleInterface(element)->text(QAccessible::Name), attendu);
        } else {
            QCOMPARE(element->accessibleName(), modele.nomAccessible.empty() ? QString() : texte(modele.nomAccessible));
        }
    }

    void laFenetreALaPlaceEtLeTitreDuDessin() {
        const auto& dessin = chutecalc::fenetreDuJeu;
        QCOMPARE(fenetre->windowTitle(), texte(dessin.titre));
        // Whole on screen: the offscreen screen is too narrow for the design's place.
        QVERIFY(fenetre->screen()->availableGeometry().contains(
            QRect(fenetre->pos(), QSize(dessin.bords.largeur, dessin.bords.hauteur))));
        // size() leaves the window frame out, whereas pos(), used just above, is the corner of the
        // frame.
        QCOMPARE(fenetre->size(), QSize(dessin.largeur, dessin.hauteur));
        QVERIFY(!fenetre->isMaximized());
        QVERIFY(!fenetre->windowIcon().isNull());
        QCOMPARE(fenetre->font().family(), texte(dessin.police));
        QCOMPARE(fenetre->font().pixelSize(), dessin.taillePolice);
    }

    void rienNeTombeAvantLaPremierePartie() {
        QVERIFY(!outils::chrono(*fenetre)->actif());
        // The intervals are already set while both timers are still stopped.
        QCOMPARE(outils::chrono(*fenetre)->intervalle(), chutecalc::chronoDuJeu.periode);
        QVERIFY(!outils::alerte(*fenetre)->actif());
        QCOMPARE(outils::alerte(*fenetre)->intervalle(), chutecalc::alerteDuJeu.periode);
        for (int c = 1; c <= 5; ++c) {
            QVERIFY(outils::reponse(*fenetre, c)->text().isEmpty());
        }
    }

    void lesCouleursSontCellesDuDessin_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("couleur");
        const chutecalc::Composant& champ = chutecalc::design.at(chutecalc::rangDe("Shape1"));
        const chutecalc::Composant& reponse = chutecalc::design.at(chutecalc::rangDe("Panel2"));
        const chutecalc::Composant& score = chutecalc::design.at(chutecalc::rangDe("Edit1"));
        // Samples a point four pixels in from the right and bottom edges, clear of the outline.
        const auto dedans = [](const chutecalc::Composant& modele) {
            return QPoint(modele.place.droite() - 4, modele.place.bas() - 4);
        };
        QTest::newRow("fond vert") << QPoint(5, 5) << QColor::fromRgb(chutecalc::fenetreDuJeu.fond);
        // Taken 40 pixels higher than the other samples, so 44 above the bottom edge of the field.
        QTest::newRow("aire de jeu blanche") << dedans(champ) - QPoint(0, 40) << QColor::fromRgb(champ.fond.value());
        // This point lies on the left edge itself, where the outline is drawn, hence encre instead
        // of fond. value() throws if the table gives no colour.
        QTest::newRow("contour de l'aire") << QPoint(champ.place.gauche, 200) << QColor::fromRgb(champ.encre.value());
        QTest::newRow("case reponse") << dedans(reponse) << QColor::fromRgb(reponse.fond.value());
        QTest::newRow("case score") << dedans(score) << QColor(Qt::white);
    }

    void lesCouleursSontCellesDuDessin() {
        QFETCH(QPoint, point);
        QFETCH(QColor, couleur);
        QCOMPARE(outils::couleurA(*fenetre, point), couleur);
    }

    void leFocusVaAuPremierBoutonPuisSuitLOrdreDeTabulation() {
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Edit1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button1"));
    }

    // A child at start-up pressing Enter on "Nouvelle partie" expects a game.
    void entreeSurUnBoutonLeClique_data() {
        QTest::addColumn<int>("touche");
        // Qt has separate codes for the main key and the keypad one, and a button has to answer
        // both. They travel as int to match the column.
        QTest::newRow("Entrée") << int(Qt::Key_Return);
        QTest::newRow("Entrée du pavé numérique") << int(Qt::Key_Enter);
    }

    void entreeSurUnBoutonLeClique() {
        QFETCH(int, touche);
        // No click comes first: the key goes to the widget focused at opening, which is Button1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche));
        QVERIFY(outils::brique(*fenetre)->isVisible());
        QVERIFY(outils::chrono(*fenetre)->actif());
    }
};

// Widgets need a QApplication, which this macro creates before running the slots.
QTEST_MAIN(DemarrageTest)
#include "demarrage_test.moc"
