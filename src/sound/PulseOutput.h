// SPDX-License-Identifier: MIT
#pragma once

#include "AudioOutput.h"

#include <cstddef>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// The stream to PulseAudio (or PipeWire's server for its clients), with libpulse's own client:
// its thread runs only while the stream is open, and the stream asks for a short buffer, so a
// sound is heard within a fiftieth of a second. A new stream begins with a hundredth of a
// second of silence and plays only once its buffer is full, so the first sound is not cut.
class PulseOutput : public AudioOutput {
public:
    PulseOutput() = default;
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void Open(Source source, Failed failed) override;
    void Close() override;

private:
    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnWrite(pa_stream* stream, size_t bytes, void* self);
    void StartStream();
    void Fail();

    Source source_;
    Failed failed_;
    bool failedOnce_ = false;
    size_t lead_ = 0;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};
