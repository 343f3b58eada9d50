/*
 * Builds the fixed-size, black finding panel and keeps its labels in step with the network. The
 * constructor lays out the widgets, creates the LAN browser and announcer and the port mapper only
 * when the options ask for them, and connects their signals to the refresh slots. hostingStarted
 * and hostingEnded bracket a listen. The first records the port, announces the game and asks for a
 * mapping; the second withdraws, unmaps and drops the public address. hosting_ makes late mapping
 * results and the announcer's state text count only during a listen. shownGames_ mirrors the list
 * rows, so a row index leads back to its game.
 */
#include "ui/finding_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

#include "ui/elements.h"

namespace kestrabay::ui {
namespace {

constexpr int kWidth = 330;
constexpr int kHeight = 315;  // as tall as the connection window

// Every panel label is white and wraps its text: the last argument turns wrapping on, unlike
// MakeLabel's default.
QLabel* PanelLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    QLabel* label = MakeLabel(parent, name, text, geometry, Qt::white, SansSerifFont(),
                              Qt::AlignLeft | Qt::AlignTop, true);
    return label;
}

}  // namespace

FindingPanel::FindingPanel(FindingOptions options, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      options_(std::move(options)) {
    setObjectName(QStringLiteral("FindingPanel"));
    setWindowTitle(tr("Finding each other"));
    setWindowIcon(ProgramIcon());
    setFixedSize(kWidth, kHeight);
    docking_ = new Docking(this);

    PanelLabel(this, QStringLiteral("addressCaption"), tr("Your address, to give a friend:"),
               {10, 8, 310, 16});
    // Starts empty; refreshAddresses fills it, including from the end of this constructor.
    addressLabel_ = PanelLabel(this, QStringLiteral("addresses"), {}, {10, 26, 310, 62});
    addressLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    copy_ = new QPushButton(tr("Copy &invitation"), this);
    copy_->setObjectName(QStringLiteral("copyInvitation"));
    copy_->setFont(SansSerifFont());
    copy_->setGeometry(10, 92, 150, 25);
    copy_->setToolTip(tr("Puts a link to this game and the address and port on the clipboard, "
                         "ready to paste into a message to your friend."));
    copy_->setAccessibleDescription(copy_->toolTip());
    // Beside the button, for a few seconds: the copy worked.
    auto* copied = MakeLabel(this, QStringLiteral("lblCopied"), tr("Copied."), QRect(168, 96, 150, 20),
                             Qt::white, SansSerifFont(), Qt::AlignLeft | Qt::AlignVCenter);
    copied->hide();
    // start() restarts a running timer, so "Copied." stays up for three seconds after the last
    // click, not the first.
    auto* copiedShown = new QTimer(this);
    copiedShown->setSingleShot(true);
    copiedShown->setInterval(3000);
    connect(copiedShown, &QTimer::timeout, copied, &QWidget::hide);
    connect(copy_, &QPushButton::clicked, this, [this, copied, copiedShown] {
        QApplication::clipboard()->setText(invitationText());
        copied->show();
        copiedShown->start();
    });

    PanelLabel(this, QStringLiteral("gamesCaption"), tr("Games waiting on your network:"),
               {10, 128, 310, 16});
    games_ = new QListWidget(this);
    games_->setObjectName(QStringLiteral("lanGames"));
    games_->setFont(SansSerifFont());
    games_->setGeometry(10, 146, 310, 96);
    games_->setToolTip(tr("Double-click a game to join it."));
    games_->setAccessibleName(tr("Games waiting on your network:"));
    games_->setAccessibleDescription(tr("Double-click a game, or press Enter on it, to join it."));
    // A null item, such as no current item when Enter is pressed, gives row -1, and nothing is
    // emitted. The bounds check relies on showGames filling the list rows and shownGames_
    // together.
    const auto join = [this](QListWidgetItem* item) {
        const int row = item ? games_->row(item) : -1;
        if (row >= 0 && row < shownGames_.size()) {
            emit gameChosen(shownGames_[row]);
        }
    };
    connect(games_, &QListWidget::itemDoubleClicked, this, join);
    // Enter joins the current game, as a double-click does.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // A WidgetShortcut fires only while the game list has the focus, so Enter elsewhere in the
        // panel is left alone.
        auto* shortcut = new QShortcut(key, games_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, join] { join(games_->currentItem()); });
    }
    lanState_ = PanelLabel(this, QStringLiteral("lanState"), {}, {10, 246, 310, 28});
    mapping_ = PanelLabel(this, QStringLiteral("portMapping"), {}, {10, 276, 310, 34});

    // With LAN turned off, browser_ and announcer_ stay null, and every later use checks them
    // first.
    if (options_.lan) {
        browser_ = new net::GameBrowser(this);
        announcer_ = new net::GameAnnouncer(this);
        connect(browser_, &net::GameBrowser::gamesChanged, this, &FindingPanel::refreshGames);
        connect(browser_, &net::GameBrowser::stateChanged, this, &FindingPanel::refreshLanState);
        connect(announcer_, &net::GameAnnouncer::stateChanged, this,
                &FindingPanel::refreshLanState);
        // Our own game is no game to join.
        connect(announcer_, &net::GameAnnouncer::announced, this, &FindingPanel::refreshGames);
    }
    if (options_.portMapping) {
        mapper_ = new net::PortMapper(this);
        mapper_->setTarget(options_.mappingTarget);
        connect(mapper_, &net::PortMapper::finished, this, &FindingPanel::showMapping);
    }
    // Sets the first texts: without a browser this shows that the LAN list is off; otherwise the
    // label is hidden until some state text appears.
    refreshLanState();
    refreshAddresses();
}

