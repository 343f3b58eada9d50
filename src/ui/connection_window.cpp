#include "ui/connection_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCompleter>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>

#include <algorithm>

#include "ui/elements.h"
#include "ui/hidden_surface.h"
#include "ui/units.h"

namespace kestrabay::ui {
namespace {

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometry, const QString& tooltip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(SansSerifFont());
    button->setToolTip(tooltip);
    button->setAccessibleDescription(tooltip);
    // Enter presses the focused button, as it does in a dialog.
    button->setAutoDefault(true);
    return button;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(SansSerifFont());
    return box;
}

}  // namespace

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

ConnectionWindow::ConnectionWindow(ShowBoxFn showBox, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      showBox_(std::move(showBox)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("     Kestrabay"));
    setWindowIcon(ProgramIcon());
    setFixedSize(TwipsRect(0, 0, 8250, 4725).size());

    // Pictures first: everything else is drawn over them.
    new ImageElement(this, QStringLiteral("Image1"), TwipsRect(-240, 240, 3735, 2910),
                     ImageElement::Fit::Natural, LoadPicture(QStringLiteral("ship")));
    new ImageElement(this, QStringLiteral("Image2"), TwipsRect(4680, 1680, 3390, 2940),
                     ImageElement::Fit::Natural, LoadPicture(QStringLiteral("treasure_map")));

    MakeLabel(this, QStringLiteral("Label2"), tr("IP of your friend:"),
              TwipsRect(3240, 120, 1335, 255), Qt::white);
    MakeLabel(this, QStringLiteral("Label3"), tr("(ex: 192.168.0.100)"),
              TwipsRect(6480, 120, 1575, 255), Qt::white);
    MakeLabel(this, QStringLiteral("Label4"), tr("Port to use for TCP data:"),
              TwipsRect(3240, 600, 1815, 255), Qt::white);
    MakeLabel(this, QStringLiteral("Label5"), tr("(default should be fine)"),
              TwipsRect(6480, 600, 1695, 255), Qt::white);
    status_ = MakeLabel(this, QStringLiteral("Label6"), tr("No connection exists"),
                        TwipsRect(240, 3360, 4335, 495), Qt::white, SansSerifFont(13.5),
                        Qt::AlignHCenter | Qt::AlignTop, true);

    address_ = MakeTextBox(this, QStringLiteral("Text2"), QStringLiteral("0.0.0.0"),
                           TwipsRect(4560, 120, 1815, 285));
    address_->setMaxLength(15);
    address_->setToolTip(
        tr("Click the Help button if you do not know how to find your IP address."));
    port_ = MakeTextBox(this, QStringLiteral("Text3"), QStringLiteral("1981"),
                        TwipsRect(5160, 600, 1215, 285));

    connect_ = MakeButton(this, QStringLiteral("Command1"), tr("&Connect"),
                          TwipsRect(4080, 1200, 1095, 375),
                          tr("Another computer must be listening before you can connect!"));
    listen_ =
        MakeButton(this, QStringLiteral("Command4"), tr("&Listen..."),
                   TwipsRect(5280, 1200, 1095, 375), tr("Click here if you want to host a game"));
    auto* help =
        MakeButton(this, QStringLiteral("Command2"), tr("&Help!"), TwipsRect(6480, 1200, 1095, 375),
                   tr("Click here for information about how to establish a network connection"));
    auto* exit = MakeButton(this, QStringLiteral("Command3"), tr("E&xit"),
                            TwipsRect(1200, 4080, 1215, 375), tr("Click here to leave Kestrabay"));
    auto* rules =
        MakeButton(this, QStringLiteral("Command5"), tr("How to &play"),
                   TwipsRect(2520, 4080, 1215, 375), tr("Information on the rules of the game."));

    computer_ = MakeButton(this, QStringLiteral("cmdComputer"), tr("C&omputer..."),
                           TwipsRect(45, 4080, 1095, 375),
                           tr("No friend at hand?  Play against the computer."));

    // While a listen or an attempt is under way Computer... cannot be used: Stop takes its place.
    stop_ = MakeButton(this, QStringLiteral("cmdStop"), tr("&Stop"), TwipsRect(45, 4080, 1095, 375),
                       tr("Stop waiting and go back to the start (Esc)"));
    stop_->hide();
    notice_ =
        MakeLabel(this, QStringLiteral("lblNotice"), QString(), TwipsRect(240, 3840, 4335, 225),
                  Qt::white, SansSerifFont(), Qt::AlignHCenter | Qt::AlignTop);
    notice_->hide();

    // Help and How to play stay out of the Tab order (their access keys still work), and a
    // click on them leaves the focus, and so the address selection, where it is.
    help->setFocusPolicy(Qt::NoFocus);
    rules->setFocusPolicy(Qt::NoFocus);
    setTabOrder(address_, port_);
    setTabOrder(port_, connect_);
    setTabOrder(connect_, listen_);
    setTabOrder(listen_, exit);
    setTabOrder(exit, computer_);
    setTabOrder(computer_, stop_);
    address_->setFocus();

    // Enter in the address or the port box connects, as Connect does.
    connect(address_, &QLineEdit::returnPressed, this, &ConnectionWindow::connectClicked);
    connect(port_, &QLineEdit::returnPressed, this, &ConnectionWindow::connectClicked);

    // Names and descriptions for assistive tools (a button's name is its caption).
    address_->setAccessibleName(tr("IP of your friend:"));
    address_->setAccessibleDescription(address_->toolTip());
    port_->setAccessibleName(tr("Port to use for TCP data:"));
    port_->setAccessibleDescription(tr("(default should be fine)"));
    status_->setAccessibleDescription(tr("Connection status"));

    connect(connect_, &QPushButton::clicked, this, &ConnectionWindow::connectClicked);
    connect(listen_, &QPushButton::clicked, this, &ConnectionWindow::listenClicked);
    connect(exit, &QPushButton::clicked, this, &ConnectionWindow::exitRequested);
    connect(computer_, &QPushButton::clicked, this, &ConnectionWindow::computerClicked);
    connect(stop_, &QPushButton::clicked, this, &ConnectionWindow::stopClicked);
    connect(help, &QPushButton::clicked, this, [this] { showBox_(this, NetworkHelpBox()); });
    connect(rules, &QPushButton::clicked, this, [this] { showBox_(this, RulesBox()); });
}

