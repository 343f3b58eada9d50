// File, History: every kept match, newest first, with the totals against each opponent and a
// small chart of results over time. A match opens as its replay; Export... saves a copy.
#pragma once

#include <QDialog>
#include <QStringList>

#include "ui/export_match.h"
#include "ui/message_box.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace kestrabay::ui {

class HistoryChart;
class HistoryFilter;
class HistoryModel;

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // Lists the match files of `folders` (read here, at once).
    explicit HistoryWindow(QStringList folders, QWidget* parent = nullptr);

    // Where the windowed program keeps its matches.
    static QStringList DefaultFolders();

    // Reads the folders again, keeping the filter and the chosen match. Shown again after being
    // closed, the window does this itself.
    void reload();
    // The match shown in the current row; empty when none is.
    QString currentPath() const;

    // For tests: the boxes and the file dialog of Export...
    void setShowBox(ShowBoxFn showBox) { showBox_ = std::move(showBox); }
    void setChooseSavePath(ChooseSavePathFn choose) { choose_ = std::move(choose); }

    QTableView* matchesView() const { return view_; }
    HistoryModel* model() const { return model_; }
    HistoryFilter* filter() const { return filter_; }
    QLineEdit* opponentBox() const { return opponentBox_; }
    QComboBox* resultBox() const { return resultBox_; }
    QTableWidget* totalsView() const { return totals_; }
    HistoryChart* chart() const { return chart_; }
    QLabel* unreadableLabel() const { return unreadable_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* exportButton() const { return export_; }

signals:
    void openReplay(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyFilter();
    void showSummary();
    // Chooses the row of `path`, else keeps the choice, else the first row.
    void choose(const QString& path = {});
    void updateButtons();
    void openCurrent();

    QStringList folders_;
    bool shownBefore_ = false;
    ShowBoxFn showBox_;
    ChooseSavePathFn choose_;
    HistoryModel* model_;
    HistoryFilter* filter_;
    QLineEdit* opponentBox_;
    QComboBox* resultBox_;
    QLabel* shown_;
    QTableView* view_;
    QLabel* unreadable_;
    QTableWidget* totals_;
    HistoryChart* chart_;
    QPushButton* open_;
    QPushButton* export_;
    QPushButton* close_;
};

}  // namespace kestrabay::ui
