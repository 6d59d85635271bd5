// SPDX-License-Identifier: MIT
#include "GameFiles.h"

#include "core/KartixError.h"
#include "services/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The picture sets are what the game cannot do without; the other files come with them.
bool HoldsGameFiles(const QString& folder)
{
    // False for a missing path and for a plain file of that name.
    return QFileInfo(QDir(folder).filePath(QStringLiteral("sets"))).isDir();
}

// The folder of the program itself, behind any link to it.
QDir RealProgramFolder(const QString& programPath)
{
    const QFileInfo program(programPath);
    const QString realPath = program.canonicalFilePath();
    // canonicalFilePath is empty when the file does not exist; the absolute path then stands in,
    // with links left unresolved.
    return QFileInfo(realPath.isEmpty() ? program.absoluteFilePath() : realPath).absoluteDir();
}

} // namespace

QString FindGameFiles(const QString& programPath, const QString& dataFromPrograms)
{
    const QDir programFolder = RealProgramFolder(programPath);
    const QString beside = programFolder.path();
    // cleanPath folds the "..": a program in /usr/bin with "../share/kartix" gives
    // /usr/share/kartix.
    const QString installed = QDir::cleanPath(programFolder.filePath(dataFromPrograms));
    // The order matters: a build tree uses its own files even when the game is installed as well.
    for (const QString& folder : {beside, installed})
        if (HoldsGameFiles(folder))
            return WithTrailingSlash(folder);
    // Reached only when neither folder has a "sets" directory.
    throw KartixError(
        QCoreApplication::translate("GameFiles",
                                    "Kartix nenašel své obrázkové sady ani nápovědu: nejsou ve "
                                    "složce „%1“ vedle programu ani ve složce „%2“.\n\n"
                                    "Hra je zřejmě nainstalovaná neúplně; nainstalujte ji znovu.")
            .arg(QDir::toNativeSeparators(beside), QDir::toNativeSeparators(installed)));
}

QString FindPlugin(const QString& programPath, const QString& pluginsFromPrograms,
                   const QString& fileName)
{
    const QDir programFolder = RealProgramFolder(programPath);
    const QString beside = programFolder.filePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    // Returned without a check, so the caller must cope with a file that is not there;
    // PluginSoundService does so with a warning and silence.
    return QDir::cleanPath(programFolder.filePath(pluginsFromPrograms + u'/' + fileName));
}
