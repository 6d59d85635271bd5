// SPDX-License-Identifier: MIT
#include "ChmFile.h"
#include "HelpWindow.h"
#include "core/Cp1250.h"
#include "support/Child.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The help compiled by the build from data/help.
const char* const HelpFile = KARTIX_HELP_FILE;

// Flattens the tree into one string so that a single comparison checks order, names, targets and
// nesting. Each topic becomes name=local, and its children follow in brackets: A=a.html with a
// child B=b.html gives "A=a.html [B=b.html]". A topic without a target ends in a bare "=", and an
// empty list gives an empty string.
QString TopicNames(const std::vector<ChmTopic>& topics)
{
    QStringList names;
    for (const ChmTopic& topic : topics) {
        names.append(topic.name + u'=' + topic.local);
        if (!topic.children.empty())
            names.append(u'[' + TopicNames(topic.children) + u']');
    }
    return names.join(u' ');
}

// Files that are not a help file, or only the start of one.
class BrokenFiles {
public:
    // Fills paths in a fixed order: files of foreign content, two cut from the start of the real
    // help, then a name under which nothing is written and a folder. The file names carry meaning:
    // a test looks for "-help" in the path to tell the two cut files from the rest, so a new cut
    // file needs it in its name too.
    BrokenFiles()
    {
        QFile help(QString::fromUtf8(HelpFile));
        EXPECT_TRUE(help.open(QIODevice::ReadOnly));
        const QByteArray whole = help.readAll();
        Write("empty.chm", {});
        Write("text.chm", "Tohle není nápověda.\n");
        Write("garbage.chm", QByteArray(20000, '\xA5'));
        Write("header-only.chm", "ITSF" + QByteArray(5000, '\x11'));
        Write("start-of-help.chm", whole.left(1000));
        Write("half-of-help.chm", whole.left(whole.size() / 4));
        paths.append(dir.filePath(QStringLiteral("missing.chm")));
        paths.append(dir.path());
    }
    QStringList paths;

private:
    void Write(const char* name, const QByteArray& content)
    {
        // EXPECT is used so that a file that cannot be written is reported while the path is still
        // listed, which keeps the order of paths the same.
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        paths.append(path);
    }
    // Deletes the folder with its files when the object goes, so a BrokenFiles has to live as long
    // as its paths are in use.
    QTemporaryDir dir;
};

// Clicks the first link whose text is linkText on the page shown.
void ClickLink(HelpBrowser& browser, const QString& linkText)
{
    // The search starts at the top of the document and takes the first match, so the text has to
    // occur in the link before it occurs anywhere else. A failed ASSERT below leaves only this
    // helper; the calling test goes on.
    const QTextCursor found = browser.document()->find(linkText);
    ASSERT_FALSE(found.isNull()) << linkText.toStdString();
    QTextCursor inside(browser.document());
    // One character into the text, so that the point clicked lies on the link itself and not on
    // its left edge.
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = browser.cursorRect(inside).center();
    // The viewport is what receives mouse events in a scroll area, and cursorRect already gives
    // its coordinates, so no mapping is needed.
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
}

// Searches every level of the tree for exactly this text in the first column. Gives the first
// match, or null when there is none, so callers check before use.
QTreeWidgetItem* FindItem(QTreeWidget& tree, const QString& text)
{
    const QList<QTreeWidgetItem*> items =
        tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.front();
}

