// SPDX-License-Identifier: MIT
#include "TPanel.h"

#include <QAccessible>
#include <QPainter>

namespace {

// The hint's margin from the panel's edges, so that a long text wraps before it.
constexpr int HintMargin = 24;

} // namespace

// Lets QFrame handle each resize first and then runs OnResize.
TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::SetHint(const QString& text)
{
    if (text == hint_)
        return;
    hint_ = text;
    update();
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    OnResize();
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (hint_.isEmpty())
        return;
    // What the panel shows meanwhile (the progress of a long load) is not drawn over.
    for (const QObject* child : children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isVisible())
            return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::BrightText));
    painter.drawText(contentsRect().adjusted(HintMargin, HintMargin, -HintMargin, -HintMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, hint_);
}
