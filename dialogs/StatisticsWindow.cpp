#include "dialogs/StatisticsWindow.h"

#include "dialogs/StatisticsChart.h"
#include "model/FigureTexts.h"
#include "model/StatisticsTable.h"
#include "model/StatusTexts.h"
#include "util/Cp1251.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int ProgressDelayMs = 300;

// The settings triple, then each figure that has a heading.
QStringList TableHeadings() {
    QStringList headings = {StatisticsWindow::tr("Параметры", "the heading of the settings triple")};
    for (const FigureColumn& column : FigureColumns)
        if (column.heading)
            headings.append(StatisticsWindow::tr(column.heading));
    return headings;
}

QStringList TableCells(const KeyedTally& row) {
    const FigureTexts figures(row.tally);
    QStringList cells = {
        row.key == PlayStatistics::UnknownKey ? StatisticsWindow::tr("неизвестны", "settings not known") : row.key};
    for (const FigureColumn& column : FigureColumns)
        if (column.heading)
            cells.append(figures.*column.text);
    return cells;
}

}  // namespace

StatisticsWindow::StatisticsWindow(std::function<QString()> path, QWidget* parent)
    : QDialog(parent), journalPath(std::move(path)) {
    setWindowTitle(tr("Статистика"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    auto* playerRow = new QHBoxLayout;
    auto* playerCaption = new QLabel(tr("&Игрок:"), this);
    players = new QComboBox(this);
    players->setAccessibleName(tr("Игрок"));
    playerCaption->setBuddy(players);
    playerRow->addWidget(playerCaption);
    playerRow->addWidget(players, 1);
    layout->addLayout(playerRow);

    state = new QLabel(this);
    state->setAccessibleName(tr("Состояние"));
    layout->addWidget(state);

    auto* summaryBox = new QGroupBox(tr("Итоги"), this);
    buildSummary(summaryBox);
    auto* top = new QHBoxLayout;
    top->addWidget(summaryBox);
    chart = new StatisticsChart(this);
    top->addWidget(chart, 1);
    layout->addLayout(top, 1);

    const QStringList headings = TableHeadings();
    table = new QTableWidget(0, int(headings.size()), this);
    table->setHorizontalHeaderLabels(headings);
    table->setAccessibleName(tr("По параметрам (размер/рамка/интервал)"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table, 1);

    unreadable = new QLabel(this);
    unreadable->setAccessibleName(tr("Нечитаемые строки"));
    unreadable->setWordWrap(true);
    layout->addWidget(unreadable);

    auto* progressRow = new QHBoxLayout;
    progress = new QProgressBar(this);
    progress->setAccessibleName(tr("Чтение журнала"));
    progress->setRange(0, 100);
    cancelButton = new QPushButton(tr("Отмена"), this);
    progressRow->addWidget(progress, 1);
    progressRow->addWidget(cancelButton);
    layout->addLayout(progressRow);
    progress->hide();
    cancelButton->hide();

    auto* buttons = new QDialogButtonBox(this);
    copyButton = buttons->addButton(tr("&Копировать"), QDialogButtonBox::ActionRole);
    copyButton->setToolTip(tr("Таблица через табуляцию, как kvadrola --statistics"));
    copyButton->setShortcut(QKeySequence::Copy);
    buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    progressDelay.setSingleShot(true);
    progressDelay.setInterval(ProgressDelayMs);
    progressTick.setInterval(50);
    connect(&progressDelay, &QTimer::timeout, this, [this] {
        progress->setValue(loader.percentRead());
        progress->show();
        cancelButton->show();
        progressTick.start();
    });
    connect(&progressTick, &QTimer::timeout, this, [this] { progress->setValue(loader.percentRead()); });
    connect(cancelButton, &QPushButton::clicked, &loader, &StatisticsLoader::cancel);
    connect(&loader, &StatisticsLoader::loaded, this, &StatisticsWindow::showLoaded);
    connect(players, &QComboBox::activated, this, &StatisticsWindow::load);
    connect(copyButton, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(figuresText()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(900, 600);
}

QString StatisticsWindow::allPlayers() {
    return tr("Все игроки");
}

QString StatisticsWindow::shownName(const QString& player) {
    if (player == PlayStatistics::UnnamedPlayer)
        return tr("(без имени)", "the player of the games before any name was given");
    return ShownPlayerName(player);
}

void StatisticsWindow::buildSummary(QWidget* box) {
    auto* form = new QFormLayout(box);
    for (const FigureColumn& figure : FigureColumns) {
        const QString caption = tr(figure.caption);
        auto* value = new QLabel(QStringLiteral("-"), box);
        value->setAccessibleName(caption);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        value->setFocusPolicy(Qt::TabFocus);
        form->addRow(caption + QLatin1Char(':'), value);
        summary.push_back(value);
    }
}

void StatisticsWindow::openFor(const QString& player) {
    currentPlayer = player;
    currentPlayerStored = KeptInCp1251(player);
    players->clear();
    fillPlayers({});
    load();
    exec();
}

void StatisticsWindow::done(int result) {
    loader.stop();
    progressDelay.stop();
    progressTick.stop();
    QDialog::done(result);
}

std::optional<QString> StatisticsWindow::selectedPlayer() const {
    const QVariant player = players->currentData();
    return player.isValid() ? std::optional<QString>(player.toString()) : std::nullopt;
}

void StatisticsWindow::fillPlayers(const QStringList& names) {
    const std::optional<QString> selected =
        players->count() > 0 ? selectedPlayer()
                             : (currentPlayer.isEmpty() ? std::nullopt : std::optional(currentPlayerStored));
    players->clear();
    if (!currentPlayer.isEmpty())
        players->addItem(shownName(currentPlayer), currentPlayerStored);
    players->addItem(allPlayers());
    for (const QString& name : names)
        if (name != currentPlayerStored)
            players->addItem(shownName(name), name);
    players->setCurrentIndex(selected ? std::max(0, players->findData(*selected)) : players->findText(allPlayers()));
}

void StatisticsWindow::load() {
    state->setText(tr("Журнал читается..."));
    copyButton->setEnabled(false);
    loader.start(journalPath(), selectedPlayer());
    progressDelay.start();
}

void StatisticsWindow::showLoaded() {
    progressDelay.stop();
    progressTick.stop();
    progress->hide();
    cancelButton->hide();
    const PlayStatistics& statistics = loader.statistics();
    switch (loader.end()) {
    case JournalReadEnd::Read:
        state->setText(statistics.all().games == 0 ? tr("Игр ещё нет.") : QString());
        break;
    case JournalReadEnd::Missing:
        state->setText(tr("Журнала «История.txt» ещё нет: игр ещё нет."));
        break;
    case JournalReadEnd::Unreadable:
        state->setText(tr("Журнал не удаётся прочитать; показано прочитанное."));
        break;
    case JournalReadEnd::Cancelled:
        state->setText(tr("Чтение отменено; показано прочитанное до отмены."));
        break;
    }
    fillPlayers(statistics.playerNames());
    const FigureTexts figures(statistics.all());
    for (size_t figure = 0; figure < summary.size(); ++figure)
        summary[figure]->setText(figures.*FigureColumns[figure].text);
    fillTable(statistics);
    chart->setSeries(statistics.series());
    unreadable->setText(statistics.unreadableLines() == 0
                            ? QString()
                            : tr("Нечитаемых строк в журнале: %1 (первая — строка %2); они не учтены.")
                                  .arg(statistics.unreadableLines())
                                  .arg(statistics.firstUnreadableLine()));
    copyButton->setEnabled(loader.end() == JournalReadEnd::Read);
}

void StatisticsWindow::fillTable(const PlayStatistics& statistics) {
    const std::vector<KeyedTally> rows = statistics.settingsRows();
    table->setRowCount(int(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row) {
        const QStringList cells = TableCells(rows[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(int(row), column, item);
        }
    }
}

QString StatisticsWindow::figuresText() const {
    return StatisticsTable(loader.statistics());
}
