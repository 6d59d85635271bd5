// SPDX-License-Identifier: MIT
#include "SystemAppPaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is saved before Set changes the variable. An unset variable is kept apart from
    // an empty one, so each is restored as it was.
    ScopedEnv(const char* name, std::optional<QByteArray> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                               : std::nullopt)
    {
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }

private:
    void Set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<QByteArray> old_;
};

struct DataHomeCase {
    const char* what;
    std::optional<QByteArray> xdgDataHome;
    std::optional<QByteArray> home;
    QString expected; // "<account>" stands for the account's home from the password database
};

} // namespace

TEST(SystemAppPaths, DataFolderFollowsTheXdgRules)
{
    // This home comes from the password database and does not depend on HOME, which the cases
    // change.
    const QString account = QFile::decodeName(getpwuid(getuid())->pw_dir);
    const DataHomeCase cases[] = {
        {"absolute XDG_DATA_HOME", "/data/home/", "/home/eva", "/data/home"},
        {"relative XDG_DATA_HOME is ignored", "data", "/home/eva", "/home/eva/.local/share"},
        {"empty XDG_DATA_HOME", "", "/home/eva", "/home/eva/.local/share"},
        {"no HOME", std::nullopt, std::nullopt, "<account>/.local/share"},
        {"empty HOME", std::nullopt, "", "<account>/.local/share"},
    };
    for (const DataHomeCase& c : cases) {
        // Both variables are restored at the end of each pass, so no case sees the values of
        // another.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        QString expected = c.expected;
        expected.replace(QStringLiteral("<account>"), account);
        // cleanPath also removes doubled or trailing slashes that the account's home may bring.
        EXPECT_EQ(SystemAppPaths().AppDataFolder(), QDir::cleanPath(expected)) << c.what;
    }
}

TEST(SystemAppPaths, ConfigFolderFollowsTheXdgRules)
{
    ScopedEnv home("HOME", "/home/eva");
    {
        // The inner block restores this variable before the relative value is set below.
        ScopedEnv xdg("XDG_CONFIG_HOME", "/config/home/");
        EXPECT_EQ(SystemAppPaths().ConfigFolder(), QStringLiteral("/config/home"));
        EXPECT_EQ(SystemAppPaths().SetupFile(), QStringLiteral("/config/home/Kartix/kartix.conf"));
    }
    // A relative path is ignored, so the folder falls back to .config under HOME.
    ScopedEnv relative("XDG_CONFIG_HOME", "config");
    EXPECT_EQ(SystemAppPaths().ConfigFolder(), QStringLiteral("/home/eva/.config"));
}
