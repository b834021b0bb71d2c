#pragma once

#include <QWidget>

/// The yardstick for start-up: a plain Qt window of the game's size and font,
/// holding the same kinds and number of widgets, with none of the game behind them.
class FenetreNue : public QWidget {
public:
    FenetreNue();
};
