/*
 * Builds the History dialog on a black ground: filter fields above the table of matches, a line
 * counting unreadable files, the totals table beside the win chart, and the Open, Export and Close
 * buttons. The rows come from a HistoryModel that reload fills, shown through a HistoryFilter that
 * sorts and filters them. Every filter edit runs applyFilter. Both paths end in showSummary, which
 * rebuilds the shown count, the totals and the chart from the filter's shown rows, and in choose,
 * which keeps or makes a selection. Opening a match only emits openReplay with the file's path.
 */
#include "ui/history_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "record/archive.h"
#include "ui/elements.h"
#include "ui/history_chart.h"
#include "ui/history_model.h"

namespace kestrabay::ui {
namespace {

// The connection window's look: white words on black; the tables keep their light ground.
void PaintBlack(QWidget* widget) {
    // Without auto-fill the black window colour would not be painted behind the children.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(SansSerifFont());
    // The buddy lets the caption's shortcut letter move focus to that field.
    label->setBuddy(buddy);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(SansSerifFont());
    // Each button is at least 80 by 25, and wider when the translated caption needs more room.
    button->setMinimumSize(std::max(80, button->sizeHint().width()), 25);
    return button;
}

void PrepareTable(QTableView* table) {
    table->setFont(SansSerifFont());
    table->horizontalHeader()->setFont(SansSerifFont());
    table->verticalHeader()->hide();
    // Rows as tall as the text: the compact look of the board's panels, and no measuring of
    // every row of a long list.
    const int rowHeight = table->fontMetrics().height() + 6;
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setAlternatingRowColors(true);
}

}  // namespace

HistoryWindow::HistoryWindow(QStringList folders, QWidget* parent)
    : QDialog(parent), folders_(std::move(folders)) {
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(tr("History"));
    setWindowIcon(ProgramIcon());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    PaintBlack(this);

    model_ = new HistoryModel(this);
    filter_ = new HistoryFilter(this);
    // The view reads the model only through this proxy, so view rows are proxy rows and must be
    // mapped to reach a HistoryRow.
    filter_->setSourceModel(model_);

    opponentBox_ = new QLineEdit(this);
    opponentBox_->setObjectName(QStringLiteral("txtOpponent"));
    opponentBox_->setFont(SansSerifFont());
    opponentBox_->setClearButtonEnabled(true);
    opponentBox_->setPlaceholderText(tr("Any opponent"));
    opponentBox_->setMaxLength(60);
    resultBox_ = new QComboBox(this);
    resultBox_->setObjectName(QStringLiteral("cboResult"));
    resultBox_->setFont(SansSerifFont());
    // The data -1 stands for no result filter; every other item carries the result's number.
    resultBox_->addItem(tr("All results"), -1);
    for (record::Result result : {record::Result::Won, record::Result::Lost, record::Result::GaveUp,
                                  record::Result::Disconnected}) {
        resultBox_->addItem(ResultWord(result), int(result));
    }
    shown_ = Caption(this, "lblShown", QString());
    shown_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("grdMatches"));
    PrepareTable(view_);
    view_->setModel(filter_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSortingEnabled(true);
    // Sorting is set before any rows exist, so each reload arrives sorted by date, newest first,
    // until another header is clicked.
    view_->sortByColumn(HistoryModel::DateColumn, Qt::DescendingOrder);
    // Widths from the texts, not from measuring a thousand rows.
    QHeaderView* header = view_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(HistoryModel::OpponentColumn, QHeaderView::Stretch);
    const QFontMetrics metrics(SansSerifFont());
    const auto fit = [&](int column, const QStringList& texts) {
        // A column is as wide as the widest of its header, with more padding, and its sample
        // texts.
        int width =
            metrics.horizontalAdvance(model_->headerData(column, Qt::Horizontal).toString()) + 28;
        for (const QString& text : texts) {
            width = std::max(width, metrics.horizontalAdvance(text) + 16);
        }
        view_->setColumnWidth(column, width);
    };
    const QLocale locale;
    // A late date and time with two-digit day, month, hour and minute gives a wide sample in the
    // local short format.
    fit(HistoryModel::DateColumn,
        {locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)});
    QStringList results;
    // Starting at 1 skips All results, which never appears in the table.
    for (int i = 1; i < resultBox_->count(); ++i) {
        results << resultBox_->itemText(i);
    }
    fit(HistoryModel::ResultColumn, results);
    // Three-digit samples give the widths of Turns and Minutes.
    fit(HistoryModel::TurnsColumn, {locale.toString(888)});
    fit(HistoryModel::MinutesColumn, {locale.toString(88.8, 'f', 1)});

