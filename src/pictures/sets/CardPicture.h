// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

// A picture as the cards show it: the decoded bitmap and its scaled pixmaps, shared by every
// copy of the handle. A card keeps its own handles, so reloading the picture set never leaves
// it pointing at freed pictures.
class CardPicture {
public:
    CardPicture() = default;
    explicit CardPicture(QImage source);
    // A square card that shows the word, drawn anew for every size it is shown at, so that it
    // stays sharp at any size and pixel ratio.
    static CardPicture Word(const QString& word);

    bool IsNull() const { return !data_ || (data_->source.isNull() && data_->word.isEmpty()); }
    QSize SourceSize() const;
    // The word the picture shows; empty for a bitmap.
    QString WordShown() const { return data_ ? data_->word : QString(); }
    // The picture scaled to the largest size that fits the box with its aspect kept, for a
    // screen of the given pixel ratio. The last few sizes are cached, so repainting at a size
    // already seen never touches the source bitmap.
    QPixmap Scaled(QSize box, qreal pixelRatio) const;
    // How many times the source bitmap was scaled, over all copies of this handle.
    int ScaleCount() const { return data_ ? data_->scaleCount : 0; }

private:
    struct Cached {
        QSize box;
        qreal pixelRatio = 1;
        QPixmap pixmap;
    };
    struct Data {
        QImage source;
        QString word;
        std::vector<Cached> cache;
        int scaleCount = 0;
    };
    static constexpr std::size_t CacheSize = 4;

    std::shared_ptr<Data> data_;
};
