// SPDX-License-Identifier: MIT
#include "SetDigest.h"

#include "sets/SetFolder.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// Feeds one running hash in a fixed order, back and faces first, then partners, each as label,
// size and content; the first file that cannot be read ends the work with an empty result.
bool AddFile(QCryptographicHash& hash, const QString& label, const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    // The label and the size first, so that no two sets of files hash alike by their joins.
    hash.addData(label.toUtf8());
    hash.addData(QByteArray::number(file.size()));
    return hash.addData(&file);
}

} // namespace

QByteArray SetDigest(const QString& folder)
{
    const SetFolder files(folder);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const int faces = files.FacesPresent();
    for (int number = 0; number <= faces; ++number) {
        // The label is the generated name, not the one on disk, so 1.BMP and 1.bmp hash alike.
        if (!AddFile(hash, SetFolder::PictureFileName(number), files.PicturePath(number)))
            return {};
    }
    for (int number = 1; number <= SetFolder::FaceCount; ++number) {
        const QString partner = files.PartnerPath(number);
        // An absent partner is skipped, but one that is listed and does not open empties the
        // digest.
        if (!partner.isEmpty() && !AddFile(hash, SetFolder::PartnerFileName(number), partner))
            return {};
    }
    return hash.result();
}
