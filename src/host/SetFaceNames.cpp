// SPDX-License-Identifier: MIT
#include "SetFaceNames.h"

#include "sets/SetFolder.h"

// Takes everything from the folder once, the face count first, since reading the names needs it.
SetFaceNames::SetFaceNames(const QString& folder, const QString& language)
{
    const SetFolder files(folder);
    facesPresent_ = files.FacesPresent();
    partners_ = files.HasPartners();
    names_ = PictureNames::Read(files.IniPath(), language, facesPresent_);
}
