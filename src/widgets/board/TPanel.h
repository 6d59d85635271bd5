// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"

#include <QFrame>
#include <QString>

// A panel whose resizing runs one assignable handler. Until something is shown on it, it may
// tell in a centred text what to do; the text is painted, so it takes no focus and adds no
// object for screen readers, which get it from the panel's own description.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    EventSlot<> OnResize;

    const QString& Hint() const { return hint_; }
    // Painted in the palette's bright text colour; an empty text paints nothing.
    void SetHint(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString hint_;
};
