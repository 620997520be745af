#pragma once
// «Статистика»: the player's record from the journal. A player
// selector (the current player first, then «Все игроки» and the others), the
// summary figures, a table by settings, the learning curve, and a note on the
// lines that could not be read. The journal is read in the background; a
// progress bar with «Отмена» appears when that takes longer than 300 ms.
// Nothing is ever written: there is no reset and no delete.
#include "dialogs/StatisticsLoader.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;
class StatisticsChart;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // `journalPath` gives the journal's path at each opening.
    explicit StatisticsWindow(std::function<QString()> journalPath, QWidget* parent = nullptr);

    // Shows the window modally with `currentPlayer` selected (all players
    // when empty) and returns when it is closed.
    void openFor(const QString& currentPlayer);

    // The figures on show as the command line prints them.
    QString figuresText() const;
    bool reading() const { return loader.running(); }

    // The selector's entry for the games of every player.
    static QString allPlayers();

protected:
    void done(int result) override;

private:
    // A player as the selector shows them: the journal's stand-ins in the interface's language.
    static QString shownName(const QString& player);
    void buildSummary(QWidget* box);
    void load();
    void showLoaded();
    void fillPlayers(const QStringList& names);
    void fillTable(const PlayStatistics& statistics);
    std::optional<QString> selectedPlayer() const;

    std::function<QString()> journalPath;
    QString currentPlayer;        // as typed, shown in the selector
    QString currentPlayerStored;  // as the journal holds it, looked up there
    StatisticsLoader loader;
    QTimer progressDelay;
    QTimer progressTick;
    QComboBox* players;
    std::vector<QLabel*> summary;  // the value label of each of FigureColumns
    QLabel* state;
    QTableWidget* table;
    StatisticsChart* chart;
    QLabel* unreadable;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QPushButton* copyButton;
};
