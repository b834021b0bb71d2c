#include "tests/window/outils.h"

#include "rules/geometrie.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include <array>
#include <random>

using outils::composant;

/// A monkey at the keyboard and the mouse: a long seeded sequence of clicks, keys
/// and timer ticks, after each of which the window must still make sense.
class SingeTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void init() { QVERIFY(ouvrirLaFenetre()); }

    void laFenetreResteCoherenteSousCentMilleEvenements() {
        // The seed is fixed, so with the same standard library a failure comes back at the same
        // event number.
        std::mt19937 des(20261215);
        int defaites = 0;
        for (int evenement = 0; evenement < 100000; ++evenement) {
            // Read before the event so that a loss is counted once, when "Label2" appears, and not
            // again for each event while it stays on show.
            const bool perdueAvant = composant<QLabel>(*fenetre, "Label2")->isVisible();
            agir(des);
            const QString rompu = incoherence();
            QVERIFY2(rompu.isEmpty(), qPrintable(QStringLiteral("after event %1: %2").arg(evenement).arg(rompu)));
            defaites += !perdueAvant && composant<QLabel>(*fenetre, "Label2")->isVisible() ? 1 : 0;
        }
        qInfo("100000 events, %d games lost", defaites);
        // Without a single loss, the rules about a lost game would never have been put to the
        // test.
        QVERIFY(defaites > 0);
    }

private:
    void agir(std::mt19937& des) {
        const auto tirer = [&des](int n) { return std::uniform_int_distribution<int>{0, n - 1}(des); };
        switch (tirer(6)) {
            case 0:
                cliquerSurUnBouton(tirer(4));
                break;
            case 1:
                placerLeFocus(tirer(5));
                break;
            case 2:
            case 3: {
                static constexpr std::array touches{Qt::Key_Left, Qt::Key_Right, Qt::Key_Down,
                                                    Qt::Key_Down, Qt::Key_Up,    Qt::Key_Space,
                                                    Qt::Key_A,    Qt::Key_Tab,   Qt::Key_Return};
                outils::appuyer(*fenetre, touches.at(static_cast<std::size_t>(tirer(touches.size()))));
                break;
            }
            case 4:
                if (outils::chrono(*fenetre)->actif()) {
                    emit outils::chrono(*fenetre)->tic();
                }
                break;
            default:
                if (outils::alerte(*fenetre)->actif()) {
                    emit outils::alerte(*fenetre)->tic();
                }
                break;
        }
    }

    // Only what a player can reach: a button on show and enabled.
    void cliquerSurUnBouton(int numero) {
        const std::array noms{"Button1", "Button2", "Button3", "Button5"};
        auto* bouton = composant<QPushButton>(*fenetre, noms.at(static_cast<std::size_t>(numero)));
        if (bouton->isVisible() && bouton->isEnabled()) {
            QTest::mouseClick(bouton, Qt::LeftButton);
        }
    }

    void placerLeFocus(int ou) {
        const std::array noms{"Edit1", "Memo1", "Button2", "StringGrid1"};
        if (ou == 4) {
            if (QApplication::focusWidget() != nullptr) {
                QApplication::focusWidget()->clearFocus();
            }
            return;
        }
        auto* cible = composant<QWidget>(*fenetre, noms.at(static_cast<std::size_t>(ou)));
        if (cible->isVisible()) {
            cible->setFocus(Qt::MouseFocusReason);
        }
    }

    [[nodiscard]] QString incoherence() const {
        const bool explications = composant<QWidget>(*fenetre, "Memo1")->isVisible();
        const bool carte = composant<QWidget>(*fenetre, "StringGrid1")->isVisible();
        if (explications && carte) {
            return QStringLiteral("the explanations and the map are both shown");
        }
        if (composant<QWidget>(*fenetre, "Button3")->isVisible() != (explications || carte) ||
            composant<QWidget>(*fenetre, "Button2")->isVisible() == explications ||
            composant<QWidget>(*fenetre, "Button5")->isVisible() == carte) {
            return QStringLiteral("Retourner au jeu is not shown with what it closes, in place of its button");
        }
        const QColor terrain = composant<QFrame>(*fenetre, "Shape1")->palette().color(QPalette::Window);
        const bool neufErreurs = terrain == QColor(0x606060);
        if (!neufErreurs && (composant<QLabel>(*fenetre, "Label3")->isVisible() || outils::alerte(*fenetre)->actif())) {
            return QStringLiteral("the alert shows without nine errors standing");
        }
        if (composant<QLabel>(*fenetre, "Label2")->isVisible() && outils::chrono(*fenetre)->actif()) {
            return QStringLiteral("the fall timer runs after the loss");
        }
        const int colonne = outils::colonneDeLaBrique(*fenetre);
        if (colonne < 1 || colonne > 5 || outils::brique(*fenetre)->x() != chutecalc::bordColonne(colonne)) {
            return QStringLiteral("the brick left the columns");
        }
        return {};
    }
};

QTEST_MAIN(SingeTest)
#include "singe_test.moc"
