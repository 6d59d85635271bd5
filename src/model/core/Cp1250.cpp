// SPDX-License-Identifier: MIT
#include "Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char Substitute = '\x1A';
const char* const codec = "windows-1250";

} // namespace

QByteArray EncodeCp1250(const QString& text)
{
    QStringEncoder encoder(codec);
    QByteArray bytes = encoder.encode(text);
    if (bytes.size() == text.size() && !bytes.contains(Substitute))
        return bytes;
    // The encoder marks an unencodable character with the same byte as a genuine U+001A, and
    // drops some invisible ones (U+FEFF) without a mark, so only a character-by-character pass
    // tells what became of each.
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView one = QStringView(text).mid(i, length);
        QStringEncoder single(codec);
        const QByteArray encoded = single.encode(one);
        const bool lost =
            encoded.isEmpty() || (encoded == QByteArray(1, Substitute) && one != u"\x1A");
        bytes += lost ? QByteArray("?") : encoded;
        i += length - 1;
    }
    return bytes;
}

QString DecodeCp1250(const QByteArray& bytes)
{
    QStringDecoder decoder(codec);
    return decoder.decode(bytes);
}

QString FitCp1250(const QString& text)
{
    return DecodeCp1250(EncodeCp1250(text));
}
