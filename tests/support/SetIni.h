// SPDX-License-Identifier: MIT
#pragma once

#include "sets/SetFolder.h"

#include <QByteArray>
#include <QString>

// The set.ini that names a picture set, in code page 1250 as the game reads it.
QByteArray SetIni(const QString& name);

// Writes the bytes as the folder's set.ini; another file name tests letter case.
void WriteSetIni(const QString& folder, const QByteArray& content,
                 const QString& fileName = SetFolder::IniFileName);
