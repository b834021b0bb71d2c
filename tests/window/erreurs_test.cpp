#include "tests/window/outils.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <string_view>

using outils::appuyer;
using outils::brique;
using outils::composant;

namespace {

/// What the brick carries, with its product, as the window writes a correction: "7x8 = 56".
QString correctionDeLaBrique(const TForm1& fenetre) {
    const QStringList facteurs = brique(fenetre)->text().split(QLatin1Char('x'));
    return brique(fenetre)->text() + QStringLiteral(" = ") +
           QString::number(facteurs.at(0).toInt() * facteurs.at(1).toInt());
}

/// Lands the brick on a wrong box. @return the correction it deserves, or nothing where no
/// box is wrong (then it lands right)
QString manquer(TForm1& fenetre) {
    const int fausse = outils::colonneFausse(fenetre);
    QString correction = fausse != 0 ? correctionDeLaBrique(fenetre) : QString();
    outils::poserSur(fenetre, fausse != 0 ? fausse : outils::colonneJuste(fenetre));
    return correction;
}

/// Loses the game. @return the corrections of the calculations missed, each once, in order
QStringList perdre(TForm1& fenetre) {
    QStringList manques;
    while (!composant<QLabel>(fenetre, "Label2")->isVisible()) {
        const QString correction = manquer(fenetre);
        if (!correction.isEmpty() && !manques.contains(correction)) {
            manques.append(correction);
        }
    }
    return manques;
}

QString nomAccessible(QWidget* composant) {
    return QAccessible::queryAccessibleInterface(composant)->text(QAccessible::Name);
}

}  // namespace

/// What a child is shown of its mistakes, in the window: the right answer after each,
/// the list at the loss, and the button that replays them.
class ErreursTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(ouvrirLaFenetre());
        outils::cliquer(*fenetre, "Button1");
    }

    void laBonneReponseSeMontreJusquALAtterrissageSuivant() {
        auto* correction = composant<QLabel>(*fenetre, "Label6");
        QVERIFY(!correction->isVisible());
        const QString attendue = manquer(*fenetre);
        QVERIFY(!attendue.isEmpty());
        QVERIFY(correction->isVisible());
        QCOMPARE(correction->text(), attendue);
        QCOMPARE(nomAccessible(correction), attendue);
        outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        QVERIFY(!correction->isVisible());
    }

    // Beside the field, in places of their own: nothing the child plays with is covered,
    // and nothing moves when they show.
    void ceQuiSeMontreNeCouvreRien() {
        const std::array places{"Shape1", "calcul", "Panel2", "Panel6", "Button1", "Button2", "Edit1", "Label1"};
        QList<QRect> avant;
        for (const char* nom : places) {
            avant.append(composant<QWidget>(*fenetre, nom)->geometry());
        }
        perdre(*fenetre);
        for (const char* nouveau : {"Label6", "Label7", "Button4"}) {
            const QRect place = composant<QWidget>(*fenetre, nouveau)->geometry();
            QVERIFY(composant<QWidget>(*fenetre, nouveau)->isVisible());
            for (const char* nom : places) {
                QVERIFY2(!place.intersects(composant<QWidget>(*fenetre, nom)->geometry()),
                         qPrintable(QStringLiteral("%1 covers %2").arg(nouveau, nom)));
            }
        }
        for (qsizetype i = 0; i < avant.size(); ++i) {
            if (places.at(static_cast<std::size_t>(i)) != std::string_view("calcul")) {
                QCOMPARE(composant<QWidget>(*fenetre, places.at(static_cast<std::size_t>(i)))->geometry(), avant.at(i));
            }
        }
    }

    void laDefaiteMontreCeQuiEstARevoir() {
        const QStringList manques = perdre(*fenetre);
        auto* liste = composant<QLabel>(*fenetre, "Label7");
        QVERIFY(liste->isVisible());
        QCOMPARE(liste->text(), QStringLiteral("\u00C0 revoir :\n") + manques.join(QLatin1Char('\n')));
        QCOMPARE(nomAccessible(liste), liste->text());
        QVERIFY(composant<QPushButton>(*fenetre, "Button4")->isVisible());
    }

    // From the window, where the focus is after the loss: Tab reaches "Nouvelle partie",
    // then "Rejouer mes erreurs", which Space presses.
    void rejouerAuClavierRameneLaPremiereErreur() {
        const QStringList manques = perdre(*fenetre);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        appuyer(*fenetre, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button1"));
        appuyer(*fenetre, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Button4"));
        appuyer(*fenetre, Qt::Key_Space);
        QCOMPARE(correctionDeLaBrique(*fenetre), manques.first());
        QVERIFY(!composant<QWidget>(*fenetre, "Label7")->isVisible());
        QVERIFY(!composant<QWidget>(*fenetre, "Button4")->isVisible());
    }

    void rejouerALaSourisRameneLesErreursDansLOrdre() {
        const QStringList manques = perdre(*fenetre);
        outils::cliquer(*fenetre, "Button4");
        for (const QString& manque : manques) {
            QCOMPARE(correctionDeLaBrique(*fenetre), manque);
            outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        }
        QCOMPARE(composant<QLineEdit>(*fenetre, "Edit1")->text().toLongLong(), manques.size());
    }
};

QTEST_MAIN(ErreursTest)
#include "erreurs_test.moc"
