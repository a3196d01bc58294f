// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/SoakFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "core/RoundRecord.h"
#include "core/SettingsRecord.h"

namespace reliability {

namespace {

// The least size of a pattern file: 132 bytes pass, 131 do not. There is no upper limit, so a
// longer file still counts as readable.
constexpr qint64 kPatternSize = 132;

// Throws when the file cannot be opened, so a snapshot never takes such a file for an empty one.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("soak cannot read " + path.toStdString());
  return file.readAll();
}

// Replaces what was there, and treats a short write as a failure too. QFile makes no folders, so
// the parent folder must exist; prepare() therefore calls mkpath before it writes into a
// subfolder.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("soak cannot write " + path.toStdString());
}

// Goes by kind and size alone, never by content or extension. A missing path and a folder both
// fail isFile(), whatever their names end in.
bool readableAsPattern(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.size() >= kPatternSize;
}

// dir() is the parent folder even when the path itself names a folder, so "Ordner.zrn" passes the
// first test and needs the second to be turned down.
bool writableAsPattern(const QString& path) {
  const QFileInfo info(path);
  return info.dir().exists() && !info.isDir();
}

// 7 + 200 + 4 = 211 characters, a long name that still fits the usual limit of 255 for one file
// name.
const QString kLongName = QStringLiteral("Muster_") + QString(200, QLatin1Char('x')) + QStringLiteral(".zrn");
// Must begin with "Entwurf", since isScratch() goes by that prefix; otherwise a save here would
// count as an unexpected new file.
const QString kLongScratchName = QStringLiteral("Entwurf_") + QString(200, QLatin1Char('y')) + QStringLiteral(".zrn");

}  // namespace

SoakFiles::SoakFiles(QString appDir, QString shippedDir, std::mt19937_64& random)
    : appDir_(std::move(appDir)), shippedDir_(std::move(shippedDir)), random_(random) {}

// Runs once, on a program folder that already has its "Reihen": QFile::copy neither makes folders
// nor overwrites, so a second run throws. The copies come first because the other files are made
// from the first of them.
void SoakFiles::prepare() {
  const QDir shipped(shippedDir_);
  // Sorted by name, so that the same random numbers pick the same files on every run.
  for (const QString& name : shipped.entryList({QStringLiteral("*.zrn")}, QDir::Files, QDir::Name)) {
    shippedOriginals_ << shipped.filePath(name);
    const QString copy = patternDir() + name;
    if (!QFile::copy(shipped.filePath(name), copy)) throw std::runtime_error("soak cannot copy the patterns");
    shippedCopies_ << copy;
  }
  // Everything below needs a first copy, and anyOf() cannot draw from an empty list.
  if (shippedCopies_.isEmpty()) throw std::runtime_error("no shipped patterns in " + shippedDir_.toStdString());

  const QByteArray sample = contentOf(shippedCopies_.front());
  writeFile(patternDir() + QStringLiteral("Kurz.zrn"), sample.left(100));
  writeFile(patternDir() + QStringLiteral("Leer.zrn"), {});
  writeFile(patternDir() + QStringLiteral("Lang.zrn"), sample + QByteArray(68, '\x7F'));
  writeFile(patternDir() + kLongName, sample);
  // A folder named like a pattern. The file inside is guarded, so damage within the folder shows
  // up as well.
  QDir().mkpath(patternDir() + QStringLiteral("Ordner.zrn"));
  writeFile(patternDir() + QStringLiteral("Ordner.zrn/liesmich.txt"), "kein Muster");
  QDir().mkpath(patternDir() + QStringLiteral("Weg"));
  // The folder has to be there at the start, because vanishingPresent_ begins as true.
  writeFile(patternDir() + QStringLiteral("Weg/Muster.zrn"), sample);

  // The game starts with sound, ascending order and the first pattern remembered.
  core::SettingsBytes record{};
  core::storeFlags(record, {1, 1, 0});
  core::storeLastPatternFile(record, shippedCopies_.front());
  writeFile(settingsFile(), QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size())));
}

// Both ends of the distribution are included, hence count - 1: pick(6) gives 0 to 5. The count
// must be at least 1.
int SoakFiles::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

QString SoakFiles::anyOf(const QStringList& paths) { return paths.at(pick(int(paths.size()))); }

QString SoakFiles::randomFile() {
  const QString path = patternDir() + QStringLiteral("Zufall.zrn");
  // 0 to 299 bytes, so the file may be empty; the 168 sizes from 132 up make it a readable
  // pattern.
  QByteArray bytes(pick(300), '\0');
  for (char& byte : bytes) byte = char(pick(256));
  writeFile(path, bytes);
  return path;
}

