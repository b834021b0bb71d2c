#include "rules/choix.h"
#include "rules/progression.h"
#include "tests/window/outils.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using outils::appuyer;
using outils::brique;
using outils::composant;

/// A game played in the window with the mouse, the arrow keys and the timers' ticks.
class PartieTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    // The window must be active before the click: the tests below depend on where the keyboard
    // focus lies. If opening fails, QVERIFY returns from here and Qt Test does not run the test's
    // body.
    void init() {
        QVERIFY(ouvrirLaFenetre());
        outils::cliquer(*fenetre, "Button1");
    }

    void uneNouvellePartieRemplitLesCasesEtLanceUneBrique() {
        for (int c = 1; c <= 5; ++c) {
            QVERIFY(outils::reponse(*fenetre, c)->text().toInt() > 0);
        }
        QVERIFY(brique(*fenetre)->isVisible());
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
        // The helpers split this text on the 'x' and read both halves as numbers, so they rely on
        // this form.
        QVERIFY(brique(*fenetre)->text().contains(QRegularExpression(QStringLiteral("^[0-9]+x[0-9]+$"))));
        // Column 0 would mean that none of the five boxes shows the brick's product, a brick
        // nobody could answer.
        QVERIFY(outils::colonneJuste(*fenetre) != 0);
        QVERIFY(outils::chrono(*fenetre)->actif());
        QVERIFY(!composant<QPushButton>(*fenetre, "Button1")->isVisible());
        // The point is 3 pixels inside the brick's corner at 280,48, so this reads the colour
        // really painted there.
        QCOMPARE(outils::couleurA(*fenetre, {283, 51}), QColor(0xFFC0C0));
    }

    // The clicked button hid itself: the focus stays with the window, on no component.
    void apresLeClicLeFocusResteALaFenetre() {
        QCOMPARE(QApplication::focusWidget(), nullptr);
        appuyer(*fenetre, Qt::Key_Space);  // would click a hidden button left holding the focus
        QVERIFY(brique(*fenetre)->isVisible());
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
    }

    // One tick is 32 pixels down with x unchanged: 48 + 2 * 32 = 112.
    void chaqueTicFaitDescendreLaBriqueDUnPas() {
        emit outils::chrono(*fenetre)->tic();
        emit outils::chrono(*fenetre)->tic();
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 112));
    }

    void lesFlechesAgissentUneFoisParAppui_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<QPoint>("arrivee");
        const auto cas = [](const char* nom, const char* focus, Qt::Key touche, Qt::KeyboardModifiers mod,
                            QPoint arrivee) {
            QTest::newRow(nom) << QString::fromLatin1(focus) << int(touche) << int(mod) << arrivee;
        };
        cas("gauche, fenetre", "", Qt::Key_Left, Qt::NoModifier, {224, 48});
        cas("droite, fenetre", "", Qt::Key_Right, Qt::NoModifier, {336, 48});
        cas("bas, fenetre", "", Qt::Key_Down, Qt::NoModifier, {280, 80});
        cas("gauche, score", "Edit1", Qt::Key_Left, Qt::NoModifier, {224, 48});
        cas("droite, score", "Edit1", Qt::Key_Right, Qt::NoModifier, {336, 48});
        cas("bas, score", "Edit1", Qt::Key_Down, Qt::NoModifier, {280, 80});
        cas("majuscule droite", "", Qt::Key_Right, Qt::ShiftModifier, {336, 48});
        // The system's: a move by words in the score box, a window manager's shortcut.
        cas("ctrl bas", "Edit1", Qt::Key_Down, Qt::ControlModifier, {280, 48});
        cas("alt gauche", "", Qt::Key_Left, Qt::AltModifier, {280, 48});
        cas("meta droite", "", Qt::Key_Right, Qt::MetaModifier, {280, 48});
        cas("haut", "", Qt::Key_Up, Qt::NoModifier, {280, 48});
        cas("espace", "Edit1", Qt::Key_Space, Qt::NoModifier, {280, 48});
        cas("A", "", Qt::Key_A, Qt::NoModifier, {280, 48});
        cas("entree", "", Qt::Key_Return, Qt::NoModifier, {280, 48});
    }

    // Comparing the exact arrival also catches a key handled twice, once by the focused box and
    // once by the window: a left arrow would then end at 168 instead of 224.
    void lesFlechesAgissentUneFoisParAppui() {
        QFETCH(QString, focus);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(QPoint, arrivee);
        // Without a name the focus stays as `init` left it, and `appuyer` sends the key to the
        // window if no component has it.
        if (!focus.isEmpty()) {
            fenetre->findChild<QWidget*>(focus)->setFocus();
        }
        appuyer(*fenetre, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(brique(*fenetre)->pos(), arrivee);
    }

    // The window sees the key first but leaves it to the box, whose caret moves too.
    void lesFlechesDeplacentAussiLeCurseurDuScore() {
        auto* score = composant<QLineEdit>(*fenetre, "Edit1");
        score->setText(QStringLiteral("abc"));
        score->setFocus();
        score->setCursorPosition(3);
        appuyer(*fenetre, Qt::Key_Left);
        QCOMPARE(score->cursorPosition(), 2);
        appuyer(*fenetre, Qt::Key_Right);
        QCOMPARE(score->cursorPosition(), 3);
        // The same two keys also steered the brick, one step out and one back: 280 - 56 + 56 =
        // 280.
        QCOMPARE(brique(*fenetre)->x(), 280);
    }

    void uneBonneReponseEcritLeScore() {
        outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        QCOMPARE(composant<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral("1"));
        // `poserSur` returns after the tick that lands the brick, and that same tick has already
        // launched the next one at the top.
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
        QVERIFY(outils::chrono(*fenetre)->actif());
    }

    // The first error takes the area from white to 0xE1 per channel, the second takes off 0x10
    // more (0xE1 - 0x10 = 0xD1). The point lies well below the relaunched brick, which would
    // otherwise hide the area's colour.
    void uneErreurAssombritLAireDeJeu() {
        outils::seTromper(*fenetre, 1);
        QCOMPARE(outils::couleurA(*fenetre, {200, 300}), QColor(0xE1E1E1));
        outils::seTromper(*fenetre, 1);
        QCOMPARE(outils::couleurA(*fenetre, {200, 300}), QColor(0xD1D1D1));
    }

    void neufErreursFontClignoterLAlerte() {
        outils::seTromper(*fenetre, 9);
        // The local `alerte` is the label that blinks; `outils::alerte` is the timer that makes it
        // blink. The label stays hidden until that timer's first tick.
        auto* alerte = composant<QLabel>(*fenetre, "Label3");
        QVERIFY(outils::alerte(*fenetre)->actif());
        QVERIFY(!alerte->isVisible());
        emit outils::alerte(*fenetre)->tic();
        QVERIFY(alerte->isVisible());
        emit outils::alerte(*fenetre)->tic();
        QVERIFY(!alerte->isVisible());
    }

    void laDixiemeErreurFaitPerdre() {
        outils::seTromper(*fenetre, 9);
        // One tick puts the alert on show, so that finding it hidden below proves that the loss
        // hid it.
        emit outils::alerte(*fenetre)->tic();
        outils::seTromper(*fenetre, 1);

        QVERIFY(composant<QLabel>(*fenetre, "Label2")->isVisible());
        QVERIFY(composant<QPushButton>(*fenetre, "Button1")->isVisible());
        QVERIFY(!composant<QLabel>(*fenetre, "Label3")->isVisible());
        QVERIFY(!outils::alerte(*fenetre)->actif());
        QVERIFY(!outils::chrono(*fenetre)->actif());
        // The losing brick stays where it landed, ten steps down: 48 + 10 * 32 = 368.
        QCOMPARE(brique(*fenetre)->y(), 368);
        QCOMPARE(outils::couleurA(*fenetre, {180, 300}), QColor(0x505050));
        // This point is 2 pixels inside "Label2", whose corner is at 200,184: its background must
        // match the darkened area around it.
        QCOMPARE(outils::couleurA(*fenetre, {202, 186}), QColor(0x505050));

        const QPoint posee = brique(*fenetre)->pos();
        appuyer(*fenetre, Qt::Key_Down);
        QCOMPARE(brique(*fenetre)->pos(), posee);
    }

    void uneNouvellePartieApresLaDefaiteRepartDeZero() {
        // Ten errors end the game, and `seTromper` stops counting on that very landing.
        outils::seTromper(*fenetre, 10);
        outils::cliquer(*fenetre, "Button1");
        QVERIFY(!composant<QLabel>(*fenetre, "Label2")->isVisible());
        // White again: the darkening of the lost game has been cleared along with the score.
        QCOMPARE(outils::couleurA(*fenetre, {200, 300}), QColor(0xFFFFFF));
        QVERIFY(composant<QLineEdit>(*fenetre, "Edit1")->text().isEmpty());
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
        QVERIFY(outils::chrono(*fenetre)->actif());
    }

    // Back from another window with nothing focused, the first tab stop on show
    // takes the focus: the score box, since "Nouvelle partie" is hidden.
    void revenirALaFenetreDonneLeFocusAuScore() {
        QWidget autre;
        autre.show();
        autre.activateWindow();
        // Activation is asynchronous, so the test waits each way; otherwise the focus could be
        // read before it had moved.
        QVERIFY(QTest::qWaitForWindowActive(&autre, outils::patience));
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get(), outils::patience));
        QCOMPARE(QApplication::focusWidget(), composant<QWidget>(*fenetre, "Edit1"));
        appuyer(*fenetre, Qt::Key_Right);
        QCOMPARE(brique(*fenetre)->x(), 336);
    }

    // A child who switches to another program finds the brick landed meanwhile: the
    // minimised window's fall timer goes on ticking, whatever the events minimising sends.
    void reduireLaFenetreNArretePasLeJeu() {
        fenetre->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(fenetre->isMinimized(), outils::patience);
        QCoreApplication::sendPostedEvents();
        horloge.avancer(chutecalc::intervalleDeDepart);
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 80));
    }

    // What the teacher chose the brick asks; the player reads it on the brick, lands on
    // the box that answers it, and after a wrong landing reads the whole fact.
    void chaqueCalculSeJoueJusteEtFaux_data() {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QString>("brique");
        QTest::addColumn<QString>("correction");
        QTest::newRow("multiplication") << QString() << QStringLiteral("^\\d+x\\d+$")
                                        << QStringLiteral("^\\d+x\\d+ = \\d+$");
        QTest::newRow("division") << QStringLiteral("calcul=division") << QStringLiteral("^\\d+ : \\d+$")
                                  << QStringLiteral("^\\d+ : \\d+ = \\d+$");
        QTest::newRow("facteur") << QStringLiteral("calcul=facteur") << QStringLiteral("^(\\d+x\\?|\\?x\\d+) = \\d+$")
                                 << QStringLiteral("^\\d+x\\d+ = \\d+$");
        QTest::newRow("melange") << QStringLiteral("calcul=melange&tables=7,8")
                                 << QStringLiteral("^(\\d+x\\d+|\\d+ : \\d+|(\\d+x\\?|\\?x\\d+) = \\d+)$")
                                 << QStringLiteral("^(\\d+x\\d+|\\d+ : \\d+) = \\d+$");
    }

    void chaqueCalculSeJoueJusteEtFaux() {
        QFETCH(QString, lien);
        QFETCH(QString, brique);
        QFETCH(QString, correction);
        QVERIFY(ouvrirLaFenetre(chutecalc::lireLeLien(lien.toStdString())));
        outils::cliquer(*fenetre, "Button1");
        for (int coup = 0; coup < 6; ++coup) {
            QVERIFY2(outils::brique(*fenetre)->text().contains(QRegularExpression(brique)),
                     qPrintable(outils::brique(*fenetre)->text()));
            outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        }
        QCOMPARE(composant<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral("6"));
        outils::seTromper(*fenetre, 1);
        auto* corrige = composant<QLabel>(*fenetre, "Label6");
        QVERIFY(corrige->isVisible());
        QVERIFY2(corrige->text().contains(QRegularExpression(correction)), qPrintable(corrige->text()));
    }

private:
};

// The class with Q_OBJECT is declared in this source file, so the code moc generates for it has to
// be included here, after the class.
QTEST_MAIN(PartieTest)
#include "partie_test.moc"
