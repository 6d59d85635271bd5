// SPDX-License-Identifier: MIT
#include "TableSeats.h"

#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "services/Announcer.h"
#include "session/TableHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The options dialog's names of the computer levels 1..4, at level - 1.
constexpr std::array<const char*, 4> LevelNames{
    QT_TRANSLATE_NOOP("TNastaveni", "Amatér"), QT_TRANSLATE_NOOP("TNastaveni", "Začátečník"),
    QT_TRANSLATE_NOOP("TNastaveni", "Profesionál"), QT_TRANSLATE_NOOP("TNastaveni", "Mistr světa")};
// Whom the computer plays like for an away guest until the host chooses otherwise.
constexpr int DefaultHandoverLevel = 2;
// The seats stay a list to read, not a board: wider they would only spread out.
constexpr int MaxWidthInCharacters = 70;

// The order has to match the header labels in the constructor and the texts that Refresh() gives
// to a new row.
enum Column { SeatColumn, NameColumn, PlayedByColumn, LatencyColumn };

// Looked up in the context of the options dialog, where the names are marked for translation.
// Clamping keeps the index inside the array: 0 reads as level 1 and 9 as level 4.
QString LevelName(int level)
{
    return QCoreApplication::translate("TNastaveni", LevelNames[std::clamp(level, 1, 4) - 1]);
}

// Hands the same pointer back with its type, so that a widget can be created, named and stored in
// one expression.
template <typename Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

} // namespace

// A child of the panel, which therefore deletes it. Board, host and announcer are only referred to
// and must outlive it. It starts hidden, and Open() shows it.
TableSeats::TableSeats(TPanel& panel, const THraciPlocha& board, TableHost& host,
                       Announcer& announcer)
    : QWidget(&panel), panel_(panel), board_(board), host_(host), announcer_(announcer)
{
    setObjectName(QStringLiteral("TableSeats"));
    // A form to read and fill in, not the dark cloth of the cards.
    QPalette form = palette();
    form.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(form);
    // A plain child widget does not paint its own background, so without this the panel would show
    // through the form.
    setAutoFillBackground(true);
    auto* title = Named(new QLabel(tr("Stůl pro hru po síti"), this), "lbStul");
    QFont large = title->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    title->setFont(large);
    lbDvere_ = Named(new QLabel(this), "lbDvere");
    lbDvere_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lvMista_ = Named(new QTreeWidget(this), "lvMista");
    lvMista_->setAccessibleName(tr("Místa u stolu"));
    lvMista_->setHeaderLabels({tr("Místo"), tr("Hráč"), tr("Kdo hraje"), tr("Odezva")});
    lvMista_->setRootIsDecorated(false);
    lvMista_->setSelectionMode(QAbstractItemView::NoSelection);
    // The spare width goes to the column of who plays, not to the last one, which holds only a
    // short round trip.
    lvMista_->header()->setStretchLastSection(false);
    lvMista_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lvMista_->header()->setSectionResizeMode(PlayedByColumn, QHeaderView::Stretch);
    lbCekani_ = Named(new QLabel(this), "lbCekani");
    lbCekani_->setWordWrap(true);
    chkPrevzit_ =
        Named(new QCheckBox(tr("Za hosta, který je pryč déle než 30 s, hraje počítač:"), this),
              "chkPrevzit");
    cbUrovenPrevzeti_ = Named(new QComboBox(this), "cbUrovenPrevzeti");
    for (int level = 1; level <= 4; ++level)
        cbUrovenPrevzeti_->addItem(LevelName(level));
    // Set before the signal is connected, so it does not reach the host yet. The index is the
    // level less one.
    cbUrovenPrevzeti_->setCurrentIndex(DefaultHandoverLevel - 1);
    cbUrovenPrevzeti_->setAccessibleName(tr("Úroveň počítače, který hraje za hosta"));
    btnZacit_ = Named(new QPushButton(tr("Začít hru"), this), "btnZacit");
    btnUkoncit_ = Named(new QPushButton(tr("Ukončit stůl"), this), "btnUkoncit");
    btnUkoncit_->setAccessibleDescription(
        tr("Hosté dostanou zprávu, že stůl skončil, a hra se dál hraje jen na tomto počítači."));

    auto* handover = new QHBoxLayout;
    handover->addSpacing(chkPrevzit_->iconSize().width() * 2);
    handover->addWidget(cbUrovenPrevzeti_);
    handover->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnZacit_);
    buttons->addWidget(btnUkoncit_);
    auto* content = new QWidget(this);
    // With an average character of 7 pixels the content is at most 490 wide.
    content->setMaximumWidth(MaxWidthInCharacters * fontMetrics().averageCharWidth());
    auto* column = new QVBoxLayout(content);
    column->addStretch();
    column->addWidget(title);
    column->addWidget(lbDvere_);
    column->addWidget(lvMista_);
    column->addWidget(lbCekani_);
    column->addWidget(chkPrevzit_);
    column->addLayout(handover);
    column->addLayout(buttons);
    column->addStretch();
    auto* centred = new QHBoxLayout(this);
    centred->addWidget(content);

    connect(chkPrevzit_, &QCheckBox::toggled, this, [this] { HandoverChanged(); });
    connect(cbUrovenPrevzeti_, &QComboBox::currentIndexChanged, this,
            [this] { HandoverChanged(); });
    // The slots are looked up at the click, so OnStart and OnEnd may be assigned after the
    // construction.
    connect(btnZacit_, &QPushButton::clicked, this, [this] { OnStart(); });
    connect(btnUkoncit_, &QPushButton::clicked, this, [this] { OnEnd(); });
    // Brings the level list and the host in line with the unchecked box; the signals report only
    // later changes.
    HandoverChanged();
    hide();
}