// The weights add up to 89, so a shipped copy comes up 30 times in 89. Each weight belongs to the
// case of the same position, with the last one in default; a new kind needs both.
SoakFiles::Choice SoakFiles::fileToOpen() {
  // Weights: mostly the patterns a class uses, then everything a teacher may
  // pick by mistake.
  std::discrete_distribution<int> kinds{30, 5, 10, 6, 4, 4, 8, 5, 4, 6, 3, 2, 2};
  QString path;
  switch (kinds(random_)) {
    case 0: path = anyOf(shippedCopies_); break;
    case 1: path = anyOf(shippedOriginals_); break;
    // Exists only once a save has made it; until then the choice is a missing file.
    case 2: path = patternDir() + QStringLiteral("Entwurf%1.zrn").arg(pick(6)); break;
    case 3: path = patternDir() + QStringLiteral("Kurz.zrn"); break;
    case 4: path = patternDir() + QStringLiteral("Leer.zrn"); break;
    case 5: path = patternDir() + QStringLiteral("Lang.zrn"); break;
    case 6: path = randomFile(); break;
    case 7: path = patternDir() + QStringLiteral("Fehlt.zrn"); break;
    case 8: path = patternDir() + QStringLiteral("Ordner.zrn"); break;
    case 9: path = patternDir() + QStringLiteral("Weg/Muster.zrn"); break;
    case 10: path = patternDir() + kLongName; break;
    case 11: path = settingsFile(); break;
    default: path = appDir_ + QStringLiteral("Bilder/background.bmp"); break;
  }
  // Judged on the disk as it is now, since drafts appear and "Weg" comes and goes. The verdict
  // holds for this moment only.
  return {path, readableAsPattern(path)};
}

SoakFiles::Choice SoakFiles::fileToSaveAs() {
  std::discrete_distribution<int> kinds{30, 5, 8, 10, 3, 2, 5, 5, 3};
  QString path;
  switch (kinds(random_)) {
    case 0: path = patternDir() + QStringLiteral("Entwurf%1.zrn").arg(pick(6)); break;
    // Typed without extension: the dialog adds ".zrn".
    case 1: path = patternDir() + QStringLiteral("Entwurf%1").arg(pick(6)); break;
    case 2: path = patternDir() + QStringLiteral("Weg/Entwurf.zrn"); break;
    case 3: path = anyOf(shippedCopies_); break;
    case 4: path = settingsFile(); break;
    case 5: path = appDir_ + QStringLiteral("Bilder/ic_ok.bmp"); break;
    case 6: path = patternDir() + QStringLiteral("Ordner.zrn"); break;
    // prepare() makes no folder "Fehlt", so the parent is missing and the choice is not good.
    case 7: path = patternDir() + QStringLiteral("Fehlt/Neu.zrn"); break;
    default: path = patternDir() + kLongScratchName; break;
  }
  return {path, writableAsPattern(path)};
}

// Compares paths as text, so the path must be spelled as patternDir() spells it. "Weg" counts
// along with its contents, because toggling removes and remakes the folder itself.
bool SoakFiles::isScratch(const QString& path) const {
  if (!path.startsWith(patternDir())) return false;
  const QString inside = path.mid(patternDir().size());
  return inside.startsWith(QStringLiteral("Entwurf")) || inside.startsWith(QStringLiteral("Weg/")) ||
         inside == QStringLiteral("Weg") || inside == QStringLiteral("Zufall.zrn");
}

void SoakFiles::toggleVanishingFolder() {
  const QString folder = patternDir() + QStringLiteral("Weg");
  ++toggles_;
  if (vanishingPresent_) {
    // Takes drafts saved in the folder with it; the return brings back only "Muster.zrn".
    QDir(folder).removeRecursively();
  } else {
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("/Muster.zrn"), contentOf(shippedCopies_.front()));
  }
  vanishingPresent_ = !vanishingPresent_;
}

SoakFiles::Snapshot SoakFiles::guarded() const {
  Snapshot snapshot;
  for (const QString& root : {appDir_, shippedDir_}) {
    // Hidden and system entries are included, so that a stray file of that kind is noticed too.
    QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
      const QString path = walk.next();
      if (isScratch(path) || path == roundLogFile()) continue;
      const QFileInfo info(path);
      // A folder has no content to hash and gets a fixed mark. The mark is 8 bytes and a SHA-1
      // hash 20, so a file that turns into a folder counts as changed.
      snapshot[path] =
          info.isDir() ? QByteArray("<folder>") : QCryptographicHash::hash(contentOf(path), QCryptographicHash::Sha1);
    }
  }
  return snapshot;
}

// Throws if there is no log at all; an empty log gives no findings.
std::vector<std::string> SoakFiles::roundLogFindings() const {
  std::vector<std::string> out;
  const QString log = QString::fromUtf8(contentOf(roundLogFile()));
  for (const QString& line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (line != core::roundLogHeader() && !core::parseRoundLogLine(line))
      out.push_back("a line of the round log is no whole round: " + line.toStdString());
  // Tested apart from the lines above, because a last line without its line end could still parse
  // as a whole round.
  if (!log.isEmpty() && !log.endsWith(QLatin1Char('\n'))) out.push_back("the round log's last line is cut off");
  return out;
}

// The first pass finds what vanished or changed, the second what was added. A renamed file
// therefore gives two lines, one from each pass.
std::vector<std::string> SoakFiles::differences(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> out;
  for (const auto& [path, hash] : before) {
    const auto now = after.find(path);
    if (now == after.end())
      out.push_back("guarded file vanished: " + path.toStdString());
    else if (now->second != hash)
      out.push_back("guarded file changed: " + path.toStdString());
  }
  for (const auto& [path, hash] : after)
    if (!before.count(path)) out.push_back("unexpected new file: " + path.toStdString());
  return out;
}

}  // namespace reliability
