// SPDX-License-Identifier: MIT
#include "NastaveniU.h"

#include "Translations.h"
#include "board/HraciPlocha.h"
#include "core/BoardSize.h"
#include "core/Cp1250.h"
#include "players/Hraci.h"
#include "players/IntList.h"
#include "services/Announcer.h"
#include "services/Dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <array>

namespace {

// Characters of a picture-set name that the list shows before it cuts the name short.
constexpr int MaxSetNameWidth = 48;

// The names of the computer levels 1..4, at level - 1.
constexpr std::array<const char*, 4> LevelNames{
    QT_TRANSLATE_NOOP("TNastaveni", "Amatér"), QT_TRANSLATE_NOOP("TNastaveni", "Začátečník"),
    QT_TRANSLATE_NOOP("TNastaveni", "Profesionál"), QT_TRANSLATE_NOOP("TNastaveni", "Mistr světa")};

// A lower bound, not the final size: the constructor widens it wherever the layout asks for more,
// so a size hint of 360 x 400 gives a dialog of 360 x 438.
constexpr QSize DesignedSize(341, 438);

// An item of the board size list: the size's word and its cards per row and column.
QString SizeItem(const QString& word, BoardSizeCode size)
{
    // The second arg() fills both %2 marks, as they carry the same number: "malé" and a dimension
    // of 6 would give "malé - 6 x 6".
    return QStringLiteral("%1 - %2 x %2").arg(word).arg(BoardDimension(size));
}

// Turns what code page 1250 cannot hold into "?" as it is typed, so that the name shown is the
// name a history file gives back.
class Cp1250Validator : public QValidator {
public:
    using QValidator::QValidator;

    // Repairs the input instead of refusing it: the result is Acceptable whatever was typed, so
    // the line edit takes every keystroke or paste in its fitted form.
    State validate(QString& input, int& pos) const override
    {
        const QString fitted = FitCp1250(input);
        if (fitted != input) {
            // The text left of the cursor is fitted on its own, as fitting may change its length:
            // if two code units before the cursor became one "?", position 2 must become 1. This
            // has to come before input is overwritten, because it needs the unfitted text.
            pos = static_cast<int>(FitCp1250(input.left(pos)).size());
            input = fitted;
        }
        return Acceptable;
    }
};

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// The buddy link is what makes a "&" letter in the caption move the focus to the control, since
// the label itself takes none.
QLabel* CaptionFor(QWidget* buddy, const QString& caption, const char* name, QWidget* parent)
{
    auto* label = Named(new QLabel(caption, parent), name);
    label->setBuddy(buddy);
    return label;
}

// What each way of pairing the cards does, at its position in the list.
constexpr std::array<const char*, 3> PairingHints{
    QT_TRANSLATE_NOOP("TNastaveni", "Obě karty dvojice ukazují stejný obrázek."),
    QT_TRANSLATE_NOOP("TNastaveni",
                      "Jedna karta dvojice ukazuje obrázek, druhá jeho název. Hráč hledá "
                      "k obrázku jeho slovo."),
    QT_TRANSLATE_NOOP("TNastaveni",
                      "Jedna karta dvojice ukazuje obrázek, druhá obrázek, který k němu sada "
                      "přiřazuje, například číslici a tečky. Jen pro sady, které takové dvojice "
                      "mají.")};

// Takes a number from 1, while tabs and players are indexed from 0. The same text serves as the
// title of a tab and as the name of a player left without one.
QString NumberedPlayer(int number)
{
    return TNastaveni::tr("Hráč č.%1").arg(number);
}

} // namespace

