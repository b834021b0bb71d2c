#pragma once

#include <QList>
#include <QWidget>

/// The window's green surface, on which every component has its place in the
/// design's coordinates. It asks for just the room its shown components cover, so
/// the scroll area around it shows scroll bars only when the window is made
/// smaller than that; scrolling moves this surface, never the components on it.
/// The arrow keys belong to the game: a key that a text box leaves unused stops
/// here instead of scrolling the view.
class Fond : public QWidget {
    Q_OBJECT

public:
    explicit Fond(QWidget* parent);

    /// Counts this component's place as covered even while it is hidden: one that
    /// blinks must not make the scroll bars come and go, nor the view jump.
    void compterToujours(QWidget* composant);

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ajusterALaPlaceOccupee();

    QList<QWidget*> toujoursComptes;
};
