// SPDX-License-Identifier: MIT
#include "EventSoundService.h"
#include "PulseOutput.h"
#include "SoundFiles.h"
#include "support/ManualTimerService.h"
#include "support/MessageLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

// Steps an EventSoundService through playing, silence and failure with a hand-moved timer and a
// fake stream. The service owns the FakeOutput, while the test keeps its State, from which it
// reads the counters and calls the stored callbacks as a sound system would. Play opens the
// stream, Pull consumes its samples and advancing the timer leads to the idle close. Tests about
// missing, damaged or removed files build their own service over a temporary folder.
const QString BuiltSounds = QStringLiteral(KARTIX_RUNTIME_DIR "/sounds");

// An output that counts its openings and lets the test pull the stream.
class FakeOutput : public AudioOutput {
public:
    // Kept apart from the output because the service takes the FakeOutput by unique_ptr, and the
    // test has to reach the counters and callbacks afterwards.
    struct State {
        int opens = 0;
        int closes = 0;
        Source source;
        Failed failed;
    };
    explicit FakeOutput(State& state) : state_(state) {}
    void Open(Source source, Failed failed) override
    {
        ++state_.opens;
        state_.source = std::move(source);
        state_.failed = std::move(failed);
    }
    // A pull after a close finds no source to call until the next Open.
    void Close() override
    {
        ++state_.closes;
        state_.source = nullptr;
    }

private:
    State& state_;
};

class EventSoundServiceTest : public ::testing::Test {
protected:
    // Prefilled with 'x' so that bytes the source leaves unwritten show up in a comparison with
    // the expected samples.
    QByteArray Pull(qsizetype bytes)
    {
        QByteArray buffer(bytes, 'x');
        output.source(buffer.data(), buffer.size());
        return buffer;
    }
    void PlayToTheEnd(Sound sound) { Pull(SoundFiles::Read(BuiltSounds, sound)->size()); }

    // Output and timers come before the service, which works with both, and so are destroyed after
    // it.
    FakeOutput::State output;
    ManualTimerService timers;
    EventSoundService sounds{BuiltSounds, std::make_unique<FakeOutput>(output), timers};
};

} // namespace

TEST_F(EventSoundServiceTest, ClosesTheStreamAfterSilenceAndReopensItWholeForTheNextSound)
{
    const QByteArray turn = *SoundFiles::Read(BuiltSounds, Sound::CardTurn);
    sounds.Play(Sound::CardTurn);
    ASSERT_EQ(output.opens, 1);
    EXPECT_EQ(Pull(turn.size()), turn) << "the first sound is played whole";

    timers.advance(EventSoundService::IdleCloseMs - 1);
    sounds.Play(Sound::PairFound);
    sounds.Play(Sound::CardTurn);
    EXPECT_EQ(output.opens, 1) << "one stream for the sounds of a game";
    timers.advance(EventSoundService::IdleCloseMs - 1);
    EXPECT_EQ(output.closes, 0) << "each sound starts the silence anew";
    // A full IdleCloseMs has now passed since the last Play, but none of its samples were pulled,
    // so the sound counts as playing and the close has to wait.
    timers.advance(1);
    EXPECT_EQ(output.closes, 0) << "not while a sound still plays";
    PlayToTheEnd(Sound::PairFound);
    timers.advance(EventSoundService::IdleCloseMs);
    EXPECT_EQ(output.closes, 1);
    EXPECT_EQ(timers.enabledCount(), 0) << "nothing runs while the game is silent";
    timers.advance(10 * EventSoundService::IdleCloseMs);
    EXPECT_EQ(output.closes, 1);

    sounds.Play(Sound::CardTurn);
    ASSERT_EQ(output.opens, 2);
    EXPECT_EQ(Pull(turn.size()), turn) << "the sound that reopens the stream is played whole";
}

