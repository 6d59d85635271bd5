// SPDX-License-Identifier: MIT
#pragma once

#include "HostSetup.h"
#include "tls/TableCode.h"

#include <QCommandLineOption>
#include <QString>

#include <optional>

class QCommandLineParser;

// The options of a table without a window (kartix --host), in the program's one parser, so
// that its help lists them beside the game's. Their descriptions take the language of the
// translations installed before.
class HostOptions {
public:
    // Where the table's code may come from instead of --code: unlike an option, a variable of
    // the environment is not in the list of processes that every account of the machine reads.
    static constexpr const char* CodeVariable = TableCode::Variable;

    explicit HostOptions(QCommandLineParser& parser);

    // After the parser has parsed.
    bool Hosting() const;
    // The first option given that only a table without a window takes, as "--port"; empty
    // when none is.
    QString TableOptionGiven() const;
    // The setup the options choose, with the code from --code, else from the environment's
    // code (empty for a new one). None when an option is wrong, with the reason for the user.
    std::optional<HostSetup> Read(const QString& environmentCode, QString& error) const;

private:
    // The value of the option as a whole number from low to high, or the option's default.
    std::optional<int> Number(const QCommandLineOption& option, int low, int high, int fallback,
                              QString& error) const;

    QCommandLineParser& parser_;
    QCommandLineOption host_;
    QCommandLineOption port_;
    QCommandLineOption players_;
    QCommandLineOption computer_;
    QCommandLineOption level_;
    QCommandLineOption size_;
    QCommandLineOption set_;
    QCommandLineOption pairing_;
    QCommandLineOption wholeSet_;
    QCommandLineOption code_;
    QCommandLineOption name_;
    QCommandLineOption handover_;
};
