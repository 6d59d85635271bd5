// SPDX-License-Identifier: MIT
#include "VysledkyU.h"

#include "controls/HistoryText.h"
#include "core/BoardSize.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "services/Dialogs.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the recorded games as read-only text in a dialog of fixed size, with a button that empties
// the history. SetHistory only stores a pointer, so the history must live as long as the dialog
// uses it. FillMemo turns the records into text from index 0 upwards; showEvent calls it on each
// showing, and btnVymazatClick calls it again after clearing. The OK button and reject both end
// the dialog with the same result. A board size code that BoardSizeFromCode does not know is shown
// as empty text.
QString BoardSizeText(int code)
{
    const std::optional<BoardSizeCode> size = BoardSizeFromCode(code);
    return size ? QStringLiteral("%1 x %1").arg(BoardDimension(*size)) : QString();
}

} // namespace

// formats and dialogs are kept by reference and must outlive the dialog. The widgets are its
// children and are deleted with it.
TVysledky::TVysledky(const RegionalFormats& formats, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), formats_(formats), dialogs_(dialogs), memo_(new HistoryText(this))
{
    setObjectName(QStringLiteral("Vysledky"));
    setWindowTitle(tr("Výsledky her"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    memo_->setObjectName(QStringLiteral("memoVysledky"));
    memo_->setAccessibleName(tr("Odehrané hry"));
    memo_->setReadOnly(true);
    // A caret that the arrows move, so that a screen reader reads the history line by line.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setMinimumSize(333, 257);

    auto* clear = new QPushButton(tr("Vymazat historii"), this);
    clear->setObjectName(QStringLiteral("btnVymazat"));
    // Push buttons in a dialog are auto-default, so with the focus on this one Enter would press
    // it. Turned off, Enter goes to the default button, OK.
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] { btnVymazatClick(); });
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(static_cast<int>(ModalResult::OK)); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
    // Comes after the layout is filled, because sizeHint has to count its contents. A larger font
    // or longer button texts make the window grow beyond 352 x 308 instead of being cut off.
    setFixedSize(sizeHint().expandedTo(QSize(352, 308)));
    // Left to right as the buttons lie.
    setTabOrder(memo_, clear);
    setTabOrder(clear, ok);
}

void TVysledky::reject()
{
    done(static_cast<int>(ModalResult::OK));
}

void TVysledky::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FillMemo();
}

void TVysledky::FillMemo()
{
    QStringList lines;
    // The condition also tests history_, so showing the dialog before SetHistory gives an empty
    // text.
    for (int i = 0; history_ && i < history_->Count(); ++i) {
        TVysledekHry& record = *history_->Items(i);
        // A date the history file held in a form that could not be read is shown as it
        // was, and the duration is then unknown.
        const bool datesKnown = !record.GameStartText && !record.GameEndText;
        // One unreadable date is enough to make the duration unknown, since it is the difference
        // of the two.
        lines << tr("Hra ze dne %1")
                     .arg(record.GameStartText.value_or(formats_.DateTimeToText(record.GameStart)))
              << tr("Doba trvání hry: %1")
                     .arg(datesKnown ? formats_.DurationToText(record.GameEnd - record.GameStart)
                                     : tr("neznámá"))
              << tr("Velikost hrací plochy: %1").arg(BoardSizeText(record.BoardSize));
        // Only a game not played with two same pictures says how its pairs were made.
        if (record.Pairing == 1)
            lines << tr("Dvojice karet: obrázek a slovo");
        else if (record.Pairing == 2)
            lines << tr("Dvojice karet: dva různé obrázky ze sady");
        // A game played the standard way shows nothing more.
        if (record.FacesFromWholeSet)
            lines << tr("Obrázky ze všech obrázků sady");
        if (record.MissLook == MissLookCode::FourSeconds)
            lines << tr("Doba ukázání neshody: 4 sekundy");
        else if (record.MissLook == MissLookCode::UntilInput)
            lines << tr("Doba ukázání neshody: do dalšího kliknutí nebo klávesy");
        lines << QString();
        for (const QString& line : record.Players.RankingLines()) {
            // The fields are put together anew: rank "1.", name "Eva" and score "7" become "1. Eva
            // ... (7)".
            const RankLine fields = SplitRankLine(line);
            lines << fields.rank + u' ' + fields.name + QStringLiteral(" ... (") + fields.score +
                         u')';
        }
        lines << QString() << QStringLiteral("=========================") << QString();
    }
    // Replaces the whole text, so a repeated call does not add the games a second time.
    memo_->setPlainText(lines.join(u'\n'));
}

void TVysledky::btnVymazatClick()
{
    // Without consent both the history and the text stay as they are.
    if (!dialogs_.Question(this, tr("Opravdu vymazat historii odehraných her?"),
                           QStringLiteral("Kartix")))
        return;
    history_->Clear();
    // The text is a copy made from the records, so it would go on showing the cleared games if it
    // were not built again.
    FillMemo();
}
