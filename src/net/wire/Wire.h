// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QLatin1StringView>
#include <QString>

#include <optional>

// The words of the messages between the host of a table and its guests, and the checked
// reading of their fields. Every message is a map whose "t" names its type.
namespace Wire {

// Raised whenever a message changes its meaning; host and guest must speak the same one. Keys
// added to a message keep it: a reader passes over the keys it does not know, and a machine
// sends a new type only to one that has shown with a new key that it takes it.
constexpr int ProtocolVersion = 1;

// Guest to host.
inline constexpr QLatin1StringView Hello{"hello"};   // v, names, token (to come back)
inline constexpr QLatin1StringView Reveal{"reveal"}; // seat, card
inline constexpr QLatin1StringView Hint{"hint"};     // seat
// The answer to a ping that carried a time: that time.
inline constexpr QLatin1StringView Pong{"pong"}; // time
// Ends the miss of a seat of the guest that waits for the next click or key ("wait").
inline constexpr QLatin1StringView EndMiss{"endmiss"}; // seat
// Both ways. The host's also carries its clock (time), the table's (clock, paused) and the
// last round trip it measured to this guest (rtt).
inline constexpr QLatin1StringView Ping{"ping"};
inline constexpr QLatin1StringView Bye{"bye"};
// Host to guest.
inline constexpr QLatin1StringView Welcome{"welcome"};   // v, seats, token
inline constexpr QLatin1StringView Refused{"refused"};   // reason, v
inline constexpr QLatin1StringView State{"state"};       // the whole public table, its set, clock
inline constexpr QLatin1StringView Revealed{"revealed"}; // card, hint: its flip has started
inline constexpr QLatin1StringView Shown{"shown"};       // card, pair, face, name: face up now
inline constexpr QLatin1StringView Hidden{"hidden"};     // card: face down again
inline constexpr QLatin1StringView Pair{"pair"};         // seat, score, cards
inline constexpr QLatin1StringView Miss{"miss"};         // cards, wait
inline constexpr QLatin1StringView Turn{"turn"};         // seat
inline constexpr QLatin1StringView Over{"over"};         // clock
inline constexpr QLatin1StringView SeatNews{"seat"};     // seat, name, kind, away, score

inline constexpr QLatin1StringView KeyType{"t"};
inline constexpr QLatin1StringView KeyVersion{"v"};
inline constexpr QLatin1StringView KeyNames{"names"};
inline constexpr QLatin1StringView KeyToken{"token"};
inline constexpr QLatin1StringView KeySeat{"seat"};
inline constexpr QLatin1StringView KeySeats{"seats"};
inline constexpr QLatin1StringView KeyCard{"card"};
inline constexpr QLatin1StringView KeyCards{"cards"};
inline constexpr QLatin1StringView KeyReason{"reason"};
inline constexpr QLatin1StringView KeySize{"size"};
inline constexpr QLatin1StringView KeyPairing{"pairing"};
inline constexpr QLatin1StringView KeyRunning{"running"};
inline constexpr QLatin1StringView KeyCurrent{"current"};
inline constexpr QLatin1StringView KeyPlayers{"players"};
inline constexpr QLatin1StringView KeyName{"name"};
inline constexpr QLatin1StringView KeyKind{"kind"};
inline constexpr QLatin1StringView KeyAway{"away"};
inline constexpr QLatin1StringView KeyScore{"score"};
inline constexpr QLatin1StringView KeySide{"side"};
inline constexpr QLatin1StringView KeyPairId{"pair"};
inline constexpr QLatin1StringView KeyFace{"face"};
inline constexpr QLatin1StringView KeyHint{"hint"};
inline constexpr QLatin1StringView KeyTime{"time"};
inline constexpr QLatin1StringView KeyRoundTrip{"rtt"};
// The time played in the game so far, in ms, and whether it is paused.
inline constexpr QLatin1StringView KeyClock{"clock"};
inline constexpr QLatin1StringView KeyPaused{"paused"};
// A miss that stays face up until the next click or key of the player on turn.
inline constexpr QLatin1StringView KeyWait{"wait"};
// The picture set of the deal: its folder's name, its name to show, and the digest of its
// pictures' files (SHA-256), so that a guest with a copy of its own knows it is the same.
inline constexpr QLatin1StringView KeySetFolder{"setFolder"};
inline constexpr QLatin1StringView KeySetName{"setName"};
inline constexpr QLatin1StringView KeySetDigest{"setDigest"};

// Why the host turned a guest away; the guest says it in its own language.
enum class Refusal { OtherVersion = 1, TableFull = 2, UnknownToken = 3, BadGreeting = 4 };

// Who sits in a seat, as every machine shows it.
enum class SeatKind { HostPerson = 0, Computer = 1, RemotePerson = 2 };

constexpr int MaxNameLength = 40;
constexpr int TokenSize = 16;
constexpr int SetDigestSize = 32;
constexpr int MaxSetNameLength = 255;

QCborMap Message(QLatin1StringView type);
bool IsType(const QCborMap& message, QLatin1StringView type);
// The field as an integer in min .. max, if it is one.
std::optional<int> Int(const QCborMap& message, QLatin1StringView key, int min, int max);
std::optional<bool> Bool(const QCborMap& message, QLatin1StringView key);
// The field as a text of at most maxLength characters.
std::optional<QString> Text(const QCborMap& message, QLatin1StringView key, int maxLength);
std::optional<QByteArray> Bytes(const QCborMap& message, QLatin1StringView key, int size);
// Integers in min .. max, at most maxCount of them.
std::optional<QList<int>> Ints(const QCborMap& message, QLatin1StringView key, int min, int max,
                               int maxCount);

} // namespace Wire