// Has to be called before Open(), which reads this label's text out to a player who listens.
void TableSeats::SetDoor(const QString& code, quint16 port)
{
    lbDvere_->setText(tr("Kód pro hosty: %1, port %2").arg(code).arg(port));
}

void TableSeats::Open()
{
    // Takes the present state as known without telling it, so that SeatChanged() later reports
    // only what changed since the table was opened.
    for (int seat = 0; seat < static_cast<int>(known_.size()); ++seat)
        known_[seat] = SeatNow(seat);
    // Must come before the focus and the announcement below: it decides whether the start button
    // is enabled, and a disabled button cannot take the focus, so the list gets it then. It also
    // writes the waiting text that is read out.
    Refresh();
    setGeometry(panel_.contentsRect());
    // Keeps the form over the whole panel when that is resized; Close() removes the filter again.
    panel_.installEventFilter(this);
    show();
    raise();
    (btnZacit_->isEnabled() ? static_cast<QWidget*>(btnZacit_) : lvMista_)
        ->setFocus(Qt::OtherFocusReason);
    Tell(tr("Stůl čeká na hosty. %1. %2").arg(lbDvere_->text(), lbCekani_->text()));
}

// Ends only the showing. SeatChanged() goes on comparing and telling while the form is hidden.
void TableSeats::Close()
{
    panel_.removeEventFilter(this);
    hide();
}

bool TableSeats::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &panel_ && event->type() == QEvent::Resize)
        setGeometry(panel_.contentsRect());
    // The resize is only watched, not consumed, so the panel still handles it itself.
    return QWidget::eventFilter(watched, event);
}

TableSeats::Seat TableSeats::SeatNow(int seat) const
{
    Seat now;
    // A seat without a player, or one that is not for a guest, stays at the defaults. Two such
    // states are equal, so they make no news. The count is tested before the player is read from
    // the board.
    if (seat >= board_.PlayerCount() || !host_.RemoteSeats().contains(seat))
        return now;
    now.taken = host_.SeatTaken(seat);
    now.away = host_.SeatAway(seat);
    now.computer = host_.HandedToComputer(seat);
    now.name = board_.Players().Items(seat)->Name();
    return now;
}

// Compares the seat with what was last known and tells at most one piece of news, so a repeated
// call without a change is silent.
void TableSeats::SeatChanged(int seat)
{
    if (seat < 0 || seat >= static_cast<int>(known_.size()))
        return;
    const Seat before = known_[seat];
    const Seat now = known_[seat] = SeatNow(seat);
    const QString number = QString::number(seat + 1);
    // The order of the tests decides what is told when several things change at once: taking or
    // leaving a seat comes first, then the computer stepping in, then being away or back. A
    // leaving guest is named from the earlier state, since the seat is no longer theirs.
    if (now.taken && !before.taken)
        Tell(tr("Na místo %1 přisedá %2.").arg(number, now.name));
    else if (before.taken && !now.taken)
        Tell(tr("%1 odchází od stolu, místo %2 je volné.").arg(before.name, number));
    else if (now.taken && now.computer && !before.computer)
        Tell(tr("Za hráče na místě %1, %2, hraje počítač.").arg(number, now.name));
    else if (now.taken && now.away != before.away)
        Tell(now.away ? tr("%1 na místě %2 je pryč.").arg(now.name, number)
                      : tr("%1 je zpět na místě %2.").arg(now.name, number));
    // isHidden() is true only when the form itself is hidden, so the list stays current even while
    // the window around it is not visible.
    if (!isHidden())
        Refresh();
}

