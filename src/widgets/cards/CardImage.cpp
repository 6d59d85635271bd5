// SPDX-License-Identifier: MIT
#include "CardImage.h"

#include "KartixApplication.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// Draws a card's picture with an optional focus frame and turns mouse presses into clicks. Setters
// only store state and request a repaint; paintEvent then gets a pixmap from the picture's cache
// and draws it into PictureRect. A left press and release inside the control ends in Click, the
// same entry that other callers use.
CardImage::CardImage(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Qt goes on clearing the background before each paint, which is needed because the picture
    // may leave part of the control uncovered.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CardImage::SetPicture(const CardPicture& picture)
{
    picture_ = picture;
    update();
}

QRect CardImage::PictureRect() const
{
    if (picture_.IsNull())
        return {};
    // A 200 x 100 picture in a 100 x 100 control covers 100 x 50 at the top.
    return QRect(QPoint(0, 0), picture_.SourceSize().scaled(size(), Qt::KeepAspectRatio));
}

void CardImage::paintEvent(QPaintEvent*)
{
    const QRect target = PictureRect();
    if (!target.isEmpty()) {
        // While a card of rest width 112 narrows to 40, the box stays 112 wide, so the same cached
        // pixmap serves each frame.
        const QSize rest = restSize_.expandedTo(size());
        const QPixmap pixmap = picture_.Scaled(rest, devicePixelRatioF());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, pixmap);
    }
    if (focusMark_)
        PaintFocusMark();
}

void CardImage::Click()
{
    KartixApplication::Guard([this] { OnClick(); });
}

void CardImage::SetFocusMark(bool shown)
{
    if (shown == focusMark_)
        return;
    focusMark_ = shown;
    update();
}

// Yellow between two black lines stands out on light and dark pictures alike.
void CardImage::PaintFocusMark()
{
    QPainter painter(this);
    const QRect area = rect();
    constexpr int outer = 2;
    constexpr int inner = 3;
    // The path's default odd-even fill leaves the inner rectangle empty, so only a band of the
    // given width is painted.
    const auto frame = [&](const QRect& box, int width, const QColor& colour) {
        QPainterPath path;
        path.addRect(box);
        path.addRect(box.adjusted(width, width, -width, -width));
        painter.fillPath(path, colour);
    };
    frame(area, outer, Qt::black);
    frame(area.adjusted(outer, outer, -outer, -outer), inner, QColor(255, 214, 0));
    frame(area.adjusted(outer + inner, outer + inner, -outer - inner, -outer - inner), outer,
          Qt::black);
}

void CardImage::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag and cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void CardImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        Click();
}
