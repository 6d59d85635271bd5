// SPDX-License-Identifier: MIT
#pragma once

#include "ScriptedRandom.h"
#include "core/DateTime.h"
#include "services/Announcer.h"
#include "services/AppPaths.h"
#include "services/Desktop.h"
#include "services/Dialogs.h"
#include "services/HelpViewer.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class FixedDateTime : public DateTimeSource {
public:
    double Now() const override { return now; }
    double now = 0;
};

// Records every message box and answers questions from a script (No when it runs out).
// Windows shown modally are shown for real, handed to the next script step, which clicks or
// sets what a user would, and closed with Cancel if the step left them open.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Question, Error, Warning };
    struct Message {
        Kind kind;
        QString caption;
        QString text;
    };
    using ModalStep = std::function<void(QDialog&)>;

    bool Question(QWidget* owner, const QString& text, const QString& caption) override;
    void Error(QWidget* owner, const QString& text, const QString& caption) override;
    void Warning(QWidget* owner, const QString& text, const QString& caption) override;
    ModalResult ShowModal(QDialog& dialog) override;

    std::vector<Message> messages;
    // Runs while each message box is open, after it was recorded.
    std::function<void(const Message&)> whileOpen;
    std::deque<bool> answers;
    std::deque<ModalStep> modalSteps;
    QStringList shown; // object names of the windows shown modally
};

class FixedAppPaths : public AppPaths {
public:
    QString AppDataFolder() const override { return dataFolder; }
    QString GameFilesFolder() const override { return gameFilesFolder; }
    QString ConfigFolder() const override { return configFolder; }
    QString dataFolder;
    QString gameFilesFolder;
    // Empty: nothing is kept between the windows of a test.
    QString configFolder;
};

class RecordingDesktop : public Desktop {
public:
    void OpenUrl(const QString& address) override { urls.append(address); }
    QStringList urls;
};

class RecordingHelpViewer : public HelpViewer {
public:
    void ShowHelp(const QString& chmPath) override { helps.append(chmPath); }
    QStringList helps;
};

// Records every announcement, also those made while nobody listens, so that a test sees what
// should not have been said.
class RecordingAnnouncer : public Announcer {
public:
    bool Listening() const override { return listening; }
    void Announce(const QString& message) override { messages.append(message); }
    void Reply(const QString& message) override
    {
        messages.append(message);
        replies.append(message);
    }
    bool Speaking() const override { return speaking; }
    void HoldNews(bool hold) override { holding = hold; }
    bool listening = true;
    bool holding = false;
    bool speaking = false;
    // Everything said, in order, and the replies among it.
    QStringList messages;
    QStringList replies;
};
