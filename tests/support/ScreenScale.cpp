// SPDX-License-Identifier: MIT
#include "ScreenScale.h"

#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace {

void Scale(qreal factor)
{
    QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), factor);
    // The application keeps the largest ratio of its screens until told it changed.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
}

} // namespace

ScreenScale::ScreenScale(qreal factor)
{
    Scale(factor);
}

ScreenScale::~ScreenScale()
{
    Scale(1);
}
