// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// Writes a complete picture set of 256 x 256 bitmaps, larger than the bundled ones, as a
// player's own set might hold. False when a file cannot be written.
bool WriteLargePictureSet(const QString& folder);

// A set of 33 phone-photo sized bitmaps (4000 x 3000, 24-bit, 1.2 GB in all), written into the
// temporary folder by the first run and kept for the next ones. Empty when it cannot be written.
QString PhotoPictureSet();

// A set of 33 run-length encoded bitmaps that declare width x height pixels and give a few rows,
// as a decoder that holds the whole picture would read them whole. Padded, the files hold 16 MiB in
// all, so that the set is read on all cores; else each is a few hundred bytes. Written into the
// temporary folder by the first run. Empty when it cannot be written.
QString RunLengthPictureSet(quint32 width, quint32 height, bool padded);

// Loads the set in the folder as the game does on a 1920 x 1080 screen, with at most `threads`
// loading threads (0: as many as cores), and prints "EMPTY PEAK SET LOADED": the resident memory
// before loading and its peak while loading, in KiB, the bytes of the loaded pictures, and 1 when
// the set loaded or 0 when a picture was refused. Run in a process of its own, so that nothing
// else has raised the peak.
int MeasureLoadMemory(const QString& folder, int threads);

// Resets the peak resident memory of this process to what is resident now and returns that, in
// KiB; -1 when the system cannot.
long long ResetPeakMemory();
// The peak resident memory since the last reset, in KiB.
long long PeakMemoryKiB();

// Makes a set of the 32 photos in the folder, on the command line or in the window, and prints
// "BASE PEAK": the resident memory before making it and the peak while making it, in KiB. Run in
// a process of its own.
int MeasureMakeSetMemory(const QString& photos, bool window);
