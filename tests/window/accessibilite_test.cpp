#include "tests/window/outils.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using outils::brique;
using outils::composant;

namespace {

/// What an assistive tool was told, in order: each notification shown, by its
/// name, and each name change of anything else. Qt's update handler is a plain function: the lists
/// are static.
struct Recu {
    std::vector<QString> notifications;
    std::vector<QString> changementsDeNom;
    std::vector<QObject*> focus;
};

Recu& recu() {
    static Recu evenements;
    return evenements;
}

void ecouter(QAccessibleEvent* evenement) {
    QAccessibleInterface* objet = evenement->accessibleInterface();
    if (evenement->type() == QAccessible::ObjectShow && objet->role() == QAccessible::Notification) {
        recu().notifications.push_back(objet->text(QAccessible::Name));
    } else if (evenement->type() == QAccessible::NameChanged && objet->role() != QAccessible::Notification) {
        recu().changementsDeNom.push_back(objet->text(QAccessible::Name));
    } else if (evenement->type() == QAccessible::Focus) {
        recu().focus.push_back(evenement->object());
    }
}

QString nom(QObject* objet) { return QAccessible::queryAccessibleInterface(objet)->text(QAccessible::Name); }

}  // namespace

/// What a screen reader hears of the window: the game's phrases, through a
/// notification shown anew for each event, and nothing else that speaks up; what it
/// reads when the player explores: the boxes' products and the brick's calculation;
/// and no button that a player cannot click can be pressed through accessibility.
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
        recu() = {};
    }

    void lesCasesDisentCeQuEllesSontPuisCeQuEllesMontrent() {
        QCOMPARE(nom(brique(*fenetre)), QStringLiteral("Brique"));
        QCOMPARE(nom(outils::reponse(*fenetre, 1)), QStringLiteral("R\u00E9ponse 1"));
        QCOMPARE(nom(composant<QWidget>(*fenetre, "Memo1")), QStringLiteral("Explications"));
        outils::cliquer(*fenetre, "Button1");
        QCOMPARE(nom(brique(*fenetre)), QStringLiteral("Brique : ") + brique(*fenetre)->text());
        for (int c = 1; c <= 5; ++c) {
            QCOMPARE(nom(outils::reponse(*fenetre, c)),
                     QStringLiteral("R\u00E9ponse %1 : %2").arg(c).arg(outils::reponse(*fenetre, c)->text()));
        }
    }

    // One notification per event: the launch; a move; a landing with the next brick, as
    // the test window's seeded draws deal them.
    void chaqueEvenementDuJeuEstUneNotification() {
        outils::cliquer(*fenetre, "Button1");
        QCOMPARE(recu().notifications,
                 std::vector<QString>{QStringLiteral("3 fois 2. R\u00E9ponses : 30, 3, 1, 20, 6.")});
        outils::appuyer(*fenetre, Qt::Key_Right);
        QCOMPARE(recu().notifications.back(), QStringLiteral("20, case 4"));
        outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        QCOMPARE(recu().notifications.back(),
                 QStringLiteral("Juste ! Score : 1. 2 fois 10. R\u00E9ponses : 30, 3, 1, 20, 12."));
    }

    // The boxes redrawn, the brick relaunched and the alert blinking stay silent:
    // they would drown the phrases.
    void rienDAutreNeParle() {
        outils::cliquer(*fenetre, "Button1");
        outils::seTromper(*fenetre, 9);
        const auto apresLaNeuvieme = recu().notifications.size();
        QVERIFY(recu().notifications.back().contains(QStringLiteral("Vous n'avez plus le droit \u00E0 l'erreur !")));
        for (int tic = 0; tic < 4; ++tic) {
            emit outils::alerte(*fenetre)->tic();
        }
        QCOMPARE(recu().notifications.size(), apresLaNeuvieme);
        QCOMPARE(recu().changementsDeNom, std::vector<QString>{});
    }

    // A button that hides itself with the focus leaves it to the window itself, and screen
    // readers are told that the window's surface has it: else they would believe the button
    // still has it, and the Tab that brings it back after a loss would seem to do nothing.
    void unBoutonQuiSeCacheAvecLeFocusLeRendALaFenetre() {
        auto* nouvellePartie = composant<QPushButton>(*fenetre, "Button1");
        QCOMPARE(QApplication::focusWidget(), nouvellePartie);
        recu() = {};
        outils::cliquer(*fenetre, "Button1");
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QVERIFY(!recu().focus.empty());
        QCOMPARE(recu().focus.back(), composant<QObject>(*fenetre, "fond"));
        outils::seTromper(*fenetre, 10);
        outils::appuyer(*fenetre, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nouvellePartie);  // the way back the loss names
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