// Gives each test its own shown help window with nothing opened yet, and a desktop that records
// the addresses handed to it. A test calls window.Open first, then acts on the page and the tree
// through the accessors and reads the outcome from the browser's source and text.
class Help : public ::testing::Test {
protected:
    Help()
    {
        window.show();
        // The clicks in the tests need a window that is laid out and on screen. EXPECT is used
        // because fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    HelpBrowser& Browser() { return *window.Browser(); }
    QString Page() { return Browser().toPlainText(); }
    QTreeWidget& Contents() { return *Child<QTreeWidget>(window, "HelpContents"); }
    QAction* Action(const QString& text)
    {
        // Compares the whole text, so a mnemonic sign or dots in an action's text would have to be
        // given too. Null means that no action has that text.
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // Declared before the window, which is built with a reference to it; members are destroyed in
    // reverse order, so it also outlives the window.
    RecordingDesktop desktop;
    HelpWindow window{desktop};
};

} // namespace

TEST_F(Help, ReadsTheTopicsPicturesAndDefaultTopicOfTheBuiltHelp)
{
    const ChmFile help(QString::fromUtf8(HelpFile));
    ASSERT_TRUE(help.IsOpen());
    EXPECT_EQ(help.DefaultTopic(), QStringLiteral("/index.html"));
    EXPECT_EQ(help.ContentsFile(), QStringLiteral("/kartix.hhc"));
    EXPECT_EQ(help.Title(), QStringLiteral("Kartix – nápověda"));

    const std::optional<QByteArray> index = help.Read(QStringLiteral("/index.html"));
    ASSERT_TRUE(index.has_value());
    EXPECT_TRUE(index->contains("<title>Kartix</title>"));
    const std::optional<QByteArray> icon = help.Read(QStringLiteral("/images/kartix.png"));
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(QImage::fromData(*icon).size(), QSize(48, 48));
    // A file that the help does not hold gives no value at all, which differs from a file that is
    // there but empty.
    EXPECT_FALSE(help.Read(QStringLiteral("/chybi.html")).has_value());
}

TEST_F(Help, TheTableOfContentsOfTheBuiltHelpNestsItsTopics)
{
    const ChmFile help(QString::fromUtf8(HelpFile));
    // One root with eight topics below it, and only "Nastavení hry" has a child of its own. The
    // string pins the order as well, so adding or moving a topic in the help's contents means
    // changing it here.
    EXPECT_EQ(TopicNames(help.Contents()),
              QStringLiteral("Kartix=index.html [Pravidla hry=pravidla.html Hlavní okno=okno.html "
                             "Nabídky=nabidky.html Nastavení hry=nastaveni.html "
                             "[Hráč počítač a jeho úrovně=pocitac.html] "
                             "Náhodná nápověda=napoveda.html "
                             "Konec hry a přehled odehraných her=vysledky.html "
                             "Obrázkové sady=sady.html Hra po síti=sit.html]"));
}

TEST_F(Help, AFileThatIsNoHelpFileStaysClosedOrYieldsNothing)
{
    const BrokenFiles broken;
    for (const QString& path : broken.paths) {
        SCOPED_TRACE(path.toStdString());
        const ChmFile help(path);
        // A file cut from the real help begins correctly, so it may open; what counts is that its
        // index page cannot be read. Every other path has to be refused at opening.
        if (path.contains(u"-help"))
            EXPECT_FALSE(help.Read(QStringLiteral("/index.html")).has_value());
        else
            EXPECT_FALSE(help.IsOpen());
    }
}

TEST_F(Help, SitemapParsingFollowsNestingAndSkipsWhatIsNoTopic)
{
    // Mixes what the parser has to cope with: an entity in a name, tags and attributes in both
    // cases, single quotes, a heading without a target, an object of another type, an object
    // without parameters, one closing tag too many and a second list.
    const QString sitemap = QStringLiteral(
        "<ul>\n"
        " <li><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A &amp; B\">"
        "<param name=\"Local\" value=\"a.html\"></OBJECT>\n"
        " <UL>\n"
        "  <li><object type='text/sitemap'><PARAM NAME='name' VALUE='Vnořené'>"
        "<param name=\"Local\" value=\"sub/c.html#x\"></object>\n"
        " </UL>\n"
        " <li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Nadpis\"></object>\n"
        " <li><object type=\"application/x-other\"><param name=\"Name\" value=\"Jiné\"></object>\n"
        " <li><object type=\"text/sitemap\"></object>\n"
        "</ul>\n"
        "</ul>\n"
        "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Konec\">"
        "<param name=\"Local\" value=\"z.html\"></object></ul>");
    // "Nadpis" stays, with an empty target, while the object of another type and the empty one
    // leave no topic. The surplus closing tag does no harm: "Konec" from the second list still
    // lands on the top level, beside "A & B".
    EXPECT_EQ(TopicNames(ParseSitemap(sitemap)),
              QStringLiteral("A & B=a.html [Vnořené=sub/c.html#x] Nadpis= Konec=z.html"));
}

TEST_F(Help, HelpTextIsUtf8WhenValidAndCodePage1250Otherwise)
{
    EXPECT_EQ(DecodeHelpText(QStringLiteral("Nápověda").toUtf8()), QStringLiteral("Nápověda"));
    // In code page 1250 "á" is the single byte E1, here followed by a plain "p". UTF-8 does not
    // allow that, so the text fails as UTF-8 and the fallback is used.
    EXPECT_EQ(DecodeHelpText(EncodeCp1250(QStringLiteral("Nápověda"))), QStringLiteral("Nápověda"));
}

TEST_F(Help, OpeningShowsTheDefaultTopicInCzechWithItsPictureAndTheContents)
{
    ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kartix – nápověda"));
    EXPECT_EQ(Browser().source(), QUrl(QStringLiteral("chm:/index.html")));
    EXPECT_TRUE(Page().contains(u"Kartix je pexeso pro jednoho až čtyři hráče"))
        << Page().toStdString();

    // The address is relative, as it stands in a page, so the page shown has to be the one it is
    // resolved against.
    const QVariant icon = Browser().loadResource(QTextDocument::ImageResource,
                                                 QUrl(QStringLiteral("images/kartix.png")));
    EXPECT_EQ(QImage::fromData(icon.toByteArray()).size(), QSize(48, 48));
    // A page must not reach outside the help file: an address of a local file gives an invalid
    // variant, not the file's bytes.
    EXPECT_FALSE(Browser()
                     .loadResource(QTextDocument::ImageResource,
                                   QUrl(QStringLiteral("file:///etc/hostname")))
                     .isValid());

    ASSERT_EQ(Contents().topLevelItemCount(), 1);
    EXPECT_EQ(Contents().topLevelItem(0)->text(0), QStringLiteral("Kartix"));
    EXPECT_EQ(Contents().topLevelItem(0)->childCount(), 8);
}

TEST_F(Help, PicturesAreDrawnAtTheScreensPixelRatio)
{
    ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
    const QUrl logo(QStringLiteral("images/kartix.png"));
    // The ratio is passed in, so the result does not hang on the scale of the screen the test runs
    // on. At ratio 1 the answer is the file's own bytes, above it a ready image.
    const QVariant plain = Browser().Resource(QTextDocument::ImageResource, logo, 1);
    EXPECT_EQ(QImage::fromData(plain.toByteArray()).size(), QSize(48, 48));

    // Twice the pixels on a screen of scale 2 (or 1.5), still 48 x 48 on the page.
    for (const qreal ratio : {1.5, 2.0}) {
        const QImage sharp =
            Browser().Resource(QTextDocument::ImageResource, logo, ratio).value<QImage>();
        // The image carries a ratio of 2 for both scales: 96 / 2 = 48. With the screen's own 1.5
        // the picture would take 96 / 1.5 = 64 on the page and move the text around it.
        EXPECT_EQ(sharp.size(), QSize(96, 96)) << ratio;
        EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(48, 48)) << ratio;
    }
    // A page is a page at any scale.
    EXPECT_TRUE(Browser()
                    .Resource(QTextDocument::HtmlResource, QUrl(QStringLiteral("index.html")), 2)
                    .toByteArray()
                    .contains("<title>Kartix</title>"));
}