TNastaveni::TNastaveni(const TIntList& setFolders, Dialogs& dialogs, Announcer& announcer,
                       QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), announcer_(announcer)
{
    setObjectName(QStringLiteral("Nastaveni"));
    setWindowTitle(tr("Nastavení hry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    BuildControls();
    setFixedSize(sizeHint().expandedTo(DesignedSize));
    aloneSize_ = size();
    FormCreate(setFolders);
}

void TNastaveni::BuildControls()
{
    auto* gameParameters = Named(new QGroupBox(tr("Parametry hry"), this), "GroupBox1");
    cbPocetHracu_ = Named(new QComboBox(gameParameters), "cbPocetHracu");
    cbPocetHracu_->addItems({tr("1 hráč"), tr("2 hráči"), tr("3 hráči"), tr("4 hráči")});
    cbVelikostHracihoPole_ = Named(new QComboBox(gameParameters), "cbVelikostHracihoPole");
    cbVelikostHracihoPole_->addItems({SizeItem(tr("malé"), BoardSizeCode::Small),
                                      SizeItem(tr("střední"), BoardSizeCode::Medium),
                                      SizeItem(tr("velké"), BoardSizeCode::Large)});
    cbPictureSets_ = Named(new QComboBox(gameParameters), "cbPictureSets");
    auto* parameters = new QGridLayout(gameParameters);
    parameters->addWidget(
        CaptionFor(cbPocetHracu_, tr("Počet &hráčů:"), "lbPocetHracuCaption", gameParameters), 0,
        0);
    parameters->addWidget(CaptionFor(cbVelikostHracihoPole_, tr("&Velikost hracího pole:"),
                                     "lbVelikostHracihoPoleCaption", gameParameters),
                          0, 1);
    parameters->addWidget(cbPocetHracu_, 1, 0);
    parameters->addWidget(cbVelikostHracihoPole_, 1, 1);
    parameters->addWidget(
        CaptionFor(cbPictureSets_, tr("Obrázková &sada:"), "Label2", gameParameters), 2, 0, 1, 2);
    parameters->addWidget(cbPictureSets_, 3, 0, 1, 2);
    parameters->setColumnStretch(0, 1);
    parameters->setColumnStretch(1, 1);

    auto* playerProperties = Named(new QGroupBox(tr("Vlastnosti hráčů"), this), "GroupBox2");
    tcHraci_ = Named(new QTabBar(playerProperties), "tcHraci");
    tcHraci_->setAccessibleName(tr("Hráči"));
    for (int number = 1; number <= 4; ++number)
        tcHraci_->addTab(NumberedPlayer(number));
    // One set of player controls under the row of tabs, whichever tab is selected.
    auto* page = new QFrame(playerProperties);
    page->setFrameShape(QFrame::StyledPanel);
    leJmenoHrace_ = Named(new QLineEdit(page), "leJmenoHrace");
    leJmenoHrace_->setValidator(new Cp1250Validator(leJmenoHrace_));
    auto* playerRole = Named(new QGroupBox(tr("Role hráče"), page), "GroupBox3");
    rbUzivatel_ = Named(new QRadioButton(tr("&Uživatel"), playerRole), "rbUzivatel");
    rbPocitac_ = Named(new QRadioButton(tr("&Počítač"), playerRole), "rbPocitac");
    rbJinde_ = Named(new QRadioButton(tr("Na &jiném počítači"), playerRole), "rbJinde");
    rbJinde_->setAccessibleDescription(
        tr("Hráč, který přisedne ke stolu z jiného počítače. Jméno dostane od něj."));
    // Only a table hosted here has seats for other machines.
    rbJinde_->hide();
    rbUzivatel_->setChecked(true);
    auto* roles = new QVBoxLayout(playerRole);
    roles->addWidget(rbUzivatel_);
    roles->addWidget(rbPocitac_);
    roles->addWidget(rbJinde_);
    tbUrovenPocitace_ = Named(new QSlider(Qt::Horizontal, page), "tbUrovenPocitace");
    tbUrovenPocitace_->setRange(1, 4);
    tbUrovenPocitace_->setPageStep(1);
    tbUrovenPocitace_->setTickInterval(1);
    tbUrovenPocitace_->setTickPosition(QSlider::TicksBelow);
    Label1_ = CaptionFor(tbUrovenPocitace_, tr("Ú&roveň hry počítače:"), "Label1", page);
    lbUrovenPocitaceCaption_ = Named(new QLabel(page), "lbUrovenPocitaceCaption");
    lbUrovenPocitaceCaption_->setAlignment(Qt::AlignHCenter);
    int widestLevel = 0;
    for (const char* name : LevelNames)
        widestLevel = std::max(widestLevel,
                               lbUrovenPocitaceCaption_->fontMetrics().horizontalAdvance(tr(name)));
    lbUrovenPocitaceCaption_->setMinimumWidth(widestLevel);
    auto* player = new QVBoxLayout(page);
    player->addWidget(CaptionFor(leJmenoHrace_, tr("Jméno hráče:"), "lbJmenoHrace", page));
    player->addWidget(leJmenoHrace_);
    player->addWidget(playerRole);
    player->addWidget(Label1_);
    player->addWidget(tbUrovenPocitace_);
    player->addWidget(lbUrovenPocitaceCaption_);
    player->addStretch();
    auto* players = new QVBoxLayout(playerProperties);
    players->setSpacing(0);
    players->addWidget(tcHraci_);
    players->addWidget(page, 1);

    BitBtn1_ = Named(new QPushButton(tr("OK"), this), "BitBtn1");
    BitBtn1_->setDefault(true);
    BitBtn2_ = Named(new QPushButton(tr("Storno"), this), "BitBtn2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1_);
    buttons->addWidget(BitBtn2_);

    // The game and its players as ever on the first tab; what changes the way of playing, off
    // or as standard by default, on the next.
    tcMoznosti_ = Named(new QTabWidget(this), "tcMoznosti");
    tcMoznosti_->setAccessibleName(tr("Nastavení hry"));
    auto* gamePage = Named(new QWidget(tcMoznosti_), "tsHra");
    auto* game = new QVBoxLayout(gamePage);
    game->addWidget(gameParameters);
    game->addWidget(playerProperties, 1);
    tcMoznosti_->addTab(gamePage, tr("Hra &a hráči"));

    auto* morePage = Named(new QWidget(tcMoznosti_), "tsDalsiMoznosti");
    chkObrazkyZeVsech_ =
        Named(new QCheckBox(tr("&Obrázky ze všech obrázků sady"), morePage), "chkObrazkyZeVsech");
    chkObrazkyZeVsech_->setAccessibleDescription(
        tr("Dvojice dostanou obrázky vylosované pro každou hru ze všech obrázků sady, ne jen "
           "prvních 8, 18 nebo 32."));
    cbDobaNeshody_ = Named(new QComboBox(morePage), "cbDobaNeshody");
    cbDobaNeshody_->addItems(
        {tr("2 sekundy"), tr("4 sekundy"), tr("do dalšího kliknutí nebo klávesy")});
    cbDobaNeshody_->setAccessibleName(tr("Doba ukázání neshody"));
    cbDobaNeshody_->setAccessibleDescription(
        tr("Jak dlouho zůstanou dvě různé karty hráče lícem nahoru. Tahy počítače se nemění."));
    auto* more = new QVBoxLayout(morePage);
    more->addWidget(chkObrazkyZeVsech_);
    more->addSpacing(more->spacing() * 2);
    more->addWidget(
        CaptionFor(cbDobaNeshody_, tr("&Doba ukázání neshody:"), "lbDobaNeshody", morePage));
    more->addWidget(cbDobaNeshody_);
    more->addSpacing(more->spacing() * 2);
    cbDvojice_ = Named(new QComboBox(morePage), "cbDvojice");
    cbDvojice_->addItems(
        {tr("Dva stejné obrázky"), tr("Obrázek a slovo"), tr("Dva různé obrázky ze sady")});
    lbDvojiceNapoveda_ = Named(new QLabel(morePage), "lbDvojiceNapoveda");
    lbDvojiceNapoveda_->setWordWrap(true);
    more->addWidget(CaptionFor(cbDvojice_, tr("Dvojice &karet:"), "lbDvojice", morePage));
    more->addWidget(cbDvojice_);
    more->addWidget(lbDvojiceNapoveda_);
    more->addStretch();
    tcMoznosti_->addTab(morePage, tr("Další &možnosti"));
    // The tabs are chosen by their letters, so that Tab goes through the controls of the game
    // as it always did.
    tcMoznosti_->setFocusPolicy(Qt::NoFocus);
    tcMoznosti_->tabBar()->setFocusPolicy(Qt::NoFocus);

    auto* form = new QVBoxLayout(this);
    form->addWidget(tcMoznosti_, 1);
    form->addLayout(buttons);

    const std::array<QWidget*, 14> tabOrder{cbPocetHracu_,     cbVelikostHracihoPole_,
                                            cbPictureSets_,    tcHraci_,
                                            leJmenoHrace_,     rbUzivatel_,
                                            rbPocitac_,        rbJinde_,
                                            tbUrovenPocitace_, chkObrazkyZeVsech_,
                                            cbDobaNeshody_,    cbDvojice_,
                                            BitBtn1_,          BitBtn2_};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Only a user's choice counts as a change: the main window presets the number of players.
    connect(cbPocetHracu_, &QComboBox::activated, this, [this] { cbPocetHracuChange(); });
    for (QComboBox* box :
         {cbPocetHracu_, cbVelikostHracihoPole_, cbPictureSets_, cbDobaNeshody_, cbDvojice_})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { SpeakValue(*box); });
    connect(cbDvojice_, &QComboBox::currentIndexChanged, this, [this] { cbDvojiceChange(); });
    connect(tcHraci_, &QTabBar::currentChanged, this, &TNastaveni::TabChanged);
    for (QRadioButton* role : {rbUzivatel_, rbPocitac_, rbJinde_}) {
        role->installEventFilter(this);
        connect(role, &QRadioButton::toggled, this, [this] { rbUzivatelClick(); });
    }
    connect(tbUrovenPocitace_, &QSlider::valueChanged, this, [this] { tbUrovenPocitaceChange(); });
    connect(BitBtn1_, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2_, &QPushButton::clicked, this, &TNastaveni::reject);
    rbUzivatelClick();
    tbUrovenPocitaceChange();
    cbDvojiceChange();
}

Pairing TNastaveni::PairingChoice() const
{
    return static_cast<Pairing>(cbDvojice_->currentIndex());
}

void TNastaveni::SetPairingChoice(Pairing pairing)
{
    cbDvojice_->setCurrentIndex(static_cast<int>(pairing));
}

void TNastaveni::cbDvojiceChange()
{
    lbDvojiceNapoveda_->setText(tr(PairingHints[cbDvojice_->currentIndex()]));
    cbDvojice_->setAccessibleDescription(lbDvojiceNapoveda_->text());
    // The hint may take more lines than the one before: the page is laid out again now, not
    // only once the events come round.
    lbDvojiceNapoveda_->parentWidget()->layout()->activate();
}

bool TNastaveni::PairingPossible()
{
    const std::optional<PictureSetEntry> set = SelectedPictureSet();
    if (PairingChoice() != Pairing::PartnerPictures || !set || set->partners)
        return true;
    tcMoznosti_->setCurrentIndex(1);
    dialogs_.Error(this,
                   tr("Obrázková sada „%1“ nemá ke svým obrázkům druhé obrázky dvojic.\n\n"
                      "Zvolte jinou sadu, nebo v Dalších možnostech jiné dvojice karet.")
                       .arg(set->name),
                   QStringLiteral("Kartix"));
    return false;
}

int TNastaveni::PlayerCountIndex() const
{
    return cbPocetHracu_->currentIndex();
}

// Neither stores a player nor alters the tabs, as those hang on the activated signal that a change
// from code does not send. FormShow brings the tabs into line at the next showing.
void TNastaveni::SetPlayerCountIndex(int index)
{
    cbPocetHracu_->setCurrentIndex(index);
}

int TNastaveni::BoardSizeIndex() const
{
    return cbVelikostHracihoPole_->currentIndex();
}

void TNastaveni::SetBoardSizeIndex(int index)
{
    cbVelikostHracihoPole_->setCurrentIndex(index);
}

std::optional<PictureSetEntry> TNastaveni::SelectedPictureSet() const
{
    // A position in the list is also the position in pictureSets_, as FormCreate fills both in the
    // same order. An empty list has the index -1 and gives no set.
    const int index = cbPictureSets_->currentIndex();
    if (index < 0)
        return std::nullopt;
    return pictureSets_[index];
}

// Compares only the last part of each folder's path, with case: "sets/Abc" is found by "Abc" but
// not by "abc". With no match the current selection stays as it was.
bool TNastaveni::SelectPictureSet(const QString& folderName)
{
    for (qsizetype i = 0; i < pictureSets_.size(); ++i) {
        if (QDir(pictureSets_[i].folder).dirName() == folderName) {
            cbPictureSets_->setCurrentIndex(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// Escape and the title bar's close button also end up here, so they give the same Cancel result as
// the Storno button.
void TNastaveni::reject()
{
    done(static_cast<int>(ModalResult::Cancel));
}

void TNastaveni::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimized window is
    // restored. Running FormShow then would replace what the user has typed with the stored
    // values.
    if (event->spontaneous())
        return;
    // Comes after the base class, which does its own placing of a dialog. The offset is half the
    // dialog's size: in an available area of 1920 x 1040 at the origin, a dialog of 341 x 438 goes
    // to (959, 519) - (170, 218) = (789, 301).
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    FormShow();
}

void TNastaveni::FormCreate(const TIntList& setFolders)
{
    pictureSets_ = ReadSetNames(setFolders, CurrentLanguage());
    // A name may run to 2047 characters: the list shows as much as fits the dialog and the
    // whole name as a tool tip; the chosen set is found by its position, never by the text.
    const QFontMetrics metrics(cbPictureSets_->font());
    for (const PictureSetEntry& entry : std::as_const(pictureSets_)) {
        cbPictureSets_->addItem(metrics.elidedText(entry.name, Qt::ElideRight,
                                                   MaxSetNameWidth * metrics.averageCharWidth()));
        cbPictureSets_->setItemData(cbPictureSets_->count() - 1, entry.name, Qt::ToolTipRole);
    }
    if (!pictureSets_.isEmpty())
        cbPictureSets_->setCurrentIndex(0);
}

bool TNastaveni::FacesFromWholeSet() const
{
    return chkObrazkyZeVsech_->isChecked();
}

void TNastaveni::SetFacesFromWholeSet(bool on)
{
    chkObrazkyZeVsech_->setChecked(on);
}

int TNastaveni::MissLookIndex() const
{
    return cbDobaNeshody_->currentIndex();
}

void TNastaveni::SetMissLookIndex(int index)
{
    cbDobaNeshody_->setCurrentIndex(index);
}

void TNastaveni::FormShow()
{
    // The ways to play hold for a whole game, as its size does.
    chkObrazkyZeVsech_->setEnabled(!gameInProgress_);
    for (QComboBox* box :
         {cbPocetHracu_, cbVelikostHracihoPole_, cbPictureSets_, cbDobaNeshody_, cbDvojice_}) {
        box->setEnabled(!gameInProgress_);
        // A locked list takes the colour of a button face, an open one that of an edit field.
        const QColor colour =
            QApplication::palette(box).color(gameInProgress_ ? QPalette::Button : QPalette::Base);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Button, colour);
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    }
    if (gameInProgress_) {
        cbPocetHracu_->setCurrentIndex(board_->PlayerCount() - 1);
        cbVelikostHracihoPole_->setCurrentIndex(board_->BoardSize());
        SetPairingChoice(board_->CurrentPairing());
    }
    tcMoznosti_->setCurrentIndex(0);
    SelectTab(0);
    SyncPlayerTabs();
    ShowPlayer(tcHraci_->currentIndex());
    tbUrovenPocitaceChange();
    // Not where it was left: during a game the lists are locked.
    (gameInProgress_ ? static_cast<QWidget*>(tcHraci_) : cbPocetHracu_)
        ->setFocus(Qt::TabFocusReason);
}

// Makes the row of tabs as long as the chosen number of players, adding and removing at its end so
// that the remaining tabs keep their numbers. Going from 4 players to 2 with the third tab
// selected removes two tabs; index 2 is then out of range and the first player is shown.
void TNastaveni::SyncPlayerTabs()
{
    const int count = cbPocetHracu_->currentIndex() + 1;
    // Removing the selected tab makes the bar choose another, and TabChanged would then store the
    // fields under an index that is being dropped. The blocker inside SelectTab restores the state
    // it found, so signals stay blocked until this one ends.
    const QSignalBlocker blocker(tcHraci_);
    while (tcHraci_->count() > count)
        tcHraci_->removeTab(tcHraci_->count() - 1);
    while (tcHraci_->count() < count)
        tcHraci_->addTab(NumberedPlayer(tcHraci_->count() + 1));
    // A selected tab that survives keeps what is typed on it.
    if (selectedTab_ >= count) {
        SelectTab(0);
        ShowPlayer(0);
    }
}

void TNastaveni::ShowPlayer(int index)
{
    const THrac* player = board_->Players().Items(index);
    leJmenoHrace_->setText(player->Name());
    const bool remote = hosting_ && remote_[index];
    rbUzivatel_->setChecked(!remote && player->Role() == PlayerRole::User);
    rbPocitac_->setChecked(!remote && player->Role() == PlayerRole::Computer);
    rbJinde_->setChecked(remote);
    // The seats of a game in progress at a table stay where they are: a guest keeps its seat,
    // and nobody here takes one.
    const bool seatsLocked = hosting_ && gameInProgress_;
    rbJinde_->setEnabled(!seatsLocked);
    rbUzivatel_->setEnabled(!(seatsLocked && remote));
    rbPocitac_->setEnabled(!(seatsLocked && remote));
    // The track bar holds 1..4, so a level never set shows as 1.
    tbUrovenPocitace_->setValue(player->Level());
}

void TNastaveni::StorePlayer(int index)
{
    THrac* player = board_->Players().Items(index);
    player->SetName(leJmenoHrace_->text());
    player->SetRole(rbPocitac_->isChecked() ? PlayerRole::Computer : PlayerRole::User);
    remote_[index] = rbJinde_->isChecked();
    player->SetLevel(tbUrovenPocitace_->value());
}

// Tells the user why the game cannot start when the list of sets is empty, and returns false so
// that the caller leaves the dialog open.
bool TNastaveni::PictureSetChosen()
{
    if (cbPictureSets_->currentIndex() >= 0)
        return true;
    dialogs_.Error(this,
                   tr("Není k dispozici žádná obrázková sada. Nelze zahájit hru.\n\n"
                      "Chybu lze zřejmě napravit přeinstalací hry Kartix."),
                   QStringLiteral("Kartix"));
    return false;
}

// Selecting a tab from code is not a change of the user's: nothing is stored or shown.
void TNastaveni::SelectTab(int index)
{
    const QSignalBlocker blocker(tcHraci_);
    tcHraci_->setCurrentIndex(index);
    selectedTab_ = index;
}

// The order is essential: the fields still belong to the player being left. Going from tab 0 to
// tab 2 stores player 0, moves selectedTab_ to 2 and then shows player 2; moving the index first
// would write the old fields into the new player.
void TNastaveni::TabChanged(int index)
{
    tcHraciChanging();
    selectedTab_ = index;
    tcHraciChange();
}

void TNastaveni::cbPocetHracuChange()
{
    // Must come before the tabs change, as SyncPlayerTabs may switch to the first player and
    // overwrite the fields.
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
    const bool computer = rbPocitac_->isChecked();
    // Only the chosen role is a stop of the Tab key, as the arrows choose among them: a
    // focus on another one would be stuck where Down does nothing.
    for (QRadioButton* role : {rbUzivatel_, rbPocitac_, rbJinde_})
        role->setFocusPolicy(role->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    tbUrovenPocitace_->setEnabled(computer);
    lbUrovenPocitaceCaption_->setEnabled(computer);
    Label1_->setEnabled(computer);
}

bool TNastaveni::eventFilter(QObject* watched, QEvent* event)
{
    auto* role = qobject_cast<QRadioButton*>(watched);
    const QList<QRadioButton*> roles = Roles();
    const qsizetype at = roles.indexOf(role);
    if (at < 0)
        return QDialog::eventFilter(watched, event);
    // The accelerator would focus the button first and check it a moment later.
    if (event->type() == QEvent::Shortcut) {
        ChooseRole(role);
        return true;
    }
    // The arrows go round the buttons, so that of two every arrow chooses the other one.
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: ChooseRole(roles[(at + roles.size() - 1) % roles.size()]); return true;
        case Qt::Key_Down:
        case Qt::Key_Right: ChooseRole(roles[(at + 1) % roles.size()]); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QList<QRadioButton*> TNastaveni::Roles() const
{
    QList<QRadioButton*> roles;
    for (QRadioButton* role : {rbUzivatel_, rbPocitac_, rbJinde_}) {
        if (role->isEnabled() && (role != rbJinde_ || hosting_))
            roles.append(role);
    }
    return roles;
}

void TNastaveni::SetHosting(bool hosting)
{
    if (hosting == hosting_)
        return;
    hosting_ = hosting;
    // A table that ends takes its seats with it.
    if (!hosting_)
        remote_ = {};
    rbJinde_->setVisible(hosting_);
    // Taller by the one line while hosting, else exactly as it always was.
    const int line =
        rbJinde_->sizeHint().height() + std::max(0, rbJinde_->parentWidget()->layout()->spacing());
    setFixedSize(hosting_ ? aloneSize_ + QSize(0, line) : aloneSize_);
}

QList<int> TNastaveni::RemoteSeats() const
{
    QList<int> seats;
    for (int seat = 0; hosting_ && seat <= PlayerCountIndex(); ++seat) {
        if (remote_[seat])
            seats.append(seat);
    }
    return seats;
}

void TNastaveni::ChooseRole(QRadioButton* role)
{
    role->setChecked(true);
    role->setFocus(Qt::ShortcutFocusReason);
}

void TNastaveni::tbUrovenPocitaceChange()
{
    lbUrovenPocitaceCaption_->setText(tr(LevelNames[tbUrovenPocitace_->value() - 1]));
    tbUrovenPocitace_->setAccessibleDescription(lbUrovenPocitaceCaption_->text());
    // A screen reader says only the number of a level as it changes.
    if (tbUrovenPocitace_->hasFocus() && announcer_.Listening())
        announcer_.Reply(lbUrovenPocitaceCaption_->text());
}

// A screen reader says a closed list's value on focus, but not when the arrows change it.
void TNastaveni::SpeakValue(const QComboBox& box)
{
    if (box.hasFocus() && !box.view()->isVisible() && announcer_.Listening())
        announcer_.Reply(box.currentText());
}

void TNastaveni::BitBtn1Click()
{
    StorePlayer(selectedTab_);
    THraci& players = board_->Players();
    for (int i = 0; i < players.Count(); ++i) {
        THrac* player = players.Items(i);
        if (player->Name().isEmpty())
            player->SetName(NumberedPlayer(i + 1));
    }
    if (PictureSetChosen() && (gameInProgress_ || PairingPossible()))
        done(static_cast<int>(ModalResult::OK));
}
