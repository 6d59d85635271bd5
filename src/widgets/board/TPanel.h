// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

#include <functional>

// A panel whose resizing runs one assignable handler.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
