#include "ui/captains_log_panel.h"

#include <QCloseEvent>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/docking.h"
#include "ui/elements.h"

namespace kestrabay::ui {

LogView::LogView(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("logLines"));
    setFont(ArialFont());
    setWordWrap(true);
    setUniformItemSizes(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void LogView::follow(const CaptainsLog& log, int from) {
    const QStringList& lines = log.lines();
    // A negative index means a full rebuild; one past the end only scrolls.
    from = std::clamp(from, 0, int(lines.size()));
    setUpdatesEnabled(false);
    if (from == 0) {
        clear();
    }
    while (count() > from) {
        delete takeItem(count() - 1);
    }
    for (int i = from; i < lines.size(); ++i) {
        addItem(lines[i]);
    }
    setUpdatesEnabled(true);
    if (count() > 0) {
        scrollToBottom();
    }
}

CaptainsLogPanel::CaptainsLogPanel(QSettings* settings, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings) {
    setObjectName(QStringLiteral("CaptainsLogPanel"));
    setWindowTitle(tr("Captain's log"));
    setWindowIcon(ProgramIcon());
    // Closing the log must not end the program while the board stays open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(300, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    view_ = new LogView(this);
    view_->setAccessibleName(windowTitle());
    layout->addWidget(view_);
    docking_ = new Docking(this);
    shown_ = settings_ != nullptr && settings_->value(kLogShownKey, false).toBool();
}

void CaptainsLogPanel::setShown(bool shown) {
    if (shown_ != shown) {
        shown_ = shown;
        if (settings_) {
            settings_->setValue(kLogShownKey, shown);
        }
    }
    if (board_) {
        if (auto* item = board_->findChild<QAction*>(QStringLiteral("mnuLog"))) {
            item->setChecked(shown);
        }
    }
    if (shown && board_ && board_->isVisible()) {
        // Matches the board's outer height, less the panel's own frame decoration, so both frames
        // end level.
        if (board_->height() > 0) {
            resize(width(), board_->frameGeometry().height() -
                                (frameGeometry().height() - height()));
        }
        show();
        log_.takeChangedFrom();
        view_->follow(log_, 0);
        docking_->follow();
    } else if (!shown) {
        hide();
    }
}

void CaptainsLogPanel::attach(BoardWindow* board, BoardController* controller) {
    if (controller_) {
        controller_->disconnect(this);
    }
    board_ = board;
    controller_ = controller;
    log_.clear();
    view_->follow(log_, 0);
    log_.takeChangedFrom();
    docking_->beside(board);
    // Added only if the board lacks one, so attaching the same board again does not add a second
    // item.
    if (auto* file = board->findChild<QMenu*>(QStringLiteral("mnuFile"));
        file && !board->findChild<QAction*>(QStringLiteral("mnuLog"))) {
        QAction* item = file->addAction(tr("Captain's &log"));
        item->setObjectName(QStringLiteral("mnuLog"));
        item->setCheckable(true);
        item->setChecked(shown_);
        connect(item, &QAction::toggled, this, &CaptainsLogPanel::setShown);
    }
    connect(controller, &BoardController::shown, this, &CaptainsLogPanel::note);
    // The panel comes with the board; the docking sends it away with it.
    if (watchedBoard_) {
        watchedBoard_->removeEventFilter(this);
    }
    watchedBoard_ = board;
    board->installEventFilter(this);
}

bool CaptainsLogPanel::eventFilter(QObject* watched, QEvent* event) {
    // The board is compared as a plain object: filters also see the events of its destruction,
    // when it is no longer a board.
    if (event->type() == QEvent::Show && shown_ && watched == watchedBoard_) {
        // Once the board stands where it will be shown.
        QTimer::singleShot(0, this, [this] {
            // Checked again after the delay, since the board may have been hidden or destroyed
            // meanwhile.
            if (shown_ && board_ && board_->isVisible()) {
                setShown(true);
            }
        });
    }
    return QWidget::eventFilter(watched, event);
}

void CaptainsLogPanel::closeEvent(QCloseEvent* event) {
    // The close box hides the log, as the menu item does.
    if (event->spontaneous()) {
        setShown(false);
    }
    QWidget::closeEvent(event);
}

void CaptainsLogPanel::note(const table::Output& out) {
    if (!controller_) {
        return;
    }
    // The log takes every output even while hidden, so showing it later misses nothing.
    log_.take(out.events, controller_->match());
    // A hidden panel is brought up to date as it shows.
    if (!isVisible()) {
        return;
    }
    if (const std::optional<int> from = log_.takeChangedFrom()) {
        view_->follow(log_, *from);
    }
}

}  // namespace kestrabay::ui