TEST_F(EventSoundServiceTest, AnOutputThatFailsAgainAndAgainGivesOneLine)
{
    const MessageLog log;
    for (int i = 0; i < 3; ++i) {
        sounds.Play(Sound::Hint);
        output.failed();
        output.failed();
        // Needs the source still in place, so the two failures must not have closed the stream;
        // draining it lets the silence below close it, and the next round opens anew.
        PlayToTheEnd(Sound::Hint);
        timers.advance(EventSoundService::IdleCloseMs);
    }
    EXPECT_EQ(output.opens, 3) << "each sound after a silence tries the sound system again";
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_EQ(log.Lines().front(),
              QStringLiteral("Kartix: není k dispozici žádný zvukový výstup, hra bude bez zvuků."));
}

TEST(EventSoundService, MissingAndBrokenFilesLeaveTheGameSilentWithOneLineAtMost)
{
    QTemporaryDir folder;
    const auto copy = [&](Sound sound, const QByteArray& content) {
        QFile file(folder.filePath(SoundFiles::FileName(sound)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    QFile built(BuiltSounds + u'/' + SoundFiles::FileName(Sound::GameWon));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    copy(Sound::GameWon, whole.left(whole.size() / 2));
    copy(Sound::PairFound, QByteArray("not a sound"));
    QFile::copy(BuiltSounds + u'/' + SoundFiles::FileName(Sound::CardTurn),
                folder.filePath(SoundFiles::FileName(Sound::CardTurn)));

    const MessageLog log;
    ManualTimerService timers;
    {
        // The real PulseOutput may or may not find a sound server, hence the bound of one line
        // instead of an exact count. The inner scope destroys the service first, so lines logged
        // on its way out are counted too.
        EventSoundService sounds(folder.path(), std::make_unique<PulseOutput>(), timers);
        for (int i = 0; i < SoundCount; ++i)
            sounds.Play(static_cast<Sound>(i));
        sounds.Load();
        sounds.Play(Sound::GameWon);
    }
    EXPECT_LE(MessageLog::Lines().size(), 1) << MessageLog::Lines().join(u'\n').toStdString();
    for (const QString& line : MessageLog::Lines())
        EXPECT_TRUE(line.startsWith(QStringLiteral("Kartix: "))) << line.toStdString();
}

TEST_F(EventSoundServiceTest, ASoundWithoutItsFileOpensNoStream)
{
    QTemporaryDir empty;
    const MessageLog log;
    // Shares State with the fixture's own service, which plays nothing here, so opens counts this
    // one alone.
    EventSoundService silent(empty.path(), std::make_unique<FakeOutput>(output), timers);
    silent.Play(Sound::CardTurn);
    EXPECT_EQ(output.opens, 0);
    EXPECT_EQ(log.Lines().size(), 1);
}

TEST_F(EventSoundServiceTest, SamplesAreReadAtTheFirstPlayAndAFileGoneByThenIsSkipped)
{
    QTemporaryDir folder;
    for (const Sound sound : {Sound::CardTurn, Sound::Hint})
        ASSERT_TRUE(QFile::copy(BuiltSounds + u'/' + SoundFiles::FileName(sound),
                                folder.filePath(SoundFiles::FileName(sound))));
    const MessageLog log;
    EventSoundService checked(folder.path(), std::make_unique<FakeOutput>(output), timers);
    checked.Load();
    // Hint passes the check in Load and vanishes afterwards; the Play below then finds no file and
    // opens nothing, without adding a log line.
    ASSERT_TRUE(QFile::remove(folder.filePath(SoundFiles::FileName(Sound::Hint))));

    checked.Play(Sound::Hint);
    EXPECT_EQ(output.opens, 0);
    checked.Play(Sound::CardTurn);
    ASSERT_EQ(output.opens, 1);
    const QByteArray turn = *SoundFiles::Read(BuiltSounds, Sound::CardTurn);
    EXPECT_EQ(Pull(turn.size()), turn);
    // The other sounds' files were missing when they were checked: that is the one line.
    EXPECT_EQ(log.Lines().size(), 1);
}
