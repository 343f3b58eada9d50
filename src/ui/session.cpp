/*
 * Runs one copy of the game and connects its windows to its opponent. The opponent is either the
 * remote seat or the computer; seat_ says which one is in use. The connection window's buttons
 * lead to connectTo or listenOn on remote_. A connection then builds a fresh table_, a recorder
 * entry and a board, and each arriving message goes through table_->Receive to the board
 * controller. The controller's won and lost signals swap the board for a game-over window, and its
 * rematch button or a peer's rematch brings a board back. Boards are closed with deleteLater and
 * tracked in closed_. Everything is released in the destructor.
 */
#include "ui/session.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "link/messages.h"
#include "link/time_of_day.h"
#include "match/roll.h"
#include "record/refusal.h"
#include "ui/board_controller.h"
#include "ui/connection_window.h"
#include "ui/export_match.h"
#include "ui/game_over_windows.h"
#include "ui/remembered.h"
#include "ui/replay_window.h"
#include "ui/session_guard.h"

namespace kestrabay::ui {
namespace {

// Translated where they are shown: a translator is installed only after these exist.
constexpr char kNoConnection[] =
    QT_TRANSLATE_NOOP("kestrabay::ui::Session", "No connection exists");
constexpr char kAttempting[] =
    QT_TRANSLATE_NOOP("kestrabay::ui::Session", "Attempting to make a connection");
constexpr char kWaiting[] = QT_TRANSLATE_NOOP("kestrabay::ui::Session", "Waiting for a connection");
constexpr char kConnectedJoiner[] = QT_TRANSLATE_NOOP("kestrabay::ui::Session", "Connected!");
constexpr char kConnectedHost[] = QT_TRANSLATE_NOOP("kestrabay::ui::Session", "Connected.");

}  // namespace

// finding is set to default FindingOptions so that setUpFinding builds the panel. seed stays 0, so
// each run's dice generator is seeded from the system.
SessionOptions DesktopSessionOptions() {
    SessionOptions options;
    options.settings =
        std::make_shared<QSettings>(QStringLiteral("Kestrabay"), QStringLiteral("Kestrabay"));
    options.sounds = std::make_shared<EffectSoundPlayer>();
    options.finding = FindingOptions{};
    options.matchFolder = record::Archive::DataFolder(QStringLiteral("matches"));
    options.keptFile = DefaultKeptFile();
    options.keptConnectionFile = DefaultKeptConnectionFile();
    return options;
}

// archive_ is declared before recorder_, so it already exists when the recorder's lambda captures
// its raw pointer. With no match folder that pointer is null, and finished matches are dropped.
Session::Session(SessionOptions options, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      remote_(new seat::RemoteSeat(this)),
      archive_(options_.matchFolder.isEmpty()
                   ? nullptr
                   : std::make_unique<record::Archive>(options_.matchFolder)),
      recorder_(
          [archive = archive_.get()](record::MatchRecord match) {
              if (archive) {
                  archive->Keep(std::move(match));
              }
          },
          {{}, {}, record::ProgramVersion()}) {
    // The box function is wrapped before any window receives a copy. Every box opened through the
    // session's windows is therefore counted in the shared boxDepth_.
    options_.showBox = CountedBoxes(options_.showBox, boxDepth_);
    remote_->link()->setConnectTimeout(options_.connectTimeoutMs);
    remote_->link()->setHostLookup(options_.hostLookup);
    remote_->setResumeTimings(options_.resume);
    // A nonzero seed makes every roll repeatable; 0 draws one from std::random_device.
    generator_.seed(options_.seed != 0 ? options_.seed : std::random_device{}());
    connection_ = new ConnectionWindow(options_.showBox);
    // Sound stays on when there are no settings to read.
    bool soundOn = true;
    if (options_.settings) {
        const Remembered remembered = ReadRemembered(*options_.settings);
        connection_->addressBox()->setText(remembered.address);
        connection_->portBox()->setText(remembered.port);
        connection_->setRecentAddresses(remembered.recent);
        soundOn = remembered.soundOn;
    }
    attention_ = new Attention(options_.sounds, options_.alert, soundOn, this);
    connect(attention_, &Attention::soundOnChanged, this, [this](bool on) {
        if (options_.settings) {
            RememberSound(*options_.settings, on);
        }
    });
    coaching_ = new Coaching(options_.settings.get(), options_.showBox, this);
    // setUpFinding must come after connection_ exists: it docks beside that window and reads its
    // port box.
    setUpFinding();
    connect(connection_, &ConnectionWindow::connectClicked, this, &Session::onConnectClicked);
    connect(connection_, &ConnectionWindow::listenClicked, this, &Session::onListenClicked);
    connect(connection_, &ConnectionWindow::exitRequested, this, &Session::exitRequested);
    connect(connection_, &ConnectionWindow::computerClicked, this, &Session::onComputerClicked);
    // Stop, or Escape: the listen or the attempt ends, and with it the mapping and the
    // announcement.
    connect(connection_, &ConnectionWindow::stopClicked, this, &Session::returnToIdle);
    // The remote copy is the seat in use from the start, until the computer is chosen.
    adoptSeat(remote_);
    connect(remote_, &seat::RemoteSeat::hostingResumed, this, &Session::onHostingResumed);
    connect(remote_, &seat::RemoteSeat::away, this, &Session::onPeerAway);
    connect(remote_, &seat::RemoteSeat::resumed, this, &Session::onPeerResumed);
    connect(remote_->link(), &link::PeerLink::strangerTurnedAway, this, [this] {
        connection_->setNotice(tr("Turned away a connection that was not a game."));
    });
}

// The seats are reset before any window goes. The windows have no parent here, so each is deleted
// by hand. Their QPointer members are null once a window is already gone, which makes each delete
// a no-op.
Session::~Session() {
    seat_->reset();
    remote_->reset();
    // Its port mapper removes a mapping still in place on the way out.
    delete finding_;
    delete logPanel_;
    delete history_;
    for (const QPointer<QWidget>& replay : replays_) {
        delete replay;
    }
    delete board_;
    delete victory_;
    delete defeat_;
    delete connection_;
}

void Session::start() {
    connection_->show();
    // Once the window stands: a match against the computer left at a quit or a crash.
    QTimer::singleShot(0, this, &Session::offerKeptMatch);
}

// Windows are only hidden here; the destructor deletes them.
void Session::stop() {
    recorder_.End(record::Result::GaveUp);
    seat_->reset();
    if (finding_) {
        finding_->hostingEnded();
    }
    if (controller_) {
        controller_->shutDown();
    }
    for (QWidget* window : {static_cast<QWidget*>(connection_), static_cast<QWidget*>(board_),
                            static_cast<QWidget*>(victory_), static_cast<QWidget*>(defeat_)}) {
        if (window) {
            window->hide();
        }
    }
}

QMessageBox::StandardButton Session::showBox(QWidget* parent, const BoxContent& content) {
    return options_.showBox(parent, content);
}

// An injected draw function takes precedence. Otherwise a uniform value in [0, 1) from the
// session's generator goes to match::RawDraw.
int Session::drawRaw() {
    if (options_.drawRaw) {
        return options_.drawRaw();
    }
    return match::RawDraw(std::uniform_real_distribution<double>(0.0, 1.0)(generator_));
}

// Watchers see each message before it goes to the seat in use.
void Session::sendToPeer(const std::string& message) {
    emit messageSent(QString::fromUtf8(message.data(), qsizetype(message.size())));
    seat_->send(message);
}

// Both table and board are built lazily and each only when missing. A board is always made
// together with its controller, and wireAttention runs once per board. Both keepComputerMatch and
// keepPeerMatch hear every shown output.
BoardWindow* Session::boardForUse() {
    if (!table_) {
        table_ = std::make_unique<table::Table>(
            true, table::TableOptions{link::TimeOfDay, recorder_.Tap()});
    }
    if (!board_) {
        board_ = new BoardWindow(options_.showBox);
        board_->setComputerOpponent(computer_ && seat_ == computer_);
        controller_ = new BoardController(
            board_, table_.get(),
            {options_.rollPauseMs, [this] { return ownRaw(); }, options_.timings});
        connect(controller_, &BoardController::shown, this, &Session::keepComputerMatch);
        connect(controller_, &BoardController::shown, this, &Session::keepPeerMatch);
        connect(controller_, &BoardController::messageOut, this, &Session::sendToPeer);
        connect(controller_, &BoardController::won, this, &Session::onWon);
        connect(controller_, &BoardController::lost, this, &Session::onLost);
        connect(board_, &BoardWindow::exitRequested, this, &Session::exitRequested);
        connect(board_, &BoardWindow::giveUpClicked, this, &Session::giveUpMatch);
        wireAttention();
    }
    return board_;
}

// The members are cleared before the hide, so anything that runs from here on builds a fresh
// board. The old one is also kept in closed_ for dropClosedBoards.
void Session::closeBoard() {
    if (!board_) {
        return;
    }
    BoardWindow* board = board_;
    if (controller_) {
        controller_->shutDown();
    }
    board_ = nullptr;
    controller_ = nullptr;
    board->hide();
    // Later, not now: the closing may happen inside one of the board's own handlers.
    board->deleteLater();
    closed_.emplace_back(board);
}

// A board that waits hidden behind a game-over window may have been handed the die by a state
// that arrived after the match, or by its own turn start; a new match starts from scratch.
void Session::discardHiddenBoard() {
    if (board_ && !board_->isVisible()) {
        closeBoard();
    }
}

// ---- connecting ----

bool Session::parsePort(quint16* port) {
    bool ok = false;
    const uint value = connection_->portBox()->text().trimmed().toUInt(&ok);
    if (!ok || value < 1 || value > 65535) {
        showBox(connection_,
                {tr("Shiver me Timbers!"), tr("The port must be a whole number from 1 to 65535."),
                 BoxIcon::Exclamation, false});
        return false;
    }
    *port = static_cast<quint16>(value);
    return true;
}

// Emptiness is checked first with a critical box; parsePort then shows its own box for a bad port.
void Session::onConnectClicked() {
    if (connection_->addressBox()->text().isEmpty() || connection_->portBox()->text().isEmpty()) {
        showBox(connection_,
                {tr("Shiver me Timbers!"),
                 tr("Please fill in the IP of your friend and the port you want to connect to."),
                 BoxIcon::Critical, false});
        return;
    }
    quint16 port = 0;
    if (!parsePort(&port)) {
        return;
    }
    connectTo(connection_->addressBox()->text().trimmed(), port);
}

// A name longer than the address box allows is not put there, since the box would cut it. It is
// still remembered and used for the connection. The controls stay disabled until returnToIdle.
void Session::connectTo(const QString& host, quint16 port) {
    const QString portText = QString::number(port);
    if (host.size() <= connection_->addressBox()->maxLength()) {
        connection_->addressBox()->setText(host);
    }
    connection_->portBox()->setText(portText);
    if (options_.settings) {
        RememberConnect(*options_.settings, host, portText);
        connection_->setRecentAddresses(ReadRemembered(*options_.settings).recent);
    }
    connection_->statusLabel()->setText(tr(kAttempting));
    connection_->setNotice(QString());
    connection_->setControlsEnabled(false);
    remote_->connectTo(host, port);
}

void Session::onListenClicked() {
    if (connection_->portBox()->text().isEmpty()) {
        showBox(connection_, {tr("Good Blimey!"), tr("Please fill in the port you will listen on."),
                              BoxIcon::Critical, false});
        return;
    }
    quint16 port = 0;
    if (!parsePort(&port)) {
        return;
    }
    listenOn(port);
}

// The port is put in the box before listening, so it shows even when the listen fails. It is
// remembered only when the listen succeeds. The finding panel appears only if the connection
// window is on screen.
bool Session::listenOn(quint16 port) {
    connection_->portBox()->setText(QString::number(port));
    QString error;
    if (!remote_->listen(port, &error)) {
        showBox(connection_, {tr("Good Blimey!"),
                              tr("Cannot listen for a friend: %1  Try another port.").arg(error),
                              BoxIcon::Exclamation, false});
        return false;
    }
    if (options_.settings) {
        RememberPort(*options_.settings, QString::number(port));
    }
    connection_->statusLabel()->setText(tr(kWaiting));
    connection_->setNotice(QString());
    connection_->setControlsEnabled(false);
    if (finding_) {
        // The friend needs the address now; the router is asked in the background.
        finding_->hostingStarted(port);
        if (connection_->isVisible()) {
            finding_->show();
        }
    }
    return true;
}

// The window is made idle first, so the box appears over usable controls.
void Session::onConnectFailed(const QString& reason) {
    returnToIdle();
    showBox(connection_,
            {tr("Shiver me Timbers!"), tr("No connection could be made.  %1").arg(reason),
             BoxIcon::Exclamation, false});
}

// A kept match applies only to the computer seat. std::exchange empties resume_, so the kept match
// is used once at most. For a new match, the recorder's opponent is the computer's level name or
// the peer's address. Each connection gets a new table, built with asHost.
void Session::onConnected(bool asHost) {
    // A new opponent, a new conversation: nothing of an earlier one is left on the board.
    closeBoard();
    forgetPeerMatch();
    const std::optional<KeptMatch> resume =
        seat_ == computer_ ? std::exchange(resume_, std::nullopt) : std::nullopt;
    if (resume) {
        // A match file starts from the first position: a resumed match is not recorded.
        recorder_.End(record::Result::GaveUp);
    } else {
        recorder_.Begin(asHost, seat_ == computer_,
                        seat_ == computer_
                            ? std::string(ai::LevelName(computer_->player()->options().level))
                            : remote_->link()->peerAddress().toStdString());
    }
    // The table is replaced after closeBoard, so no board of the old conversation is left to use
    // it.
    table_ = std::make_unique<table::Table>(asHost,
                                            table::TableOptions{link::TimeOfDay, recorder_.Tap()});
    if (finding_) {
        // The listen has ended: no more joiners.
        finding_->hostingEnded();
    }
    connection_->statusLabel()->setText(tr(asHost ? kConnectedHost : kConnectedJoiner));
    connection_->hide();
    BoardWindow* board = boardForUse();
    if (resume) {
        // Both sides play on from the kept position; this copy's kept roll comes again.
        const match::MatchState state = match::StateOf(resume->position);
        controller_->setState(state);
        computer_->player()->setPosition(state);
        resumeRaw_ = resume->rollRaw;
    }
    board->show();
}

// The box goes over the first visible window, checked in the order board, victory, defeat. When
// none is visible it has no parent and no attention call is made.
void Session::onConnectionLost() {
    recorder_.End(record::Result::Disconnected);
    // Whatever was up, the match cannot go on. Say so first, then start over.
    QWidget* parent = nullptr;
    if (board_ && board_->isVisible()) {
        parent = board_;
    } else if (victory_ && victory_->isVisible()) {
        parent = victory_;
    } else if (defeat_ && defeat_->isVisible()) {
        parent = defeat_;
    }
    // The board stops now, so nothing moves behind the box.
    if (controller_) {
        controller_->shutDown();
    }
    if (parent) {
        attention_->call(parent, Sound::Raid);
    }
    showBox(parent, {tr("Abandon ship!"),
                     tr("Your opponent is gone: the connection was lost.  "
                        "Set up a new game to play again."),
                     BoxIcon::Exclamation, false});
    returnToIdle();
}

// The seat is reset and remote_ adopted again whether the seat was the remote or the computer.
// Then the listen, board and game-over windows go, and the connection window is re-enabled and
// focused on the address.
void Session::returnToIdle() {
    recorder_.End(record::Result::GaveUp);
    forgetPeerMatch();
    seat_->reset();
    // A new game starts where the connection window leads: with another copy.
    adoptSeat(remote_);
    if (finding_) {
        finding_->hostingEnded();
    }
    closeBoard();
    hideGameOverWindows();
    connection_->statusLabel()->setText(tr(kNoConnection));
    connection_->setNotice(QString());
    connection_->setControlsEnabled(true);
    connection_->show();
    connection_->activateWindow();
    connection_->addressBox()->setFocus();
}

// ---- what arrives ----

void Session::onMessage(const std::string& message) {
    // Closed boards go before anything else. Without a table, before any connection, messages are
    // ignored.
    dropClosedBoards();
    if (!table_) {
        return;
    }
    const table::Output out = table_->Receive(message);
    if (out.rejected) {
        // Only the first 80 bytes of a rejected message are logged.
        const std::string_view head = std::string_view(message).substr(0, 80);
        qCInfo(link::lcLink).noquote()
            << "rejected" << QString::fromUtf8(head.data(), qsizetype(head.size()));
    }
    if (out.Has(table::Event::Kind::RematchBegun)) {
        onRematchBegun(out);
        return;
    }
    // With no board, a roll, a state, a blockade or a chat line makes one, hidden, in its
    // starting state; a defeat notice or noise cannot change anything on a fresh board.
    const bool needsBoard = out.received == link::MessageKind::Dice ||
                            out.received == link::MessageKind::Data ||
                            out.received == link::MessageKind::Blocked ||
                            out.received == link::MessageKind::TxtMsg;
    // With no board, a defeat notice is dropped here, while a Dice message builds a hidden board
    // and passes on to the controller.
    if (!board_ && !needsBoard) {
        return;
    }
    boardForUse()->setDataText(QString::fromUtf8(message.data(), qsizetype(message.size())));
    controller_->show(out);
}

void Session::onChatContinued(const std::string& bytes) {
    if (table_ && controller_) {
        controller_->show(table_->ContinueChat(bytes));
    }
}

// A board already visible keeps going; otherwise a fresh one is shown.
void Session::onRematchBegun(const table::Output& out) {
    hideGameOverWindows();
    if (!board_ || !board_->isVisible()) {
        // A board that waits hidden behind a game-over window may show what came after the
        // match; the new match starts from scratch.
        discardHiddenBoard();
        boardForUse()->show();
    }
    controller_->show(out);
}

// ---- the end of a match ----

void Session::onWon(int winner) {
    // Only the kept match of the kind being played is forgotten.
    if (seat_ == computer_) {
        forgetKeptMatch();
    } else {
        forgetPeerMatch();
    }
    // This is read before closeBoard, which clears board_.
    const bool behind = board_ && !board_->isActiveWindow();
    closeBoard();
    VictoryWindow* window = ensureVictoryWindow();
    window->setWinner(QString::number(winner));
    coaching_->offerSummary(window);
    window->show();
    window->raise();
    window->activateWindow();
    // If no call for attention is made, the victory sound plays anyway; the defeat path has no
    // such fallback.
    if (!attention_->call(behind, window, Sound::Victory)) {
        attention_->play(Sound::Victory);
    }
    // The board's next use finds it hidden in its starting state, as after any match.
    boardForUse();
}

void Session::onLost() {
    if (seat_ == computer_) {
        forgetKeptMatch();
    } else {
        forgetPeerMatch();
    }
    const bool behind = board_ && !board_->isActiveWindow();
    closeBoard();
    DefeatWindow* window = ensureDefeatWindow();
    coaching_->offerSummary(window);
    window->show();
    window->raise();
    window->activateWindow();
    attention_->call(behind, window, Sound::Raid);
}

// A lost connection turns the button into the connection-lost path. Without a finished match on
// the table the click does nothing.
void Session::onRematchClicked(QWidget* gameOverWindow) {
    if (!seat_->isConnected()) {
        onConnectionLost();
        return;
    }
    if (!table_ || !table_->Over()) {
        return;
    }
    discardHiddenBoard();
    BoardWindow* board = boardForUse();
    // The board is shown before the game-over window hides, so some window stays on screen.
    board->show();
    gameOverWindow->hide();
    controller_->show(table_->AskRematch());
}

void Session::hideGameOverWindows() {
    if (victory_) {
        victory_->hide();
    }
    if (defeat_) {
        defeat_->hide();
    }
}

void Session::wireGameOverWindow(GameOverWindow* window) {
    connect(window, &GameOverWindow::rematchClicked, this,
            [this, window] { onRematchClicked(window); });
    connect(window, &GameOverWindow::exitRequested, this, &Session::exitRequested);
}

// Created on first use and wired once; the same window serves every later match.
VictoryWindow* Session::ensureVictoryWindow() {
    if (!victory_) {
        victory_ = new VictoryWindow();
        wireGameOverWindow(victory_);
    }
    return victory_;
}

DefeatWindow* Session::ensureDefeatWindow() {
    if (!defeat_) {
        defeat_ = new DefeatWindow();
        wireGameOverWindow(defeat_);
    }
    return defeat_;
}

// ---- the kept matches ----

void Session::showHistory() {
    // Without WA_QuitOnClose cleared, closing this window while it is the last one shown would end
    // the program.
    if (!history_) {
        history_ = new HistoryWindow({options_.matchFolder});
        history_->setAttribute(Qt::WA_QuitOnClose, false);
        history_->setShowBox(options_.showBox);
        connect(history_, &HistoryWindow::openReplay, this, &Session::openReplay);
    }
    history_->show();
    history_->raise();
    history_->activateWindow();
}

void Session::openReplay(const QString& path) {
    record::OpenedReplay opened = record::OpenReplay(path);
    // A refusal box goes over the history window only while that window is visible.
    QWidget* parent = history_ && history_->isVisible() ? history_.data() : nullptr;
    if (!opened.replay) {
        showBox(parent, ReplayRefusalBox(opened.refusal));
        return;
    }
    ReplayOptions replay;
    replay.coach = coaching_->on();
    replay.showBox = options_.showBox;
    // The lambda holds its own copy of the box function, so it does not depend on the session.
    replay.exportFile = [showBox = options_.showBox](QWidget* from, const QString& file) {
        ExportMatchFile(from, file, {}, showBox);
    };
    auto* window = new ReplayWindow(std::move(*opened.replay), path, std::move(replay));
    window->setAttribute(Qt::WA_QuitOnClose, false);
    // Replay windows already closed and deleted are null by now and are pruned before the new one
    // is added.
    replays_.erase(std::remove(replays_.begin(), replays_.end(), nullptr), replays_.end());
    replays_.emplace_back(window);
    window->show();
    window->raise();
    window->activateWindow();
}

// ---- finding each other, and the player's attention ----

CaptainsLogPanel* Session::logPanel() {
    if (!logPanel_) {
        logPanel_ = new CaptainsLogPanel(options_.settings.get());
    }
    return logPanel_;
}

// Without finding options there is no panel, and finding_ stays null for every later check.
void Session::setUpFinding() {
    if (!options_.finding) {
        return;
    }
    finding_ = new FindingPanel(*options_.finding);
    finding_->dockBeside(connection_);
    bool ok = false;
    // The panel gets the port only when the box holds a valid one. Typing an invalid port leaves
    // the last valid port in place.
    const uint port = connection_->portBox()->text().toUInt(&ok);
    if (ok && port >= 1 && port <= 65535) {
        finding_->setPort(quint16(port));
    }
    connect(connection_->portBox(), &QLineEdit::textChanged, finding_, [this](const QString& t) {
        bool valid = false;
        const uint value = t.trimmed().toUInt(&valid);
        if (valid && value >= 1 && value <= 65535) {
            finding_->setPort(quint16(value));
        }
    });
    connect(connection_->addFindingButton(), &QPushButton::clicked, finding_,
            [this] { finding_->setVisible(!finding_->isVisible()); });
    connect(finding_, &FindingPanel::gameChosen, this, [this](const net::LanGame& game) {
        // Only while nothing else is under way, as with the Connect button.
        if (connection_->connectButton()->isEnabled()) {
            // The resolved address is preferred; the host name is used only when the address is
            // null.
            connectTo(game.address.isNull() ? game.host : game.address.toString(), game.port);
        }
    });
}

void Session::wireAttention() {
    if (auto* file = board_->findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        attention_->addMenuItem(file);
    }
    // A QPointer is captured so the lambdas see a board that was deleted rather than a dangling
    // pointer.
    QPointer<BoardWindow> board = board_;
    connect(controller_, &BoardController::turnCame, this,
            [this, board] { attention_->call(board, Sound::YourTurn); });
    connect(controller_, &BoardController::chatReceived, this,
            [this, board] { attention_->call(board, Sound::Chat); });
    connect(controller_, &BoardController::cue, attention_, &Attention::play);
    coaching_->attach(board_, controller_);
    logPanel()->attach(board_, controller_);
    // The History item appears only when finished matches are kept somewhere.
    if (auto* file = board_->findChild<QMenu*>(QStringLiteral("mnuFile"));
        file && !options_.matchFolder.isEmpty()) {
        QAction* history = file->addAction(tr("&History..."));
        history->setObjectName(QStringLiteral("mnuHistory"));
        connect(history, &QAction::triggered, this, &Session::showHistory);
    }
}

}  // namespace kestrabay::ui
