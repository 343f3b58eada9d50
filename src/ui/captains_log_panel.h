// The captain's log on screen: a list of its lines that keeps the newest in view, and the panel
// beside the board that shows it through a match (File, Captain's log; remembered).
#pragma once

#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include "table/table.h"
#include "ui/captains_log.h"

class QAction;
class QSettings;

namespace kestrabay::ui {

class BoardController;
class BoardWindow;
class Docking;

inline constexpr char kLogShownKey[] = "log/shown";

// The lines of a log; what changed is redrawn, the rest stays.
class LogView : public QListWidget {
public:
    explicit LogView(QWidget* parent = nullptr);
    // Brings the list in line with `log` from line `from` on, and shows the last line.
    void follow(const CaptainsLog& log, int from);
};

class CaptainsLogPanel : public QWidget {
    Q_OBJECT
public:
    // Reads whether the log is shown from `settings` (if any) and writes it back as it changes.
    explicit CaptainsLogPanel(QSettings* settings, QWidget* parent = nullptr);

    // A new board and its controller: a new log, the File menu's item, and the panel beside
    // the board while the log is shown.
    void attach(BoardWindow* board, BoardController* controller);

    bool shown() const { return shown_; }
    void setShown(bool shown);
    const CaptainsLog& log() const { return log_; }
    LogView* view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void note(const table::Output& out);

    QSettings* settings_;
    bool shown_ = false;
    CaptainsLog log_;
    LogView* view_ = nullptr;
    Docking* docking_ = nullptr;
    QPointer<BoardWindow> board_;
    QPointer<BoardController> controller_;
    QPointer<QObject> watchedBoard_;  // the board whose showing brings the panel
};

}  // namespace kestrabay::ui
