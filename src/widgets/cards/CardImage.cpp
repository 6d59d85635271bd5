// SPDX-License-Identifier: MIT
#include "CardImage.h"

#include "KartixApplication.h"

#include <QMouseEvent>
#include <QPainter>

CardImage::CardImage(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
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
    return QRect(QPoint(0, 0), picture_.SourceSize().scaled(size(), Qt::KeepAspectRatio));
}

void CardImage::paintEvent(QPaintEvent*)
{
    const QRect target = PictureRect();
    if (target.isEmpty())
        return;
    const QSize rest = restSize_.expandedTo(size());
    const QPixmap pixmap = picture_.Scaled(rest, devicePixelRatioF());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap);
}

void CardImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CardImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        KartixApplication::Guard([this] { OnClick(); });
}
