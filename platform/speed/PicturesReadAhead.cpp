// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speed/PicturesReadAhead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/BitmapFile.h"
#include "platform/FileNames.h"
#include "platform/RegularFile.h"
#include "platform/speed/LargeImage.h"

namespace platform {

namespace {

// A file far larger than any picture the game needs is left for reading when asked for.
constexpr qsizetype kLargestPictureFile = 64 * 1024 * 1024;

// All of the file `descriptor` holds, when that is `size` bytes.
bool readExactly(int descriptor, char* into, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(descriptor, into + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += std::size_t(n);
  }
  char beyond = 0;
  return ::read(descriptor, &beyond, 1) == 0;
}

// The whole regular file at `path`; none when it is no regular file (a pipe
// by a picture's name would hold the first frame for ever), is larger than
// any picture, or changes its size while it is read.
std::optional<LargeMemory> readWholeFile(const std::filesystem::path& path) {
  const int descriptor = openRegularFileDescriptor(path.c_str(), O_RDONLY);
  if (descriptor < 0) return std::nullopt;
  std::optional<LargeMemory> memory;
  struct stat opened {};
  if (::fstat(descriptor, &opened) == 0 && opened.st_size <= kLargestPictureFile) {
    // In large memory, as the window-sized pictures (LargeImage.h).
    memory.emplace(std::size_t(opened.st_size));
    if (!memory->data() || !readExactly(descriptor, memory->data(), memory->size())) memory.reset();
  }
  ::close(descriptor);
  return memory;
}

// Every bitmap in `folder` by file name: decoded when it is one of the plain
// kind, else its bytes. This runs while the application object is being made,
// so it makes no Qt object: Qt takes the first thread that makes one (a QFile,
// an image reader) for its main thread, and the program's windows would then
// live on the wrong one.
std::map<std::string, PicturesReadAhead::File> readAllPictureFiles(const std::filesystem::path& folder) {
  std::map<std::string, PicturesReadAhead::File> files;
  // Whatever goes wrong here only means that a file is read when asked for,
  // where a failure is reported by name.
  std::error_code failed;
  std::filesystem::directory_iterator entry(folder, failed);
  for (; !failed && entry != std::filesystem::directory_iterator(); entry.increment(failed)) {
    std::string extension = entry->path().extension().string();
    for (char& letter : extension) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    if (extension != ".bmp") continue;
    PicturesReadAhead::File read;
    if (std::optional<QImage> picture = readPlainPictureFile(entry->path())) {
      read.picture = std::move(*picture);
      files.emplace(entry->path().filename().string(), std::move(read));
      continue;
    }
    const std::optional<LargeMemory> memory = readWholeFile(entry->path());
    if (!memory) continue;
    const QByteArray bytes = QByteArray::fromRawData(memory->data(), qsizetype(memory->size()));
    if (std::optional<QImage> picture = decodePlainBitmap(bytes))
      read.picture = std::move(*picture);
    else
      read.bytes = QByteArray(bytes.constData(), bytes.size());  // kept beyond the memory read into
    files.emplace(entry->path().filename().string(), std::move(read));
  }
  return files;
}

// The folder of the pictures made for `scale` in `folder`, with a trailing '/'.
QString folderForScale(const QString& folder, int scale) {
  const QString plain = QDir::cleanPath(folder) + QLatin1Char('/');
  return scale > 1 ? plain + QStringLiteral("%1x/").arg(scale) : plain;
}

}  // namespace

std::optional<QImage> readPlainPictureFile(const std::filesystem::path& path) {
  const int descriptor = openRegularFileDescriptor(path.c_str(), O_RDONLY);
  if (descriptor < 0) return std::nullopt;
  std::optional<QImage> picture;
  struct stat opened {};
  if (::fstat(descriptor, &opened) == 0) picture = readPlainBitmap(descriptor, opened.st_size);
  ::close(descriptor);
  return picture;
}

PicturesReadAhead::PicturesReadAhead(const QString& folder, std::function<int()> scale)
    : // QString is safe to copy into another thread: it is no QObject.
      reading_(std::async(std::launch::async, [folder, scale = std::move(scale)] {
        const QString read = folderForScale(folder, scale());
        return std::make_pair(read, readAllPictureFiles(std::filesystem::path(QFile::encodeName(read).toStdString())));
      })) {}

void PicturesReadAhead::takeWhatWasRead() {
  if (!reading_.valid()) return;
  auto [folder, files] = reading_.get();
  for (auto& [name, file] : files)
    ready_.emplace(QDir::cleanPath(folder + QFile::decodeName(name.c_str())), std::move(file));
}

void PicturesReadAhead::forgetUnclaimed() {
  takeWhatWasRead();
  ready_.clear();
}

std::size_t PicturesReadAhead::held() {
  takeWhatWasRead();
  return ready_.size();
}

QImage PicturesReadAhead::read(const QString& path) {
  takeWhatWasRead();
  const auto found = ready_.find(QDir::cleanPath(findFileIgnoringCase(path)));
  if (found == ready_.end()) return readPictureFile(path);
  const File file = std::move(found->second);
  ready_.erase(found);
  return file.picture.isNull() ? decodePictureFile(file.bytes, path) : file.picture;
}

}  // namespace platform
