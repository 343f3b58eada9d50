/*
 * Turns the kept match files into the rows, texts, sort values, filter and totals of the History
 * window. ReadHistory reads each file's header, cleans the opponent text and sorts all rows newest
 * first. HistoryModel holds those rows and answers with the shown text in DisplayRole and a raw
 * value in kSortRole. HistoryFilter sits on top of the model, sorts by kSortRole and hides rows by
 * result and opponent text. shownRows hands out pointers into the model's vector for CountTotals,
 * and they hold only until setRows replaces that vector.
 */
#include "ui/history_model.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <utility>

#include "ai/policy.h"
#include "record/archive.h"

namespace kestrabay::ui {
namespace {

// "[2001:db8::7]:2000" and "192.0.2.7:1981" without the port.
QString HostOf(const QString& address) {
    // A bracketed address keeps what lies between the brackets and drops the port after them; a
    // pair of brackets with nothing between them falls through to the checks below.
    if (address.startsWith(u'[')) {
        const qsizetype close = address.indexOf(u']');
        if (close > 1) {
            return address.mid(1, close - 1);
        }
    }
    const qsizetype colon = address.lastIndexOf(u':');
    // A single colon means host and port; an address with several colons, or with none, is
    // returned whole.
    if (colon > 0 && address.count(u':') == 1) {
        return address.left(colon);
    }
    return address;
}

std::optional<ai::Level> LevelOf(const HistoryRow& row) {
    if (!row.computer) {
        return std::nullopt;
    }
    const QByteArray name = row.opponent.toUtf8();
    return ai::LevelNamed(std::string_view(name.constData(), std::size_t(name.size())));
}

HistoryRow RowOf(const QString& path, const record::Header& header) {
    HistoryRow row;
    row.path = path;
    // An empty or malformed date leaves began invalid, which ReadHistory sorts last and the table
    // shows blank.
    row.began = QDateTime::fromString(QString::fromStdString(header.date), Qt::ISODate);
    row.computer = header.computer;
    QString opponent = QString::fromUtf8(header.opponent.data(), qsizetype(header.opponent.size()));
    // Any file may be made to harm: a line break or a control in it must not reach the table.
    for (QChar& c : opponent) {
        if (!c.isPrint()) {
            c = QChar::ReplacementCharacter;
        }
    }
    // The computer's entry stays as written so LevelOf can look it up; a remote address loses its
    // port, so all matches against one host count together.
    row.opponent = header.computer ? opponent : HostOf(opponent);
    row.result = header.result;
    row.turns = header.turns;
    row.durationMs = header.durationMs;
    return row;
}

}  // namespace

History ReadHistory(const QStringList& folders) {
    History history;
    for (const QString& folder : folders) {
        for (const QString& path : record::Archive(folder).Files()) {
            const record::ReadOutcome read = record::ReadHeaderFile(path);
            // A file whose header does not read adds only to the count.
            if (read.record) {
                history.rows.push_back(RowOf(path, read.record->header));
            } else {
                ++history.unreadable;
            }
        }
    }
    // Each folder is newest first by name already; across folders the dates decide. A date that
    // does not parse sorts last.
    std::stable_sort(history.rows.begin(), history.rows.end(),
                     [](const HistoryRow& a, const HistoryRow& b) {
                         // When only one of the two dates is valid, that row comes first, so
                         // unparsed dates end up after all the others.
                         if (a.began.isValid() != b.began.isValid()) {
                             return a.began.isValid();
                         }
                         // Greater means newer, so later matches come first; stable_sort keeps
                         // rows with equal dates in the order they were read.
                         return a.began > b.began;
                     });
    return history;
}

QString ResultWord(record::Result result) {
    switch (result) {
        case record::Result::Won:
            return HistoryModel::tr("Won");
        case record::Result::Lost:
            return HistoryModel::tr("Lost");
        case record::Result::GaveUp:
            return HistoryModel::tr("Gave up");
        case record::Result::Disconnected:
            break;
    }
    return HistoryModel::tr("Connection lost");
}

QString OpponentText(const HistoryRow& row) {
    if (!row.computer) {
        return row.opponent;
    }
    // A row with no known level becomes -1, which matches no case and falls through to the plain
    // word.
    switch (LevelOf(row).value_or(ai::Level(-1))) {
        case ai::Level::Easy:
            return HistoryModel::tr("Computer (Easy)");
        case ai::Level::Normal:
            return HistoryModel::tr("Computer (Normal)");
        case ai::Level::Hard:
            return HistoryModel::tr("Computer (Hard)");
    }
    // A level of a later version.
    return HistoryModel::tr("Computer");
}

std::vector<OpponentTotals> CountTotals(const std::vector<const HistoryRow*>& rows) {
    // Keyed by the level's place (computers first, a level unknown here after the known ones),
    // then by the address.
    std::map<std::pair<int, QString>, OpponentTotals> byOpponent;
    OpponentTotals all;
    const auto count = [](OpponentTotals& totals, record::Result result) {
        switch (result) {
            case record::Result::Won:
                ++totals.won;
                break;
            case record::Result::Lost:
                ++totals.lost;
                break;
            case record::Result::GaveUp:
                ++totals.gaveUp;
                break;
            case record::Result::Disconnected:
                ++totals.disconnected;
                break;
        }
    };
    for (const HistoryRow* row : rows) {
        std::pair<int, QString> key;
        if (row->computer) {
            const std::optional<ai::Level> level = LevelOf(*row);
            // The first part of the key places computer levels by their number, a level not named
            // here at 3 and every address at 4, so the map's own order gives the order of the
            // lines. Computer keys leave the address empty, so every match against one level
            // counts together.
            key = {level ? int(*level) : 3, QString()};
        } else {
            key = {4, row->opponent};
        }
        OpponentTotals& totals = byOpponent[key];
        // All rows with the same key give the same text, so the last write equals the first.
        totals.opponent = OpponentText(*row);
        count(totals, row->result);
        count(all, row->result);
    }
    std::vector<OpponentTotals> out;
    for (auto& [key, totals] : byOpponent) {
        out.push_back(std::move(totals));
    }
    // The line of all matches keeps an empty opponent, which marks it for the window; it is added
    // even when rows is empty, so the result always has at least that line.
    out.push_back(all);
    return out;
}

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

// After the reset, pointers from an earlier shownRows call no longer point into rows_.
void HistoryModel::setRows(std::vector<HistoryRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) {
        return {};
    }
    const HistoryRow& row = rows_[std::size_t(index.row())];
    // The path is answered for every column, so the window can read it from the first column of a
    // selected row.
    if (role == kPathRole) {
        return row.path;
    }
    if (role == Qt::TextAlignmentRole) {
        // Turns and Minutes, the columns from TurnsColumn on, are right-aligned as numbers.
        return index.column() >= TurnsColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                             : int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    const QLocale locale;
    switch (index.column()) {
        case DateColumn:
            if (role == kSortRole) {
                // An invalid date sorts as 0 ms, so such rows sort as the oldest.
                return row.began.isValid() ? row.began.toMSecsSinceEpoch() : qint64(0);
            }
            if (role == Qt::DisplayRole) {
                return row.began.isValid()
                           ? locale.toString(row.began.toLocalTime(), QLocale::ShortFormat)
                           : QString();
            }
            break;
        case OpponentColumn:
            if (role == kSortRole) {
                // Lower case makes the opponent sort ignore case.
                return OpponentText(row).toLower();
            }
            if (role == Qt::DisplayRole) {
                return OpponentText(row);
            }
            break;
        case ResultColumn:
            if (role == kSortRole) {
                return int(row.result);
            }
            if (role == Qt::DisplayRole) {
                return ResultWord(row.result);
            }
            break;
        case TurnsColumn:
            if (role == kSortRole) {
                return row.turns;
            }
            if (role == Qt::DisplayRole) {
                return locale.toString(row.turns);
            }
            break;
        case MinutesColumn:
            if (role == kSortRole) {
                return row.durationMs;
            }
            if (role == Qt::DisplayRole) {
                // Milliseconds become minutes with one decimal: 90000 ms shows as 1.5.
                return locale.toString(double(row.durationMs) / 60000.0, 'f', 1);
            }
            break;
        default:
            break;
    }
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case DateColumn:
            return tr("Date");
        case OpponentColumn:
            return tr("Opponent");
        case ResultColumn:
            return tr("Result");
        case TurnsColumn:
            return tr("Turns");
        case MinutesColumn:
            return tr("Minutes");
        default:
            return {};
    }
}

