// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"

#include <QLabel>

class BoardView;
class TPanel;

// What the board shows during a pause: a large "Pauza" over the panel in place of the cards,
// so that nobody looks at them meanwhile. Any key on the panel and any click on it ask the
// game to go on.
class PauseCover : public QLabel {
    Q_OBJECT
public:
    explicit PauseCover(TPanel& panel);

    // Hides the view's cards under the cover, or shows them again.
    void Cover(const BoardView& view);
    void Uncover(const BoardView& view);

    EventSlot<> OnResume;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCardsVisible(const BoardView& view, bool visible);

    TPanel& panel_;
};
