// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

// Runs work once, from the event loop, as soon as a shown window has painted itself for the
// first time: for what the player needs only after seeing the window, so that it does not hold
// up the first picture of it. Nothing runs if the window goes away before.
void AfterFirstPaint(QWidget& window, std::function<void()> work);