TEST_F(Help, LinksLeadBetweenTopicsAndBackAndOutOfTheFileToTheDesktop)
{
    ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
    ClickLink(Browser(), QStringLiteral("Nabídky"));
    EXPECT_EQ(Browser().source(), QUrl(QStringLiteral("chm:/nabidky.html")));
    EXPECT_TRUE(Page().contains(u"Přehled odehraných her...")) << Page().toStdString();

    ClickLink(Browser(), QStringLiteral("https://kartix.example.org"));
    // A web address goes to the desktop and the page stays where it was, so such a click must
    // leave no step in the history either; going back below relies on that.
    EXPECT_EQ(desktop.urls, QStringList{QStringLiteral("https://kartix.example.org")});
    EXPECT_EQ(Browser().source(), QUrl(QStringLiteral("chm:/nabidky.html")));

    ASSERT_NE(Action(QStringLiteral("Zpět")), nullptr);
    ASSERT_TRUE(Action(QStringLiteral("Zpět"))->isEnabled());
    // One step back leads straight to the index, past the web link clicked in between.
    Action(QStringLiteral("Zpět"))->trigger();
    EXPECT_EQ(Browser().source(), QUrl(QStringLiteral("chm:/index.html")));
}

TEST_F(Help, ClickingATopicInTheContentsShowsIt)
{
    ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
    QTreeWidgetItem* item = FindItem(Contents(), QStringLiteral("Hráč počítač a jeho úrovně"));
    ASSERT_NE(item, nullptr);
    // The item lies two levels below the root and the test does not expand anything, so the click
    // can land only if the tree shows its nested topics from the start.
    QTest::mouseClick(Contents().viewport(), Qt::LeftButton, {},
                      Contents().visualItemRect(item).center());
    EXPECT_EQ(Browser().source(), QUrl(QStringLiteral("chm:/pocitac.html")));
    EXPECT_TRUE(Page().contains(u"Mistr světa")) << Page().toStdString();
}

