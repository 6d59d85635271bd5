// SPDX-License-Identifier: MIT
#include "PictureSet.h"

#include "bitmaps/BitmapDecoder.h"
#include "bitmaps/PictureMemoryBudget.h"
#include "core/KartixError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QGuiApplication>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

// The faces every set has: 1 .. 32.
QList<int> WholeSet()
{
    QList<int> faces(SetFolder::FaceCount);
    std::iota(faces.begin(), faces.end(), 1);
    return faces;
}

// Sets whose files are smaller than this in all are read on the calling thread alone.
constexpr qint64 ParallelLoadBytes = 16 << 20;

// A picture read on a worker thread, or the message of the error that reading it gave.
struct ReadResult {
    QImage image;
    QString error;
};

ReadResult ReadPicture(const QString& fileName, QSize bound, PictureMemoryBudget& budget)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    const QString undecodable =
        QCoreApplication::translate("TPictureSet", "Obrázek „%1“ nelze načíst jako bitmapu")
            .arg(shown);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, undecodable};
    BitmapDecoder decoder(budget);
    switch (decoder.Read(file, bound)) {
    case BitmapDecoder::Status::Read: return {decoder.Picture(), {}};
    case BitmapDecoder::Status::Truncated:
        return {{},
                QCoreApplication::translate(
                    "TPictureSet",
                    "Obrázek „%1“ je poškozený: soubor je kratší, než udává jeho hlavička")
                    .arg(shown)};
    case BitmapDecoder::Status::TooLarge:
        return {{},
                QCoreApplication::translate("TPictureSet",
                                            "Obrázek „%1“ je příliš velký, nelze ho načíst")
                    .arg(shown)};
    case BitmapDecoder::Status::Undecodable: break;
    }
    return {{}, undecodable};
}

} // namespace

QSize TPictureSet::LargestCard(QSize screenSize, qreal pixelRatio)
{
    const auto side = [pixelRatio](int length) {
        return std::max(SmallestPictureBound,
                        static_cast<int>(std::ceil(length * pixelRatio / SmallestBoardDimension)));
    };
    return {side(screenSize.width()), side(screenSize.height())};
}

QSize TPictureSet::PictureBound() const
{
    if (bound_.isValid())
        return bound_;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? LargestCard(screen->size(), screen->devicePixelRatio())
                  : LargestCard(QSize(), 1);
}

TPictureSet::TPictureSet() : budget_(&PictureMemoryBudget::Shared()) {}

void TPictureSet::Delete(int index)
{
    pictures_.Delete(index);
    loadedFolder_.clear();
}

void TPictureSet::Clear()
{
    pictures_.Clear();
    loadedFolder_.clear();
    partners_.clear();
    partnersFolder_.clear();
}

bool TPictureSet::HoldsSet(const QString& folder) const
{
    return HoldsFaces(folder, WholeSet());
}

bool TPictureSet::HoldsFaces(const QString& folder, const QList<int>& faces) const
{
    return !loadedFolder_.isEmpty() && loadedFolder_ == QDir::cleanPath(folder) &&
           loadedBound_ == PictureBound() &&
           std::all_of(faces.begin(), faces.end(), [this](int face) {
               return std::binary_search(loadedFaces_.begin(), loadedFaces_.end(), face);
           });
}

void TPictureSet::Loaded(const QString& folder, QList<int> faces)
{
    std::sort(faces.begin(), faces.end());
    loadedFaces_ = std::move(faces);
    loadedFolder_ = QDir::cleanPath(folder);
    loadedBound_ = PictureBound();
}

int TPictureSet::AddPicture()
{
    loadedFolder_.clear();
    pictures_.Append(std::make_unique<CardPicture>());
    return Count() - 1;
}

void TPictureSet::LoadPicture(const QString& fileName)
{
    const int number = AddPicture();
    ReadResult read = ReadPicture(fileName, PictureBound(), *budget_);
    if (!read.error.isEmpty())
        throw KartixError(read.error);
    *pictures_.Items(number) = CardPicture(std::move(read.image));
}

void TPictureSet::LoadFromFolder(const QString& folder, const Progress& progress)
{
    Clear();
    const SetFolder files(folder);
    names_ = PictureNames::Read(files.IniPath(), namesLanguage_);
    QList<int> numbers = WholeSet();
    numbers.prepend(0);
    Load(files, numbers, false, progress);
    Loaded(folder, WholeSet());
}

