#pragma once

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

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ajusterALaPlaceOccupee();
};
