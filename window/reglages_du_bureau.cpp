#include "window/reglages_du_bureau.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

const QString portail = QStringLiteral("org.freedesktop.portal.Desktop");
const QString cheminDuPortail = QStringLiteral("/org/freedesktop/portal/desktop");
const QString reglagesDuPortail = QStringLiteral("org.freedesktop.portal.Settings");

/// A setting by its namespace and key: the portal's own, or one of GNOME's GSettings,
/// which the portal passes on under the schema's name.
struct Reglage {
    const char* espace;
    const char* cle;

    [[nodiscard]] bool est(const QString& autreEspace, const QString& autreCle) const {
        return autreEspace == QLatin1String(espace) && autreCle == QLatin1String(cle);
    }
};

constexpr Reglage contrasteDuPortail{"org.freedesktop.appearance", "contrast"};
constexpr Reglage mouvementDuPortail{"org.freedesktop.appearance", "reduced-motion"};
constexpr Reglage hautContrasteGnome{"org.gnome.desktop.a11y.interface", "high-contrast"};
constexpr Reglage animationsGnome{"org.gnome.desktop.interface", "enable-animations"};

// The portal's first version of Read wraps the value in a second variant.
QVariant deballer(QVariant valeur) {
    while (valeur.metaType() == QMetaType::fromType<QDBusVariant>()) {
        valeur = valeur.value<QDBusVariant>().variant();
    }
    return valeur;
}

}  // namespace

ReglagesDuBureau::ReglagesDuBureau(QWidget* fenetre) : QObject(fenetre) {
    lecture.setSingleShot(true);
    connect(&lecture, &QTimer::timeout, this, &ReglagesDuBureau::lire);
    fenetre->installEventFilter(this);
}

bool ReglagesDuBureau::eventFilter(QObject* surveille, QEvent* evenement) {
    if (evenement->type() == QEvent::Paint) {
        surveille->removeEventFilter(this);
        // Once the painting under way has reached the screen.
        lecture.start(0);
    }
    return QObject::eventFilter(surveille, evenement);
}

void ReglagesDuBureau::lire() {
    if (QDBusConnection::sessionBus().isConnected()) {
        lireLePortail();
    } else {
        lireGSettings();
    }
}

bool ReglagesDuBureau::plusDeContraste() const { return contraste == 1U || hautContraste.value_or(false); }

bool ReglagesDuBureau::sansAnimations() const { return mouvementReduit == 1U || !animations.value_or(true); }

// Asked without waiting: the window opens in the design's look and takes the desktop's
// as the answers come, a few milliseconds later.
void ReglagesDuBureau::lireLePortail() {
    QDBusConnection::sessionBus().connect(portail, cheminDuPortail, reglagesDuPortail, QStringLiteral("SettingChanged"),
                                          this, SLOT(reglageChange(QString, QString, QDBusVariant)));
    for (const Reglage& reglage : {contrasteDuPortail, mouvementDuPortail, hautContrasteGnome, animationsGnome}) {
        demanderAuPortail(QLatin1String(reglage.espace), QLatin1String(reglage.cle));
    }
}

void ReglagesDuBureau::demanderAuPortail(const QString& espace, const QString& cle) {
    QDBusMessage question =
        QDBusMessage::createMethodCall(portail, cheminDuPortail, reglagesDuPortail, QStringLiteral("Read"));
    question << espace << cle;
    // A portal the desktop runs answers; a game does not start one (nor its document
    // store) where the desktop has none running: GSettings says the same there.
    question.setAutoStartService(false);
    auto* reponse = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(question), this);
    connect(reponse, &QDBusPendingCallWatcher::finished, this,
            [this, espace, cle](QDBusPendingCallWatcher* finie) { reponseDuPortail(finie, espace, cle); });
}

void ReglagesDuBureau::reponseDuPortail(QDBusPendingCallWatcher* reponse, const QString& espace, const QString& cle) {
    reponse->deleteLater();
    const QDBusPendingReply<QDBusVariant> valeur = *reponse;
    if (!valeur.isError()) {
        retenir(espace, cle, deballer(valeur.argumentAt(0)));
        return;
    }
    // A portal that lacks one key (Debian 12's has no contrast of its own) still gives
    // the others; no portal at all leaves GSettings.
    if (valeur.error().name() != QStringLiteral("org.freedesktop.portal.Error.NotFound")) {
        lireGSettings();
    }
}

void ReglagesDuBureau::reglageChange(const QString& espace, const QString& cle, const QDBusVariant& valeur) {
    retenir(espace, cle, deballer(valeur.variant()));
}

void ReglagesDuBureau::lireGSettings() {
    if (surGSettings) {
        return;
    }
    surGSettings = true;
    cleHautContraste =
        std::make_unique<CleGSettings>(hautContrasteGnome.espace, hautContrasteGnome.cle, [this](bool active) {
            hautContraste = active;
            emit changes();
        });
    cleAnimations = std::make_unique<CleGSettings>(animationsGnome.espace, animationsGnome.cle, [this](bool actives) {
        animations = actives;
        emit changes();
    });
    hautContraste = cleHautContraste->valeur();
    animations = cleAnimations->valeur();
    emit changes();
}

void ReglagesDuBureau::retenir(const QString& espace, const QString& cle, const QVariant& valeur) {
    if (contrasteDuPortail.est(espace, cle)) {
        contraste = valeur.toUInt();
    } else if (mouvementDuPortail.est(espace, cle)) {
        mouvementReduit = valeur.toUInt();
    } else if (hautContrasteGnome.est(espace, cle)) {
        hautContraste = valeur.toBool();
    } else if (animationsGnome.est(espace, cle)) {
        animations = valeur.toBool();
    } else {
        return;
    }
    emit changes();
}
