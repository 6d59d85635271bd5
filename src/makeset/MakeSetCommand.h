// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class AppPaths;
class QTextStream;

// kartix-makeset run with arguments: makes a set in a terminal. Returns the exit code, 0 when
// the set was made (or help or the version was asked for), 1 on any error, whose Czech message
// goes to `err`.
int RunMakeSetCommand(const QStringList& arguments, const AppPaths& paths, QTextStream& out,
                      QTextStream& err);
