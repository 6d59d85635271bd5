// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"
#include "sets/CardPicture.h"

#include <QWidget>

// The control that shows a card: its picture stretched to the control with the aspect kept,
// anchored at the top-left corner, under a pointing-hand cursor.
class CardImage : public QWidget {
    Q_OBJECT
public:
    explicit CardImage(QWidget* parent = nullptr);

    void SetPicture(const CardPicture& picture);
    const CardPicture& Picture() const { return picture_; }
    // The size the card has when it is not turning; the picture is scaled for that size once
    // and only drawn smaller while the card narrows.
    void SetRestSize(QSize size) { restSize_ = size; }
    QSize RestSize() const { return restSize_; }
    // The rectangle the picture covers at the control's present size.
    QRect PictureRect() const;

    // A click as the mouse makes it, for the keyboard and assistive technologies.
    void Click();
    // The focus mark: a frame drawn over the picture, leaving the geometry alone.
    void SetFocusMark(bool shown);
    bool FocusMark() const { return focusMark_; }

    EventSlot<> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintFocusMark();

    CardPicture picture_;
    QSize restSize_;
    bool pressed_ = false;
    bool focusMark_ = false;
};
