// One copy of the game: its windows, its connection to the other copy, and the glue between
// them. Nothing here is global, so two copies can play each other inside one process.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "link/peer_link.h"
#include "record/archive.h"
#include "record/kept_connection.h"
#include "record/recorder.h"
#include "seat/computer_seat.h"
#include "seat/remote_seat.h"
#include "table/table.h"
#include "ui/attention.h"
#include "ui/captains_log_panel.h"
#include "ui/coaching.h"
#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/computer_dialog.h"
#include "ui/connection_window.h"
#include "ui/finding_panel.h"
#include "ui/history_window.h"
#include "ui/kept_match.h"
#include "ui/game_over_windows.h"
#include "ui/message_box.h"

namespace kestrabay::ui {

struct SessionOptions {
    BoardTimings timings;
    int rollPauseMs = 15;          // between the click on the die and its outcome
    std::function<int()> drawRaw;  // the raw die draw 1..8; empty: the session's generator
    std::uint64_t seed = 0;        // of that generator; 0: seeded from the system
    ShowBoxFn showBox = ExecBox;
    int connectTimeoutMs = 10000;
    link::HostLookup hostLookup;  // empty: the system's
    // How long a dropped match waits for the other copy, and how it calls again.
    seat::ResumeTimings resume;
    // Where the last address and port, the recent addresses and the sound choice are kept;
    // null: nothing is read or kept.
    std::shared_ptr<QSettings> settings;
    std::shared_ptr<SoundPlayer> sounds;  // null: silent
    AlertFn alert = SystemAlert;
    // The finding panel with the LAN list, the announcement and port mapping; unset: none.
    std::optional<FindingOptions> finding;
    // The computer as the opponent; its level and turn start are set when it sits down.
    seat::ComputerOptions computer;
    // Where each finished match is kept as a file; empty: nowhere.
    QString matchFolder;
    // Where a match against the computer is kept as it goes, to continue after a quit or a
    // crash; empty: nowhere.
    QString keptFile;
    // Where a match against another copy is kept as it goes, to take it up again after a quit
    // or a crash; empty: nowhere.
    QString keptConnectionFile;
};

// What the program itself runs with: the user's settings, the sounds, the finding panel.
SessionOptions DesktopSessionOptions();

// Where a match against another copy is kept: the user's data folder.
QString DefaultKeptConnectionFile();
// "Continue your match with 192.0.2.7 port 1981, 3 coins to 2?"
BoxContent KeptConnectionBox(const record::KeptConnection& kept, const match::Match& match);

// "Continue your match against the Hard computer, 3 coins to 2?"
BoxContent KeptMatchBox(const KeptMatch& kept);

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(SessionOptions options = {}, QObject* parent = nullptr);
    ~Session() override;

    // Shows the connection window: the program's first and only window at start.
    void start();
    // The program ends: nothing more is sent and no handler goes on, whatever was under way.
    void stop();

    // Joins the copy at host:port, as the Connect button does; the host may be any name or
    // address, however long.
    void connectTo(const QString& host, quint16 port);
    // Hosts on the port, as the Listen button does. False (after its box) when that fails.
    bool listenOn(quint16 port);
    // A match against the computer, in this process, as the Computer... dialog starts it.
    void playComputer(ai::Level level, Beginner beginner);
    // The kept match against the computer goes on where it was left.
    void resumeComputer(const KeptMatch& kept);
    // The kept matches (File, History...), and one of them on the board to look back at.
    void showHistory();
    void openReplay(const QString& path);
    HistoryWindow* historyWindow() const { return history_; }

    ConnectionWindow* connectionWindow() const { return connection_; }
    BoardWindow* board() const { return board_; }
    BoardController* controller() const { return controller_; }
    VictoryWindow* victoryWindow() const { return victory_; }
    DefeatWindow* defeatWindow() const { return defeat_; }
    link::PeerLink* peerLink() const { return remote_->link(); }
    // The opponent in use: the remote copy, or the computer.
    seat::Seat* seat() const { return seat_; }
    seat::ComputerSeat* computerSeat() const { return computer_; }
    ComputerDialog* computerDialog() const { return computerDialog_; }
    const SessionOptions& options() const { return options_; }
    Attention* attention() const { return attention_; }
    Coaching* coaching() const { return coaching_; }
    // Made with the first board: a start that plays no match builds no log.
    CaptainsLogPanel* logPanel();
    FindingPanel* findingPanel() const { return finding_; }

