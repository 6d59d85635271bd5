// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// All files of the game are text in code page 1250. A character that code page cannot hold
// becomes "?".
QByteArray EncodeCp1250(const QString& text);
QString DecodeCp1250(const QByteArray& bytes);
// The text as it comes back from a round trip through a file.
QString FitCp1250(const QString& text);
