// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"

#include <QFrame>

// A panel whose resizing runs one assignable handler.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    EventSlot<> OnResize;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