// Builds the list anew in the order of the seats, so that a row's index is its seat's number.
// LatencyChanged() relies on that.
void TableSeats::Refresh()
{
    lvMista_->clear();
    const QList<int>& remote = host_.RemoteSeats();
    for (int seat = 0; seat < board_.PlayerCount(); ++seat) {
        const THrac& player = *board_.Players().Items(seat);
        QString name = player.Name();
        QString playedBy;
        if (remote.contains(seat)) {
            if (!host_.SeatTaken(seat))
                name = tr("volné");
            // Asked before being away, so a seat the computer has taken over shows the computer
            // and its level even if its guest is still away.
            if (host_.HandedToComputer(seat))
                playedBy = tr("počítač za hosta, %1").arg(LevelName(player.Level()));
            else if (host_.SeatAway(seat))
                playedBy = tr("host, je pryč");
            else
                playedBy = tr("host");
        } else if (player.Role() == PlayerRole::Computer) {
            playedBy = tr("počítač, %1").arg(LevelName(player.Level()));
        } else {
            playedBy = tr("člověk u tohoto počítače");
        }
        // Creating the item with the tree as its parent appends it and gives it to the tree, which
        // deletes it on clear().
        ShowLatency(*new QTreeWidgetItem(lvMista_, {QString::number(seat + 1), name, playedBy}),
                    seat);
    }
    const int free = host_.FreeSeats();
    lbCekani_->setText(remote.isEmpty() ? tr("U stolu není žádné místo pro hosta.")
                       : free > 0       ? tr("Volná místa pro hosty: %1. Hra začne, až budou "
                                                   "všechna obsazena.")
                                        .arg(free)
                                  : tr("Všichni hosté sedí u stolu."));
    // One free guest's seat is enough to keep the game from being started here.
    btnZacit_->setEnabled(free == 0);
}

void TableSeats::LatencyChanged(int seat)
{
    // topLevelItem() gives null for a seat without a row. A hidden form is left alone, since
    // Open() asks for all round trips anew.
    if (QTreeWidgetItem* row = lvMista_->topLevelItem(seat); row && !isHidden())
        ShowLatency(*row, seat);
}

QString TableSeats::LatencyText(int ms)
{
    return tr("%1 ms").arg(ms);
}

// Reads the first three columns back from the row, so they must be filled before. The spoken text
// sits on the name's cell and describes the whole seat, such as "Místo 2: Jana, host, odezva 42
// ms".
void TableSeats::ShowLatency(QTreeWidgetItem& row, int seat)
{
    const QString seatText =
        tr("Místo %1: %2, %3")
            .arg(row.text(SeatColumn), row.text(NameColumn), row.text(PlayedByColumn));
    // There is no round trip to measure for a seat at this computer, so its last column stays
    // blank.
    if (!host_.RemoteSeats().contains(seat)) {
        row.setData(NameColumn, Qt::AccessibleTextRole, seatText);
        return;
    }
    // Unknown until the guest's machine has answered a ping.
    const int ms = host_.LatencyMs(seat);
    row.setText(LatencyColumn, ms >= 0 ? LatencyText(ms) : QString::fromUtf8("–"));
    row.setData(NameColumn, Qt::AccessibleTextRole,
                ms >= 0 ? tr("%1, odezva %2").arg(seatText, LatencyText(ms)) : seatText);
}

// Passes both settings to the host at each change of either. The list's index 0 to 3 becomes level
// 1 to 4, and the level can be chosen only while the box is checked.
void TableSeats::HandoverChanged()
{
    cbUrovenPrevzeti_->setEnabled(chkPrevzit_->isChecked());
    host_.SetAwayHandover(chkPrevzit_->isChecked() ? HandoverAfter : TableHost::NoHandover,
                          cbUrovenPrevzeti_->currentIndex() + 1);
}

void TableSeats::Tell(const QString& news)
{
    if (announcer_.Listening())
        announcer_.Announce(news);
}