void ConnectionWindow::setControlsEnabled(bool enabled) {
    // While a listen or a connection attempt is under way the focus waits on the status line,
    // which says what is going on: Qt would hand it on to Exit, and a stray Enter would end
    // the program. The status line stays out of the Tab order.
    const std::initializer_list<QWidget*> controls = {connect_, listen_, address_, port_,
                                                      computer_};
    const QWidget* focus = focusWidget();
    if (!enabled && (!focus || !focus->isEnabled() ||
                     std::find(controls.begin(), controls.end(), focus) != controls.end())) {
        status_->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* w : controls) {
        w->setEnabled(enabled);
    }
    computer_->setVisible(enabled);
    stop_->setVisible(!enabled);
}

void ConnectionWindow::setNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

void ConnectionWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !stop_->isHidden()) {
        stop_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPushButton* ConnectionWindow::addFindingButton() {
    if (!finding_) {
        finding_ = MakeButton(this, QStringLiteral("cmdFinding"), tr("&Find..."),
                              TwipsRect(3795, 4080, 825, 375),
                              tr("Your address to give a friend, and the games waiting on your "
                                 "network"));
        // Last in the Tab order: after Exit and whatever else was put after it.
        QWidget* last = address_->previousInFocusChain();
        while (last != address_ && (last == finding_ || !(last->focusPolicy() & Qt::TabFocus))) {
            last = last->previousInFocusChain();
        }
        setTabOrder(last, finding_);
        finding_->show();
    }
    return finding_;
}

void ConnectionWindow::setRecentAddresses(const QStringList& addresses) {
    // The box takes 15 characters; longer hosts come in through links and the command line.
    QStringList fitting;
    for (const QString& a : addresses) {
        if (a.size() <= address_->maxLength()) {
            fitting << a;
        }
    }
    auto* completer = address_->completer();
    if (!completer) {
        completer = new QCompleter(this);
        completer->setObjectName(QStringLiteral("recentAddresses"));
        completer->setModel(new QStringListModel(completer));
        completer->setCompletionMode(QCompleter::PopupCompletion);
        address_->setCompleter(completer);
        address_->installEventFilter(this);
    }
    static_cast<QStringListModel*>(completer->model())->setStringList(fitting);
}

bool ConnectionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == address_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && address_->completer()) {
        address_->completer()->setCompletionPrefix(QString());
        address_->completer()->complete();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ConnectionWindow::SelectAddress() {
    address_->setSelection(0, address_->text().length());
}

bool ConnectionWindow::event(QEvent* event) {
    // Coming back to the window (a message box over it closed, another window moved away)
    // selects the address again so that typing replaces it.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowUnblocked) {
        SelectAddress();
    }
    return QWidget::event(event);
}

void ConnectionWindow::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(this);
    }
    SelectAddress();
    QWidget::showEvent(event);
}

void ConnectionWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden through a whole match.
    ReleaseSurfaceWhenHidden(this, *event, [this] { destroy(); });
}

void ConnectionWindow::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), Qt::black);
    // Controls repainting themselves (the caret and the letters typed into the address box, a
    // button under the mouse) are not the window being uncovered: reselecting then would make
    // every typed character replace the one before.
    QRegion uncovered = event->region();
    for (const QObject* child : children()) {
        const auto* control = qobject_cast<const QLineEdit*>(child)
                                  ? static_cast<const QWidget*>(child)
                                  : qobject_cast<const QAbstractButton*>(child);
        if (control && control->isVisible()) {
            uncovered -= control->geometry();
        }
    }
    if (uncovered.isEmpty()) {
        return;
    }
    SelectAddress();
}

void ConnectionWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program like Exit; a close by the program itself does not.
    if (event->spontaneous()) {
        emit exitRequested();
    }
    QWidget::closeEvent(event);
}

}  // namespace kestrabay::ui
