// SPDX-License-Identifier: MIT
#include "CardPicture.h"

#include <algorithm>
#include <cmath>

CardPicture::CardPicture(QImage source) : data_(std::make_shared<Data>())
{
    data_->source = std::move(source);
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

    const QSize device(static_cast<int>(std::lround(box.width() * pixelRatio)),
                       static_cast<int>(std::lround(box.height() * pixelRatio)));
    QPixmap pixmap = QPixmap::fromImage(
        data_->source.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(pixelRatio);
    ++data_->scaleCount;
    if (cache.size() == CacheSize)
        cache.erase(cache.begin());
    cache.push_back(Cached{box, pixelRatio, pixmap});
    return pixmap;
}
