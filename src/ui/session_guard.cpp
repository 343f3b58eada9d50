/*
 * Makes it safe to delete a closed board: every message box shown through CountedBoxes raises a
 * shared depth counter, and boards queued in the closed list are deleted only while that counter
 * is zero.
 */
#include "ui/session_guard.h"

#include <QLabel>

#include "ui/finding_panel.h"
#include "ui/session.h"

namespace kestrabay::ui {

// Both the returned function and its caller share `depth`, so the session sees the count the
// wrapper keeps; two nested boxes read 2, and the count is back to 0 once both answer.
ShowBoxFn CountedBoxes(ShowBoxFn show, std::shared_ptr<int> depth) {
    return [show = std::move(show), depth = std::move(depth)](QWidget* parent,
                                                              const BoxContent& content) {
        ++*depth;
        const QMessageBox::StandardButton answer = show(parent, content);
        --*depth;
        return answer;
    };
}

void DeleteClosed(std::vector<QPointer<BoardWindow>>& closed) {
    std::vector<QPointer<BoardWindow>> boards;
    // The loop walks a private list, so deleting a board cannot change the list it runs over.
    boards.swap(closed);
    for (const QPointer<BoardWindow>& board : boards) {
        delete board.data();
    }
}

void Session::dropClosedBoards() {
    // While a box is open its own event loop may still be using a board.
    if (*boxDepth_ == 0) {
        DeleteClosed(closed_);
    }
}

// The joiner left without a word: the board it brought up goes, and the copy waits again.
void Session::onHostingResumed() {
    closeBoard();
    table_.reset();
    connection_->statusLabel()->setText(tr("Waiting for a connection"));
    connection_->show();
    if (finding_) {
        finding_->hostingStarted(remote_->listenPort());
    }
}

}  // namespace kestrabay::ui
