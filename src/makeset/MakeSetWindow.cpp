// SPDX-License-Identifier: MIT
#include "MakeSetWindow.h"

#include "SetMaker.h"
#include "SetPictures.h"
#include "UnreadableFiles.h"
#include "WorkFolder.h"
#include "core/KartixError.h"
#include "services/AppPaths.h"
#include "services/Dialogs.h"
#include "sets/CardBack.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QtMath>

namespace {

// Lets the player gather pictures, pick among their thumbnails and choose a back, then builds the
// set in the background. ShowPictures starts reading on pool_; the results return through a
// watcher, wait in ready_, and ShowReadyThumbnails moves them into the list in small batches,
// after which CheckFirstPictures checks the leading ones. CreateSet hands copies of the chosen
// files, name and back to a SetMaker on makerPool_, and SetMadeOrFailed takes the outcome.
// UpdateState has to follow a change of the checks, the name or making_, because it decides
// whether the set can be made. Widgets are touched on the GUI thread only.
QString Caption()
{
    return MakeSetWindow::tr("Kartix – nová obrázková sada");
}
constexpr int Thumbnail = 96;
// Adding a thumbnail costs the GUI thread a list item and a share of the list's next layout; a
// few per turn of the event loop keep a turn short even when the cores make them faster than
// the GUI thread gets to run.
constexpr qsizetype ThumbnailsPerTurn = 8;
// Where an item keeps the number of its file among the files being shown.
constexpr int FileIndexRole = Qt::UserRole + 1;

// The side of a thumbnail in the pixels of a screen with `ratio` of them to a point, so that it
// is drawn sharp at any scale.
int ThumbnailPixels(qreal ratio)
{
    // At a ratio of 1.25 this is 120 pixels. A product that is not whole is rounded up, so at 1.1
    // the 105.6 becomes 106 and the picture is never stretched.
    return qCeil(Thumbnail * ratio);
}

// A square made at ThumbnailPixels, shown Thumbnail points wide.
QPixmap ThumbnailPixmap(const QImage& square)
{
    QPixmap pixmap = QPixmap::fromImage(square);
    // The ratio is taken from the real width, not from the screen, so the rounding cancels out:
    // 106 pixels at 106/96 are again 96 points wide.
    pixmap.setDevicePixelRatio(qreal(square.width()) / Thumbnail);
    return pixmap;
}

} // namespace

