// The first window: the peer's address and port, Connect or Listen, help, rules and Exit.
#pragma once

#include <QWidget>

#include "ui/message_box.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrabay::ui {

class ImageElement;

class ConnectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConnectionWindow(ShowBoxFn showBox = ExecBox, QWidget* parent = nullptr);

    QLineEdit* addressBox() const { return address_; }       // Text2
    QLineEdit* portBox() const { return port_; }             // Text3
    QPushButton* connectButton() const { return connect_; }  // Command1
    QPushButton* listenButton() const { return listen_; }    // Command4
    QLabel* statusLabel() const { return status_; }          // Label6
    // Play the computer: in the free room left of Exit, after it in the Tab order.
    QPushButton* computerButton() const { return computer_; }  // cmdComputer

    // Connect, Listen, Computer... and the two boxes go together while an attempt is under way.
    // Meanwhile Stop stands where Computer... was, and Escape presses it.
    void setControlsEnabled(bool enabled);
    QPushButton* stopButton() const { return stop_; }  // cmdStop

    // A line under the status for what happened meanwhile; empty: none.
    void setNotice(const QString& text);
    QLabel* noticeLabel() const { return notice_; }

    // The button that opens the finding panel, in the free room beside How to play, after the
    // described buttons in the Tab order.
    QPushButton* addFindingButton();
    QPushButton* findingButton() const { return finding_; }
    // Addresses connected to before, offered below the address box as it is typed into (and
    // all of them with the Down key).
    void setRecentAddresses(const QStringList& addresses);

signals:
    void connectClicked();
    void listenClicked();
    void computerClicked();
    // Stop listening, or stop trying to connect: back to the start.
    void stopClicked();
    // Exit, or the close box: the owner ends the program.
    void exitRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SelectAddress();

    ShowBoxFn showBox_;
    QLineEdit* address_ = nullptr;
    QLineEdit* port_ = nullptr;
    QPushButton* connect_ = nullptr;
    QPushButton* listen_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* finding_ = nullptr;
    QPushButton* computer_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* notice_ = nullptr;
    bool centred_ = false;
};

// Centres a top-level window on its screen; used when a window is first shown.
void CentreOnScreen(QWidget* window);

}  // namespace kestrabay::ui