void TPictureSet::LoadFaces(const QString& folder, const QList<int>& faces,
                            const Progress& progress)
{
    Clear();
    const SetFolder files(folder);
    // A set that lacks a picture fails for every game, as when it is read whole.
    const int present = files.FacesPresent();
    const bool complete = !files.PicturePath(0).isEmpty() && present >= SetFolder::FaceCount &&
                          std::all_of(faces.begin(), faces.end(),
                                      [&](int face) { return face >= 1 && face <= present; });
    if (!complete)
        throw KartixError(QCoreApplication::translate("TPictureSet", "Neúplná sada obrázků"));
    names_ = PictureNames::Read(files.IniPath(), namesLanguage_, present);
    const int highest = faces.isEmpty() ? 0 : *std::max_element(faces.begin(), faces.end());
    const int slotCount = 1 + std::max(SetFolder::FaceCount, highest);
    for (int number = 0; number < slotCount; ++number)
        AddPicture();
    QList<int> numbers = faces;
    numbers.prepend(0);
    Load(files, numbers, true, progress);
    Loaded(folder, faces);
}

void TPictureSet::Load(const SetFolder& files, const QList<int>& numbers, bool sparse,
                       const Progress& progress)
{
    const QSize bound = PictureBound();
    QStringList paths;
    qint64 bytes = 0;
    for (const int number : numbers) {
        const QString path = files.PicturePath(number);
        if (path.isEmpty())
            break;
        paths.append(path);
        bytes += QFileInfo(path).size();
    }
    // Every picture up to the first missing one is read at once on the worker threads; taking
    // them in number order keeps the outcome of reading them one by one. A small set is read
    // here directly: handing it to other threads would cost more than it saves. Each worker
    // reads its file in order, so the system's read-ahead fetches the next pages while it
    // reduces: a cold set loads about as fast as its files are read on all cores, and asking for
    // the whole set ahead (POSIX_FADV_WILLNEED) made it more than twice as slow.
    QList<QFuture<ReadResult>> reads;
    if (bytes >= ParallelLoadBytes) {
        for (const QString& path : paths)
            reads.append(QtConcurrent::run(ReadPicture, path, bound, std::ref(*budget_)));
    }
    // Nothing is left reading the folder once this returns, also after an error.
    const auto waitForAll = [&reads] {
        for (QFuture<ReadResult>& read : reads)
            read.waitForFinished();
    };
    for (qsizetype i = 0; i < paths.size(); ++i) {
        ReadResult read =
            reads.isEmpty() ? ReadPicture(paths[i], bound, *budget_) : reads[i].result();
        const int slot = sparse ? numbers[i] : AddPicture();
        if (!read.error.isEmpty()) {
            waitForAll();
            throw KartixError(read.error);
        }
        *pictures_.Items(slot) = CardPicture(std::move(read.image));
        if (progress)
            progress(static_cast<int>(i) + 1);
    }
    if (paths.size() < numbers.size())
        throw KartixError(QCoreApplication::translate("TPictureSet", "Neúplná sada obrázků"));
}

void TPictureSet::LoadPartners(const QString& folder)
{
    partners_.clear();
    partnersFolder_.clear();
    const SetFolder files(folder);
    const QSize bound = PictureBound();
    QList<CardPicture> partners(SetFolder::FaceCount + 1);
    for (int number = 1; number <= SetFolder::FaceCount; ++number) {
        const QString path = files.PartnerPath(number);
        if (path.isEmpty())
            throw KartixError(
                QCoreApplication::translate(
                    "TPictureSet", "Sadě chybí obrázek „%1“, druhý obrázek dvojice k obrázku „%2“")
                    .arg(QDir::toNativeSeparators(
                             QDir(folder).filePath(SetFolder::PartnerFileName(number))),
                         SetFolder::PictureFileName(number)));
        ReadResult read = ReadPicture(path, bound, *budget_);
        if (!read.error.isEmpty())
            throw KartixError(read.error);
        partners[number] = CardPicture(std::move(read.image));
    }
    partners_ = std::move(partners);
    partnersFolder_ = QDir::cleanPath(folder);
}

bool TPictureSet::HoldsPartners(const QString& folder) const
{
    return HoldsSet(folder) && partnersFolder_ == QDir::cleanPath(folder);
}

CardPicture TPictureSet::Partner(int number) const
{
    return number >= 0 && number < partners_.size() ? partners_[number] : CardPicture();
}
