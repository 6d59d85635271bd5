// SPDX-License-Identifier: MIT
#include "KonecHryU.h"

#include "board/BoardNews.h"
#include "players/Hraci.h"
#include "services/Dialogs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Builds and fills the dialog that ends a game, and closes it with a ModalResult that the caller
// reads. The constructor lays out the header box, the ranking and the buttons; the caller then
// sets the duration, the ranking and whether another game is offered, and shows it. The same
// dialog can be shown many times, so these must be set anew before each showing. What screen
// readers hear is set beside what is displayed.
QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

TKonecHry::TKonecHry(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KonecHry"));
    setWindowTitle(tr("Konec hry"));
    // These flags replace the default ones, so the title bar has just the title and the close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The header box: a framed panel in the tooltip colour behind the title and the duration.
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    // Without this a child widget paints no background of its own, and the Window colour set below
    // would not show. The labels made later inherit the palette as children of the frame.
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, Qt::black);
    shape->setPalette(palette);

    QLabel* title = MakeLabel(QStringLiteral("Label1"), tr("Konec hry"), shape, true);
    QFont titleFont = title->font();
    titleFont.setPixelSize(21);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    lbCasHry_ = MakeLabel(QStringLiteral("lbCasHry"), QString(), shape);
    // A stop of the Tab key, so that the duration can be heard again.
    lbCasHry_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lbCasHry_->setFocusPolicy(Qt::TabFocus);
    auto* duration = new QHBoxLayout;
    duration->addStretch();
    durationCaption_ = MakeLabel(QStringLiteral("Label3"), tr("Čas trvání hry:"), shape, true);
    durationCaption_->setBuddy(lbCasHry_);
    // Needs both labels, since the accessible name is put together from the caption and the
    // duration.
    SetDuration(QString());
    duration->addWidget(durationCaption_);
    duration->addWidget(lbCasHry_);
    duration->addStretch();
    auto* header = new QVBoxLayout(shape);
    header->addWidget(title);
    header->addLayout(duration);

    lvVysledky_ = new QTreeWidget(this);
    lvVysledky_->setObjectName(QStringLiteral("lvVysledky"));
    lvVysledky_->setAccessibleName(tr("Výsledková listina"));
    lvVysledky_->setRootIsDecorated(false);
    lvVysledky_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvVysledky_->setHeaderLabels({tr("Pořadí"), tr("Jméno hráče"), tr("Skóre")});
    lvVysledky_->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lvVysledky_->setColumnWidth(0, 50);
    lvVysledky_->setColumnWidth(1, 180);
    lvVysledky_->setColumnWidth(2, 50);
    // Otherwise the last column would stretch to the edge, whatever width it was given above.
    lvVysledky_->header()->setStretchLastSection(false);
    lvVysledky_->setMinimumHeight(145);

    again_ = new QPushButton(tr("Hrát znovu"), this);
    again_->setObjectName(QStringLiteral("Button1"));
    // Enter presses it while it has the focus, and OK everywhere else.
    again_->setAutoDefault(true);
    // The number given to done becomes the dialog's result, so it has to be the one of the
    // ModalResult that callers compare with.
    connect(again_, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(ModalResult::Retry)); });
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(static_cast<int>(ModalResult::OK)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(again_);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(shape);
    QLabel* listCaption = MakeLabel(QStringLiteral("Label2"), tr("Výsledková listina:"), this);
    listCaption->setBuddy(lvVysledky_);
    layout->addWidget(listCaption);
    layout->addWidget(lvVysledky_);
    layout->addLayout(buttons);
    // The larger of the two in each direction: a hint of 300 x 310 gives 333 x 310, so longer
    // texts or a larger font are not cut.
    setFixedSize(sizeHint().expandedTo(QSize(333, 284)));
    // Tab goes from the duration to the list, then to the buttons; a hidden button is passed over.
    setTabOrder(lbCasHry_, lvVysledky_);
    setTabOrder(lvVysledky_, again_);
    setTabOrder(again_, ok);
}

void TKonecHry::SetRanking(const QStringList& rankingLines)
{
    // Removes the rows of the game shown before; the column headings stay.
    lvVysledky_->clear();
    for (const QString& line : rankingLines) {
        const RankLine fields = SplitRankLine(line);
        // Made with the list as parent, the row is appended to it and owned by it, so the order of
        // the lines is the order shown.
        auto* row = new QTreeWidgetItem(lvVysledky_, {fields.rank, fields.name, fields.score});
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // A screen reader reads the whole row, cell by cell: the first one says it all, as
        // the news of the game says it, and the others nothing more.
        row->setData(0, Qt::AccessibleTextRole, BoardNews::RankNews(line));
        // A space, as Qt falls back to the displayed text when the accessible text is empty.
        row->setData(1, Qt::AccessibleTextRole, QStringLiteral(" "));
        row->setData(2, Qt::AccessibleTextRole, QStringLiteral(" "));
    }
}

void TKonecHry::SetDuration(const QString& duration)
{
    lbCasHry_->setText(duration);
    lbCasHry_->setAccessibleName(durationCaption_->text() + u' ' + duration);
}

void TKonecHry::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // An empty ranking has no first row; the list then just takes the focus.
    if (QTreeWidgetItem* first = lvVysledky_->topLevelItem(0))
        lvVysledky_->setCurrentItem(first);
    lvVysledky_->setFocus(Qt::OtherFocusReason);
}

void TKonecHry::SetPlayAgainOffered(bool offered)
{
    // The dialog is reused, so the button stays hidden until a later call shows it again.
    again_->setVisible(offered);
}

void TKonecHry::reject()
{
    // QDialog comes here from its close event.
    done(static_cast<int>(ModalResult::Cancel));
}

void TKonecHry::keyPressEvent(QKeyEvent* event)
{
    // QDialog would call reject for this key. Accepting the event keeps it from going on to the
    // parent, and other keys, such as Enter for the default button, keep their usual handling.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
