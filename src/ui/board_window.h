// The board: the chart with its spaces, outlines and lanes, the tokens, the die, the coin
// displays, the status line, the chat and the File menu. It draws a match it does not own and
// turns clicks into signals; its controller decides what they do.
#pragma once

#include <QMainWindow>

#include <array>
#include <optional>

#include "match/match.h"
#include "ui/message_box.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QTimer;

namespace kestrabay::ui {

class ImageElement;
class LineElement;
class ShapeElement;
class TurnMarks;

struct BoardTimings {
    int turnStartMs = 5000;  // Timer2: the first turn after a load or a rematch
    int blinkMs = 100;       // Timer1: the move targets blink
};

class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    // Creating the window is its load: the starting state, drawn. Its clocks are its
    // controller's.
    explicit BoardWindow(ShowBoxFn showBox = ExecBox, QWidget* parent = nullptr);

    // Draws the match: seat, tokens, coin marks, offered spaces, die, status line and the
    // start markers. Only what differs from what is shown is touched. `blinkYellow` is the
    // phase of the offered spaces' outlines: yellow, or red.
    void render(const match::Match& match, bool blinkYellow);
    // Just the offered spaces, for a blink.
    void renderOffer(const match::Match& match, bool blinkYellow);

    // What the window shows.
    bool dieShowsYourTurn() const;
    bool dieEnabled() const;
    QString status() const;
    // The transcript keeps at most this many characters, whole lines, the newest.
    static constexpr int kMaxTranscriptChars = 256 * 1024;
    void appendChatLine(const QString& line);
    // The same, shown once the event loop turns: the lines of a burst go in together.
    void queueChatLine(const QString& line);
    // More of the last line, which arrived after it was shown.
    void extendLastChatLine(const QString& more);
    // The hidden label `data`: the last message received from the peer.
    void setDataText(const QString& text);
    QString dataText() const;

    // A modal box over the board; the board may be gone when it returns.
    QMessageBox::StandardButton showBox(const BoxContent& content);

    QLineEdit* chatInput() const { return chatInput_; }         // Text1
    QPlainTextEdit* transcript() const { return transcript_; }  // Text2
    ImageElement* spaceArea(int space) const;                   // L1..L19
    ImageElement* tokenImage(match::Token token) const;
    ImageElement* die() const { return die_; }  // rollit
    TurnMarks* turnMarks() const { return turnMarks_; }
    // The board's layout is drawn this much smaller on a small screen (1: as laid out).
    double scale() const { return scale_; }
    // Ctrl+R: rolls the die when it is this copy's to roll, wherever the focus is.
    QShortcut* rollShortcut() const { return rollShortcut_; }

    // The opponent's last move: `token` came from space `from`; nothing clears the mark.
    void markOpponentMove(std::optional<std::pair<match::Token, int>> from);

    // The move the coach would have made: `token` from space `from` to space `to`, as an arrow
    // over the chart; nothing clears it.
    struct BoardMove {
        match::Token token;
        int from = 0;
        int to = 0;
    };
    void markBestMove(std::optional<BoardMove> move);

