// The kept matches as the History window lists them: one row per readable file, the shown texts
// and the real values to sort by, the filter over opponent and result, and the totals.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "record/match_file.h"

namespace kestrabay::ui {

struct HistoryRow {
    QString path;
    QDateTime began;  // UTC; invalid when the file's date does not parse
    bool computer = false;
    // The computer's level ("hard") or the remote copy's address without its port: a copy that
    // connected comes from a new port every time.
    QString opponent;
    record::Result result = record::Result::Disconnected;
    int turns = 0;
    qint64 durationMs = 0;
};

struct History {
    std::vector<HistoryRow> rows;  // newest first
    int unreadable = 0;            // files left out
};

// Reads the header of every match file in `folders`. A file that does not read is counted, not
// listed.
History ReadHistory(const QStringList& folders);

// "Won", "Lost", "Gave up", "Connection lost".
QString ResultWord(record::Result result);
// "Computer (Hard)", or the address.
QString OpponentText(const HistoryRow& row);

// Wins and losses against one opponent: a computer level or a remote address.
struct OpponentTotals {
    QString opponent;  // as OpponentText shows it; empty for the line of all matches
    int won = 0;
    int lost = 0;
    int gaveUp = 0;
    int disconnected = 0;

    friend bool operator==(const OpponentTotals&, const OpponentTotals&) = default;
};
// The computer's levels from Easy to Hard, then the addresses in alphabetical order, then all
// matches together.
std::vector<OpponentTotals> CountTotals(const std::vector<const HistoryRow*>& rows);

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, OpponentColumn, ResultColumn, TurnsColumn, MinutesColumn, kColumns };
    // What a column sorts by: the date as milliseconds, the result in the order of the words,
    // turns and the length as numbers.
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kPathRole = Qt::UserRole + 1;

    explicit HistoryModel(QObject* parent = nullptr);

    void setRows(std::vector<HistoryRow> rows);
    const std::vector<HistoryRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<HistoryRow> rows_;
};

// Rows whose opponent contains the typed text (any case) and, when one is chosen, with that
// result.
class HistoryFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit HistoryFilter(QObject* parent = nullptr);

    void setOpponentFilter(const QString& text);
    void setResultFilter(std::optional<record::Result> result);
    // The rows shown, in the shown order.
    std::vector<const HistoryRow*> shownRows() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const HistoryModel* history() const;

    QString opponent_;
    std::optional<record::Result> result_;
};

}  // namespace kestrabay::ui
