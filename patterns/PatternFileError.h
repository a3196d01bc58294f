// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pattern file that could not be read or written. The handlers that move
// pattern files catch it and show their own German message naming the path.

#include <QString>
#include <stdexcept>

namespace patterns {

class PatternFileError : public std::runtime_error {
 public:
  PatternFileError(const QString& path, const QString& reason)
      : std::runtime_error((reason + QStringLiteral(": ") + path).toStdString()), path_(path) {}
  const QString& path() const { return path_; }

 private:
  QString path_;
};

}  // namespace patterns
