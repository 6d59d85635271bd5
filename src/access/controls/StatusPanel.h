// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A panel of the status bar. A screen reader reads its text when asked, as the name of the
// panel, but hears no change of it: a label tells of every new text as a change of its name,
// which some screen readers cannot take (and the game clock would send one every second).
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(const QString& text, QWidget* parent = nullptr);
};