HistoryFilter::HistoryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    // Header clicks in the view then sort by the raw values from kSortRole rather than by the
    // shown texts.
    setSortRole(HistoryModel::kSortRole);
}

void HistoryFilter::setOpponentFilter(const QString& text) {
    // Spaces at either end are ignored; invalidateFilter makes the proxy ask filterAcceptsRow
    // again for every row.
    opponent_ = text.trimmed();
    invalidateFilter();
}

void HistoryFilter::setResultFilter(std::optional<record::Result> result) {
    result_ = result;
    invalidateFilter();
}

std::vector<const HistoryRow*> HistoryFilter::shownRows() const {
    std::vector<const HistoryRow*> out;
    const HistoryModel* model = history();
    if (!model) {
        return out;
    }
    for (int i = 0; i < rowCount(); ++i) {
        // Each proxy row is mapped back to its model row so the pointer refers to the stored
        // HistoryRow; the order is the proxy's, that is, the current sort.
        const int source = mapToSource(index(i, 0)).row();
        out.push_back(&model->rows()[std::size_t(source)]);
    }
    return out;
}

bool HistoryFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const HistoryModel* model = history();
    if (!model || sourceRow >= int(model->rows().size())) {
        return false;
    }
    const HistoryRow& row = model->rows()[std::size_t(sourceRow)];
    if (result_ && row.result != *result_) {
        return false;
    }
    // The text is matched against what the table shows, so typing hard matches Computer (Hard).
    return opponent_.isEmpty() || OpponentText(row).contains(opponent_, Qt::CaseInsensitive);
}

const HistoryModel* HistoryFilter::history() const {
    return qobject_cast<const HistoryModel*>(sourceModel());
}

}  // namespace kestrabay::ui
