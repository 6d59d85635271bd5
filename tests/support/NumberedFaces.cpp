// SPDX-License-Identifier: MIT
#include "NumberedFaces.h"

// Builds the name from the number alone, without checking its range.
QString NumberedFaces::FaceName(int pairId) const
{
    return QStringLiteral("tvář %1").arg(pairId);
}
