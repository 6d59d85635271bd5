// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <functional>

// Where the mixed sounds go: one stream to the sound system, opened for the first sound after a
// silence and closed when the silence has lasted, so that nothing of it runs while the game is
// quiet.
class AudioOutput {
public:
    // Fills the buffer (whole samples) with what is to be heard next. It may be called on
    // another thread than the one that opened the output.
    using Source = std::function<void(char* buffer, qint64 bytes)>;
    // The sound system cannot be reached or dropped the stream; it may be called on another
    // thread, at most once per opening.
    using Failed = std::function<void()>;

    virtual ~AudioOutput() = default;
    // Starts to open the stream without waiting for the sound system; the stream begins with
    // the source's first samples, so the sound that opened it is heard whole.
    virtual void Open(Source source, Failed failed) = 0;
    // Drops the stream and the connection; the source is not called afterwards.
    virtual void Close() = 0;
};
