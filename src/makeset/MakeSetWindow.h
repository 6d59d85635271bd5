// SPDX-License-Identifier: MIT
#pragma once

#include "SetMaker.h"
#include "photos/PictureReader.h"

#include <QFutureWatcher>
#include <QImage>
#include <QStringList>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <memory>
#include <utility>

class AppPaths;
class Dialogs;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class UnreadableFiles;

// The window of kartix-makeset: the player chooses a folder of pictures or drops files on it,
// names the set, sees the faces and the back as thumbnails, picks 32 when there are more (64,
// taken two by two, for a set of pairs of two different pictures), and makes the set in the
// user's set folder. Pictures are read on all cores while the window goes on
// answering: the thumbnails appear as they are made, and the set is made in the background.
class MakeSetWindow : public QWidget {
    Q_OBJECT

public:
    MakeSetWindow(const AppPaths& paths, Dialogs& dialogs, QWidget* parent = nullptr);
    // Stops reading pictures and waits for the pictures being read at this moment.
    ~MakeSetWindow() override;

    // Shows the pictures of these files and folders instead of the ones shown so far; the
    // thumbnails still being made for the old ones are no longer made.
    void ShowPictures(const QStringList& inputs);
    // The back to use: a picture file, or the generated back for an empty name.
    void SetBackFile(const QString& file);
    // Starts making the set from the checked pictures; setMade tells when it is done.
    void CreateSet();
    // Tests count or hold the reading of pictures, and read them on a pool of their own.
    void SetReadStep(SetMaker::ReadStep read) { read_ = std::move(read); }
    void SetThreadPool(QThreadPool* pool) { pool_ = pool; }

signals:
    // Every thumbnail of the pictures shown is made.
    void picturesShown();
    // The set is made in this folder; empty when it failed and the error was shown.
    void setMade(const QString& folder);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Made {
        QString folder;
        QString error;
    };

    void btnSlozkaClick();
    void btnRubClick();
    void btnVytvoritClick();
    void StopThumbnails();
    void ThumbnailReady(int index);
    void ScheduleThumbnails();
    void ShowReadyThumbnails();
    void AddThumbnail(int index, const PictureReader::Result& thumbnail);
    void CheckFirstPictures();
    // How many of the pictures are checked to begin with.
    int FaceLimit() const;
    void chkVsechnyClick();
    void ShowBack();
    void SetMadeOrFailed(const Made& made);
    void UpdateState();
    void ShowProgress(int done, int total);
    // The pictures the set takes: 32 faces, or for a set of pairs 32 twos of them.
    int Needed() const;
    void chbDvojiceClick();

    const AppPaths& paths_;
    Dialogs& dialogs_;
    QStringList inputs_;
    QString backFile_;
    QImage back_;
    SetMaker::ReadStep read_ = [](const QString& file, int size) {
        return PictureReader::Read(file, size);
    };
    // The thumbnails are made on a pool of their own: Qt paints with the global pool's threads
    // and would wait for them behind the pictures.
    QThreadPool readers_;
    QThreadPool* pool_ = &readers_;

    // The files whose thumbnails are being made, in name order, and what became of them.
    QStringList files_;
    QList<bool> resolved_;
    std::unique_ptr<QFutureWatcher<PictureReader::Result>> thumbnails_;
    // Thumbnails made but not shown yet, with the numbers of their files. They are shown a few
    // at each turn of the event loop, so however many come at once, input is answered between.
    QList<std::pair<int, PictureReader::Result>> ready_;
    bool showScheduled_ = false;
    bool thumbnailsMade_ = false;
    int thumbnailsDone_ = 0;
    // The first 32 pictures in name order are checked as they appear, until the player checks
    // or unchecks one; the rows before settledRows_ are past all the files still being read.
    bool checkFirst_ = true;
    qsizetype firstPending_ = 0;
    int settledRows_ = 0;

    // Making the set runs on a thread of its own and reads its pictures on all cores.
    QThreadPool makerPool_;
    std::unique_ptr<QFutureWatcher<Made>> making_;
    std::atomic<bool> cancelMaking_ = false;
    bool announceMade_ = false;

    QLineEdit* leNazev_;
    QPushButton* btnSlozka_;
    QLabel* lbZdroj_;
    QListWidget* lvObrazky_;
    QLabel* lbVyber_;
    QCheckBox* chbDvojice_;
    // Keeps every picture chosen, up to the most a set holds, not just the 32 it needs.
    QCheckBox* chkVsechny_;
    UnreadableFiles* unreadable_;
    QLabel* lbRub_;
    QPushButton* btnRub_;
    QPushButton* btnVychoziRub_;
    QProgressBar* pbPrubeh_;
    QLabel* lbVysledek_;
    QPushButton* btnVytvorit_;
};
