// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// What tells two copies of a set folder apart on two machines: the SHA-256 of the back, of
// every face from 1.bmp on and of every partner picture, each with its number. The names in
// set.ini are not in it: the machines show the host's names anyway. Empty when a picture of
// the set cannot be read.
QByteArray SetDigest(const QString& folder);
