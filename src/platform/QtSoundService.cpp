// SPDX-License-Identifier: MIT
#include "QtSoundService.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include <utility>

namespace {

// Ours are far smaller; a larger file is not one of them.
constexpr qint64 MaxSoundFileSize = 4 * 1024 * 1024;

// Qt Multimedia's own complaints while it looks for the sound system (no server, no device)
// would come on top of the one line that says the game goes on silently.
class QuietMessages {
public:
    // The handler is one for the whole process, so messages of other threads are dropped too while
    // an object of this class exists.
    QuietMessages() : previous_(qInstallMessageHandler(&Drop)) {}
    ~QuietMessages() { qInstallMessageHandler(previous_); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    static void Drop(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler previous_;
};

bool HasAudioOutput()
{
    // Lives only as long as this function, so the line that Load() reports afterwards goes to the
    // previous handler again.
    const QuietMessages quiet;
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

QtSoundService::QtSoundService(QString folder) : folder_(std::move(folder)) {}

QtSoundService::~QtSoundService() = default;

// Walks the chunks and decides at the first data chunk; the format chunk must have come before it.
bool QtSoundService::IsCompleteWav(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    // Both the id and the size of a chunk, eight bytes together, must lie within the file before
    // they are read.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // Measured against what is left, not by adding to the position: in a file of 100 bytes, a
        // data chunk whose body starts at 44 may claim 56 bytes at most.
        if (size > static_cast<quint64>(file.size() - body))
            return false;
        if (id == "fmt ") {
            // The size is tested first, because the last field read ends at byte 16 of the chunk.
            // The 1 means PCM, the 16 bits per sample.
            format = size >= 16 && qFromLittleEndian<quint16>(file.constData() + body) == 1 &&
                     qFromLittleEndian<quint16>(file.constData() + body + 14) == 16;
        } else if (id == "data") {
            return format && size > 0;
        }
        // A chunk of odd length is followed by a pad byte: a body of 5 bytes at 20 puts the next
        // chunk at 26.
        at = body + size + (size & 1);
    }
    return false;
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
    // Set before the work, so that a failed attempt is not repeated with each sound.
    loaded_ = true;
    if (!HasAudioOutput()) {
        Report(QCoreApplication::translate(
            "QtSoundService",
            "Kartix: není k dispozici žádný zvukový výstup, hra bude bez zvuků."));
        return;
    }
    // The cast needs the values of Sound to run from 0 without gaps, with ComputerWon as the last.
    for (std::size_t i = 0; i < SoundCount; ++i) {
        const QString path = folder_ + u'/' + FileName(static_cast<Sound>(i));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSoundFileSize ||
            !IsCompleteWav(file.readAll())) {
            // The slot in effects_ stays empty, and Play() passes over it.
            ReportFile(path);
            continue;
        }
        auto effect = std::make_unique<QSoundEffect>();
        QSoundEffect* loading = effect.get();
        // Connected before setSource(), so that no status change is missed. The effect is also the
        // context, so the connection ends with it.
        QObject::connect(loading, &QSoundEffect::statusChanged, loading, [this, loading, path] {
            if (loading->status() == QSoundEffect::Error)
                ReportFile(path);
        });
        effect->setSource(QUrl::fromLocalFile(path));
        effects_[i] = std::move(effect);
    }
}

void QtSoundService::Play(Sound sound)
{
    Load();
    QSoundEffect* effect = effects_[static_cast<std::size_t>(sound)].get();
    if (effect && effect->status() != QSoundEffect::Error)
        effect->play();
}

// Of several broken files only the first is named, since Report() writes a single line.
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