    unreadable_ = Caption(this, "lblUnreadable", QString());
    unreadable_->setTextFormat(Qt::PlainText);
    // Hidden until reload finds a file it cannot read.
    unreadable_->hide();

    totals_ = new QTableWidget(0, 5, this);
    totals_->setObjectName(QStringLiteral("grdTotals"));
    PrepareTable(totals_);
    totals_->setSelectionMode(QAbstractItemView::NoSelection);
    totals_->setHorizontalHeaderLabels(
        {model_->headerData(HistoryModel::OpponentColumn, Qt::Horizontal).toString(),
         ResultWord(record::Result::Won), ResultWord(record::Result::Lost),
         ResultWord(record::Result::GaveUp), ResultWord(record::Result::Disconnected)});
    totals_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    totals_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Room for the three levels, a few friends and the line of all matches; more scroll.
    totals_->setFixedHeight(totals_->horizontalHeader()->sizeHint().height() +
                            8 * totals_->verticalHeader()->defaultSectionSize() +
                            2 * totals_->frameWidth());
    chart_ = new HistoryChart(this);

    open_ = Button(this, "cmdOpen", tr("&Open"));
    export_ = Button(this, "cmdExport", tr("&Export…"));
    close_ = Button(this, "cmdClose", tr("&Close"));
    // Enter in the list opens the match; no button takes it from there.
    for (QPushButton* button : {open_, export_, close_}) {
        button->setAutoDefault(false);
    }

    auto* filters = new QHBoxLayout;
    filters->addWidget(Caption(this, "lblOpponent", tr("O&pponent:"), opponentBox_));
    filters->addWidget(opponentBox_, 2);
    filters->addSpacing(12);
    filters->addWidget(Caption(this, "lblResult", tr("&Result:"), resultBox_));
    filters->addWidget(resultBox_, 1);
    filters->addSpacing(12);
    filters->addWidget(shown_, 1);

    // The chart beside the totals, level with them.
    auto* summary = new QGridLayout;
    summary->addWidget(Caption(this, "lblTotals", tr("&Totals:"), totals_), 0, 0);
    summary->addWidget(totals_, 1, 0);
    summary->addWidget(chart_, 1, 1);
    summary->setColumnStretch(0, 3);
    summary->setColumnStretch(1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_);
    buttons->addWidget(export_);
    buttons->addStretch(1);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addLayout(filters);
    layout->addWidget(view_, 1);
    layout->addWidget(unreadable_);
    layout->addLayout(summary);
    layout->addLayout(buttons);
    resize(720, 600);

    // Tab moves from the filters through the list and the totals to the buttons, in the order they
    // stand.
    setTabOrder(opponentBox_, resultBox_);
    setTabOrder(resultBox_, view_);
    setTabOrder(view_, totals_);
    setTabOrder(totals_, open_);
    setTabOrder(open_, export_);
    setTabOrder(export_, close_);
    // The list has the keys at first: arrows choose, Enter opens.
    view_->setFocus();

    // Names and descriptions for assistive tools.
    view_->setAccessibleName(tr("Matches"));
    view_->setAccessibleDescription(
        tr("Every kept match, newest first. Enter or a double-click opens its replay."));
    totals_->setAccessibleName(tr("Totals"));
    totals_->setAccessibleDescription(tr("Wins and losses against each opponent."));
    opponentBox_->setAccessibleDescription(tr("Show only the matches against this opponent."));
    resultBox_->setAccessibleDescription(tr("Show only the matches with this result."));
    open_->setAccessibleDescription(tr("Replay the chosen match."));
    export_->setAccessibleDescription(tr("Save a copy of the chosen match file."));
    close_->setAccessibleDescription(tr("Close this window."));

