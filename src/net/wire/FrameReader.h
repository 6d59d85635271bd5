// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCborMap>

// The wire between the machines of a table: each message is one CBOR map in a frame of a
// 4-byte big-endian length and that many bytes. The reader takes the bytes as they come and
// gives the messages back one by one; it trusts nothing of what it reads.
class FrameReader {
public:
    // Far above the largest message (the public state of an 8 x 8 board with long names), and
    // small enough that a peer cannot make us keep much.
    static constexpr qsizetype MaxFrameSize = 16 * 1024;
    static constexpr qsizetype HeaderSize = 4;

    enum class Result {
        // More bytes are needed.
        Incomplete,
        Message,
        // A frame of a fitting size that holds anything but one CBOR map: refused, the frames
        // after it still read.
        Malformed,
        // A frame length of 0 or above MaxFrameSize: where the next frame starts is lost, so
        // nothing more is read from this peer.
        Broken,
    };

    // The frame of one message; empty when the message would not fit in MaxFrameSize.
    static QByteArray Encode(const QCborMap& message);

    void Feed(const QByteArray& bytes);
    Result Next(QCborMap& message);
    bool IsBroken() const { return broken_; }
    // Bytes received and not yet read as a frame.
    qsizetype Pending() const { return buffer_.size() - start_; }

private:
    QByteArray buffer_;
    qsizetype start_ = 0;
    bool broken_ = false;
};
