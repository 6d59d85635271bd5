// SPDX-License-Identifier: MIT
#include "CardPicture.h"

#include "sets/WordPicture.h"

#include <algorithm>
#include <cmath>

// Turns a bitmap or a word into pixmaps for the screen and remembers the latest ones. A non-empty
// word decides which of the two is drawn. Copies of a handle share one data block, so a size
// scaled through one copy is a cache hit for the others.
CardPicture::CardPicture(QImage source) : data_(std::make_shared<Data>())
{
    data_->source = std::move(source);
}

CardPicture CardPicture::Word(const QString& word)
{
    CardPicture picture;
    picture.data_ = std::make_shared<Data>();
    picture.data_->word = word;
    return picture;
}

QSize CardPicture::SourceSize() const
{
    if (!data_)
        return {};
    return data_->word.isEmpty() ? data_->source.size()
                                 : QSize(WordPicture::Side, WordPicture::Side);
}

QPixmap CardPicture::Scaled(QSize box, qreal pixelRatio) const
{
    if (IsNull() || box.isEmpty())
        return {};
    auto& cache = data_->cache;
    const auto hit = std::find_if(cache.begin(), cache.end(), [&](const Cached& c) {
        return c.box == box && c.pixelRatio == pixelRatio;
    });
    if (hit != cache.end())
        return hit->pixmap;

    // A box of 100 x 150 at ratio 1.5 gives 150 x 225 device pixels; a word is then drawn with
    // side 150.
    const QSize device(static_cast<int>(std::lround(box.width() * pixelRatio)),
                       static_cast<int>(std::lround(box.height() * pixelRatio)));
    QPixmap pixmap = QPixmap::fromImage(
        data_->word.isEmpty()
            ? data_->source.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : WordPicture::Draw(data_->word, std::min(device.width(), device.height())));
    pixmap.setDevicePixelRatio(pixelRatio);
    ++data_->scaleCount;
    // Drops the pixmap made first, even if it was just used: a hit doesn't reorder the cache.
    if (cache.size() == CacheSize)
        cache.erase(cache.begin());
    cache.push_back(Cached{box, pixelRatio, pixmap});
    return pixmap;
}
