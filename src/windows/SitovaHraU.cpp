// SPDX-License-Identifier: MIT
#include "SitovaHraU.h"

#include "tls/TableCode.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Returns the pointer it was given, in its own type, so a widget can be created, named and stored
// in one expression.
template <typename Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Each row carries its host and port as item data, so ChooseTable never has to parse the
// translated row text.
constexpr int HostRole = Qt::UserRole;
constexpr int PortRole = Qt::UserRole + 1;
// Rows the list of tables shows before it scrolls.
constexpr int TableRows = 4;

// Tables on one host are told apart by port: "pc" with 5000 gives "pc 5000". The space means a key
// is never empty, so the empty string that ShowTables uses for no selection matches no offer.
QString TableKey(const QString& host, int port)
{
    return host + QLatin1Char(' ') + QString::number(port);
}

} // namespace

TSitovaHra::TSitovaHra(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SitovaHra"));
    setWindowTitle(tr("Hrát po síti"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    rbZalozit_ = Named(new QRadioButton(tr("&Založit stůl na tomto počítači"), this), "rbZalozit");
    auto* hostHint =
        Named(new QLabel(tr("V možnostech hry vyberete, kdo hraje na jiném počítači. Řekněte "
                            "hostům kód stolu a port."),
                         this),
              "lbHostInfo");
    hostHint->setWordWrap(true);
    lbKod_ = Named(new QLabel(this), "lbKod");
    lbKod_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags, which sets a focus policy of its own; in the other
    // order Tab would skip the code.
    lbKod_->setFocusPolicy(Qt::TabFocus);
    QFont codeFont = lbKod_->font();
    codeFont.setBold(true);
    lbKod_->setFont(codeFont);
    auto* codeCaption = Named(new QLabel(tr("Kód pro hosty:"), this), "lbKodCaption");
    codeCaption->setBuddy(lbKod_);

    rbPripojit_ = Named(new QRadioButton(tr("&Připojit se ke stolu jinde"), this), "rbPripojit");
    lwStoly_ = Named(new QListWidget(this), "lwStoly");
    lwStoly_->setAccessibleName(tr("Stoly v místní síti"));
    // With a line height of 16 and a frame of 1 this is 16 * 4 + 2 * 1 + 4 * 2 = 74 pixels.
    lwStoly_->setFixedHeight(lwStoly_->fontMetrics().height() * TableRows +
                             2 * lwStoly_->frameWidth() + TableRows * 2);
    lbStoly_ = Named(new QLabel(tr("&Stoly v místní síti:"), this), "lbStoly");
    lbStoly_->setBuddy(lwStoly_);
    // ChooseTable writes to leAdresa_ and sePort_, which are created further down. The list has no
    // rows until a finder is set, so it cannot run before they exist.
    connect(lwStoly_, &QListWidget::currentItemChanged, this, [this] { ChooseTable(); });
    leAdresa_ = Named(new QLineEdit(this), "leAdresa");
    leAdresa_->setAccessibleName(tr("Adresa"));
    leKod_ = Named(new QLineEdit(this), "leKod");
    leKod_->setAccessibleName(tr("Kód stolu"));
    leKod_->setPlaceholderText(QStringLiteral("ABCD-EFGH"));
    leJmeno_ = Named(new QLineEdit(this), "leJmeno");
    leJmeno_->setAccessibleName(tr("Jméno hráče"));
    leJmeno_->setMaxLength(40);

    sePort_ = Named(new QSpinBox(this), "sePort");
    // The upper bound is the largest 16-bit number, so the cast in Port() loses nothing.
    sePort_->setRange(1024, 65535);
    sePort_->setValue(DefaultPort);
    sePort_->setAccessibleName(tr("Port"));

    auto* hostForm = new QFormLayout;
    hostForm->addRow(codeCaption, lbKod_);
    auto* joinForm = new QFormLayout;
    joinForm->addRow(tr("&Adresa:"), leAdresa_);
    joinForm->addRow(tr("&Kód stolu:"), leKod_);
    joinForm->addRow(tr("&Jméno hráče:"), leJmeno_);
    auto* portForm = new QFormLayout;
    portForm->addRow(tr("P&ort:"), sePort_);

    btnOk_ = Named(new QPushButton(tr("OK"), this), "btnOk");
    btnOk_->setDefault(true);
    auto* cancel = Named(new QPushButton(tr("Storno"), this), "btnStorno");
    connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rbZalozit_);
    layout->addWidget(hostHint);
    layout->addLayout(hostForm);
    layout->addSpacing(8);
    layout->addWidget(rbPripojit_);
    layout->addWidget(lbStoly_);
    layout->addWidget(lwStoly_);
    layout->addLayout(joinForm);
    layout->addSpacing(8);
    layout->addLayout(portForm);
    layout->addLayout(buttons);
    // The dialog keeps to the size its layout asks for, so it shrinks and grows as SetFinder hides
    // and shows the list.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    hostHint->setMinimumWidth(320);

    // Both buttons have the dialog as parent, which makes them exclusive. A switch toggles both
    // and so runs UpdateControls twice, which does no harm as it works everything out afresh.
    rbZalozit_->setChecked(true);
    for (QRadioButton* way : {rbZalozit_, rbPripojit_})
        connect(way, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    for (QLineEdit* edit : {leAdresa_, leKod_, leJmeno_})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    SetFinder(nullptr);
    UpdateControls();
}

// Takes ownership and destroys the previous finder. The list is filled at once, so tables the
// finder already knows appear without waiting for OnChanged; null hides and empties it.
void TSitovaHra::SetFinder(std::unique_ptr<TableFinder> finder)
{
    finder_ = std::move(finder);
    lbStoly_->setVisible(finder_ != nullptr);
    lwStoly_->setVisible(finder_ != nullptr);
    if (finder_)
        finder_->OnChanged = [this] { ShowTables(); };
    ShowTables();
}

// OK, Storno and closing the window all end here, so the search stops with the dialog. The typed
// fields stay readable afterwards, but showing the list again takes a new finder.
void TSitovaHra::done(int result)
{
    SetFinder(nullptr);
    QDialog::done(result);
}

void TSitovaHra::ShowTables()
{
    // The key has to be copied out before clear(), which deletes the items.
    const QListWidgetItem* current = lwStoly_->currentItem();
    const QString chosen =
        current ? TableKey(current->data(HostRole).toString(), current->data(PortRole).toInt())
                : QString();
    // Finding a table again keeps what the player chose and typed.
    const QSignalBlocker quiet(lwStoly_);
    // Signals stay blocked to the end of the function, so reselecting the row does not run
    // ChooseTable and overwrite an address or port edited since. If the chosen table is gone,
    // nothing is selected and the fields keep their text.
    lwStoly_->clear();
    for (const TableOffer& offer : finder_ ? finder_->Tables() : QList<TableOffer>()) {
        // One arg() call fills all three places in a single pass, so a table name that contains
        // "%2" is shown as it is. Passing the list as parent appends the row.
        auto* item = new QListWidgetItem(
            tr("Stůl: %1, %2 ze %3 míst")
                .arg(offer.name, QString::number(offer.freeSeats), QString::number(offer.seats)),
            lwStoly_);
        item->setData(HostRole, offer.host);
        item->setData(PortRole, offer.port);
        if (TableKey(offer.host, offer.port) == chosen)
            lwStoly_->setCurrentItem(item);
    }
}

// Fills in the address and port only; the code still has to be typed. There is no current item
// when the selection is lost.
void TSitovaHra::ChooseTable()
{
    const QListWidgetItem* item = lwStoly_->currentItem();
    if (!item)
        return;
    leAdresa_->setText(item->data(HostRole).toString());
    sePort_->setValue(item->data(PortRole).toInt());
}

void TSitovaHra::SetCode(const QString& code)
{
    lbKod_->setText(code);
    // A screen reader says a label's name instead of its text: the name is the code too.
    lbKod_->setAccessibleName(tr("Kód pro hosty: %1").arg(code));
}

bool TSitovaHra::Hosting() const
{
    return rbZalozit_->isChecked();
}

QString TSitovaHra::Address() const
{
    return leAdresa_->text().trimmed();
}

quint16 TSitovaHra::Port() const
{
    return static_cast<quint16>(sePort_->value());
}

// UpdateControls tests this normalized form too, so text that normalizes to nothing counts as no
// code.
QString TSitovaHra::Code() const
{
    return TableCode::Normalized(leKod_->text());
}

QString TSitovaHra::PlayerName() const
{
    return leJmeno_->text().trimmed();
}

void TSitovaHra::SetPlayerName(const QString& name)
{
    leJmeno_->setText(name);
}

// The port stays enabled, as both ways use it.
void TSitovaHra::UpdateControls()
{
    const bool hosting = Hosting();
    lbKod_->setEnabled(hosting);
    for (QLineEdit* edit : {leAdresa_, leKod_, leJmeno_})
        edit->setEnabled(!hosting);
    lwStoly_->setEnabled(!hosting);
    // Hosting needs no input. Joining needs all three fields, judged after trimming or
    // normalizing: a name of two spaces becomes empty and keeps OK disabled. Whether the address
    // exists is not checked here.
    btnOk_->setEnabled(hosting ||
                       (!Address().isEmpty() && !Code().isEmpty() && !PlayerName().isEmpty()));
}
