// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

class AppPaths;
class Dialogs;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class UnreadableFiles;

// The window of kartix-makeset: the player chooses a folder of pictures or drops files on it,
// names the set, sees the faces and the back as thumbnails, picks 32 when there are more, and
// makes the set in the user's set folder.
class MakeSetWindow : public QWidget {
    Q_OBJECT

public:
    MakeSetWindow(const AppPaths& paths, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the pictures of these files and folders instead of the ones shown so far.
    void ShowPictures(const QStringList& inputs);
    // The back to use: a picture file, or the generated back for an empty name.
    void SetBackFile(const QString& file);
    // Makes the set from the checked pictures; returns its folder, empty on failure.
    QString CreateSet();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void btnSlozkaClick();
    void btnRubClick();
    void btnVytvoritClick();
    void UpdateState();
    void ShowProgress(int done, int total);

    const AppPaths& paths_;
    Dialogs& dialogs_;
    QStringList inputs_;
    QString backFile_;
    QImage back_;

    QLineEdit* leNazev_;
    QPushButton* btnSlozka_;
    QLabel* lbZdroj_;
    QListWidget* lvObrazky_;
    QLabel* lbVyber_;
    UnreadableFiles* unreadable_;
    QLabel* lbRub_;
    QPushButton* btnRub_;
    QPushButton* btnVychoziRub_;
    QProgressBar* pbPrubeh_;
    QLabel* lbVysledek_;
    QPushButton* btnVytvorit_;
};