    connect(opponentBox_, &QLineEdit::textChanged, this, &HistoryWindow::applyFilter);
    // Each edit to either filter re-filters, then recounts and reselects.
    connect(resultBox_, &QComboBox::currentIndexChanged, this, &HistoryWindow::applyFilter);
    // activated covers Enter and a double-click on a row.
    connect(view_, &QAbstractItemView::activated, this, &HistoryWindow::openCurrent);
    // The buttons follow the selection; choose also calls updateButtons after each reload and
    // filter change.
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryWindow::updateButtons);
    connect(open_, &QPushButton::clicked, this, &HistoryWindow::openCurrent);
    connect(export_, &QPushButton::clicked, this, [this] {
        const QString path = currentPath();
        if (!path.isEmpty()) {
            // Export with no selection does nothing, because the path is checked first.
            ExportMatchFile(this, path, choose_, showBox_);
        }
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    // The first load happens here, which is why showEvent skips its first call.
    reload();
}

QStringList HistoryWindow::DefaultFolders() {
    // The windowed program's own matches; the headless player keeps its apart.
    return {record::Archive::DataFolder(QStringLiteral("matches"))};
}

void HistoryWindow::showEvent(QShowEvent* event) {
    // Matches kept while it was closed.
    if (shownBefore_ && !event->spontaneous()) {
        reload();
    }
    shownBefore_ = true;
    QDialog::showEvent(event);
}

void HistoryWindow::reload() {
    // The path is taken before setRows resets the model and clears the selection; choose then
    // finds the same file again if it is still listed.
    const QString chosen = currentPath();
    History history = ReadHistory(folders_);
    model_->setRows(std::move(history.rows));
    unreadable_->setText(tr("Files that could not be read: %1").arg(history.unreadable));
    // The count line appears only when some file failed, but its text is set on every reload.
    unreadable_->setVisible(history.unreadable > 0);
    // showSummary must follow setRows, since the shown rows point into the model's new vector.
    showSummary();
    choose(chosen);
}

QString HistoryWindow::currentPath() const {
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    // The path is read through the proxy index, which passes data on to the source row's
    // kPathRole.
    return rows.isEmpty() ? QString() : rows.front().data(HistoryModel::kPathRole).toString();
}

void HistoryWindow::applyFilter() {
    filter_->setOpponentFilter(opponentBox_->text());
    // Item data -1 becomes no result filter; any other number is read back as a record::Result.
    const int result = resultBox_->currentData().toInt();
    filter_->setResultFilter(result < 0 ? std::nullopt
                                        : std::optional(static_cast<record::Result>(result)));
    showSummary();
    // With no path given, choose keeps a selection the filter left standing, or else picks the
    // first shown row.
    choose();
}

void HistoryWindow::showSummary() {
    // Everything below follows the filter, so the totals and the chart describe only the matches
    // in the list.
    const std::vector<const HistoryRow*> shown = filter_->shownRows();
    shown_->setText(tr("Matches shown: %1").arg(shown.size()));

    const std::vector<OpponentTotals> totals = CountTotals(shown);
    totals_->setRowCount(int(totals.size()));
    QFont bold = SansSerifFont();
    bold.setBold(true);
    for (int row = 0; row < int(totals.size()); ++row) {
        const OpponentTotals& line = totals[std::size_t(row)];
        // The empty opponent marks the line of all matches from CountTotals, shown in bold under
        // its own name.
        const bool all = line.opponent.isEmpty();
        const QString cells[] = {all ? tr("All matches") : line.opponent,
                                 QLocale().toString(line.won), QLocale().toString(line.lost),
                                 QLocale().toString(line.gaveUp),
                                 QLocale().toString(line.disconnected)};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Enabled only: the cells can be neither selected nor edited.
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            if (all) {
                item->setFont(bold);
            }
            totals_->setItem(row, column, item);
        }
    }

    std::vector<ChartPoint> points;
    points.reserve(shown.size());
    for (const HistoryRow* row : shown) {
        points.push_back({row->began, row->result});
    }
    // The list may be sorted by any column, but the chart wants the oldest match first;
    // stable_sort keeps rows with equal dates in their shown order.
    std::stable_sort(points.begin(), points.end(),
                     [](const ChartPoint& a, const ChartPoint& b) { return a.began < b.began; });
    chart_->setPoints(std::move(points));
}

void HistoryWindow::choose(const QString& path) {
    int row = -1;
    if (!path.isEmpty()) {
        // Searches the proxy's rows, so a match hidden by the filter is not found.
        const QModelIndexList found = filter_->match(filter_->index(0, 0), HistoryModel::kPathRole,
                                                     path, 1, Qt::MatchExactly);
        row = found.isEmpty() ? -1 : found.front().row();
    }
    // The first row is taken only when nothing is selected, so an existing selection stays.
    if (row < 0 && !view_->selectionModel()->hasSelection() && filter_->rowCount() > 0) {
        row = 0;
    }
    if (row >= 0) {
        // Setting the current index as well puts the keyboard cursor on the row, so the arrow keys
        // move on from there.
        view_->setCurrentIndex(filter_->index(row, 0));
        view_->selectRow(row);
    }
    updateButtons();
}

void HistoryWindow::updateButtons() {
    // The buttons go by the path, so a selection with no path counts as none.
    const bool chosen = !currentPath().isEmpty();
    open_->setEnabled(chosen);
    export_->setEnabled(chosen);
}

void HistoryWindow::openCurrent() {
    const QString path = currentPath();
    if (!path.isEmpty()) {
        // Only the path leaves this window, and only when a row with a path is selected.
        emit openReplay(path);
    }
}

}  // namespace kestrabay::ui
