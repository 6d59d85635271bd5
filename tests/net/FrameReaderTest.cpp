// SPDX-License-Identifier: MIT
#include "wire/FrameReader.h"
#include "wire/Wire.h"

#include <QCborArray>

#include <gtest/gtest.h>

// Messages come back whole however the bytes are cut on the way, each once, in order.
TEST(FrameReader, ReadsMessagesWhateverPiecesTheBytesComeIn)
{
    QCborMap first = Wire::Message(Wire::Reveal);
    first.insert(Wire::KeySeat, 1);
    first.insert(Wire::KeyCard, 15);
    QCborMap second = Wire::Message(Wire::Hello);
    second.insert(Wire::KeyNames, QCborArray{QStringLiteral("Babička")});
    const QByteArray bytes = FrameReader::Encode(first) + FrameReader::Encode(second);

    for (qsizetype piece : {qsizetype(1), qsizetype(3), qsizetype(7), bytes.size()}) {
        FrameReader reader;
        std::vector<QCborMap> read;
        for (qsizetype at = 0; at < bytes.size(); at += piece) {
            reader.Feed(bytes.mid(at, piece));
            QCborMap message;
            FrameReader::Result result;
            while ((result = reader.Next(message)) == FrameReader::Result::Message)
                read.push_back(message);
            ASSERT_EQ(result, FrameReader::Result::Incomplete);
        }
        ASSERT_EQ(read.size(), 2u) << piece;
        EXPECT_EQ(read[0], first);
        EXPECT_EQ(read[1], second);
        EXPECT_EQ(reader.Pending(), 0);
    }
}

// A message too large for a frame is not sent at all, and a frame that says it is larger
// breaks the link's reading for good: no byte after it is trusted.
TEST(FrameReader, RefusesFramesAboveTheLargestSize)
{
    QCborMap huge = Wire::Message(Wire::Hello);
    huge.insert(Wire::KeyName, QString(FrameReader::MaxFrameSize, u'x'));
    EXPECT_TRUE(FrameReader::Encode(huge).isEmpty());

    FrameReader reader;
    reader.Feed(QByteArray("\x00\x00\x40\x01", 4) + FrameReader::Encode(Wire::Message(Wire::Ping)));
    QCborMap message;
    EXPECT_EQ(reader.Next(message), FrameReader::Result::Broken);
    EXPECT_TRUE(reader.IsBroken());
    reader.Feed(FrameReader::Encode(Wire::Message(Wire::Ping)));
    EXPECT_EQ(reader.Next(message), FrameReader::Result::Broken);
    EXPECT_EQ(reader.Pending(), 0);

    // The largest frame itself is read.
    QCborMap largest = Wire::Message(Wire::Hello);
    const qsizetype overhead = FrameReader::Encode(largest).size() + 8;
    largest.insert(Wire::KeyName, QString(FrameReader::MaxFrameSize - overhead, u'x'));
    const QByteArray frame = FrameReader::Encode(largest);
    ASSERT_FALSE(frame.isEmpty());
    FrameReader fits;
    fits.Feed(frame);
    EXPECT_EQ(fits.Next(message), FrameReader::Result::Message);
}