MakeSetWindow::MakeSetWindow(const AppPaths& paths, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), paths_(paths), dialogs_(dialogs),
      back_(GeneratedCardBack(SetPictures::PictureSize)), leNazev_(new QLineEdit),
      btnSlozka_(new QPushButton(tr("&Vybrat složku…"))),
      lbZdroj_(new QLabel(tr("Vyberte složku s obrázky, nebo obrázky přetáhněte do tohoto "
                             "okna."))),
      lvObrazky_(new QListWidget), lbVyber_(new QLabel),
      chbDvojice_(new QCheckBox(tr("&Dvojice dvou různých obrázků: obrázky se berou po dvou"))),
      chkVsechny_(new QCheckBox(
          tr("&Ponechat všechny vybrané obrázky (nejvýše %1)").arg(SetFolder::MaxFaceCount))),
      unreadable_(new UnreadableFiles(dialogs)), lbRub_(new QLabel),
      btnRub_(new QPushButton(tr("Z&měnit rub…"))),
      btnVychoziRub_(new QPushButton(tr("Vý&chozí rub"))), pbPrubeh_(new QProgressBar),
      lbVysledek_(new QLabel), btnVytvorit_(new QPushButton(tr("Vy&tvořit sadu")))
{
    setWindowTitle(Caption());
    setAcceptDrops(true);
    leNazev_->setObjectName(QStringLiteral("leNazev"));
    btnSlozka_->setObjectName(QStringLiteral("btnSlozka"));
    lvObrazky_->setObjectName(QStringLiteral("lvObrazky"));
    lbVyber_->setObjectName(QStringLiteral("lbVyber"));
    chbDvojice_->setObjectName(QStringLiteral("chbDvojice"));
    chkVsechny_->setObjectName(QStringLiteral("chkVsechny"));
    chkVsechny_->setAccessibleDescription(
        tr("Sada pak má i obrázky 33 a další, ze kterých hra může obrázky losovat."));
    lbRub_->setObjectName(QStringLiteral("lbRub"));
    btnRub_->setObjectName(QStringLiteral("btnRub"));
    btnVychoziRub_->setObjectName(QStringLiteral("btnVychoziRub"));
    pbPrubeh_->setObjectName(QStringLiteral("pbPrubeh"));
    lbVysledek_->setObjectName(QStringLiteral("lbVysledek"));
    btnVytvorit_->setObjectName(QStringLiteral("btnVytvorit"));

    lbZdroj_->setWordWrap(true);
    lbVysledek_->setWordWrap(true);
    lbVyber_->setWordWrap(true);
    lbVysledek_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lvObrazky_->setViewMode(QListView::IconMode);
    lvObrazky_->setIconSize(QSize(Thumbnail, Thumbnail));
    lvObrazky_->setResizeMode(QListView::Adjust);
    lvObrazky_->setMovement(QListView::Static);
    lvObrazky_->setSpacing(4);
    // Cells of 112 by 120 points, eight across and four down, make the least size 896 by 480.
    lvObrazky_->setMinimumSize(8 * (Thumbnail + 16), 4 * (Thumbnail + 24));
    lvObrazky_->setAccessibleName(tr("Obrázky sady"));
    lbRub_->setFixedSize(Thumbnail, Thumbnail);
    ShowBack();
    lbRub_->setAccessibleName(tr("Rub karet"));
    pbPrubeh_->setTextVisible(false);
    pbPrubeh_->setValue(0);

    auto* nameLabel = new QLabel(tr("&Název sady:"));
    nameLabel->setBuddy(leNazev_);
    auto* source = new QHBoxLayout;
    source->addWidget(btnSlozka_);
    source->addWidget(lbZdroj_, 1);
    auto* form = new QFormLayout;
    form->addRow(nameLabel, leNazev_);

    auto* backButtons = new QVBoxLayout;
    backButtons->addWidget(new QLabel(tr("Rub karet:")));
    backButtons->addWidget(btnRub_);
    backButtons->addWidget(btnVychoziRub_);
    backButtons->addStretch();
    auto* backRow = new QHBoxLayout;
    backRow->addWidget(lbRub_);
    backRow->addLayout(backButtons);
    backRow->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pbPrubeh_, 1);
    bottom->addWidget(btnVytvorit_);

    // Setting this layout on the window makes the window the parent of the widgets in it and in
    // its nested layouts. They were created without a parent, and this is what gets them deleted.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(source);
    layout->addLayout(form);
    layout->addWidget(lvObrazky_, 1);
    layout->addWidget(chbDvojice_);
    layout->addWidget(lbVyber_);
    layout->addWidget(chkVsechny_);
    layout->addWidget(unreadable_);
    layout->addLayout(backRow);
    layout->addLayout(bottom);
    layout->addWidget(lbVysledek_);

    connect(btnSlozka_, &QPushButton::clicked, this, &MakeSetWindow::btnSlozkaClick);
    connect(btnRub_, &QPushButton::clicked, this, &MakeSetWindow::btnRubClick);
    connect(chbDvojice_, &QCheckBox::toggled, this, &MakeSetWindow::chbDvojiceClick);
    connect(btnVychoziRub_, &QPushButton::clicked, this, [this] { SetBackFile({}); });
    connect(btnVytvorit_, &QPushButton::clicked, this, &MakeSetWindow::btnVytvoritClick);
    connect(leNazev_, &QLineEdit::textChanged, this, &MakeSetWindow::UpdateState);
    connect(chkVsechny_, &QCheckBox::toggled, this, &MakeSetWindow::chkVsechnyClick);
    // Reached only by a change the player makes: the code that inserts or checks items blocks the
    // list's signals. Without those blockers the first thumbnail would already end the automatic
    // checking.
    connect(lvObrazky_, &QListWidget::itemChanged, this, [this] {
        checkFirst_ = false;
        UpdateState();
    });
    // CreateSet refuses to start while a set is being made, so one thread is enough.
    makerPool_.setMaxThreadCount(1);
    UpdateState();
    // What a killed run left is removed at the next start, not only when a set is made.
    WorkFolder::RemoveLeftovers(paths_.UserSetsFolder());
}

