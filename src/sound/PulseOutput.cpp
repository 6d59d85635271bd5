// SPDX-License-Identifier: MIT
#include "PulseOutput.h"

#include "SoundFiles.h"

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The stream's buffer, a fiftieth of a second: how late a sound may start after its event.
constexpr uint32_t BufferBytes = SoundFiles::BytesPerSecond / 50;
// Silence before the first sound of a stream. The server starts a new stream at once by
// rendering the mix again from a point a little back, and the first samples of the stream that
// fall before the point where the output has already been taken are lost; silence loses
// nothing.
constexpr size_t LeadBytes = SoundFiles::BytesPerSecond / 100;
// How much the server asks for at a time.
constexpr uint32_t RequestBytes = SoundFiles::BytesPerSecond / 200;

} // namespace

PulseOutput::~PulseOutput()
{
    Close();
}

void PulseOutput::Open(Source source, Failed failed)
{
    if (loop_)
        return;
    source_ = std::move(source);
    failed_ = std::move(failed);
    failedOnce_ = false;
    loop_ = pa_threaded_mainloop_new();
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Kartix");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "kartix");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Kartix", properties);
    pa_proplist_free(properties);
    pa_context_set_state_callback(context_, &PulseOutput::OnContextState, this);
    // No server is started for the game's sake: without one it plays silently.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Fail();
        return;
    }
    pa_threaded_mainloop_start(loop_);
}

void PulseOutput::Close()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    if (stream_) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

void PulseOutput::OnContextState(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: output->StartStream(); break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: output->Fail(); break;
    default: break;
    }
}

void PulseOutput::StartStream()
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, SoundFiles::Rate, SoundFiles::Channels};
    stream_ = pa_stream_new(context_, "Kartix", &format, nullptr);
    if (!stream_) {
        Fail();
        return;
    }
    lead_ = LeadBytes;
    pa_stream_set_state_callback(stream_, &PulseOutput::OnStreamState, this);
    pa_stream_set_write_callback(stream_, &PulseOutput::OnWrite, this);
    // The server starts playing once a whole buffer is there (the default prebuffering).
    const pa_buffer_attr buffer{static_cast<uint32_t>(-1), BufferBytes, static_cast<uint32_t>(-1),
                                RequestBytes, static_cast<uint32_t>(-1)};
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0)
        Fail();
}

void PulseOutput::OnStreamState(pa_stream* stream, void* self)
{
    if (pa_stream_get_state(stream) == PA_STREAM_FAILED)
        static_cast<PulseOutput*>(self)->Fail();
}

void PulseOutput::OnWrite(pa_stream* stream, size_t bytes, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    void* data = nullptr;
    if (pa_stream_begin_write(stream, &data, &bytes) < 0 || !data)
        return;
    bytes &= ~size_t{1};
    const size_t lead = std::min(output->lead_, bytes);
    std::memset(data, 0, lead);
    output->lead_ -= lead;
    output->source_(static_cast<char*>(data) + lead, static_cast<qint64>(bytes - lead));
    pa_stream_write(stream, data, bytes, nullptr, 0, PA_SEEK_RELATIVE);
}

// The stream stays shut until it is closed and opened again for a later sound.
void PulseOutput::Fail()
{
    if (failedOnce_)
        return;
    failedOnce_ = true;
    failed_();
}
