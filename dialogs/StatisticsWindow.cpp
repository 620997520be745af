#include "dialogs/StatisticsWindow.h"

#include "dialogs/StatisticsChart.h"
#include "model/FigureTexts.h"
#include "model/StatisticsTable.h"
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

const QString StatisticsWindow::AllPlayers = QStringLiteral("Все игроки");

namespace {

constexpr int ProgressDelayMs = 300;

// The settings triple, then each figure that has a heading.
QStringList TableHeadings() {
    QStringList headings = {QStringLiteral("Параметры")};
    for (const FigureColumn& column : FigureColumns)
        if (column.heading)
            headings.append(QString::fromUtf8(column.heading));
    return headings;
}

QStringList TableCells(const KeyedTally& row) {
    const FigureTexts figures(row.tally);
    QStringList cells = {row.key == PlayStatistics::UnknownKey ? QStringLiteral("неизвестны") : row.key};
    for (const FigureColumn& column : FigureColumns)
        if (column.heading)
            cells.append(figures.*column.text);
    return cells;
}

}  // namespace

StatisticsWindow::StatisticsWindow(std::function<QString()> path, QWidget* parent)
    : QDialog(parent), journalPath(std::move(path)) {
    setWindowTitle(QStringLiteral("Статистика"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    auto* playerRow = new QHBoxLayout;
    auto* playerCaption = new QLabel(QStringLiteral("&Игрок:"), this);
    players = new QComboBox(this);
    players->setAccessibleName(QStringLiteral("Игрок"));
    playerCaption->setBuddy(players);
    playerRow->addWidget(playerCaption);
    playerRow->addWidget(players, 1);
    layout->addLayout(playerRow);

    state = new QLabel(this);
    state->setAccessibleName(QStringLiteral("Состояние"));
    layout->addWidget(state);

    auto* summaryBox = new QGroupBox(QStringLiteral("Итоги"), this);
    buildSummary(summaryBox);
    auto* top = new QHBoxLayout;
    top->addWidget(summaryBox);
    chart = new StatisticsChart(this);
    top->addWidget(chart, 1);
    layout->addLayout(top, 1);

    const QStringList headings = TableHeadings();
    table = new QTableWidget(0, int(headings.size()), this);
    table->setHorizontalHeaderLabels(headings);
    table->setAccessibleName(QStringLiteral("По параметрам (размер/рамка/интервал)"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table, 1);

    unreadable = new QLabel(this);
    unreadable->setAccessibleName(QStringLiteral("Нечитаемые строки"));
    unreadable->setWordWrap(true);
    layout->addWidget(unreadable);

    auto* progressRow = new QHBoxLayout;
    progress = new QProgressBar(this);
    progress->setAccessibleName(QStringLiteral("Чтение журнала"));
    progress->setRange(0, 100);
    cancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    progressRow->addWidget(progress, 1);
    progressRow->addWidget(cancelButton);
    layout->addLayout(progressRow);
    progress->hide();
    cancelButton->hide();

    auto* buttons = new QDialogButtonBox(this);
    copyButton = buttons->addButton(QStringLiteral("&Копировать"), QDialogButtonBox::ActionRole);
    copyButton->setToolTip(QStringLiteral("Таблица через табуляцию, как kvadrola --statistics"));
    copyButton->setShortcut(QKeySequence::Copy);
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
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

void StatisticsWindow::buildSummary(QWidget* box) {
    auto* form = new QFormLayout(box);
    for (const FigureColumn& figure : FigureColumns) {
        const QString caption = QString::fromUtf8(figure.caption);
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
        players->addItem(currentPlayer, currentPlayerStored);
    players->addItem(AllPlayers);
    for (const QString& name : names)
        if (name != currentPlayerStored)
            players->addItem(name, name);
    players->setCurrentIndex(selected ? std::max(0, players->findData(*selected)) : players->findText(AllPlayers));
}

void StatisticsWindow::load() {
    state->setText(QStringLiteral("Журнал читается..."));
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
        state->setText(statistics.all().games == 0 ? QStringLiteral("Игр ещё нет.") : QString());
        break;
    case JournalReadEnd::Missing:
        state->setText(QStringLiteral("Журнала «История.txt» ещё нет: игр ещё нет."));
        break;
    case JournalReadEnd::Unreadable:
        state->setText(QStringLiteral("Журнал не удаётся прочитать; показано прочитанное."));
        break;
    case JournalReadEnd::Cancelled:
        state->setText(QStringLiteral("Чтение отменено; показано прочитанное до отмены."));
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
                            : QStringLiteral("Нечитаемых строк в журнале: %1 (первая — строка %2); они не учтены.")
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
