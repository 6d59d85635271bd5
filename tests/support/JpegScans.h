// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The JPEG with its scans given `times` over before its end: the decoder passes over the whole
// picture once for each, though they hold data for a small corner. Empty for a JPEG without
// scans.
QByteArray WithScansRepeated(const QByteArray& jpeg, int times);