    // A fresh raw die draw, 1..8.
    int drawRaw();

signals:
    void exitRequested();
    // Every message this copy sends, for whoever watches the wire.
    void messageSent(const QString& message);

private:
    // The board window, created hidden in its starting state when there is none.
    BoardWindow* boardForUse();
    // Sends one whole message to the other copy.
    void sendToPeer(const std::string& message);
    QMessageBox::StandardButton showBox(QWidget* parent, const BoxContent& content);
    // This copy's winning move: the board goes, the victory window comes.
    void onWon(int winner);
    // The peer won: the board goes, the defeat window comes.
    void onLost();
    // A new match has begun at the peer's request, or both asked at once.
    void onRematchBegun(const table::Output& out);
    void onConnectClicked();
    void onListenClicked();
    void onConnected(bool asHost);
    void onConnectFailed(const QString& reason);
    void onConnectionLost();
    void onMessage(const std::string& message);
    void onChatContinued(const std::string& bytes);
    void onRematchClicked(QWidget* gameOverWindow);
    void closeBoard();
    // Boards a game over closed are deleted before the next message, unless a box is open.
    void dropClosedBoards();
    void onHostingResumed();
    // The connection dropped, and the other copy is waited for (session_away.cpp).
    void onPeerAway();
    void showAwayCountdown();
    void onPeerResumed();
    void giveUpMatch();
    // A match against another copy, kept for after a quit or a crash.
    void keepPeerMatch(const table::Output& out);
    void forgetPeerMatch();
    // Offers the kept match, if any: true when there was one to speak of.
    bool offerPeerMatch();
    void takeUpPeerMatch(const record::KeptConnection& kept, std::unique_ptr<table::Table> table);
    void discardHiddenBoard();
    void returnToIdle();
    bool parsePort(quint16* port);
    void hideGameOverWindows();
    void wireGameOverWindow(GameOverWindow* window);
    VictoryWindow* ensureVictoryWindow();
    DefeatWindow* ensureDefeatWindow();

    void setUpFinding();
    // A match against the computer, kept as it goes (session_kept.cpp).
    void sitComputerDown(ai::Level level, int paceMs, bool sessionBegins);
    void offerKeptMatch();
    void keepComputerMatch(const table::Output& out);
    void forgetKeptMatch();
    // The raw draw of this copy's own roll: a kept roll first.
    int ownRaw();
    // Hands the messages of `seat` to this session's handlers and makes it the one in use.
    void adoptSeat(seat::Seat* seat);
    void onComputerClicked();
    void wireAttention();

    SessionOptions options_;
    seat::RemoteSeat* remote_ = nullptr;
    QPointer<seat::ComputerSeat> computer_;
    seat::Seat* seat_ = nullptr;
    // This copy's side of the conversation with the opponent, one per connection: the board
    // drives it, the peer's messages go to it, and it says where a received chat line ends.
    std::unique_ptr<table::Table> table_;
    std::unique_ptr<record::Archive> archive_;  // null: matches are not kept
    record::Recorder recorder_;                 // follows every table of this copy
    QPointer<ComputerDialog> computerDialog_;
    Attention* attention_ = nullptr;
    Coaching* coaching_ = nullptr;
    QPointer<CaptainsLogPanel> logPanel_;  // a window of its own, beside the board
    QPointer<HistoryWindow> history_;
    std::vector<QPointer<QWidget>> replays_;
    QPointer<FindingPanel> finding_;
    QPointer<ConnectionWindow> connection_;
    QPointer<BoardWindow> board_;
    QPointer<BoardController> controller_;
    QPointer<VictoryWindow> victory_;
    QPointer<DefeatWindow> defeat_;
    std::mt19937_64 generator_;  // seeded once
    std::vector<QPointer<BoardWindow>> closed_;
    QTimer* awayClock_ = nullptr;  // counts down while the other copy is waited for
    std::shared_ptr<int> boxDepth_ = std::make_shared<int>(0);  // boxes open right now
    // The kept match to put on the board as the computer sits down.
    std::optional<KeptMatch> resume_;
    std::optional<KeptMatch> lastKept_;  // as last written
    // This copy's roll under way: the position before it and its raw draw.
    std::optional<match::Position> rolledFrom_;
    int rolledRaw_ = 0;
    int lastRaw_ = 0;
    int resumeRaw_ = 0;         // the next own roll's raw draw, from a kept match
    bool computerRolled_ = false;  // the computer's roll waits for its move
};

}  // namespace kestrabay::ui
