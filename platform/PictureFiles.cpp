#include "platform/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/FileNames.h"
#include "platform/BitmapFile.h"
#include "platform/LargeImage.h"

namespace platform {

namespace {

// The background, the largest picture, has 1.4 MB; a file far larger than any
// picture the game needs is left for reading when asked for.
constexpr qsizetype kLargestPictureFile = 64 * 1024 * 1024;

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
    std::error_code unreadable;
    if (extension != ".bmp" || !entry->is_regular_file(unreadable)) continue;
    const std::uintmax_t size = entry->file_size(unreadable);
    if (unreadable || size > std::uintmax_t(kLargestPictureFile)) continue;
    std::ifstream file(entry->path(), std::ios::binary);
    // The background's file (1.4 MB) would cost some 350 page faults read
    // into the heap; see LargeImage.h.
    const LargeMemory memory{std::size_t(size)};
    if (!memory.data() || !file.read(memory.data(), std::streamsize(size)) || file.peek() != EOF) continue;
    const QByteArray bytes = QByteArray::fromRawData(memory.data(), qsizetype(size));
    PicturesReadAhead::File read;
    if (std::optional<QImage> picture = decodePlainBitmap(bytes))
      read.picture = std::move(*picture);
    else
      read.bytes = QByteArray(bytes.constData(), bytes.size());  // kept beyond the memory read into
    files.emplace(entry->path().filename().string(), std::move(read));
  }
  return files;
}

// The picture in `bytes`, read from `path`, as RGB32.
QImage decodePicture(const QByteArray& bytes, const QString& path) {
  if (!holdsAllPixelRows(bytes)) throw PictureError(path);
  const QImage loaded = QImage::fromData(bytes, "BMP");
  if (loaded.isNull()) throw PictureError(path);
  return loaded.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

PictureError::PictureError(const QString& path)
    : std::runtime_error(QStringLiteral("Bild fehlt oder ist beschädigt: %1").arg(path).toStdString()),
      path_(path) {}

QImage readPictureFile(const QString& path) {
  QFile file(findFileIgnoringCase(path));
  if (!file.open(QIODevice::ReadOnly)) throw PictureError(path);
  return decodePicture(file.readAll(), path);
}

PictureFiles& picturesOnDisk() {
  static PictureFilesOnDisk onDisk;  // holds nothing: shared by every caller
  return onDisk;
}

PicturesReadAhead::PicturesReadAhead(const QString& folder)
    : folder_(QDir::cleanPath(folder)),
      reading_(std::async(std::launch::async, readAllPictureFiles,
                          std::filesystem::path(QFile::encodeName(folder_).toStdString()))) {}

QImage PicturesReadAhead::read(const QString& path) {
  if (reading_.valid()) {
    for (auto& [name, file] : reading_.get())
      ready_.emplace(QDir::cleanPath(folder_ + QLatin1Char('/') + QFile::decodeName(name.c_str())), std::move(file));
  }
  const auto found = ready_.find(QDir::cleanPath(findFileIgnoringCase(path)));
  if (found == ready_.end()) return readPictureFile(path);
  const File file = std::move(found->second);
  ready_.erase(found);
  return file.picture.isNull() ? decodePicture(file.bytes, path) : file.picture;
}

}  // namespace platform
