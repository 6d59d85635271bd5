// SPDX-License-Identifier: MIT
#include "MakeSetWindow.h"

#include "CardBack.h"
#include "SetMaker.h"
#include "SetPictures.h"
#include "core/KartixError.h"
#include "services/AppPaths.h"
#include "services/Dialogs.h"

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

namespace {

QString Caption()
{
    return MakeSetWindow::tr("Kartix – nová obrázková sada");
}
constexpr int Thumbnail = 96;

QPixmap ThumbnailOf(const QImage& picture)
{
    return QPixmap::fromImage(SetPictures::Square(picture, Thumbnail));
}

} // namespace

MakeSetWindow::MakeSetWindow(const AppPaths& paths, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), paths_(paths), dialogs_(dialogs), back_(GeneratedCardBack(Thumbnail)),
      leNazev_(new QLineEdit), btnSlozka_(new QPushButton(tr("&Vybrat složku…"))),
      lbZdroj_(new QLabel(tr("Vyberte složku s obrázky, nebo obrázky přetáhněte do tohoto "
                             "okna."))),
      lvObrazky_(new QListWidget), lbVyber_(new QLabel), lbChyby_(new QLabel), lbRub_(new QLabel),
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
    lbChyby_->setObjectName(QStringLiteral("lbChyby"));
    lbRub_->setObjectName(QStringLiteral("lbRub"));
    btnRub_->setObjectName(QStringLiteral("btnRub"));
    btnVychoziRub_->setObjectName(QStringLiteral("btnVychoziRub"));
    pbPrubeh_->setObjectName(QStringLiteral("pbPrubeh"));
    lbVysledek_->setObjectName(QStringLiteral("lbVysledek"));
    btnVytvorit_->setObjectName(QStringLiteral("btnVytvorit"));

    lbZdroj_->setWordWrap(true);
    lbChyby_->setWordWrap(true);
    lbChyby_->setVisible(false);
    lbVysledek_->setWordWrap(true);
    lbVysledek_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lvObrazky_->setViewMode(QListView::IconMode);
    lvObrazky_->setIconSize(QSize(Thumbnail, Thumbnail));
    lvObrazky_->setResizeMode(QListView::Adjust);
    lvObrazky_->setMovement(QListView::Static);
    lvObrazky_->setSpacing(4);
    lvObrazky_->setMinimumSize(8 * (Thumbnail + 16), 4 * (Thumbnail + 24));
    lvObrazky_->setAccessibleName(tr("Obrázky sady"));
    lbRub_->setFixedSize(Thumbnail, Thumbnail);
    lbRub_->setPixmap(ThumbnailOf(back_));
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

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(source);
    layout->addLayout(form);
    layout->addWidget(lvObrazky_, 1);
    layout->addWidget(lbVyber_);
    layout->addWidget(lbChyby_);
    layout->addLayout(backRow);
    layout->addLayout(bottom);
    layout->addWidget(lbVysledek_);

    connect(btnSlozka_, &QPushButton::clicked, this, &MakeSetWindow::btnSlozkaClick);
    connect(btnRub_, &QPushButton::clicked, this, &MakeSetWindow::btnRubClick);
    connect(btnVychoziRub_, &QPushButton::clicked, this, [this] { SetBackFile({}); });
    connect(btnVytvorit_, &QPushButton::clicked, this, &MakeSetWindow::btnVytvoritClick);
    connect(leNazev_, &QLineEdit::textChanged, this, &MakeSetWindow::UpdateState);
    connect(lvObrazky_, &QListWidget::itemChanged, this, &MakeSetWindow::UpdateState);
    UpdateState();
}

