// SPDX-License-Identifier: MIT
#include "NastaveniU.h"

#include "board/HraciPlocha.h"
#include "core/Cp1250.h"
#include "players/Hraci.h"
#include "players/IntList.h"
#include "services/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringView>
#include <QTabBar>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <array>

namespace {

// The names of the computer levels 1..4, at level - 1.
constexpr std::array<QStringView, 4> LevelNames{u"Amatér", u"Začátečník", u"Profesionál",
                                                u"Mistr světa"};

constexpr QSize DesignedSize(341, 438);

// Turns what code page 1250 cannot hold into "?" as it is typed, so that the name shown is the
// name a history file gives back.
class Cp1250Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const QString fitted = FitCp1250(input);
        if (fitted != input) {
            pos = static_cast<int>(FitCp1250(input.left(pos)).size());
            input = fitted;
        }
        return Acceptable;
    }
};

template <typename Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

QLabel* CaptionFor(QWidget* buddy, const QString& caption, const char* name, QWidget* parent)
{
    auto* label = Named(new QLabel(caption, parent), name);
    label->setBuddy(buddy);
    return label;
}

QString NumberedPlayer(int number)
{
    return QStringLiteral("Hráč č.") + QString::number(number);
}

} // namespace

TNastaveni::TNastaveni(const TIntList& setFolders, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Nastaveni"));
    setWindowTitle(QStringLiteral("Nastavení hry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    BuildControls();
    setFixedSize(sizeHint().expandedTo(DesignedSize));
    FormCreate(setFolders);
}

void TNastaveni::BuildControls()
{
    auto* GroupBox1 = Named(new QGroupBox(QStringLiteral("Parametry hry"), this), "GroupBox1");
    cbPocetHracu = Named(new QComboBox(GroupBox1), "cbPocetHracu");
    cbPocetHracu->addItems({QStringLiteral("1 hráč"), QStringLiteral("2 hráči"),
                            QStringLiteral("3 hráči"), QStringLiteral("4 hráči")});
    cbVelikostHracihoPole = Named(new QComboBox(GroupBox1), "cbVelikostHracihoPole");
    cbVelikostHracihoPole->addItems({QStringLiteral("malé - 4 x 4"),
                                     QStringLiteral("střední - 6 x 6"),
                                     QStringLiteral("velké - 8 x 8")});
    cbPictureSets = Named(new QComboBox(GroupBox1), "cbPictureSets");
    auto* parameters = new QGridLayout(GroupBox1);
    parameters->addWidget(
        CaptionFor(cbPocetHracu, QStringLiteral("Počet &hráčů:"), "lbPocetHracuCaption", GroupBox1),
        0, 0);
    parameters->addWidget(CaptionFor(cbVelikostHracihoPole,
                                     QStringLiteral("&Velikost hracího pole:"),
                                     "lbVelikostHracihoPoleCaption", GroupBox1),
                          0, 1);
    parameters->addWidget(cbPocetHracu, 1, 0);
    parameters->addWidget(cbVelikostHracihoPole, 1, 1);
    parameters->addWidget(
        CaptionFor(cbPictureSets, QStringLiteral("Obrázková &sada:"), "Label2", GroupBox1), 2, 0, 1,
        2);
    parameters->addWidget(cbPictureSets, 3, 0, 1, 2);
    parameters->setColumnStretch(0, 1);
    parameters->setColumnStretch(1, 1);

    auto* GroupBox2 = Named(new QGroupBox(QStringLiteral("Vlastnosti hráčů"), this), "GroupBox2");
    tcHraci = Named(new QTabBar(GroupBox2), "tcHraci");
    tcHraci->setAccessibleName(QStringLiteral("Hráči"));
    for (int number = 1; number <= 4; ++number)
        tcHraci->addTab(NumberedPlayer(number));
    // One set of player controls under the row of tabs, whichever tab is selected.
    auto* page = new QFrame(GroupBox2);
    page->setFrameShape(QFrame::StyledPanel);
    leJmenoHrace = Named(new QLineEdit(page), "leJmenoHrace");
    leJmenoHrace->setValidator(new Cp1250Validator(leJmenoHrace));
    auto* GroupBox3 = Named(new QGroupBox(QStringLiteral("Role hráče"), page), "GroupBox3");
    rbUzivatel = Named(new QRadioButton(QStringLiteral("&Uživatel"), GroupBox3), "rbUzivatel");
    rbPocitac = Named(new QRadioButton(QStringLiteral("&Počítač"), GroupBox3), "rbPocitac");
    rbUzivatel->setChecked(true);
    auto* roles = new QVBoxLayout(GroupBox3);
    roles->addWidget(rbUzivatel);
    roles->addWidget(rbPocitac);
    tbUrovenPocitace = Named(new QSlider(Qt::Horizontal, page), "tbUrovenPocitace");
    tbUrovenPocitace->setRange(1, 4);
    tbUrovenPocitace->setPageStep(1);
    tbUrovenPocitace->setTickInterval(1);
    tbUrovenPocitace->setTickPosition(QSlider::TicksBelow);
    Label1 = CaptionFor(tbUrovenPocitace, QStringLiteral("Ú&roveň hry počítače:"), "Label1", page);
    lbUrovenPocitaceCaption = Named(new QLabel(page), "lbUrovenPocitaceCaption");
    lbUrovenPocitaceCaption->setAlignment(Qt::AlignHCenter);
    int widestLevel = 0;
    for (const QStringView name : LevelNames)
        widestLevel = std::max(
            widestLevel, lbUrovenPocitaceCaption->fontMetrics().horizontalAdvance(name.toString()));
    lbUrovenPocitaceCaption->setMinimumWidth(widestLevel);
    auto* player = new QVBoxLayout(page);
    player->addWidget(
        CaptionFor(leJmenoHrace, QStringLiteral("Jméno hráče:"), "lbJmenoHrace", page));
    player->addWidget(leJmenoHrace);
    player->addWidget(GroupBox3);
    player->addWidget(Label1);
    player->addWidget(tbUrovenPocitace);
    player->addWidget(lbUrovenPocitaceCaption);
    player->addStretch();
    auto* players = new QVBoxLayout(GroupBox2);
    players->setSpacing(0);
    players->addWidget(tcHraci);
    players->addWidget(page, 1);

    BitBtn1 = Named(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = Named(new QPushButton(QStringLiteral("Storno"), this), "BitBtn2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* form = new QVBoxLayout(this);
    form->addWidget(GroupBox1);
    form->addWidget(GroupBox2, 1);
    form->addLayout(buttons);

    const std::array<QWidget*, 10> tabOrder{
        cbPocetHracu, cbVelikostHracihoPole, cbPictureSets, tcHraci, leJmenoHrace, rbUzivatel,
        rbPocitac,    tbUrovenPocitace,      BitBtn1,       BitBtn2};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Only a user's choice counts as a change: the main window presets the number of players.
    connect(cbPocetHracu, &QComboBox::activated, this, [this] { cbPocetHracuChange(); });
    connect(tcHraci, &QTabBar::currentChanged, this, &TNastaveni::TabChanged);
    connect(rbUzivatel, &QRadioButton::toggled, this, [this] { rbUzivatelClick(); });
    connect(rbPocitac, &QRadioButton::toggled, this, [this] { rbUzivatelClick(); });
    connect(tbUrovenPocitace, &QSlider::valueChanged, this, [this] { tbUrovenPocitaceChange(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &TNastaveni::reject);
    rbUzivatelClick();
    tbUrovenPocitaceChange();
}

int TNastaveni::PlayerCountIndex() const
{
    return cbPocetHracu->currentIndex();
}

void TNastaveni::SetPlayerCountIndex(int index)
{
    cbPocetHracu->setCurrentIndex(index);
}

int TNastaveni::BoardSizeIndex() const
{
    return cbVelikostHracihoPole->currentIndex();
}

void TNastaveni::SetBoardSizeIndex(int index)
{
    cbVelikostHracihoPole->setCurrentIndex(index);
}

int TNastaveni::PictureSetIndex() const
{
    return cbPictureSets->currentIndex();
}

std::optional<PictureSetEntry> TNastaveni::SelectedPictureSet() const
{
    const int index = cbPictureSets->currentIndex();
    if (index < 0)
        return std::nullopt;
    return pictureSets_[index];
}

void TNastaveni::reject()
{
    done(static_cast<int>(ModalResult::Cancel));
}

void TNastaveni::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    FormShow();
}

void TNastaveni::FormCreate(const TIntList& setFolders)
{
    pictureSets_ = ReadSetNames(setFolders);
    for (const PictureSetEntry& entry : std::as_const(pictureSets_))
        cbPictureSets->addItem(entry.name);
    if (!pictureSets_.isEmpty())
        cbPictureSets->setCurrentIndex(0);
}

void TNastaveni::FormShow()
{
    for (QComboBox* box : {cbPocetHracu, cbVelikostHracihoPole, cbPictureSets}) {
        box->setEnabled(!GameInProgress);
        // A locked list takes the colour of a button face, an open one that of an edit field.
        const QColor colour =
            QApplication::palette(box).color(GameInProgress ? QPalette::Button : QPalette::Base);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Button, colour);
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    }
    if (GameInProgress) {
        cbPocetHracu->setCurrentIndex(Board->PlayerCount() - 1);
        cbVelikostHracihoPole->setCurrentIndex(Board->BoardSize());
    }
    SelectTab(0);
    SyncPlayerTabs();
    ShowPlayer(tcHraci->currentIndex());
    tbUrovenPocitaceChange();
}

void TNastaveni::SyncPlayerTabs()
{
    const int count = cbPocetHracu->currentIndex() + 1;
    const QSignalBlocker blocker(tcHraci);
    while (tcHraci->count() > count)
        tcHraci->removeTab(tcHraci->count() - 1);
    while (tcHraci->count() < count)
        tcHraci->addTab(NumberedPlayer(tcHraci->count() + 1));
    // A selected tab that survives keeps what is typed on it.
    if (selectedTab_ >= count) {
        SelectTab(0);
        ShowPlayer(0);
    }
}

void TNastaveni::ShowPlayer(int index)
{
    const THrac* player = Board->Players().Items(index);
    leJmenoHrace->setText(player->Name());
    rbUzivatel->setChecked(player->Role() == PlayerRole::User);
    rbPocitac->setChecked(player->Role() == PlayerRole::Computer);
    // The track bar holds 1..4, so a level never set shows as 1.
    tbUrovenPocitace->setValue(player->Level());
}

void TNastaveni::StorePlayer(int index)
{
    THrac* player = Board->Players().Items(index);
    player->SetName(leJmenoHrace->text());
    player->SetRole(rbUzivatel->isChecked() ? PlayerRole::User : PlayerRole::Computer);
    player->SetLevel(tbUrovenPocitace->value());
}

bool TNastaveni::PictureSetChosen()
{
    if (cbPictureSets->currentIndex() >= 0)
        return true;
    dialogs_.Error(this,
                   QStringLiteral("Není k dispozici žádná obrázková sada. Nelze zahájit hru.\n\n"
                                  "Chybu lze zřejmě napravit přeinstalací hry Kartix."),
                   QStringLiteral("Kartix"));
    return false;
}

// Selecting a tab from code is not a change of the user's: nothing is stored or shown.
void TNastaveni::SelectTab(int index)
{
    const QSignalBlocker blocker(tcHraci);
    tcHraci->setCurrentIndex(index);
    selectedTab_ = index;
}

void TNastaveni::TabChanged(int index)
{
    tcHraciChanging();
    selectedTab_ = index;
    tcHraciChange();
}

void TNastaveni::cbPocetHracuChange()
{
    StorePlayer(selectedTab_);
    SyncPlayerTabs();
}

void TNastaveni::tcHraciChanging()
{
    StorePlayer(selectedTab_);
}

void TNastaveni::tcHraciChange()
{
    ShowPlayer(selectedTab_);
}

void TNastaveni::rbUzivatelClick()
{
    const bool computer = rbPocitac->isChecked();
    tbUrovenPocitace->setEnabled(computer);
    lbUrovenPocitaceCaption->setEnabled(computer);
    Label1->setEnabled(computer);
}

void TNastaveni::tbUrovenPocitaceChange()
{
    lbUrovenPocitaceCaption->setText(LevelNames[tbUrovenPocitace->value() - 1].toString());
    tbUrovenPocitace->setAccessibleDescription(lbUrovenPocitaceCaption->text());
}

void TNastaveni::BitBtn1Click()
{
    StorePlayer(selectedTab_);
    THraci& players = Board->Players();
    for (int i = 0; i < players.Count(); ++i) {
        THrac* player = players.Items(i);
        if (player->Name().isEmpty())
            player->SetName(NumberedPlayer(i + 1));
    }
    if (PictureSetChosen())
        done(static_cast<int>(ModalResult::OK));
}
