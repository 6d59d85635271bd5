// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFlags>
#include <QLabel>
#include <QString>

class Desktop;
class QFont;

// The styles a font takes on top of its family and size.
enum class TFontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

TFontStyles FontStyles(const QFont& font);
void SetFontStyles(QFont& font, TFontStyles styles);

// A label that hands its command to the desktop when the left button goes down on it, and
// takes another colour and style and the hand pointer while the mouse is over it.
class TURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(Desktop& desktop, QWidget* parent = nullptr);

    // What a click opens: a web address or a file. Empty makes the click do nothing.
    QString RunCommand;
    QColor MouseMoveColor = Qt::black;
    TFontStyles MouseMoveStyle;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetLook(const QColor& color, TFontStyles styles);

    Desktop& desktop_;
    QColor savedColor_;
    TFontStyles savedStyle_;
};