// The running work has to end before the members go: the set maker holds a pointer to
// cancelMaking_ and its progress step uses this window. The flag is raised first so that both
// kinds of work wind down while the thumbnails are waited for.
MakeSetWindow::~MakeSetWindow()
{
    cancelMaking_ = true;
    if (thumbnails_) {
        thumbnails_->cancel();
        thumbnails_->waitForFinished();
    }
    if (making_)
        making_->waitForFinished();
}

void MakeSetWindow::ShowPictures(const QStringList& inputs)
{
    // The files are listed before anything is changed, so when that fails the pictures shown so
    // far, and their reading, stay as they were.
    QStringList files;
    try {
        files = SetPictures::Files(inputs);
    } catch (const KartixError& error) {
        dialogs_.Error(this, error.Message(), Caption());
        return;
    }
    // The old reading stops before files_ is replaced, because its results carry indexes into the
    // old list.
    StopThumbnails();
    inputs_ = inputs;
    // A single folder lends its name to the set, but only while the name field is empty, so a name
    // the player typed is kept.
    if (leNazev_->text().isEmpty() && inputs.size() == 1 && QFileInfo(inputs[0]).isDir())
        leNazev_->setText(QFileInfo(inputs[0]).fileName());

    lvObrazky_->clear();
    // These members describe one list of files and are reset together; an index or row count left
    // from the old list would point at the wrong pictures in the new one.
    files_ = files;
    resolved_ = QList<bool>(files.size(), false);
    unreadable_->Clear();
    thumbnailsDone_ = 0;
    checkFirst_ = true;
    firstPending_ = 0;
    settledRows_ = 0;
    lbZdroj_->setText(inputs.size() == 1 ? QDir::toNativeSeparators(inputs[0])
                                         : tr("Přetažené soubory a složky"));
    ShowProgress(0, static_cast<int>(files.size()));
    UpdateState();

    // The signals are connected before setFuture, since results may be ready as soon as the future
    // is set.
    thumbnails_ = std::make_unique<QFutureWatcher<PictureReader::Result>>();
    connect(thumbnails_.get(), &QFutureWatcherBase::resultReadyAt, this,
            &MakeSetWindow::ThumbnailReady);
    // The end of reading is only noted here. Thumbnails may still wait in ready_, and the turn
    // scheduled now is also what emits picturesShown when none do.
    connect(thumbnails_.get(), &QFutureWatcherBase::finished, this, [this] {
        thumbnailsMade_ = true;
        ScheduleThumbnails();
    });
    // The thumbnail leaves the worker in the format of the screen's pixmaps, so the GUI thread
    // only wraps it.
    thumbnails_->setFuture(QtConcurrent::mapped(
        pool_, files,
        [read = read_, side = ThumbnailPixels(devicePixelRatioF())](const QString& file) {
            // The read step and the side are captured by value, so a worker uses nothing of the
            // window, and a picture still being read after StopThumbnails does not depend on the
            // list it came from.
            PictureReader::Result thumbnail = read(file, side);
            // Converting a null picture gives a null picture, so a failed read passes through with
            // its reason.
            thumbnail.picture = thumbnail.picture.convertToFormat(QImage::Format_RGB32);
            return thumbnail;
        }));
}

void MakeSetWindow::StopThumbnails()
{
    // The pictures being read at this moment are let finish on their own; nothing waits.
    if (thumbnails_)
        thumbnails_->cancel();
    // Deleting the watcher keeps late results of the old list from reaching ThumbnailReady. A turn
    // already queued still runs; it finds ready_ empty or holding results of the new list.
    thumbnails_.reset();
    ready_.clear();
    thumbnailsMade_ = false;
}

void MakeSetWindow::ThumbnailReady(int index)
{
    // Results arrive in the order the workers finish, not in name order, so each is kept with its
    // index for AddThumbnail to place.
    ready_.append({index, thumbnails_->resultAt(index)});
    ScheduleThumbnails();
}

void MakeSetWindow::ScheduleThumbnails()
{
    // The flag allows one queued call at a time: ten results that come before the next turn ask
    // for a single ShowReadyThumbnails.
    if (!std::exchange(showScheduled_, true))
        QMetaObject::invokeMethod(this, &MakeSetWindow::ShowReadyThumbnails, Qt::QueuedConnection);
}

