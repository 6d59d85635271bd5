// SPDX-License-Identifier: MIT
#include "AppIcon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An icon theme search path for the test's life, restored afterwards.
class IconTheme : public ::testing::Test {
protected:
    // The theme settings belong to the whole process. Restoring them in the destructor also covers
    // a test that an ASSERT ends early.
    ~IconTheme() override
    {
        QIcon::setThemeSearchPaths(savedPaths_);
        QIcon::setThemeName(savedName_);
    }

private:
    // Saved by the member initialisers, so before a test body changes anything.
    const QStringList savedPaths_ = QIcon::themeSearchPaths();
    const QString savedName_ = QIcon::themeName();
};

} // namespace

TEST_F(IconTheme, TheGamesIconIsBuiltIntoTheProgramAtEverySize)
{
    // Without search paths no installed theme can supply the icon, so each size has to come from
    // the program.
    QIcon::setThemeSearchPaths({});
    const QIcon icon = KartixIcon();
    for (const int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
}

TEST_F(IconTheme, TheInstalledIconThemeComesFirst)
{
    const QTemporaryDir themes;
    const QString folder = themes.path() + QStringLiteral("/hicolor/48x48/apps");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(themes.path() + QStringLiteral("/hicolor/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // Qt reads a theme through its index, which must list the folder holding the picture.
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nType=Fixed\n");
    // Closing writes out the buffered text before Qt reads the index.
    index.close();
    QImage red(48, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + QStringLiteral("/kartix.png")));

    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QIcon icon = KartixIcon();
    EXPECT_EQ(icon.name(), QStringLiteral("kartix"));
    // Plain red tells the theme's picture apart from the built-in icon.
    EXPECT_EQ(icon.pixmap(48).toImage().pixelColor(24, 24), QColor(Qt::red));
}

TEST_F(IconTheme, TheWindowsGetTheGamesIconOnceAndKeepAnIconGivenBefore)
{
    QIcon::setThemeSearchPaths({});
    // Starts with no icon, because UseKartixIcon leaves one that is already set.
    QApplication::setWindowIcon(QIcon());
    UseKartixIcon();
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));

    QImage blue(16, 16, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(blue)));
    UseKartixIcon();
    // A single size of 16 x 16 shows that the blue icon was neither replaced nor added to.
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
    // The fixture restores just the theme settings, so the application's icon is cleared here.
    QApplication::setWindowIcon(QIcon());
}
