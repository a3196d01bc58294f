// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its pictures, tunes and patterns, and where it keeps
// the settings and the patterns drawn in the designer. One program, two
// layouts, told apart at every start by what lies around the program:
//
//   the portable folder  "Bilder" beside the program: everything lies beside
//                        it ("Reihen", "Kolvex.ini", the sound module), as it
//                        always did;
//   the system layout    no "Bilder" beside the program, but
//                        ../share/games/kolvex/ (cmake --install with the
//                        prefix /usr or /usr/local, the Debian package): the
//                        pictures and the shipped patterns there, the sound
//                        module in ../lib/kolvex/, and each user's settings
//                        and patterns in the user's own XDG folders. The
//                        install itself is only read, never written.
//
// Both are found relative to the program, so a staged install or an unpacked
// package runs as well as the installed one. A folder with neither counts as
// a portable folder whose pictures are missing, reported as ever.

#include <QString>
#include <QStringList>
#include <functional>

#include "core/SchoolSettings.h"

namespace shell {

enum class Layout { Portable, System };

// Every folder with a trailing '/'.
struct GameFolders {
  Layout layout = Layout::Portable;
  QString program;          // the program's own folder
  QString pictures;         // pictures, tunes and effects ("Bilder")
  QString shippedPatterns;  // the patterns that come with the game: "Öffnen" starts here
  QString ownPatterns;      // the user's patterns, where the designer saves (portable: the same folder)
  // "Kolvex.ini": portable beside the program (its letter case found when it
  // is used), system $XDG_CONFIG_HOME/kolvex/Kolvex.ini.
  QString settingsFile;
  // System only: the files whose first one present gives the start values to
  // a user without settings, in $XDG_CONFIG_DIRS order (/etc/xdg/kolvex/Kolvex.ini).
  QStringList presetFiles;
  // The round log the teacher reads, "Protokoll.tsv": portable beside
  // "Kolvex.ini", system $XDG_DATA_HOME/kolvex/Protokoll.tsv; empty where the
  // school keeps none ("Protokoll=aus").
  QString roundLog;
  QString soundModule;  // the sound module's file
  // Whether the game fills the screen (shell/FilledView.h): in both layouts
  // $XDG_CONFIG_HOME/kolvex/Ansicht.ini, apart from "Kolvex.ini", whose
  // record keeps its size.
  QString viewFile;
  // System only: the folders of the install, which the game never writes into.
  QStringList installFolders;
  // The administrator's "Schule.ini" (shell/SchoolFile.h): portable beside
  // the program (its letter case found), system the first
  // $XDG_CONFIG_DIRS/kolvex/Schule.ini there is; empty where there is none.
  QString schoolFile;
  // What it holds, read when the folders are found.
  core::SchoolSettings school;
  // The class's patterns ("Klassenordner"), a path the file gives relative to
  // its own folder made absolute, with a trailing '/'; empty without one. It
  // may be missing or locked at any time: a share on the network.
  QString classPatterns;
};

// The portable folder of the game's pictures in the program's folder `appDir`
// (with a trailing '/').
QString pictureFolder(const QString& appDir);

// An environment variable's value, empty when it is not set. The program
// reads the process's; tests hand over their own.
using Environment = std::function<QString(const char* name)>;
QString processEnvironment(const char* name);

// The folders of the game whose program lies in `programFolder`.
GameFolders gameFoldersFor(const QString& programFolder, const Environment& environment = processEnvironment);

// Whether `path` lies in one of the install's folders (system layout only).
bool liesInTheInstall(const GameFolders& folders, const QString& path);
// Whether `path` lies in the user's own pattern folder or below it, whether
// that folder is there or not.
bool liesInTheUsersOwnFolder(const GameFolders& folders, const QString& path);

}  // namespace shell
