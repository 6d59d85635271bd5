// SPDX-License-Identifier: MIT
#pragma once

// Runs the table without a window that the command line sets up (kartix --host) on Qt Core
// alone, until a signal ends it; the program's exit code.
int RunHost(int argc, char* argv[]);