void MakeSetWindow::ShowPictures(const QStringList& inputs)
{
    QStringList files;
    try {
        files = SetPictures::Files(inputs);
    } catch (const KartixError& error) {
        dialogs_.Error(this, error.Message(), Caption());
        return;
    }
    inputs_ = inputs;
    if (leNazev_->text().isEmpty() && inputs.size() == 1 && QFileInfo(inputs[0]).isDir())
        leNazev_->setText(QFileInfo(inputs[0]).fileName());

    const QSignalBlocker blocker(lvObrazky_);
    lvObrazky_->clear();
    QStringList unreadable;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QImage picture = SetPictures::Read(files[i], Thumbnail);
        if (picture.isNull()) {
            unreadable << QDir::toNativeSeparators(files[i]);
        } else {
            auto* item = new QListWidgetItem(QIcon(ThumbnailOf(picture)),
                                             QFileInfo(files[i]).fileName(), lvObrazky_);
            item->setData(Qt::UserRole, files[i]);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The first 32 in name order, as on the command line; the player may pick others.
            item->setCheckState(lvObrazky_->count() <= SetPictures::FaceCount ? Qt::Checked
                                                                              : Qt::Unchecked);
        }
        ShowProgress(static_cast<int>(i + 1), static_cast<int>(files.size()));
    }
    lbZdroj_->setText(inputs.size() == 1 ? QDir::toNativeSeparators(inputs[0])
                                         : tr("Přetažené soubory a složky"));
    lbChyby_->setText(tr("Tyto soubory nelze načíst jako obrázky: %1")
                          .arg(unreadable.join(QStringLiteral(", "))));
    lbChyby_->setVisible(!unreadable.isEmpty());
    UpdateState();
}

void MakeSetWindow::SetBackFile(const QString& file)
{
    QImage back =
        file.isEmpty() ? GeneratedCardBack(SetPictures::PictureSize) : SetPictures::Read(file);
    if (back.isNull()) {
        dialogs_.Error(this, tr("Obrázek „%1“ nelze načíst.").arg(QDir::toNativeSeparators(file)),
                       Caption());
        return;
    }
    backFile_ = file;
    back_ = back;
    lbRub_->setPixmap(ThumbnailOf(back_));
}

QString MakeSetWindow::CreateSet()
{
    btnVytvorit_->setEnabled(false);
    try {
        QList<QImage> faces;
        for (int i = 0; i < lvObrazky_->count(); ++i) {
            const QListWidgetItem* item = lvObrazky_->item(i);
            if (item->checkState() != Qt::Checked)
                continue;
            const QString file = item->data(Qt::UserRole).toString();
            const QImage picture = SetPictures::Read(file);
            if (picture.isNull())
                throw KartixError(
                    tr("Obrázek „%1“ nelze načíst.").arg(QDir::toNativeSeparators(file)));
            faces << picture;
            ShowProgress(static_cast<int>(faces.size()), 2 * SetPictures::FaceCount);
        }
        const QImage back = backFile_.isEmpty() ? GeneratedCardBack(SetPictures::PictureSize)
                                                : SetPictures::Read(backFile_);
        SetMaker maker(paths_.UserSetsFolder());
        maker.SetProgress([this](int done, int total) {
            ShowProgress(SetPictures::FaceCount + done * SetPictures::FaceCount / total,
                         2 * SetPictures::FaceCount);
        });
        const QString folder = maker.Create(leNazev_->text(), back, faces);
        lbVysledek_->setText(
            tr("Sada „%1“ je hotová ve složce %2. Hra Kartix ji nabídne při příštím "
               "spuštění.")
                .arg(leNazev_->text(), QDir::toNativeSeparators(folder)));
        UpdateState();
        return folder;
    } catch (const KartixError& error) {
        pbPrubeh_->setValue(0);
        UpdateState();
        dialogs_.Error(this, error.Message(), Caption());
        return {};
    }
}

void MakeSetWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MakeSetWindow::dropEvent(QDropEvent* event)
{
    QStringList dropped;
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
    const QString folder = CreateSet();
    if (!folder.isEmpty())
        QMessageBox::information(this, Caption(), lbVysledek_->text());
}

void MakeSetWindow::UpdateState()
{
    int checked = 0;
    for (int i = 0; i < lvObrazky_->count(); ++i)
        checked += lvObrazky_->item(i)->checkState() == Qt::Checked ? 1 : 0;
    lbVyber_->setText(tr("Vybráno obrázků: %1 z %2. Sada jich potřebuje %3.")
                          .arg(checked)
                          .arg(lvObrazky_->count())
                          .arg(SetPictures::FaceCount));
    btnVytvorit_->setEnabled(checked == SetPictures::FaceCount &&
                             !leNazev_->text().trimmed().isEmpty());
}

void MakeSetWindow::ShowProgress(int done, int total)
{
    pbPrubeh_->setMaximum(total);
    pbPrubeh_->setValue(done);
    // Painted at once, without running the event loop while the pictures are read.
    pbPrubeh_->repaint();
}
