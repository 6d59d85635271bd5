// SPDX-License-Identifier: MIT
#include "PluginSoundService.h"
#include "support/ManualTimerService.h"
#include "support/MessageLog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Plays sounds through the service once with the real built plugin and once with a path where no
// plugin lies, and judges both by the lines a MessageLog collects. The log is made before the
// service in both tests, so it is in place for whatever the service writes.
TEST(PluginSoundService, LoadsNothingUntilAskedAndThenTheBuiltPluginWithoutComplaint)
{
    const MessageLog log;
    ManualTimerService timers;
    PluginSoundService sounds(QStringLiteral(KARTIX_SOUND_PLUGIN_PATH),
                              QStringLiteral(KARTIX_RUNTIME_DIR "/sounds"), timers);
    sounds.Load();
    sounds.Play(Sound::CardTurn);
    for (const QString& line : log.Lines())
        EXPECT_FALSE(line.contains(QStringLiteral("modul"))) << line.toStdString();
}

TEST(PluginSoundService, WithoutItsPluginTheGamePlaysOnSilentlyAfterOneLine)
{
    const QTemporaryDir folder;
    const MessageLog log;
    ManualTimerService timers;
    PluginSoundService sounds(folder.filePath(QStringLiteral("kartix-sound.so")), folder.path(),
                              timers);
    for (const Sound sound : {Sound::CardTurn, Sound::PairFound, Sound::GameWon})
        sounds.Play(sound);
    // Three sounds are played but one line is expected: a failed load is told once and not again
    // for each sound.
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(
        log.Lines().front().startsWith(QStringLiteral("Kartix: zvukový modul nelze načíst (")))
        << log.Lines().front().toStdString();
}
