// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <memory>

// A picture as the cards show it: the decoded bitmap and its scaled pixmaps, shared by every
// copy of the handle. A card keeps its own handles, so reloading the picture set never leaves
// it pointing at freed pictures.
class CardPicture {
public:
    CardPicture() = default;
    explicit CardPicture(QImage source);

    bool IsNull() const { return !data_ || data_->source.isNull(); }
    QSize SourceSize() const { return data_ ? data_->source.size() : QSize(); }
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
        std::vector<Cached> cache;
        int scaleCount = 0;
    };
    static constexpr std::size_t CacheSize = 4;

    std::shared_ptr<Data> data_;
};