TEST_F(Help, OpeningAgainStartsAtTheDefaultTopicWithNoHistory)
{
    ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
    ClickLink(Browser(), QStringLiteral("Pravidla hry"));
    ASSERT_EQ(Browser().source(), QUrl(QStringLiteral("chm:/pravidla.html")));

    // Opens the same file while another page is shown. The source has to change back to the index
    // and the step to "Pravidla hry" has to be forgotten, or the back action would lead into the
    // earlier session.
    ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
    EXPECT_EQ(Browser().source(), QUrl(QStringLiteral("chm:/index.html")));
    EXPECT_TRUE(Page().contains(u"Kartix je pexeso")) << Page().toStdString();
    EXPECT_FALSE(Action(QStringLiteral("Zpět"))->isEnabled());
}

TEST_F(Help, ABrokenFileIsRefusedOrShowsAnEmptyPageAndSpoilsNoLaterFile)
{
    const BrokenFiles broken;
    for (const QString& path : broken.paths) {
        SCOPED_TRACE(path.toStdString());
        // Every round begins with the good help on the page. A refused file has to leave that page
        // standing, while one that opens has to replace it with an empty page, so text left over
        // from the good file is noticed in both cases.
        ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
        if (window.Open(path)) {
            EXPECT_TRUE(Page().isEmpty()) << Page().toStdString();
        } else {
            EXPECT_TRUE(Page().contains(u"Kartix je pexeso")) << Page().toStdString();
        }
    }
    // Once more after the last broken file, which no later round would otherwise check.
    ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
    EXPECT_TRUE(Page().contains(u"Kartix je pexeso")) << Page().toStdString();
}

TEST_F(Help, OpensWithinTheScreensFreeAreaFrameIncludedOnSmallAndLargeScreens)
{
    // Each case gives a screen's free area and whether the preferred size fits into it with the
    // frame. Where it does not, the window has to come out in another size and still lie inside
    // the area.
    const struct {
        QRect available;
        bool preferredFits;
    } cases[] = {
        {{0, 0, 800, 600}, false},
        // 1280 x 1024 with a panel of 27 pixels at the top.
        {{0, 27, 1280, 997}, true},
        {{0, 0, 1024, 600}, false},
        {{0, 0, 2560, 1600}, true},
        // The right one of two screens, its panel at the bottom.
        {{1920, 0, 1366, 728}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available.width());
        // Takes the area as an argument, so screens of all these sizes can be tried on one
        // machine.
        window.PlaceOn(c.available);
        const QRect client = window.geometry();
        const QRect withFrame = window.frameGeometry();
        EXPECT_TRUE(c.available.contains(withFrame)) << withFrame.bottom();
        EXPECT_EQ(client.size() == HelpWindow::PreferredSize, c.preferredFits);
        // One pixel of tolerance, since the middle of an odd width or height cannot be met exactly
        // in whole pixels.
        EXPECT_LE(std::abs(withFrame.center().x() - c.available.center().x()), 1);
        EXPECT_LE(std::abs(withFrame.center().y() - c.available.center().y()), 1);
    }
}

TEST_F(Help, EscClosesTheWindowFromThePageAndFromTheContents)
{
    ASSERT_TRUE(window.Open(QString::fromUtf8(HelpFile)));
    for (QWidget* focus : {static_cast<QWidget*>(&Browser()), static_cast<QWidget*>(&Contents())}) {
        // Esc hid the window in the round before, so it is shown and made active again; without
        // that the focus and the key would not arrive.
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << focus->objectName().toStdString();
    }
}
