// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// What the two cards of a pair show: the same picture twice, the picture on one card and its
// name on the other, or two different pictures that the set pairs.
enum class Pairing : quint8 { SamePictures = 0, PictureAndWord = 1, PartnerPictures = 2 };

// Which of the pair's faces a card shows: the picture, or its word or partner picture.
enum class CardFace : quint8 { Picture = 0, Partner = 1 };
