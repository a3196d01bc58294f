// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/GameFolders.h"

#include <QDir>
#include <QFileInfo>

#include "platform/FileNames.h"
#include "platform/SdlSound.h"
#include "shell/SchoolFile.h"

namespace shell {

namespace {

QString withSlash(const QString& folder) {
  return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A folder beside the program, by a path relative to it, made plain ("/usr/games/../lib" is "/usr/lib").
QString besideProgram(const QString& program, const char* relative) {
  return withSlash(QDir::cleanPath(program + QLatin1String(relative)));
}

// The XDG base directory rules: a variable that is set to an absolute path
// counts; one unset, empty or relative gives the default below the home folder.
QString baseFolder(const Environment& environment, const char* variable, const char* belowHome) {
  const QString value = environment(variable);
  if (QDir::isAbsolutePath(value)) return withSlash(QDir::cleanPath(value));
  QString home = environment("HOME");
  if (home.isEmpty()) home = QDir::homePath();
  return withSlash(QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(belowHome)));
}

// $XDG_CONFIG_DIRS, most important first; /etc/xdg when it names no absolute folder.
QStringList configFolders(const Environment& environment) {
  QStringList folders;
  for (const QString& entry : environment("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(entry)) folders << withSlash(QDir::cleanPath(entry));
  if (folders.isEmpty()) folders << QStringLiteral("/etc/xdg/");
  return folders;
}

GameFolders portableFolders(const QString& program) {
  GameFolders folders;
  folders.layout = Layout::Portable;
  folders.program = program;
  folders.pictures = pictureFolder(program);
  folders.shippedPatterns = program + QStringLiteral("Reihen/");
  folders.ownPatterns = folders.shippedPatterns;
  folders.settingsFile = program + QStringLiteral("Kolvex.ini");
  folders.roundLog = program + QStringLiteral("Protokoll.tsv");
  folders.soundModule = platform::soundModuleIn(program);
  // (A program in no folder would read a "Schule.ini" in whatever folder it was started from.)
  const QString school = platform::findFileIgnoringCase(program + QStringLiteral("Schule.ini"));
  if (!program.isEmpty() && QFileInfo::exists(school)) folders.schoolFile = school;
  return folders;
}

GameFolders systemFolders(const QString& program, const QString& data, const Environment& environment) {
  GameFolders folders;
  folders.layout = Layout::System;
  folders.program = program;
  folders.pictures = data + QStringLiteral("Bilder/");
  folders.shippedPatterns = data + QStringLiteral("Reihen/");
  const QString ownData = baseFolder(environment, "XDG_DATA_HOME", ".local/share") + QStringLiteral("kolvex/");
  folders.ownPatterns = ownData + QStringLiteral("Reihen/");
  folders.roundLog = ownData + QStringLiteral("Protokoll.tsv");
  folders.settingsFile = baseFolder(environment, "XDG_CONFIG_HOME", ".config") + QStringLiteral("kolvex/Kolvex.ini");
  for (const QString& folder : configFolders(environment))
    folders.presetFiles << folder + QStringLiteral("kolvex/Kolvex.ini");
  const QString modules = besideProgram(program, "/../lib/kolvex");
  folders.soundModule = platform::soundModuleIn(modules);
  folders.installFolders = {program, data, modules};
  for (const QString& folder : configFolders(environment)) {
    const QString school = folder + QStringLiteral("kolvex/Schule.ini");
    if (QFileInfo::exists(school)) {
      folders.schoolFile = school;
      break;
    }
  }
  return folders;
}

// What the school holds changes where some files go.
void takeSchoolSettings(GameFolders& folders) {
  if (folders.schoolFile.isEmpty()) return;
  folders.school = readSchoolFile(folders.schoolFile);
  if (!folders.school.roundLogKept) folders.roundLog.clear();
  const QString& classFolder = folders.school.classFolder;
  if (!classFolder.isEmpty())
    folders.classPatterns =
        withSlash(QDir::cleanPath(QDir(QFileInfo(folders.schoolFile).absolutePath()).absoluteFilePath(classFolder)));
}

// The folder as the file system resolves it (links, ".."), with a trailing '/';
// a folder that does not exist resolves to nothing.
QString resolvedFolder(const QString& folder) { return withSlash(QFileInfo(folder).canonicalFilePath()); }

}  // namespace

QString pictureFolder(const QString& appDir) { return appDir + QStringLiteral("Bilder/"); }

QString processEnvironment(const char* name) { return qEnvironmentVariable(name); }

GameFolders gameFoldersFor(const QString& programFolder, const Environment& environment) {
  const QString program = withSlash(programFolder);
  GameFolders folders = portableFolders(program);
  if (!QFileInfo::exists(program + QStringLiteral("Bilder"))) {
    const QString data = besideProgram(program, "/../share/games/kolvex");
    if (!program.isEmpty() && QFileInfo(data).isDir()) folders = systemFolders(program, data, environment);
  }
  folders.viewFile = baseFolder(environment, "XDG_CONFIG_HOME", ".config") + QStringLiteral("kolvex/Ansicht.ini");
  takeSchoolSettings(folders);
  return folders;
}

bool liesInTheUsersOwnFolder(const GameFolders& folders, const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  const QString resolved = resolvedFolder(folder);
  const QString own = resolvedFolder(folders.ownPatterns);
  if (!resolved.isEmpty() && !own.isEmpty()) return resolved.startsWith(own);
  // Not there (yet): as spelled.
  return withSlash(QDir::cleanPath(folder)).startsWith(withSlash(QDir::cleanPath(folders.ownPatterns)));
}

bool liesInTheInstall(const GameFolders& folders, const QString& path) {
  const QString folder = resolvedFolder(QFileInfo(path).absolutePath());
  if (folder.isEmpty()) return false;
  for (const QString& installed : folders.installFolders) {
    const QString resolved = resolvedFolder(installed);
    if (!resolved.isEmpty() && folder.startsWith(resolved)) return true;
  }
  return false;
}

}  // namespace shell
