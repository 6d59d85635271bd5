// SPDX-License-Identifier: MIT
#pragma once

class Announcer;
class AppPaths;
class DateTimeSource;
class Desktop;
class Dialogs;
class HelpViewer;
class NetworkLinks;
class RandomSource;
class RegionalFormats;
class SoundService;
class TimerService;

// The services of the operating system that the game uses, picked once by main() and by each
// test.
struct Platform {
    TimerService& timers;
    RandomSource& random;
    DateTimeSource& clock;
    const RegionalFormats& formats;
    Dialogs& dialogs;
    AppPaths& paths;
    Desktop& desktop;
    HelpViewer& help;
    SoundService& sounds;
    Announcer& announcer;
    NetworkLinks& links;
};
