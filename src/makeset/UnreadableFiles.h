// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

class Dialogs;
class QLabel;
class QPushButton;

// The files of the chosen folders that do not read as pictures: the first few by name with a
// count of the rest, so that the window keeps its size however many there are, and all of them
// with their full paths in a list that "Podrobnosti…" opens. Hidden while there are none.
class UnreadableFiles : public QWidget {
    Q_OBJECT

public:
    // Names shown in the window; with a few more than that they are all shown.
    static constexpr qsizetype NamesShown = 5;

    explicit UnreadableFiles(Dialogs& dialogs, QWidget* parent = nullptr);

    void Clear();
    // Adds a file, as it comes; `line` is how the full list shows it, its path when empty.
    void Add(const QString& file, const QString& line = {});
    const QStringList& Lines() const { return lines_; }

private:
    void ShowNames();
    void btnChybyClick();

    Dialogs& dialogs_;
    // The names the label may show, and every file's line for the full list.
    QStringList names_;
    QStringList lines_;
    QLabel* lbChyby_;
    QPushButton* btnChyby_;
};
