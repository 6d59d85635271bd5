// SPDX-License-Identifier: MIT
#include "SetIni.h"

#include "core/Cp1250.h"
#include "sets/SetFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Builds the one-section text and encodes it; the writer puts out its bytes unchanged.
QByteArray SetIni(const QString& name)
{
    return EncodeCp1250(u'[' + SetFolder::SetSection + QStringLiteral("]\r\n") +
                        SetFolder::NameKey + u'=' + name + QStringLiteral("\r\n"));
}

void WriteSetIni(const QString& folder, const QByteArray& content, const QString& fileName)
{
    QFile file(QDir(folder).filePath(fileName));
    // A failed assertion only leaves this function, so the caller runs on unless it checks for the
    // failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
    ASSERT_EQ(file.write(content), content.size()) << file.fileName().toStdString();
}
