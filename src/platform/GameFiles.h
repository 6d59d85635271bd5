// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The folder of the game's own files, which it only reads (picture sets, help, list of
// changes), with a trailing "/", for the program at programPath. They lie beside the program in
// a build tree or an unpacked folder; an installed program finds them at dataFromPrograms
// (such as "../share/kartix") relative to its real folder, so a link to it and any prefix work.
// Raises a KartixError that names both places when neither holds the picture sets.
QString FindGameFiles(const QString& programPath, const QString& dataFromPrograms);

// The path of a plugin of the program: beside the program in a build tree or an unpacked
// folder, else at pluginsFromPrograms (such as "../lib/kartix") relative to its real folder,
// where an installed program finds it whether it is there or not.
QString FindPlugin(const QString& programPath, const QString& pluginsFromPrograms,
                   const QString& fileName);
