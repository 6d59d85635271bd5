// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// The primary screen scaled by `factor` while the object lives, as a desktop set to 200 % scales
// it: widgets then have `factor` device pixels to a point.
class ScreenScale {
public:
    explicit ScreenScale(qreal factor);
    ~ScreenScale();
    ScreenScale(const ScreenScale&) = delete;
    ScreenScale& operator=(const ScreenScale&) = delete;
};
