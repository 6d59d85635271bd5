// SPDX-License-Identifier: MIT
#include "SitovaHraU.h"
#include "net/ListedTables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

const TableOffer Grandmother{QStringLiteral("Babička"), QStringLiteral("10.0.0.7"), 47474, 2, 4};
const TableOffer Uncle{QStringLiteral("Strýc %2"), QStringLiteral("fe80::9%eth0"), 47480, 0, 2};

QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows;
}

} // namespace

// Where the local network cannot be asked there is no list at all, and a table is joined by
// the address typed as before.
TEST(SitovaHra, WithoutAFinderThereIsNoListAndATableIsJoinedByItsAddress)
{
    TSitovaHra dialog;
    dialog.show();
    EXPECT_FALSE(dialog.lwStoly()->isVisible());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lbStoly"))->isVisible());
    dialog.rbPripojit()->click();
    dialog.leAdresa()->setText(QStringLiteral("kartix.example.org"));
    dialog.leKod()->setText(QStringLiteral("ABCD-EFGH"));
    dialog.leJmeno()->setText(QStringLiteral("Vnuk"));
    EXPECT_TRUE(dialog.btnOk()->isEnabled());
    EXPECT_EQ(dialog.Address(), QStringLiteral("kartix.example.org"));
    EXPECT_EQ(dialog.Port(), TSitovaHra::DefaultPort);
}

// The host's code is what a screen reader says of its label, not only what it shows.
TEST(SitovaHra, TheCodeForGuestsIsSaidAsItIsShown)
{
    TSitovaHra dialog;
    dialog.SetCode(QStringLiteral("XD9Y-5YPF"));
    EXPECT_EQ(dialog.lbKod()->text(), QStringLiteral("XD9Y-5YPF"));
    EXPECT_EQ(dialog.lbKod()->accessibleName(), QStringLiteral("Kód pro hosty: XD9Y-5YPF"));
}

// The tables found are listed by name and free seats; choosing one fills in its address and
// port, and the list follows the network without undoing what the player chose or typed.
TEST(SitovaHra, ChoosingAFoundTableFillsInItsAddressAndPort)
{
    TSitovaHra dialog;
    auto owned = std::make_unique<ListedTables>(QList<TableOffer>{Grandmother, Uncle});
    ListedTables& network = *owned;
    dialog.SetFinder(std::move(owned));
    dialog.show();
    QListWidget& list = *dialog.lwStoly();
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.accessibleName(), QStringLiteral("Stoly v místní síti"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lbStoly"))->buddy(), &list);
    EXPECT_EQ(Rows(list), (QStringList{QStringLiteral("Stůl: Babička, 2 ze 4 míst"),
                                       QStringLiteral("Stůl: Strýc %2, 0 ze 2 míst")}));
    EXPECT_FALSE(list.isEnabled()) << "hosting";

    dialog.rbPripojit()->click();
    ASSERT_TRUE(list.isEnabled());
    list.setCurrentRow(1);
    EXPECT_EQ(dialog.Address(), QStringLiteral("fe80::9%eth0"));
    EXPECT_EQ(dialog.Port(), 47480);
    list.setCurrentRow(0);
    EXPECT_EQ(dialog.Address(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(dialog.Port(), 47474);

    dialog.leAdresa()->setText(QStringLiteral("10.0.0.70"));
    TableOffer fuller = Grandmother;
    fuller.freeSeats = 1;
    const TableOffer cousin{QStringLiteral("Sestřenice"), QStringLiteral("10.0.0.8"), 47474, 1, 3};
    network.Set({cousin, fuller});
    EXPECT_EQ(Rows(list), (QStringList{QStringLiteral("Stůl: Sestřenice, 1 ze 3 míst"),
                                       QStringLiteral("Stůl: Babička, 1 ze 4 míst")}));
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentRow(), 1) << "still the table chosen";
    EXPECT_EQ(dialog.Address(), QStringLiteral("10.0.0.70")) << "as typed";

    network.Set({});
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(dialog.Address(), QStringLiteral("10.0.0.70"));
}

// Browsing lasts while the dialog is open: closing it ends the finder and the list with it.
TEST(SitovaHra, ClosingTheDialogEndsTheSearchForTables)
{
    for (const bool accepted : {false, true}) {
        TSitovaHra dialog;
        bool gone = false;
        dialog.SetFinder(std::make_unique<ListedTables>(QList<TableOffer>{Grandmother}, &gone));
        dialog.show();
        ASSERT_EQ(dialog.lwStoly()->count(), 1);
        accepted ? dialog.accept() : dialog.reject();
        EXPECT_TRUE(gone) << accepted;
        EXPECT_EQ(dialog.lwStoly()->count(), 0);
        dialog.show();
        EXPECT_FALSE(dialog.lwStoly()->isVisible()) << accepted;
    }
}
