// SPDX-License-Identifier: MIT
#include "QtDesktop.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"

#include <QDesktopServices>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's handler of one URL scheme for the life of the object.
class Opener : public QObject {
    Q_OBJECT
public:
    explicit Opener(const QString& scheme) : scheme_(scheme)
    {
        // The handler is called by the slot's name given as text, so Open must remain a slot under
        // exactly this name; a renamed one would still compile and receive nothing.
        QDesktopServices::setUrlHandler(scheme_, this, "Open");
    }
    // Takes the handler away before the object is gone, since QDesktopServices would otherwise go
    // on calling it.
    ~Opener() override { QDesktopServices::unsetUrlHandler(scheme_); }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }

private:
    QString scheme_;
};

} // namespace

TEST(QtDesktop, HandsAddressesToTheDesktopAndSaysSoWhenItHasNoProgramForThem)
{
    ScriptedDialogs dialogs;
    QtDesktop desktop(dialogs);
    const QString address = QStringLiteral("https://kartix.example.org");
    {
        Opener web(QStringLiteral("https"));
        desktop.OpenUrl(address);
        EXPECT_EQ(web.opened, QList<QUrl>{QUrl(address)});
        EXPECT_TRUE(dialogs.messages.empty());
    }

    // The test platform, like a desktop without xdg-open, has no program for it.
    desktop.OpenUrl(address);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, ScriptedDialogs::Kind::Warning);
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Kartix"));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Adresu https://kartix.example.org se nepodařilo otevřít: systém "
                             "nemá program, který by ji otevřel.\n\nTen obvykle přináší "
                             "balíček xdg-utils spolu s webovým prohlížečem."));
}

#include "QtDesktopTest.moc"
