/*
 * Two end-of-game windows built on GameOverWindow: a fixed-size white window with the beach
 * picture, Exit and Rematch buttons at a height the subclass chooses, and close-box handling.
 * VictoryWindow and DefeatWindow add only labels. The winner number, set through setWinner, is the
 * only text that changes after construction. Both buttons only emit signals, and the window is
 * centred on its first show only.
 */
#include "ui/game_over_windows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/connection_window.h"
#include "ui/elements.h"
#include "ui/units.h"

namespace kestrabay::ui {

GameOverWindow::GameOverWindow(const QString& name, const QString& title, int buttonTopTwips,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      beach_(LoadPicture(QStringLiteral("beach"))) {
    setObjectName(name);
    setWindowTitle(QString(10, u' ') + title);
    setWindowIcon(ProgramIcon());
    // The size, like all geometry here, is given in twips and converted through TwipsRect.
    setFixedSize(TwipsRect(0, 0, 4785, 2985).size());

    // Captions arrive marked with QT_TR_NOOP and are translated here with tr(), so they are found
    // for translation and looked up in this class's context.
    auto button = [this](const char* objectName, const char* caption, QRect geometry) {
        auto* b = new QPushButton(tr(caption), this);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setGeometry(geometry);
        b->setFont(SansSerifFont());
        b->setAutoDefault(true);  // Enter presses the focused button
        return b;
    };
    // Exit is made first and so comes first in the focus order: Enter right away leaves.
    exit_ = button("Command1", QT_TR_NOOP("E&xit"), TwipsRect(3720, buttonTopTwips, 975, 375));
    rematch_ =
        button("Command2", QT_TR_NOOP("&Rematch"), TwipsRect(2640, buttonTopTwips, 975, 375));
    exit_->setAccessibleDescription(tr("Leave Kestrabay."));
    rematch_->setAccessibleDescription(
        tr("Play again with the same opponent; whoever asks starts as player 1."));
    setTabOrder(exit_, rematch_);
    exit_->setFocus();

    connect(exit_, &QPushButton::clicked, this, &GameOverWindow::exitRequested);
    connect(rematch_, &QPushButton::clicked, this, &GameOverWindow::rematchClicked);
}

void GameOverWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!beach_->isNull()) {
        // A missing picture leaves the window plain white. Otherwise it is drawn at its natural
        // size, rendered for this window's device pixel ratio.
        painter.drawPixmap(QPoint(0, 0), beach_->pixmap(beach_->naturalSize(), devicePixelRatio()));
    }
}

void GameOverWindow::showEvent(QShowEvent* event) {
    // Centred only once, so a later show keeps wherever the player moved the window.
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(this);
    }
    // Focus goes back to Exit on every show, even if Rematch had it the last time.
    exit_->setFocus();
    QWidget::showEvent(event);
}

void GameOverWindow::closeEvent(QCloseEvent* event) {
    // The close box leaves the program like Exit; the program itself only ever hides these.
    if (event->spontaneous()) {
        emit exitRequested();
    }
    QWidget::closeEvent(event);
}

VictoryWindow::VictoryWindow(QWidget* parent)
    : GameOverWindow(QStringLiteral("Form3"), tr("You won!"), 2400, parent) {
    MakeLabel(this, QStringLiteral("Label3"), tr("Congratulations"),
              TwipsRect(960, 1920, 1575, 495), Qt::black);
    MakeLabel(this, QStringLiteral("Label4"), tr("player"), TwipsRect(2100, 1920, 615, 495),
              Qt::black);
    // Shows "X" until setWinner sets the player number; it is the one label kept.
    winner_ = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("X"),
                        TwipsRect(2595, 1920, 495, 615), Qt::black);
    MakeLabel(this, QStringLiteral("Label1"), tr("you won!"), TwipsRect(2745, 1920, 735, 375),
              Qt::black);
}

void VictoryWindow::setWinner(const QString& number) {
    winner_->setText(number);
}

QString VictoryWindow::winner() const {
    return winner_->text();
}

DefeatWindow::DefeatWindow(QWidget* parent)
    : GameOverWindow(QStringLiteral("Form4"), tr("You lost?  Hahahahahhahaha!"), 2520, parent) {
    MakeLabel(this, QStringLiteral("Label1"), tr("Congratulations!  You are one pathetic loser!"),
              TwipsRect(960, 2040, 3255, 375), Qt::black);
}

}  // namespace kestrabay::ui