void MakeSetWindow::ShowReadyThumbnails()
{
    // Cleared first, so that the call to ScheduleThumbnails below can queue the next turn. With 20
    // thumbnails waiting and none arriving, the turns show 8, 8 and 4.
    showScheduled_ = false;
    const qsizetype count = std::min(ThumbnailsPerTurn, ready_.size());
    for (qsizetype i = 0; i < count; ++i)
        AddThumbnail(ready_[i].first, ready_[i].second);
    ready_.remove(0, count);
    if (count > 0) {
        CheckFirstPictures();
        ShowProgress(thumbnailsDone_, static_cast<int>(files_.size()));
        UpdateState();
    }
    // picturesShown needs both an empty queue and the end of reading; an empty queue alone may
    // just mean that the workers are slower than the window. Clearing thumbnailsMade_ makes it
    // come once for a list.
    if (!ready_.isEmpty()) {
        ScheduleThumbnails();
    } else if (thumbnailsMade_) {
        thumbnailsMade_ = false;
        emit picturesShown();
    }
}

void MakeSetWindow::AddThumbnail(int index, const PictureReader::Result& thumbnail)
{
    // An unreadable file counts as resolved as well; otherwise firstPending_ would stop at it and
    // no later picture would be checked automatically.
    resolved_[index] = true;
    ++thumbnailsDone_;
    if (thumbnail.picture.isNull()) {
        unreadable_->Add(files_[index], SetPictures::Describe(files_[index], thumbnail.reason));
    } else {
        // In name order among the thumbnails shown: they mostly come in order, so the place
        // is sought from the end.
        int row = lvObrazky_->count();
        // With files 0, 1 and 4 shown, file 2 starts at row 3, passes file 4 and goes in at row 2.
        while (row > 0 && lvObrazky_->item(row - 1)->data(FileIndexRole).toInt() > index)
            --row;
        auto* item = new QListWidgetItem(QIcon(ThumbnailPixmap(thumbnail.picture)),
                                         QFileInfo(files_[index]).fileName());
        item->setData(Qt::UserRole, files_[index]);
        item->setData(FileIndexRole, index);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        const QSignalBlocker blocker(lvObrazky_);
        lvObrazky_->insertItem(row, item);
    }
    // Moves to the first file with no result yet. With 0, 1 and 4 resolved it stands at 2; once 2
    // arrives it moves to 3 and waits there, although 4 is done.
    while (firstPending_ < resolved_.size() && resolved_[firstPending_])
        ++firstPending_;
}

void MakeSetWindow::CheckFirstPictures()
{
    // The first 32 in name order, as on the command line; a picture is checked only once every
    // file before it is read, so a picture that comes late never takes another's place.
    if (!checkFirst_)
        return;
    const QSignalBlocker blocker(lvObrazky_);
    // Continues from the row where the last call stopped. A row whose file lies before
    // firstPending_ can get no new row above it, so its number is final and can be held against
    // the limit. If file 0 was unreadable, 1 and 3 are shown and 2 is pending, row 0 is settled
    // and row 1 has to wait.
    for (; settledRows_ < lvObrazky_->count(); ++settledRows_) {
        QListWidgetItem* item = lvObrazky_->item(settledRows_);
        if (item->data(FileIndexRole).toInt() >= firstPending_)
            break;
        item->setCheckState(settledRows_ < FaceLimit() ? Qt::Checked : Qt::Unchecked);
    }
}

int MakeSetWindow::FaceLimit() const
{
    // Pairs come first: with that box checked the answer is 64, whatever the other box says.
    if (chbDvojice_->isChecked())
        return Needed();
    return chkVsechny_->isChecked() ? SetFolder::MaxFaceCount : SetPictures::FaceCount;
}

// The pictures read so far are checked again from the first, as many as the set may now take.
void MakeSetWindow::chkVsechnyClick()
{
    {
        // The blocker keeps these changes from counting as the player's own, which would clear
        // checkFirst_. Rows from settledRows_ on get the new limit when CheckFirstPictures reaches
        // them, as long as nothing was picked by hand.
        const QSignalBlocker blocker(lvObrazky_);
        for (int row = 0; row < settledRows_; ++row)
            lvObrazky_->item(row)->setCheckState(row < FaceLimit() ? Qt::Checked : Qt::Unchecked);
    }
    UpdateState();
}

