// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a soak's teacher chooses from, in the soak game's program folder:
// the shipped patterns, files that are too short, empty, random or really a
// folder, paths that do not exist, a folder that vanishes and comes back,
// and the scratch files ("Entwurf...") the soak may save into. Everything
// that is not a scratch file is guarded: it must be byte for byte the same
// after the soak as before.

#include <QString>
#include <QStringList>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace reliability {

class SoakFiles {
 public:
  // `appDir` is the soak game's program folder (trailing '/'); `shippedDir`
  // the built game's "Reihen", offered for opening too.
  SoakFiles(QString appDir, QString shippedDir, std::mt19937_64& random);

  // Fills the program folder and writes the settings file the game starts with.
  void prepare();

  struct Choice {
    QString path;
    bool good = false;  // opening: a file of at least 132 bytes; saving: a file can be made there
  };
  Choice fileToOpen();
  Choice fileToSaveAs();
  // A file the soak means to change: saving over it may be confirmed.
  bool isScratch(const QString& path) const;

  // The fault of a pattern folder taken away while the game runs (a memory
  // stick pulled out), and its return.
  void toggleVanishingFolder();
  bool vanishingFolderPresent() const { return vanishingPresent_; }
  int folderToggles() const { return toggles_; }

  // Content hashes of every guarded file and folder, by path.
  using Snapshot = std::map<QString, QByteArray>;
  Snapshot guarded() const;
  // What differs between two snapshots, one line per file.
  static std::vector<std::string> differences(const Snapshot& before, const Snapshot& after);

  QString settingsFile() const { return appDir_ + QStringLiteral("Kolvex.ini"); }
  // The round log grows with every round that ends: it is not guarded, but
  // each of its lines must be the header or a whole round.
  QString roundLogFile() const { return appDir_ + QStringLiteral("Protokoll.tsv"); }
  std::vector<std::string> roundLogFindings() const;
  QString patternDir() const { return appDir_ + QStringLiteral("Reihen/"); }

 private:
  int pick(int count);
  QString anyOf(const QStringList& paths);
  QString randomFile();  // rewrites the random file and returns its path

  QString appDir_;
  QString shippedDir_;
  std::mt19937_64& random_;
  QStringList shippedCopies_;
  QStringList shippedOriginals_;
  bool vanishingPresent_ = true;
  int toggles_ = 0;
};

}  // namespace reliability
