// SPDX-License-Identifier: MIT
#include "KartixError.h"

#include <QCoreApplication>

// Turns bad list indexes into translated errors whose UTF-8 copy, made from message_ because the
// parameter is already moved from, backs what().
KartixError::KartixError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8())
{
}

ListIndexError::ListIndexError(int index)
    : KartixError(QCoreApplication::translate("KartixError", "Index seznamu je mimo rozsah (%1)")
                      .arg(index))
{
}

void CheckListIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw ListIndexError(index);
}
