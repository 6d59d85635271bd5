// SPDX-License-Identifier: MIT
#include "PauseCover.h"

#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

// The text as large as a card's picture is meant to be seen, not as a status line.
constexpr int FontScale = 4;

// Tells a modifier pressed alone, which must not end the pause: it may be the start of a key
// combination.
bool ModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

PauseCover::PauseCover(TPanel& panel) : QLabel(&panel), panel_(panel)
{
    setObjectName(QStringLiteral("lbPauza"));
    setText(tr("Pauza"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    QFont large = font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * FontScale);
    setFont(large);
    setForegroundRole(QPalette::BrightText);
    // The cover stays out of sight until Cover is called.
    hide();
}

void PauseCover::Cover(const BoardView& view)
{
    SetCardsVisible(view, false);
    setGeometry(panel_.contentsRect());
    show();
    // Puts the cover above the panel's other children.
    raise();
    // The panel's filter catches its keys and resizing, the cover's own the clicks that land on
    // it. Qt asks the filter installed last first, so during a pause this one sees a key before
    // filters the panel already had.
    panel_.installEventFilter(this);
    installEventFilter(this);
}

void PauseCover::Uncover(const BoardView& view)
{
    // Both filters go, so that keys and clicks play again.
    panel_.removeEventFilter(this);
    removeEventFilter(this);
    hide();
    SetCardsVisible(view, true);
}

void PauseCover::SetCardsVisible(const BoardView& view, bool visible)
{
    for (int i = 0; i < view.Board().Cards().Count(); ++i) {
        if (CardImage* image = view.ImageAt(i))
            image->setVisible(visible);
    }
}

bool PauseCover::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == &panel_)
            setGeometry(panel_.contentsRect());
        // The panel still has to handle its own resizing.
        return false;
    case QEvent::KeyPress:
        if (ModifierOnly(static_cast<const QKeyEvent*>(event)->key()))
            return false;
        OnResume();
        // The key is used up by resuming and does not also move the mark or turn a card.
        return true;
    case QEvent::MouseButtonPress: OnResume(); return true;
    default: return false;
    }
}
