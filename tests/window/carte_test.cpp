#include "tests/window/outils.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QPointingDevice>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using outils::composant;

/// "Mes tables" over the play field: opened and closed with the mouse, the keyboard or
/// a finger, it pauses a falling brick as the explanations do; its cells are read one
/// by one with their headers.
class CarteTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void initTestCase() { ecran = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen); }

    void init() {
        QVERIFY(ouvrirLaFenetre());
        outils::cliquer(*fenetre, "Button1");
    }

    void ouvrirEtFermer_data() {
        QTest::addColumn<QString>("par");
        QTest::newRow("la souris") << QStringLiteral("souris");
        QTest::newRow("le clavier") << QStringLiteral("clavier");
        QTest::newRow("le doigt") << QStringLiteral("doigt");
    }

    // While it is open the brick stands still, however long; it falls again after.
    void ouvrirEtFermer() {
        QFETCH(QString, par);
        actionner(par, "Button5");
        QVERIFY(carte()->isVisible());
        QVERIFY(!composant<QPushButton>(*fenetre, "Button5")->isVisible());
        QVERIFY(!composant<QPushButton>(*fenetre, "Button2")->isEnabled());
        horloge.avancer(5000);
        QCOMPARE(outils::brique(*fenetre)->pos(), QPoint(280, 48));
        actionner(par, "Button3");
        QVERIFY(!carte()->isVisible());
        QVERIFY(composant<QPushButton>(*fenetre, "Button5")->isVisible());
        horloge.avancer(1000);
        QCOMPARE(outils::brique(*fenetre)->pos(), QPoint(280, 80));
    }

    // The designed game's first level makes a known map.
    void chaqueCaseDitSonFaitEtSonEtat() {
        outils::cliquer(*fenetre, "Button5");
        QAccessibleInterface* tableau = QAccessible::queryAccessibleInterface(carte());
        QVERIFY(tableau != nullptr && tableau->tableInterface() != nullptr);
        QCOMPARE(tableau->role(), QAccessible::Table);
        QCOMPARE(tableau->text(QAccessible::Name),
                 QStringLiteral("Mes tables : 0 sue, 0 \u00E0 revoir, 15 pas encore vues."));
        QAccessibleInterface* cellule = tableau->tableInterface()->cellAt(4, 1);
        QVERIFY(cellule != nullptr);
        QCOMPARE(cellule->text(QAccessible::Name), QStringLiteral("10 fois 2, 20 : pas encore vue"));
        // The headers as the table gives them (a cell's own list of header cells is made
        // anew at each call, and never freed).
        QCOMPARE(tableau->tableInterface()->rowDescription(4), QStringLiteral("10"));
        QCOMPARE(tableau->tableInterface()->columnDescription(1), QStringLiteral("2"));
    }

private:
    [[nodiscard]] QTableWidget* carte() const {
        return composant<QWidget>(*fenetre, "StringGrid1")->findChild<QTableWidget*>();
    }

    // Tab from wherever the focus is to the button, then Space, as a switch or a keyboard would.
    void actionner(const QString& par, const char* nom) {
        auto* bouton = composant<QPushButton>(*fenetre, nom);
        if (par == QStringLiteral("souris")) {
            QTest::mouseClick(bouton, Qt::LeftButton);
        } else if (par == QStringLiteral("clavier")) {
            for (int tab = 0; tab < 10 && QApplication::focusWidget() != bouton; ++tab) {
                QTest::keyClick(fenetre.get(), Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), bouton);
            QTest::keyClick(bouton, Qt::Key_Space);
        } else {
            const QPoint point = bouton->mapTo(fenetre.get(), bouton->rect().center());
            QTest::touchEvent(fenetre.get(), ecran).press(0, point, fenetre.get());
            QTest::touchEvent(fenetre.get(), ecran).release(0, point, fenetre.get());
        }
    }

    QPointingDevice* ecran = nullptr;
};

QTEST_MAIN(CarteTest)
#include "carte_test.moc"
