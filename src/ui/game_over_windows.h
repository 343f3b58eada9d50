// The windows shown at the end of a match: victory in the winner's copy, defeat in the loser's.
#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace kestrabay::ui {

class Picture;

// Both windows: the beach picture, Rematch and Exit, with Exit first in the focus order.
class GameOverWindow : public QWidget {
    Q_OBJECT
public:
    QPushButton* rematchButton() const { return rematch_; }  // Command2
    QPushButton* exitButton() const { return exit_; }        // Command1

signals:
    void rematchClicked();
    void exitRequested();  // Exit, or the close box: the owner ends the program

protected:
    GameOverWindow(const QString& name, const QString& title, int buttonTopTwips, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<Picture> beach_;
    QPushButton* rematch_ = nullptr;
    QPushButton* exit_ = nullptr;
    bool centred_ = false;
};

class VictoryWindow : public GameOverWindow {
    Q_OBJECT
public:
    explicit VictoryWindow(QWidget* parent = nullptr);
    void setWinner(const QString& number);  // Label5
    QString winner() const;

private:
    QLabel* winner_ = nullptr;
};

class DefeatWindow : public GameOverWindow {
    Q_OBJECT
public:
    explicit DefeatWindow(QWidget* parent = nullptr);
};

}  // namespace kestrabay::ui
