// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardFaces.h"
#include "sets/PictureNames.h"

#include <QString>

// The faces of a picture set as a table without a window knows them: the names its set.ini
// gives them and how many the folder holds, never a picture.
class SetFaceNames : public CardFaces {
public:
    // The names for a player of the language (SetFolder::OwnLanguage for the set's own).
    SetFaceNames(const QString& folder, const QString& language);

    QString FaceName(int pairId) const override { return names_.Name(pairId); }
    QString PartnerName(int pairId) const override { return names_.PartnerName(pairId); }
    int FacesPresent() const { return facesPresent_; }
    bool HasPartners() const { return partners_; }

private:
    int facesPresent_ = 0;
    bool partners_ = false;
    PictureNames names_;
};
