/*
 * The board's main window. It is built once with its surface, menu, turn marks and keyboard
 * handling. render then redraws it whole from a match, and renderOffer redraws only the offer on
 * each blink. Chat lines collect in pendingChat_ and are flushed into a transcript whose length is
 * capped. Turn signs, still-turn notes, the last-move trail and the best-move arrow are drawn over
 * the board through TurnMarks. Every message box goes through the showBox_ function given at
 * construction.
 */
#include "ui/board_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

#include "ui/accessibility.h"
#include "ui/board_layout.h"
#include "ui/connection_window.h"
#include "ui/elements.h"
#include "ui/match_texts.h"
#include "ui/screen_fit.h"
#include "ui/turn_marks.h"
#include "ui/units.h"

namespace kestrabay::ui {
namespace {

const QColor kYellow = Qt::yellow;
const QColor kRed = Qt::red;

// Where the pirate shares a water space with a ship, it stands this far to the left of its
// place, beneath the ship, so that both show.
constexpr int kPirateAsideTwips = 300;

}  // namespace

BoardWindow::BoardWindow(ShowBoxFn showBox, QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      showBox_(std::move(showBox)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString(9, u' ') + QStringLiteral("Kestrabay") + QString(90, u' ') +
                   tr("written by Thistlewick"));
    setWindowIcon(ProgramIcon());
    InstallAccessibility();

    QWidget* surface = BuildSurface();
    // Where the screen is too small for the window, the board is laid out smaller.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    scale_ = screen ? BoardScale(screen->availableGeometry().size()) : 1.0;
    if (scale_ < 1.0) {
        ScaleSurface(surface, scale_);
    }
    setCentralWidget(surface);
    BuildMenu();
    // The turn marks are made after the surface is in place and are its child, so they draw over
    // the board.
    turnMarks_ = new TurnMarks(surface);
    SetUpKeyboard();
    // The client area is fixed, so the window is too, menu bar included.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

    // The load: a fresh match, drawn.
    render(match::Match{}, true);
}

QMessageBox::StandardButton BoardWindow::showBox(const BoxContent& content) {
    // A copy: the window, and with it showBox_, may be gone when the box returns.
    const ShowBoxFn show = showBox_;
    return show(this, content);
}

void BoardWindow::AskExit() {
    // showBox_ is copied and the window is watched, because the box runs its own loop.
    // exitRequested fires only if the window still exists and the answer was Yes.
    const ShowBoxFn show = showBox_;
    const QPointer<BoardWindow> self(this);
    const QMessageBox::StandardButton answer = show(this, ExitQuestionBox());
    if (self && answer == QMessageBox::Yes) {
        emit exitRequested();
    }
}

ImageElement* BoardWindow::spaceArea(int space) const {
    // spaces_ is indexed by the space number itself (1..19), unlike the layout tables.
    return match::IsSpace(space) ? spaces_[space] : nullptr;
}

ImageElement* BoardWindow::tokenImage(match::Token token) const {
    // tokens_ is indexed by the token's enum value. DrawOwnShip reads the ships at indexes 0 and
    // 1.
    return tokens_[static_cast<std::size_t>(token)];
}

void BoardWindow::render(const match::Match& match, bool blinkYellow) {
    player_->setText(QString::number(match.LocalPlayer()));
    const match::MatchState& state = match.State();
    PlaceToken(match::Token::Player1, state.player1Space);
    PlaceToken(match::Token::Player2, state.player2Space);
    // A pirate sharing a space with either ship is drawn 300 twips to the left. On an island
    // TokenPosition gives nothing, so the shift has no effect there.
    PlaceToken(match::Token::Pirate, state.pirateSpace,
               state.pirateSpace == state.player1Space || state.pirateSpace == state.player2Space
                   ? -kPirateAsideTwips
                   : 0);
    DrawCoinMarks(match.Marks());
    renderOffer(match, blinkYellow);
    // The die is passed the same value twice, so an enabled die always shows the your-turn
    // picture.
    SetDie(match.DieEnabled(), match.DieEnabled());
    info_->setText(StatusText(match.CurrentStatus()));
    for (QWidget* marker : startMarkers_) {
        marker->setVisible(!match.TurnStarted());
    }
    DrawOwnShip(match);
    DrawTurnSign(match);
    Describe(match);
    // The keyboard roll flag lasts only while a roll or an offer is under way.
    if (!match.Rolling() && !match.Offering()) {
        keyboardRoll_ = false;
    }
}

void BoardWindow::renderOffer(const match::Match& match, bool blinkYellow) {
    const QColor lit = blinkYellow ? kYellow : kRed;
    const bool offering = match.Offering();
    // With no offer, FollowOffer runs while the last offer's spaces are still enabled. With an
    // offer, it runs after the new targets are enabled.
    if (!offering) {
        FollowOffer(match, offering);
    }
    for (int s = 1; s <= match::kSpaceCount; ++s) {
        const bool offered = match.IsOffered(static_cast<match::SpaceId>(s));
        const QColor colour = offered ? lit : QColor(Qt::black);
        // A null oval marks an island, which is coloured by its two cross strokes instead.
        if (ovals_[s]) {
            ovals_[s]->setColour(colour);
            // An offered water space's outline lies under the turn marks' wide stroke, unless
            // the pirate bars the way in (then a sign is drawn instead, and the outline shows).
            ovals_[s]->setCovered(offered && !match.IsBarred(static_cast<match::SpaceId>(s)));
        } else {
            crosses_[s][0]->setColour(colour);
            crosses_[s][1]->setColour(colour);
        }
        // Only offered spaces accept clicks.
        spaces_[s]->setEnabled(offered);
    }
    if (offering) {
        FollowOffer(match, offering);
    }
    DrawOfferMarks(match, blinkYellow);
}

void BoardWindow::PlaceToken(match::Token token, int space, int shiftTwips) {
    if (std::optional<Point> at = TokenPosition(token, space)) {
        // The shift is applied in twips, before the conversion to pixels and the board's scale.
        at->x += shiftTwips;
        tokenImage(token)->move(Scaled(ToPixels(*at), scale_));
    }
}

void BoardWindow::DrawCoinMarks(const match::CoinMarks& marks) {
    auto draw = [this](ImageElement* coin, bool bright) {
        coin->setPicture(bright ? *yesCoin_ : *noCoin_);
    };
    for (int i = 0; i < match::kCoinIslandCount; ++i) {
        draw(islandCoins_[0][i], marks.island[0][i]);
        draw(islandCoins_[1][i], marks.island[1][i]);
        draw(carriedCoins_[i], marks.carried[i]);
        draw(storedCoins_[i], marks.stored[i]);
        draw(enemyCoins_[i], marks.enemyStored[i]);
    }
}

void BoardWindow::SetDie(bool enabled, bool yourTurn) {
    die_->setPicture(yourTurn ? *yesTurn_ : *noTurn_);
    die_->setEnabled(enabled);
}

bool BoardWindow::dieShowsYourTurn() const {
    // Which picture the die shows is told by comparing it with the your-turn image.
    return die_->picture() == yesTurn_->picture();
}

bool BoardWindow::dieEnabled() const {
    return die_->isEnabled();
}

QString BoardWindow::status() const {
    return info_->text();
}

void BoardWindow::appendChatLine(const QString& line) {
    pendingChat_ += line;
    pendingChat_ += QLatin1Char('\n');
    flushChat();
}

void BoardWindow::queueChatLine(const QString& line) {
    pendingChat_ += line;
    pendingChat_ += QLatin1Char('\n');
    // When the queue holds more than twice the cap, it is cut after the first newline at or past
    // size − cap. Example: with a cap of 100 and 250 characters, the cut falls at the first
    // newline from index 150. With no newline there, indexOf returns −1 and nothing is removed.
    if (pendingChat_.size() > 2 * kMaxTranscriptChars) {
        // Only the newest would be kept anyway.
        const qsizetype cut =
            pendingChat_.indexOf(QLatin1Char('\n'), pendingChat_.size() - kMaxTranscriptChars);
        pendingChat_.remove(0, cut + 1);
    }
    // A zero-interval single shot flushes once control returns to the event loop, so a burst of
    // queued lines becomes one insertion.
    if (!chatFlush_) {
        chatFlush_ = new QTimer(this);
        chatFlush_->setSingleShot(true);
        chatFlush_->setInterval(0);
        connect(chatFlush_, &QTimer::timeout, this, &BoardWindow::flushChat);
    }
    chatFlush_->start();
}

void BoardWindow::flushChat() {
    if (pendingChat_.isEmpty()) {
        return;
    }
    transcript_->moveCursor(QTextCursor::End);
    transcript_->insertPlainText(pendingChat_);
    pendingChat_.clear();
    // Bounded in characters as well as lines: the oldest lines go.
    QTextDocument* document = transcript_->document();
    if (document->characterCount() > kMaxTranscriptChars) {
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::Start);
        // The cursor moves forward one block at a time until what remains fits the cap or no block
        // is left. Everything before it is then removed, so only whole lines go.
        while (document->characterCount() - cursor.position() > kMaxTranscriptChars &&
               cursor.movePosition(QTextCursor::NextBlock)) {
        }
        cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    transcript_->moveCursor(QTextCursor::End);
    transcript_->ensureCursorVisible();
}

void BoardWindow::setDataText(const QString& text) {
    data_->setText(text);
}

QString BoardWindow::dataText() const {
    return data_->text();
}

void BoardWindow::extendLastChatLine(const QString& more) {
    // While lines are queued, the text goes in before the last queued line's newline. Otherwise it
    // goes at the end of the block before the transcript's final one, which is empty after the
    // trailing newline.
    if (!pendingChat_.isEmpty()) {
        pendingChat_.insert(pendingChat_.size() - 1, more);
        return;
    }
    QTextCursor cursor(transcript_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::PreviousBlock);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(more);
    transcript_->moveCursor(QTextCursor::End);
    transcript_->ensureCursorVisible();
}

void BoardWindow::showEvent(QShowEvent* event) {
    // Centred only on the first show; a board the player has moved stays where it is.
    if (!centred_ && isWindow()) {
        centred_ = true;
        CentreOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    // The close box asks like File > Exit; the program closes the board at each game over
    // without asking.
    if (event->spontaneous()) {
        event->ignore();
        AskExit();
        return;
    }
    QMainWindow::closeEvent(event);
}

// ---- signs of whose turn it is ----

void BoardWindow::DrawOwnShip(const match::Match& match) {
    // Until the first turn a board may not know its seat yet: the layout's tooltips stand.
    const int local = match.TurnStarted() ? match.LocalPlayer() : 0;
    for (int p = 1; p <= 2; ++p) {
        ImageElement* ship = tokens_[static_cast<std::size_t>(p - 1)];
        const QString seat = p == 1 ? tr("Player 1") : tr("Player 2");
        ship->setToolTip(p == local ? QStringLiteral("%1 (%2)").arg(seat, tr("your ship")) : seat);
        ship->setAccessibleName(ship->toolTip());
    }
    // The ship is framed while the die, a roll or an offer is this copy's, and never after the
    // match is over.
    const bool yourTurn = !match.Over() && (match.DieEnabled() || match.Rolling() ||
                                            match.Offering());
    const auto own = match.LocalPlayer() == 1 ? match::Token::Player1 : match::Token::Player2;
    turnMarks_->setOwnShip(yourTurn ? std::optional<QRect>(tokenImage(own)->geometry())
                                    : std::nullopt);
    // Both marks use ship geometry, which render may just have changed.
    DrawLastMove();
    DrawStillTurn();
}

void BoardWindow::setComputerOpponent(bool computer) {
    computerOpponent_ = computer;
}

void BoardWindow::DrawTurnSign(const match::Match& match) {
    // shownLocal_ is saved for DrawStillTurn, which uses it in place of a match.
    shownLocal_ = match.LocalPlayer();
    QString sign;
    bool yours = false;
    // Before the first turn and after the match is over the sign is empty, and therefore hidden.
    if (match.TurnStarted() && !match.Over()) {
        // The die passes at the roll, so a copy that rolled still moves on its own turn; the
        // other copy's turn runs from its die to its move.
        yours = match.DieEnabled() || match.Rolling() || match.Offering();
        const int opponent = match::Opponent(match.LocalPlayer());
        sign = yours ? tr("Your turn")
               : computerOpponent_ ? tr("The computer's turn")
                                   : tr("Player %1's turn").arg(opponent);
    }
    if (turnSign_->text() != sign) {
        turnSign_->setText(sign);
        turnSign_->setVisible(!sign.isEmpty());
    }
    // The style sheet is set again only when ownership changes, not on every render.
    if (signYours_ != int(yours)) {
        signYours_ = int(yours);
        // Yours stands out in the targets' yellow; the opponent's is quieter.
        turnSign_->setStyleSheet(yours ? QStringLiteral("background: #f5d90a; color: black;"
                                                        "border-radius: 4px; padding: 0 6px;")
                                       : QStringLiteral("background: rgba(0, 0, 0, 150);"
                                                        "color: white; border-radius: 4px;"
                                                        "padding: 0 6px;"));
    }
    // The width follows the text; the height stays as laid out.
    turnSign_->resize(turnSign_->sizeHint().width(), turnSign_->height());
}

void BoardWindow::markStillTurn(StillTurn still) {
    still_ = still;
    DrawStillTurn();
}

void BoardWindow::DrawStillTurn() {
    // The seat comes from the last DrawTurnSign, so a note drawn before any render uses the
    // default shownLocal_.
    const int local = shownLocal_;
    const int opponent = match::Opponent(local);
    const auto shipOf = [](int player) {
        return player == 1 ? match::Token::Player1 : match::Token::Player2;
    };
    QString note;
    std::optional<TurnMarks::Still> mark;
    switch (still_) {
        case StillTurn::None:
            break;
        case StillTurn::YouBlocked:
            note = tr("Your ship is shut in by the pirate: your turn passed.");
            mark = TurnMarks::Still{tokenImage(shipOf(local))->geometry(), true};
            break;
        case StillTurn::OpponentBlocked:
            note = computerOpponent_
                       ? tr("The computer's ship is shut in by the pirate: its turn passed.")
                       : tr("Player %1's ship is shut in by the pirate: the turn passed.")
                             .arg(opponent);
            mark = TurnMarks::Still{tokenImage(shipOf(opponent))->geometry(), true};
            break;
        case StillTurn::OpponentStayed:
            note = computerOpponent_ ? tr("The computer's ship stayed where it was.")
                                     : tr("Player %1's ship stayed where it was.").arg(opponent);
            mark = TurnMarks::Still{tokenImage(shipOf(opponent))->geometry(), false};
            break;
    }
    if (turnNote_->text() != note) {
        turnNote_->setText(note);
        turnNote_->setVisible(!note.isEmpty());
    }
    turnMarks_->setStill(mark);
}

void BoardWindow::showAway(const QString& text) {
    // The bar and its Give up button are built on the first call only and then reused.
    if (!awayBar_) {
        QWidget* surface = turnNote_->parentWidget();
        awayBar_ = new QWidget(surface);
        awayBar_->setObjectName(QStringLiteral("awayBar"));
        awayBar_->setGeometry(TwipsRect(3720, 45, 6360, 420));
        awayBar_->setAutoFillBackground(true);
        QPalette palette = awayBar_->palette();
        palette.setColor(QPalette::Window, QColor(0x10, 0x1c, 0x30));
        palette.setColor(QPalette::WindowText, Qt::white);
        awayBar_->setPalette(palette);
        auto* row = new QHBoxLayout(awayBar_);
        row->setContentsMargins(6, 1, 2, 1);
        awayText_ = new QLabel(awayBar_);
        awayText_->setObjectName(QStringLiteral("awayText"));
        awayText_->setFont(SansSerifFont());
        row->addWidget(awayText_, 1);
        giveUp_ = new QPushButton(tr("&Give up"), awayBar_);
        giveUp_->setObjectName(QStringLiteral("giveUp"));
        giveUp_->setToolTip(tr("Stop waiting: the match ends"));
        row->addWidget(giveUp_);
        connect(giveUp_, &QPushButton::clicked, this, &BoardWindow::giveUpClicked);
    }
    if (awayText_->text() != text) {
        awayText_->setText(text);
        awayText_->setAccessibleName(text);
    }
    awayBar_->raise();
    awayBar_->show();
}

void BoardWindow::hideAway() {
    if (awayBar_) {
        awayBar_->hide();
    }
}

QString BoardWindow::awayText() const {
    // Empty while the bar has never been made or is hidden.
    return awayBar_ && !awayBar_->isHidden() ? awayText_->text() : QString();
}

QString BoardWindow::turnSign() const {
    return turnSign_->text();
}

QString BoardWindow::turnNote() const {
    return turnNote_->text();
}

void BoardWindow::markOpponentMove(std::optional<std::pair<match::Token, int>> from) {
    opponentFrom_ = from;
    DrawLastMove();
}

void BoardWindow::markBestMove(std::optional<BoardMove> move) {
    std::optional<QLine> arrow;
    if (move) {
        const QSize size = tokenImage(move->token)->size();
        const std::optional<Point> from = TokenPosition(move->token, move->from);
        const std::optional<Point> to = TokenPosition(move->token, move->to);
        // The arrow joins the centres of the token's image placed at both spaces. Nothing is drawn
        // when either space has no position, for example the pirate on an island.
        if (from && to) {
            arrow = QLine(QRect(Scaled(ToPixels(*from), scale_), size).center(),
                          QRect(Scaled(ToPixels(*to), scale_), size).center());
        }
    }
    turnMarks_->setBestMove(arrow);
}

void BoardWindow::DrawLastMove() {
    std::optional<QLine> trail;
    if (opponentFrom_) {
        const QRect to = tokenImage(opponentFrom_->first)->geometry();
        if (const std::optional<Point> at =
                TokenPosition(opponentFrom_->first, opponentFrom_->second)) {
            // The trail runs from the centre of the token's rectangle at its old space to the
            // centre of the image where it now stands.
            trail = QLine(QRect(Scaled(ToPixels(*at), scale_), to.size()).center(), to.center());
        }
    }
    turnMarks_->setLastMove(trail);
}

void BoardWindow::DrawOfferMarks(const match::Match& match, bool blinkYellow) {
    std::vector<TurnMarks::Offer> offer;
    for (int s = 1; s <= match::kSpaceCount; ++s) {
        if (!match.IsOffered(static_cast<match::SpaceId>(s))) {
            continue;
        }
        TurnMarks::Offer o;
        o.barred = match.IsBarred(static_cast<match::SpaceId>(s));
        // Water spaces pass the oval's rectangle, islands their two cross lines, and each target
        // also carries whether the pirate bars it.
        if (ovals_[s]) {
            o.oval = ovals_[s]->geometry();
        } else {
            o.cross[0] = crosses_[s][0]->line();
            o.cross[1] = crosses_[s][1]->line();
        }
        offer.push_back(o);
    }
    turnMarks_->setOffer(std::move(offer), blinkYellow);
}

}  // namespace kestrabay::ui