    // A turn in which a ship did not move, told on the board until it is cleared: this copy's
    // ship shut in (until its next roll), or the opponent's shut in or kept where it was (until
    // this copy's next move).
    enum class StillTurn { None, YouBlocked, OpponentBlocked, OpponentStayed };
    void markStillTurn(StillTurn still);
    StillTurn stillTurn() const { return still_; }
    // The connection dropped and the other copy is waited for: `text` stands over the top of
    // the chart with a Give up button, until hideAway().
    void showAway(const QString& text);
    void hideAway();
    QString awayText() const;
    QPushButton* giveUpButton() const { return giveUp_; }
    // The opponent is the computer: the turn sign names it so.
    void setComputerOpponent(bool computer);
    // The sign beside the status line that says whose turn it is, and the note of a still turn.
    QString turnSign() const;
    QString turnNote() const;

signals:
    void dieClicked();
    void spaceClicked(int space);
    void chatEntered();
    void exitRequested();  // File > Exit (or the close box) answered Yes
    void giveUpClicked();  // the match that waits for the other copy is given up

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The client area with everything on it (board_window_build.cpp).
    QWidget* BuildSurface();
    void BuildChart(QWidget* surface);
    void BuildCoins(QWidget* surface);
    void BuildPanel(QWidget* surface);
    void BuildMenu();
    void AskExit();
    // Moves the token's image to its place on `space`; a space where the token has no place
    // (outside the board, or an island for the pirate) leaves it where it is.
    // `shiftTwips` moves it to the left (negative) or right of that place.
    void PlaceToken(match::Token token, int space, int shiftTwips = 0);
    void DrawCoinMarks(const match::CoinMarks& marks);
    void SetDie(bool enabled, bool yourTurn);
    // The signs over the chart: this copy's ship, the offered spaces in wide strokes.
    void DrawOwnShip(const match::Match& match);
    void DrawOfferMarks(const match::Match& match, bool blinkYellow);
    void DrawLastMove();
    void DrawStillTurn();
    void DrawTurnSign(const match::Match& match);

    // Playing by keyboard (board_window_keys.cpp): the die and the offered spaces take the
    // focus after the chat boxes, a roll by key hands the focus to the offered spaces, and the
    // focused one is framed. Names and descriptions for assistive tools.
    void SetUpKeyboard();
    void RollByKey();
    void FollowOffer(const match::Match& match, bool offering);
    void StepOffer(int from, int key);
    // Tab or Shift+Tab on an offered space: the next offered space round the offer, or out of
    // the board once every one has had the focus. False to leave the key to the window.
    bool TabOffer(int from, bool back);
    void ShowFocusFrame();
    void Describe(const match::Match& match);

    ShowBoxFn showBox_;
    bool centred_ = false;
    double scale_ = 1.0;  // below 1 on a screen too small for the board

    std::array<ImageElement*, match::kSpaceCount + 1> spaces_{};
    std::array<ShapeElement*, match::kSpaceCount + 1> ovals_{};
    std::array<std::array<LineElement*, 2>, match::kSpaceCount + 1> crosses_{};
    std::array<ImageElement*, 3> tokens_{};

    using CoinRow = std::array<ImageElement*, match::kCoinIslandCount>;
    std::array<CoinRow, 2> islandCoins_{};
    CoinRow carriedCoins_{};
    CoinRow storedCoins_{};
    CoinRow enemyCoins_{};

    ImageElement* die_ = nullptr;
    ImageElement* yesTurn_ = nullptr;
    ImageElement* noTurn_ = nullptr;
    ImageElement* yesCoin_ = nullptr;
    ImageElement* noCoin_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* player_ = nullptr;
    QLabel* data_ = nullptr;
    std::array<QWidget*, 4> startMarkers_{};
    QLineEdit* chatInput_ = nullptr;
    QPlainTextEdit* transcript_ = nullptr;
    void flushChat();
    QString pendingChat_;  // queued lines, each ending in a line break
    QTimer* chatFlush_ = nullptr;
    TurnMarks* turnMarks_ = nullptr;
    std::optional<std::pair<match::Token, int>> opponentFrom_;
    QLabel* turnSign_ = nullptr;
    QLabel* turnNote_ = nullptr;
    QWidget* awayBar_ = nullptr;  // made at the first drop, so it comes last in the Tab order
    QLabel* awayText_ = nullptr;
    QPushButton* giveUp_ = nullptr;
    StillTurn still_ = StillTurn::None;
    bool computerOpponent_ = false;
    int signYours_ = -1;  // the look the turn sign has: 1 yours, 0 the opponent's, -1 none yet
    int shownLocal_ = 1;  // the seat the sign and the note were worded for
    QShortcut* rollShortcut_ = nullptr;
    bool keyboardRoll_ = false;  // the roll under way was asked for by key
    bool offerShown_ = false;
    int tabStart_ = 0;  // the offered space the focus came to first; 0 outside the offer
};

}  // namespace kestrabay::ui
