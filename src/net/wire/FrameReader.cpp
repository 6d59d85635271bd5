// SPDX-License-Identifier: MIT
#include "FrameReader.h"

#include <QCborValue>
#include <QtEndian>

QByteArray FrameReader::Encode(const QCborMap& message)
{
    const QByteArray body = QCborValue(message).toCbor();
    if (body.isEmpty() || body.size() > MaxFrameSize)
        return {};
    QByteArray frame(HeaderSize, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(body.size()), frame.data());
    return frame + body;
}

void FrameReader::Feed(const QByteArray& bytes)
{
    if (broken_)
        return;
    // What was read already goes before the buffer grows, so it never holds more than a frame
    // and what came with it.
    if (start_ > 0) {
        buffer_.remove(0, start_);
        start_ = 0;
    }
    buffer_.append(bytes);
}

FrameReader::Result FrameReader::Next(QCborMap& message)
{
    if (broken_)
        return Result::Broken;
    if (Pending() < HeaderSize)
        return Result::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(buffer_.constData() + start_);
    if (length == 0 || length > MaxFrameSize) {
        broken_ = true;
        buffer_.clear();
        start_ = 0;
        return Result::Broken;
    }
    if (Pending() < HeaderSize + static_cast<qsizetype>(length))
        return Result::Incomplete;
    const QByteArray body = buffer_.mid(start_ + HeaderSize, length);
    start_ += HeaderSize + length;
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(body, &error);
    // One map and nothing after it: trailing bytes would be a second message in disguise.
    if (error.error != QCborError::NoError || error.offset != body.size() || !value.isMap())
        return Result::Malformed;
    message = value.toMap();
    return Result::Message;
}
