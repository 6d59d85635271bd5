// SPDX-License-Identifier: MIT
#include "board/CardAccessible.h"
#include "board/BoardAccess.h"
#include "core/Cp1250.h"
#include "support/BoardFixture.h"

#include <QAccessible>
#include <QFile>

#include <optional>

namespace {

// Reads the cards as a screen reader would, through Qt's accessibility interface, and checks that
// they tell no more than the table shows. NamePictures gives each picture a name, which must
// appear once a card is face up. LookOf gathers what can be asked of a card into a FaceDownLook
// and leaves out its place. Comparing these looks at each tick of a game between computers shows
// whether a face-down card could be told from another.
class CardAccessible_ : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        Listen();
    }
    void NamePictures()
    {
        QFile ini(folder.filePath(QStringLiteral("set.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        QString text = QStringLiteral("[SET]\r\nName=Zvířata\r\n[Obrazky]\r\n");
        // Both markers take the same number, so n = 3 gives the line "3=zvíře 3".
        for (int n = 1; n <= 32; ++n)
            text += QStringLiteral("%1=zvíře %1\r\n").arg(n);
        // The text is written as Windows-1250, and the file is closed before the set is loaded, so
        // that the loader finds the whole content on disk.
        ini.write(EncodeCp1250(text));
        ini.close();
        pictures.LoadFromFolder(folder.path());
    }
    QAccessibleInterface* Of(int index)
    {
        return QAccessible::queryAccessibleInterface(View(index).Image());
    }
    QString Name(int index) { return Of(index)->text(QAccessible::Name); }
    bool AnyFlipping()
    {
        for (int i = 0; i < board->Cards().Count(); ++i) {
            if (Card(i).IsFlipping())
                return true;
        }
        return false;
    }
};

// What a face-down card may show of itself: everything but its place.
struct FaceDownLook {
    QString state;
    QSize size;
    QStringList texts;
    QStringList actions;
    bool image;
    bool value;
    bool text;
    int children;
    // Compares member by member, so a field added to the struct joins the check by itself.
    bool operator==(const FaceDownLook&) const = default;
};

FaceDownLook LookOf(QAccessibleInterface* card)
{
    const QAccessible::State state = card->state();
    FaceDownLook look;
    // Joins five one-bit flags in a fixed order; a card that is focusable and nothing else gives
    // "10000".
    look.state = QStringLiteral("%1%2%3%4%5")
                     .arg(state.focusable)
                     .arg(state.focused)
                     .arg(state.invisible)
                     .arg(state.disabled)
                     .arg(state.pressed);
    look.size = card->rect().size();
    const QString name = card->text(QAccessible::Name);
    // Drops everything before the second comma, which is the card's place: "řádek 2, sloupec 3,
    // rubem nahoru" leaves ", rubem nahoru".
    look.texts << name.mid(name.indexOf(u',', name.indexOf(u',') + 1));
    for (const QAccessible::Text t : {QAccessible::Description, QAccessible::Value,
                                      QAccessible::Help, QAccessible::Accelerator})
        look.texts << card->text(t);
    look.actions = card->actionInterface() ? card->actionInterface()->actionNames() : QStringList();
    // Whether an interface exists is already a difference: if just some cards offered an image, a
    // reader could tell them apart.
    look.image = card->interface_cast(QAccessible::ImageInterface) != nullptr;
    look.value = card->valueInterface() != nullptr;
    look.text = card->textInterface() != nullptr;
    look.children = card->childCount();
    return look;
}

} // namespace

TEST_F(CardAccessible_, CardsAreButtonsNamedByTheirPlaceAndWhatTheyShow)
{
    NamePictures();
    DealUsers(1, 0);
    board->Players().Items(0)->SetName(QStringLiteral("Jana"));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Of(i)->role(), QAccessible::Button);
    // Four cards make a row, so index 6 is row 6 / 4 + 1 = 2 and column 6 % 4 + 1 = 3.
    EXPECT_EQ(Name(6), QStringLiteral("řádek 2, sloupec 3, rubem nahoru"));
    EXPECT_EQ(Of(6)->parent()->object(), &panel);
    EXPECT_EQ(
        Of(6)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{QStringLiteral("mezerník")});

    const QString face = QStringLiteral("zvíře %1").arg(Card(6).PairId());
    // Reveals the card by its accessible action instead of a click. The pair made with the clicked
    // partner must then score as usual.
    Of(6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Finish();
    EXPECT_EQ(Name(6), QStringLiteral("řádek 2, sloupec 3, lícem nahoru: ") + face);
    const int partner = Partner(6);
    Click(partner);
    Finish();
    EXPECT_EQ(Name(6),
              QStringLiteral("řádek 2, sloupec 3, nalezeno: ") + face + QStringLiteral(" (Jana)"));
    EXPECT_TRUE(
        Name(partner).endsWith(QStringLiteral(", nalezeno: ") + face + QStringLiteral(" (Jana)")));
    EXPECT_EQ(board->Players().Items(0)->Score(), 1) << "pressing is a click";
}

TEST_F(CardAccessible_, HintCardsAreNeverCalledFound)
{
    DealUsers(1, 0);
    const int first = 0;
    const int partner = Partner(first);
    // The two hint cards match and lie face up together, yet nobody has won them, so their names
    // must stay with the plain face-up wording.
    env.random.Script({first, partner});
    board->RandomHint();
    Finish();
    EXPECT_TRUE(Name(first).contains(QStringLiteral("lícem nahoru")));
    EXPECT_TRUE(Name(partner).contains(QStringLiteral("lícem nahoru")));
}

TEST_F(CardAccessible_, FaceDownCardsDifferOnlyInTheirPlaceAtEveryStepOfAGame)
{
    NamePictures();
    Deal(0, {{PlayerRole::Computer, 2}, {PlayerRole::Computer, 4}});
    int steps = 0;
    int midFlip = 0;
    // The last flip outlasts the game, because game over is raised while a card is still turning;
    // AnyFlipping keeps the loop going until it ends.
    while (board->GameRunning() || AnyFlipping()) {
        std::optional<FaceDownLook> common;
        for (int i = 0; i < 16; ++i) {
            if (Card(i).Side() != CardSide::FaceDown)
                continue;
            // Adds 1 for a card that is turning but still shows its back. The total must end above
            // 0, or the check would have missed the moving cards.
            midFlip += Card(i).IsFlipping();
            EXPECT_EQ(
                Name(i),
                QStringLiteral("řádek %1, sloupec %2, rubem nahoru").arg(i / 4 + 1).arg(i % 4 + 1));
            const FaceDownLook look = LookOf(Of(i));
            // The first face-down card of a step sets the measure for the others in that step; the
            // next step starts afresh.
            if (!common)
                common = look;
            EXPECT_EQ(look, *common) << "card " << i << " at step " << steps;
        }
        // Stops the test if the computers never finish their game.
        ASSERT_LT(++steps, 100000);
        env.timers.advance(TKarta::AnimationInterval);
    }
    EXPECT_GT(midFlip, 0) << "cards were checked while they turned";
    EXPECT_EQ(board->Cards().FaceUpCount(), 16);
}