void MakeSetWindow::SetBackFile(const QString& file)
{
    // The new back is built in a local and stored only at the end, so a file that cannot be read
    // leaves the present back in use.
    QImage back = GeneratedCardBack(SetPictures::PictureSize);
    if (!file.isEmpty()) {
        const PictureReader::Result read = read_(file, SetPictures::PictureSize);
        if (read.picture.isNull()) {
            dialogs_.Error(this,
                           tr("Obrázek „%1“ nelze načíst: %2.")
                               .arg(QDir::toNativeSeparators(file), read.reason),
                           Caption());
            return;
        }
        back = read.picture;
    }
    backFile_ = file;
    back_ = back;
    ShowBack();
}

void MakeSetWindow::ShowBack()
{
    // Drawn from the full-size back_, which stays untouched for the set itself.
    lbRub_->setPixmap(
        ThumbnailPixmap(PictureReader::Square(back_, ThumbnailPixels(devicePixelRatioF()))));
}

void MakeSetWindow::CreateSet()
{
    // making_ is set exactly while a set is being made, so a second call in that time does
    // nothing.
    if (making_)
        return;
    QStringList files;
    // Rows are in name order, and that order is handed to the maker; for a set of pairs it decides
    // which two pictures belong together.
    for (int i = 0; i < lvObrazky_->count(); ++i) {
        const QListWidgetItem* item = lvObrazky_->item(i);
        if (item->checkState() == Qt::Checked)
            files << item->data(Qt::UserRole).toString();
    }
    SetMaker maker(paths_.UserSetsFolder());
    maker.SetPairs(chbDvojice_->isChecked());
    if (chkVsechny_->isChecked() && !chbDvojice_->isChecked())
        maker.SetFaceLimit(static_cast<int>(files.size()));
    maker.SetReadStep(read_);
    maker.SetCancel(&cancelMaking_);
    // The widget is updated through a queued call because the maker runs off the GUI thread.
    maker.SetProgress([this](int done, int total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { ShowProgress(done, total); }, Qt::QueuedConnection);
    });
    const QString name = leNazev_->text();
    making_ = std::make_unique<QFutureWatcher<Made>>();
    connect(making_.get(), &QFutureWatcherBase::finished, this,
            [this] { SetMadeOrFailed(making_->result()); });
    // The maker, name, back and files are copied into the task, so what the player changes
    // meanwhile does not reach the set being made. A KartixError is caught here and carried back
    // as text, leaving folder empty as the sign of failure.
    making_->setFuture(QtConcurrent::run(&makerPool_, [maker, name, back = back_, files] {
        try {
            return Made{maker.Create(name, back, files), {}};
        } catch (const KartixError& error) {
            return Made{{}, error.Message()};
        }
    }));
    // Empties the bar that the thumbnails filled. The total is 1 because a range of 0 to 0 would
    // show a busy indicator. Progress reports are queued, so none can run before this.
    ShowProgress(0, 1);
    UpdateState();
}

void MakeSetWindow::SetMadeOrFailed(const Made& made)
{
    // Has to come before UpdateState, which keeps the button disabled as long as making_ is set.
    making_.reset();
    // Only the button sets this flag, so a set started by calling CreateSet directly ends without
    // a message box. Taking and clearing it here keeps it from applying to the next set.
    const bool announce = std::exchange(announceMade_, false);
    UpdateState();
    if (made.folder.isEmpty()) {
        pbPrubeh_->setValue(0);
        dialogs_.Error(this, made.error, Caption());
    } else {
        lbVysledek_->setText(
            tr("Sada „%1“ je hotová ve složce %2. Hra Kartix ji nabídne při příštím "
               "spuštění.")
                .arg(leNazev_->text(), QDir::toNativeSeparators(made.folder)));
        if (announce)
            QMessageBox::information(this, Caption(), lbVysledek_->text());
    }
    // Sent last, after the message box, if there was one, has been closed.
    emit setMade(made.folder);
}

void MakeSetWindow::closeEvent(QCloseEvent* event)
{
    StopThumbnails();
    // Closing only asks the maker to stop; the waiting is left to the destructor.
    cancelMaking_ = true;
    QWidget::closeEvent(event);
}

void MakeSetWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MakeSetWindow::dropEvent(QDropEvent* event)
{
    QStringList dropped;
    // A drag is accepted for any kind of URL, so those that are not local files are dropped here;
    // when nothing is left, the shown pictures stay.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            dropped << url.toLocalFile();
    }
    if (dropped.isEmpty())
        return;
    event->acceptProposedAction();
    // Drops add to what is shown, so pictures can be gathered from several places.
    ShowPictures(inputs_ + dropped);
}

void MakeSetWindow::btnSlozkaClick()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Složka s obrázky"), inputs_.isEmpty() ? QDir::homePath() : inputs_.front());
    // A cancelled dialog returns an empty name and changes nothing. Unlike a drop, a chosen folder
    // replaces the inputs gathered so far.
    if (!folder.isEmpty())
        ShowPictures({folder});
}

void MakeSetWindow::btnRubClick()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Obrázek rubu karet"), QDir::homePath(),
        tr("Obrázky (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.tif *.tiff)"));
    if (!file.isEmpty())
        SetBackFile(file);
}

void MakeSetWindow::btnVytvoritClick()
{
    // Set before CreateSet, so that SetMadeOrFailed knows the player is waiting for the answer.
    announceMade_ = true;
    CreateSet();
}

void MakeSetWindow::UpdateState()
{
    int checked = 0;
    for (int i = 0; i < lvObrazky_->count(); ++i)
        checked += lvObrazky_->item(i)->checkState() == Qt::Checked ? 1 : 0;
    // A set of pairs takes its 64 pictures two by two; it has no faces past the 32 pairs.
    const bool pairs = chbDvojice_->isChecked();
    const bool keepAll = !pairs && chkVsechny_->isChecked();
    // Each box, once checked, disables the other, so the player has to uncheck one before choosing
    // the other.
    chkVsechny_->setEnabled(!pairs);
    chbDvojice_->setEnabled(!keepAll);
    if (pairs)
        lbVyber_->setText(tr("Vybráno obrázků: %1 z %2. Sada dvojic jich potřebuje %3: první a "
                             "druhý vybraný tvoří první dvojici, třetí a čtvrtý druhou…")
                              .arg(checked)
                              .arg(lvObrazky_->count())
                              .arg(Needed()));
    else if (keepAll)
        lbVyber_->setText(tr("Vybráno obrázků: %1 z %2. Sada jich potřebuje %3 až %4.")
                              .arg(checked)
                              .arg(lvObrazky_->count())
                              .arg(SetPictures::FaceCount)
                              .arg(SetFolder::MaxFaceCount));
    else
        lbVyber_->setText(tr("Vybráno obrázků: %1 z %2. Sada jich potřebuje %3.")
                              .arg(checked)
                              .arg(lvObrazky_->count())
                              .arg(SetPictures::FaceCount));
    // Keeping all pictures allows a range, the other two kinds an exact count: with both boxes
    // clear, 31 or 33 checked pictures leave the button disabled.
    const bool enough =
        keepAll ? checked >= SetPictures::FaceCount && checked <= SetFolder::MaxFaceCount
                : checked == Needed();
    btnVytvorit_->setEnabled(!making_ && enough && !leNazev_->text().trimmed().isEmpty());
}

void MakeSetWindow::ShowProgress(int done, int total)
{
    // The maximum goes first because the bar ignores a value outside its range: going from a total
    // of 1 to 5 of 40, the 5 would be lost the other way round.
    pbPrubeh_->setMaximum(total);
    pbPrubeh_->setValue(done);
}

int MakeSetWindow::Needed() const
{
    return SetPictures::FaceCount * (chbDvojice_->isChecked() ? 2 : 1);
}

void MakeSetWindow::chbDvojiceClick()
{
    // Until the player picks pictures by hand, the first ones in name order are taken anew for
    // the count the set now needs.
    if (checkFirst_)
        settledRows_ = 0;
    // With 40 pictures settled, turning pairs on checks all 40 and turning it off again leaves the
    // first 32. After a pick by hand this call returns at once, and only the text and the button
    // follow the new count.
    CheckFirstPictures();
    UpdateState();
}