FindingPanel::~FindingPanel() = default;

void FindingPanel::dockBeside(QWidget* window) {
    docking_->beside(window);
}

void FindingPanel::paintEvent(QPaintEvent* event) {
    // A black background behind the white labels.
    QPainter(this).fillRect(event->rect(), Qt::black);
}

void FindingPanel::showEvent(QShowEvent* event) {
    // Rebuilt on each show, so the list matches the interfaces present at that moment.
    refreshAddresses();
    docking_->follow();
    QWidget::showEvent(event);
}

void FindingPanel::setPort(quint16 port) {
    // An unchanged port skips rebuilding the label.
    if (port_ != port) {
        port_ = port;
        refreshAddresses();
    }
}

void FindingPanel::hostingStarted(quint16 port) {
    port_ = port;
    // A public address from an earlier mapping is dropped before the addresses are rebuilt for the
    // new port.
    public_.reset();
    refreshAddresses();
    if (announcer_) {
        announcer_->announce(QString(), port);
    }
    if (mapper_) {
        mapping_->setText(tr("Asking the router to forward port %1...").arg(port));
        mapper_->map(port);
    }
    hosting_ = true;
}

void FindingPanel::hostingEnded() {
    // Does nothing unless a listen is running, so a repeated call, or one with no listen started,
    // changes nothing.
    if (!hosting_) {
        return;
    }
    hosting_ = false;
    if (announcer_) {
        announcer_->withdraw();
    }
    if (mapper_) {
        mapper_->unmap();
        mapping_->clear();
    }
    public_.reset();
    refreshAddresses();
}

// Every result updates the mapping line. Only a Forwarded result that carries a public address
// adds that address to the list.
void FindingPanel::showMapping(const net::MappingResult& result) {
    if (!hosting_) {
        return;  // the listen ended while the router was being asked
    }
    mapping_->setText(net::MappingText(result));
    if (result.status == net::MappingStatus::Forwarded && !result.publicAddress.isNull()) {
        public_ = result.publicAddress;
        refreshAddresses();
    }
}

// Each line is HostForLink's form of an address, a colon and the port; with port 1981 it ends in
// ":1981". The public address is marked "(internet)". With no addresses, Copy is disabled, so the
// button never copies the empty invitation.
void FindingPanel::refreshAddresses() {
    const QList<net::InterfaceInfo> interfaces =
        options_.interfaces ? options_.interfaces() : net::SystemInterfaces();
    addresses_ = net::ShareableAddresses(interfaces, public_);
    QStringList lines;
    for (const QHostAddress& address : addresses_) {
        QString line = net::HostForLink(address) + QLatin1Char(':') + QString::number(port_);
        if (public_ && address == *public_) {
            line += QLatin1Char(' ') + tr("(internet)");
        }
        lines << line;
    }
    if (lines.isEmpty()) {
        lines << tr("No network: only a game on this computer can be joined.");
    }
    addressLabel_->setText(lines.join(QLatin1Char('\n')));
    copy_->setEnabled(!addresses_.isEmpty());
}

QString FindingPanel::invitationText() const {
    if (addresses_.isEmpty()) {
        return {};
    }
    // The invitation always uses the first shareable address.
    return net::InvitationText(addresses_.first(), port_);
}

void FindingPanel::refreshGames() {
    if (!browser_) {
        return;
    }
    QList<net::LanGame> games = browser_->games();
    // Removes every listed game whose name equals our announced name, which includes our own
    // announcement.
    if (announcer_ && announcer_->isAnnounced()) {
        games.removeIf(
            [this](const net::LanGame& g) { return g.name == announcer_->announcedName(); });
    }
    showGames(games);
}

void FindingPanel::showGames(const QList<net::LanGame>& games) {
    // Both lists are cleared and refilled together, so row i of the widget is always
    // shownGames_[i].
    shownGames_.clear();
    games_->clear();
    for (const net::LanGame& game : games) {
        shownGames_ << game;
        games_->addItem(QStringLiteral("%1  (%2:%3)")
                            .arg(game.name, net::HostForLink(game.address))
                            .arg(game.port));
    }
}

// Priority: the list being off, then the browser's state, then the announcer's state, which counts
// only during a listen. Empty text hides the label.
void FindingPanel::refreshLanState() {
    QString text;
    if (!browser_) {
        text = tr("The LAN game list is turned off.");
    } else if (!browser_->stateText().isEmpty()) {
        text = browser_->stateText();
    } else if (announcer_ && hosting_ && !announcer_->stateText().isEmpty()) {
        text = announcer_->stateText();
    }
    lanState_->setText(text);
    lanState_->setVisible(!text.isEmpty());
}

}  // namespace kestrabay::ui
