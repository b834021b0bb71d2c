#include "rules/design.h"
#include "tests/window/gsettings_du_test.h"
#include "tests/window/outils.h"

#include <QFrame>
#include <QTest>

using outils::composant;

namespace {

void hautContraste(bool actif) { reglerGSettings("org.gnome.desktop.a11y.interface", "high-contrast", actif); }

void animations(bool actives) { reglerGSettings("org.gnome.desktop.interface", "enable-animations", actives); }

QColor encre(const QWidget* composant) { return composant->palette().color(QPalette::WindowText); }

}  // namespace

/// The desktop's accessibility settings, read from GSettings where no settings portal
/// answers (here: no session bus at all, and GSettings' memory back end), and followed
/// while the game runs.
class ReglagesTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void init() {
        hautContraste(false);
        animations(true);
        QVERIFY(ouvrirLaFenetre());
        outils::cliquer(*fenetre, "Button1");
    }

    void leHautContrasteDonneLesCouleursDuContrasteRenforce() {
        auto* score = composant<QLabel>(*fenetre, "Label1");
        auto* perdu = composant<QLabel>(*fenetre, "Label2");
        QCOMPARE(encre(score), QColor(Qt::black));
        hautContraste(true);
        QTRY_COMPARE_WITH_TIMEOUT(encre(score), QColor(Qt::white), outils::patience);
        QCOMPARE(encre(perdu), QColor(0xB00000));
        QCOMPARE(perdu->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(outils::brique(*fenetre)->styleSheet().contains(QStringLiteral("3px solid #000000")));
        QVERIFY(outils::reponse(*fenetre, 1)->styleSheet().contains(QStringLiteral("1px solid #000000")));

        // The bordered labels keep their place and are as large as their text again.
        QCOMPARE(perdu->pos(), QPoint(200, 184));
        QCOMPARE(perdu->size(), perdu->sizeHint());

        hautContraste(false);
        QTRY_COMPARE_WITH_TIMEOUT(encre(score), QColor(Qt::black), outils::patience);
        QCOMPARE(encre(perdu), QColor(Qt::red));
        QCOMPARE(outils::brique(*fenetre)->styleSheet(), QString());
    }

    // A desktop already in high contrast when the game starts gets the game in it, a
    // moment after the window's first paint.
    void uneFenetreOuverteEnHautContrasteLePrendAussitot() {
        fenetre.reset();
        hautContraste(true);
        QVERIFY(ouvrirLaFenetre());
        QTRY_COMPARE_WITH_TIMEOUT(encre(composant<QLabel>(*fenetre, "Label1")), QColor(Qt::white), outils::patience);
    }

    // From the ninth error on, the alert blinks; with animations off it stays shown, and
    // turning them off while it blinks steadies it at its next tick.
    void sansAnimationsLAlerteResteAffichee() {
        outils::seTromper(*fenetre, 9);
        auto* alerte = composant<QLabel>(*fenetre, "Label3");
        emit outils::alerte(*fenetre)->tic();
        const bool avant = alerte->isVisible();
        emit outils::alerte(*fenetre)->tic();
        QCOMPARE(alerte->isVisible(), !avant);  // blinking

        animations(false);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                emit outils::alerte(*fenetre)->tic();
                return alerte->isVisible();
            }(),
            outils::patience);
        for (int tic = 0; tic < 4; ++tic) {
            emit outils::alerte(*fenetre)->tic();
            QVERIFY(alerte->isVisible());
        }
    }
};

QTEST_MAIN(ReglagesTest)
#include "reglages_test.moc"
