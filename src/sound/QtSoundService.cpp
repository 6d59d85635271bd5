// SPDX-License-Identifier: MIT
#include "QtSoundService.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>

#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Ours are far smaller; a larger file is not one of them.
constexpr qint64 MaxSoundFileSize = 4 * 1024 * 1024;
// Samples reach the stream unconverted, so StreamSamples() accepts only files that match these
// three values. StreamBits has to agree with the Int16 of StreamFormat().
constexpr int StreamRate = 44100;
constexpr int StreamChannels = 1;
constexpr int StreamBits = 16;
// The stream's buffer: how late a sound may start after its event.
constexpr qsizetype StreamBufferBytes = StreamRate * 2 / 20;
// Often enough that the buffer, a twentieth of a second, never runs dry.
constexpr auto FeedInterval = 10ms;
// Half a second of silence after the last sound, then the stream pauses.
constexpr int IdleFeedsBeforePause = 50;

// Qt Multimedia's own complaints while it looks for the sound system (no server, no device)
// would come on top of the one line that says the game goes on silently.
class QuietMessages {
public:
    QuietMessages() : previous_(qInstallMessageHandler(&Drop)) {}
    ~QuietMessages() { qInstallMessageHandler(previous_); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    static void Drop(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler previous_;
};

QAudioFormat StreamFormat()
{
    QAudioFormat format;
    format.setSampleRate(StreamRate);
    format.setChannelCount(StreamChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

QtSoundService::QtSoundService(QString folder) : folder_(std::move(folder))
{
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.setInterval(FeedInterval);
    // The timer is a member, so this connection cannot outlast the object it captures.
    QObject::connect(&feeder_, &QTimer::timeout, [this] { Feed(); });
}

// Members are destroyed in reverse order, so the timer goes before the sink it feeds. stream_
// belongs to the sink and is not deleted here.
QtSoundService::~QtSoundService() = default;

// Walks the chunks behind the 12-byte header and answers at the first data chunk, so the format
// chunk must precede it.
std::optional<QByteArray> QtSoundService::StreamSamples(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    bool format = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // A chunk may not claim more than the file has left. This also keeps body + size within
        // the file's size, so the reads and the step to the next chunk cannot overflow.
        if (size > static_cast<quint64>(file.size() - body))
            return std::nullopt;
        if (id == "fmt ") {
            const char* fields = file.constData() + body;
            // The fields have fixed offsets: the coding at 0, where 1 is PCM, the channels at 2,
            // the rate at 4, the bits per sample at 14. The size is tested first so that none is
            // read past the chunk.
            format = size >= 16 && qFromLittleEndian<quint16>(fields) == 1 &&
                     qFromLittleEndian<quint16>(fields + 2) == StreamChannels &&
                     qFromLittleEndian<quint32>(fields + 4) == StreamRate &&
                     qFromLittleEndian<quint16>(fields + 14) == StreamBits;
        } else if (id == "data") {
            if (!format || size == 0)
                return std::nullopt;
            return file.mid(body, size);
        }
        // Chunks start at even offsets: a body of 7 bytes at 20 is followed by a pad byte, and the
        // next chunk starts at 28.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

QString QtSoundService::FileName(Sound sound)
{
    switch (sound) {
    case Sound::CardTurn: return QStringLiteral("card-turn.wav");
    case Sound::PairFound: return QStringLiteral("pair-found.wav");
    case Sound::PairMissed: return QStringLiteral("pair-missed.wav");
    case Sound::PlayerChange: return QStringLiteral("player-change.wav");
    case Sound::Hint: return QStringLiteral("hint.wav");
    case Sound::GameWon: return QStringLiteral("game-won.wav");
    case Sound::ComputerWon: return QStringLiteral("computer-won.wav");
    }
    return {};
}

void QtSoundService::Load()
{
    if (loaded_)
        return;
    // Set first, so that a machine without an output is not searched again with each sound.
    loaded_ = true;
    const QuietMessages quiet;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (!output.isNull() && output.isFormatSupported(StreamFormat())) {
        sink_ = std::make_unique<QAudioSink>(output, StreamFormat());
        // 44100 * 2 / 20 is 4410 bytes, or 2205 samples: 50 ms. The size has to be set before
        // start() to take effect.
        sink_->setBufferSize(StreamBufferBytes);
        // Started without a device of its own, the sink returns one to write to and keeps owning
        // it.
        stream_ = sink_->start();
    }
    if (!stream_ || sink_->error() != QAudio::NoError) {
        // The device goes with the sink, so the pointer must not outlive it; null also tells
        // Play() that there is no output.
        stream_ = nullptr;
        sink_.reset();
        Report(QCoreApplication::translate(
            "QtSoundService",
            "Kartix: není k dispozici žádný zvukový výstup, hra bude bez zvuků."));
        return;
    }
    for (int i = 0; i < SoundCount; ++i) {
        const QString path = folder_ + u'/' + FileName(static_cast<Sound>(i));
        QFile file(path);
        std::optional<QByteArray> samples;
        if (file.open(QIODevice::ReadOnly) && file.size() <= MaxSoundFileSize)
            samples = StreamSamples(file.readAll());
        if (samples)
            mixer_.SetSamples(static_cast<Sound>(i), std::move(*samples));
        else
            ReportFile(path);
    }
    // The stream had to be started to get its device; it now rests until Play() resumes it.
    sink_->suspend();
}

void QtSoundService::Play(Sound sound)
{
    // Does the loading if nobody called Load() before; afterwards it returns at once.
    Load();
    if (!stream_ || !mixer_.HasSamples(sound))
        return;
    // Started before the feed below, so that the sound goes out with it instead of waiting up to
    // 10 ms for the timer.
    mixer_.Start(sound);
    // A new sound starts the countdown to the pause over.
    idleFeeds_ = 0;
    if (sink_->state() == QAudio::SuspendedState)
        sink_->resume();
    Feed();
    feeder_.start();
}

void QtSoundService::Feed()
{
    // Rounded down to whole samples of two bytes, 4411 to 4410: half a sample would shift the
    // bytes of all that follow.
    const qint64 free = sink_->bytesFree() & ~qint64{1};
    // Fills all the free room, with silence where no sound plays, so the stream keeps running
    // between two sounds.
    if (free > 0) {
        QByteArray chunk(free, Qt::Uninitialized);
        mixer_.Mix(chunk.data(), free);
        stream_->write(chunk);
    }
    // The count grows only when no voice is left, as || skips the increment while a sound plays.
    // The wait is ten times the length of the buffer, so the end of the last sound is heard before
    // the stream is suspended.
    if (!mixer_.IsIdle() || ++idleFeeds_ < IdleFeedsBeforePause)
        return;
    feeder_.stop();
    sink_->suspend();
}

void QtSoundService::ReportFile(const QString& path)
{
    Report(QCoreApplication::translate("QtSoundService",
                                       "Kartix: zvuk %1 chybí nebo je poškozený, hra bude bez něj.")
               .arg(path));
}

// Once per run: a broken installation should not fill the terminal.
void QtSoundService::Report(const QString& line)
{
    if (reported_)
        return;
    reported_ = true;
    qWarning("%s", qPrintable(line));
}
