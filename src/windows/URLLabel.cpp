// SPDX-License-Identifier: MIT
#include "URLLabel.h"

#include "services/Desktop.h"

#include <QFont>
#include <QMouseEvent>
#include <QPalette>

// Shows a label as a link: its look changes while the mouse is over it, and a left press hands its
// command to the desktop. Entering saves the current colour and font styles before applying the
// hover look, and leaving puts the saved ones back. The two free functions translate between a
// font's separate switches and one set of flags, which lets a look be saved and restored as a
// single value.
TFontStyles FontStyles(const QFont& font)
{
    TFontStyles styles;
    styles.setFlag(TFontStyle::Bold, font.bold());
    styles.setFlag(TFontStyle::Italic, font.italic());
    styles.setFlag(TFontStyle::Underline, font.underline());
    styles.setFlag(TFontStyle::StrikeOut, font.strikeOut());
    return styles;
}

void SetFontStyles(QFont& font, TFontStyles styles)
{
    font.setBold(styles.testFlag(TFontStyle::Bold));
    font.setItalic(styles.testFlag(TFontStyle::Italic));
    font.setUnderline(styles.testFlag(TFontStyle::Underline));
    font.setStrikeOut(styles.testFlag(TFontStyle::StrikeOut));
}

TURLLabel::TURLLabel(Desktop& desktop, QWidget* parent) : QLabel(parent), desktop_(desktop) {}

void TURLLabel::enterEvent(QEnterEvent* event)
{
    // Saved on each entry and before SetLook, so that leaving restores the look the label had just
    // then; saved afterwards, the hover look would stay for good.
    savedColor_ = palette().color(QPalette::WindowText);
    savedStyle_ = FontStyles(font());
    SetLook(MouseMoveColor, MouseMoveStyle);
    setCursor(Qt::PointingHandCursor);
    QLabel::enterEvent(event);
}

void TURLLabel::leaveEvent(QEvent* event)
{
    SetLook(savedColor_, savedStyle_);
    unsetCursor();
    QLabel::leaveEvent(event);
}

void TURLLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // The press ends here, also with no command: neither the label nor its parent sees it.
    event->accept();
    if (!RunCommand.isEmpty())
        desktop_.OpenUrl(RunCommand);
}

void TURLLabel::SetLook(const QColor& color, TFontStyles styles)
{
    // Palette and font are changed as copies and set again, which keeps the other colours and the
    // font's family and size.
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
    QFont styled = font();
    SetFontStyles(styled, styles);
    setFont(styled);
}
