// The coach's gauge: a small panel in the open sea of the chart with each player's chance to win,
// a bar split in the pawns' colours.
#pragma once

#include <QWidget>

namespace kestrabay::ui {

class CoachGauge : public QWidget {
    Q_OBJECT
public:
    // Placed on the board's surface, in the sea left of Malvinas; laid out at the surface's scale.
    explicit CoachGauge(QWidget* surface);

    // Player 1's chance to win (0..1); player 2 has the rest.
    void setChance(double player1);
    double chance() const { return player1_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double player1_ = 0.5;
};

}  // namespace kestrabay::ui
