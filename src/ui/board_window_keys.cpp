// Playing the board without a mouse, and what assistive tools are told about it.
//
// Tab order: the chat line, the transcript, then the die and the offered spaces (a disabled
// element takes no focus, so only what can be used now is visited). Tab goes round every offered
// space, from the one the focus came to first, before it leaves the board for the chat line.
// Space or Enter on the die, or Ctrl+R anywhere in the window, rolls; after a roll by key the
// focus goes to the offered space the moving token stands on, the arrow keys step to the nearest
// offered space in their direction, and Space or Enter moves there. When the move is made the
// focus returns to the chat line.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>

#include <algorithm>
#include <limits>

#include "ui/board_window.h"

#include "ui/elements.h"
#include "ui/turn_marks.h"

namespace kestrabay::ui {

void BoardWindow::SetUpKeyboard() {
    // Reached by Tab only: a click on the die or a space leaves the focus in the chat line.
    die_->setFocusPolicy(Qt::TabFocus);
    die_->installEventFilter(this);
    setTabOrder(transcript_, die_);
    QWidget* previous = die_;
    for (int s = 1; s <= match::kSpaceCount; ++s) {
        spaces_[s]->setFocusPolicy(Qt::TabFocus);
        spaces_[s]->installEventFilter(this);
        setTabOrder(previous, spaces_[s]);
        previous = spaces_[s];
    }
    // The File menu's access keys are Alt+letters and its items have no shortcuts.
    rollShortcut_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    rollShortcut_->setObjectName(QStringLiteral("rollShortcut"));
    connect(rollShortcut_, &QShortcut::activated, this, &BoardWindow::RollByKey);

    die_->setAccessibleName(tr("Die"));
    chatInput_->setAccessibleName(tr("Chat message"));
    chatInput_->setAccessibleDescription(
        tr("Type a line for your opponent and press Enter to send it."));
    transcript_->setAccessibleName(tr("Chat transcript"));
    transcript_->setAccessibleDescription(
        tr("Every line you and your opponent wrote in this match."));
    for (int s = 1; s <= match::kSpaceCount; ++s) {
        if (match::IsIsland(s)) {
            const std::string_view name = match::Space(static_cast<match::SpaceId>(s)).name;
            spaces_[s]->setAccessibleName(
                tr("%1, island, space %2")
                    .arg(QString::fromLatin1(name.data(), qsizetype(name.size())))
                    .arg(s));
        } else {
            spaces_[s]->setAccessibleName(tr("Sea, space %1").arg(s));
        }
    }
}

void BoardWindow::RollByKey() {
    if (die_->isEnabled()) {
        keyboardRoll_ = true;
        die_->click();
    }
}

void BoardWindow::FollowOffer(const match::Match& match, bool offering) {
    if (offering && !offerShown_ && keyboardRoll_) {
        // Start where the moving token stands: staying put is always offered.
        const match::MatchState& state = match.State();
        int from = state.movingPirate         ? state.pirateSpace
                   : match.LocalPlayer() == 1 ? state.player1Space
                                              : state.player2Space;
        if (!match::IsSpace(from) || !match.IsOffered(static_cast<match::SpaceId>(from))) {
            from = match.Offered().empty() ? 0 : match.Offered().front();
        }
        if (match::IsSpace(from)) {
            spaces_[from]->setFocus(Qt::OtherFocusReason);
        }
        keyboardRoll_ = false;
    } else if (!offering && offerShown_) {
        // The move is made; the spaces are about to go out of reach.
        tabStart_ = 0;
        const QWidget* focus = QApplication::focusWidget();
        if (focus && std::find(spaces_.begin(), spaces_.end(), focus) != spaces_.end()) {
            chatInput_->setFocus(Qt::OtherFocusReason);
        }
    }
    offerShown_ = offering;
}

bool BoardWindow::TabOffer(int from, bool back) {
    if (tabStart_ == 0 || !spaces_[tabStart_]->isEnabled()) {
        tabStart_ = from;
    }
    const int step = back ? match::kSpaceCount - 1 : 1;
    int next = from;
    do {
        next = (next - 1 + step) % match::kSpaceCount + 1;
    } while (next != from && !spaces_[next]->isEnabled());
    // Round the offer once: forward until the next would be the first again, back until the
    // first is left.
    const bool leave = next == from || (back ? from == tabStart_ : next == tabStart_);
    if (!leave) {
        spaces_[next]->setFocus(Qt::TabFocusReason);
        return true;
    }
    tabStart_ = 0;
    if (back) {
        (die_->isEnabled() ? static_cast<QWidget*>(die_) : transcript_)
            ->setFocus(Qt::BacktabFocusReason);
    } else {
        chatInput_->setFocus(Qt::TabFocusReason);
    }
    return true;
}

void BoardWindow::StepOffer(int from, int key) {
    // The nearest enabled space in the key's direction, a step off the axis counting double.
    const QPoint axis = key == Qt::Key_Right  ? QPoint(1, 0)
                        : key == Qt::Key_Left ? QPoint(-1, 0)
                        : key == Qt::Key_Down ? QPoint(0, 1)
                                              : QPoint(0, -1);
    const QPoint start = spaces_[from]->geometry().center();
    int best = 0;
    long bestScore = std::numeric_limits<long>::max();
    for (int s = 1; s <= match::kSpaceCount; ++s) {
        if (s == from || !spaces_[s]->isEnabled()) {
            continue;
        }
        const QPoint d = spaces_[s]->geometry().center() - start;
        const long along = d.x() * axis.x() + d.y() * axis.y();
        const long across = std::abs(d.x() * axis.y() - d.y() * axis.x());
        const long score = along + 2 * across;
        if (along > 0 && score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    if (best) {
        spaces_[best]->setFocus(Qt::OtherFocusReason);
    }
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
            for (int s = 1; s <= match::kSpaceCount; ++s) {
                if (watched == spaces_[s] && tabStart_ == 0) {
                    tabStart_ = s;
                }
            }
            ShowFocusFrame();
            break;
        case QEvent::FocusOut:
            ShowFocusFrame();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (watched == die_ && !key->isAutoRepeat() &&
                (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                 key->key() == Qt::Key_Enter)) {
                RollByKey();
                return true;
            }
            for (int s = 1; s <= match::kSpaceCount; ++s) {
                if (watched == spaces_[s] &&
                    (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                     key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                    StepOffer(s, key->key());
                    return true;
                }
                if (watched == spaces_[s] &&
                    (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                    !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                    TabOffer(s, key->key() == Qt::Key_Backtab)) {
                    return true;
                }
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void BoardWindow::ShowFocusFrame() {
    std::optional<QRect> frame;
    const QWidget* focus = QApplication::focusWidget();
    const bool onBoard = focus && (focus == die_ || std::find(spaces_.begin(), spaces_.end(),
                                                              focus) != spaces_.end());
    if (onBoard) {
        // The die's top lies above the client area.
        frame = focus->geometry().intersected(centralWidget()->rect());
    }
    turnMarks_->setFocusFrame(frame);
}

void BoardWindow::Describe(const match::Match& match) {
    const QString die = match.DieEnabled() ? tr("Your turn: press Space, Enter or Ctrl+R to roll.")
                                           : tr("Not your turn: the die cannot be rolled now.");
    if (die_->accessibleDescription() != die) {
        die_->setAccessibleDescription(die);
    }
    const match::MatchState& state = match.State();
    for (int s = 1; s <= match::kSpaceCount; ++s) {
        QStringList parts;
        if (state.player1Space == s) {
            parts << tr("Player 1's ship is here.");
        }
        if (state.player2Space == s) {
            parts << tr("Player 2's ship is here.");
        }
        if (state.pirateSpace == s) {
            parts << tr("The pirate is here.");
        }
        const auto space = static_cast<match::SpaceId>(s);
        if (!match.IsOffered(space)) {
            parts << tr("Not offered now.");
        } else if (match.IsBarred(space)) {
            parts << tr("Offered, but the pirate bars the way: a move here is refused.");
        } else {
            parts << tr("Offered: press Space or Enter to move here.");
        }
        const QString text = parts.join(QLatin1Char(' '));
        if (spaces_[s]->accessibleDescription() != text) {
            spaces_[s]->setAccessibleDescription(text);
        }
    }
}

}  // namespace kestrabay::ui
