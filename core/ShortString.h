// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text with a fixed capacity: assigning a longer text keeps its first
// `Capacity` characters, as the fixed-size records the game stores require.

#include <QString>
#include <cstddef>

namespace core {

template <std::size_t Capacity>
class ShortString {
 public:
  static constexpr std::size_t capacity = Capacity;

  ShortString() = default;
  ShortString(const QString& text) { *this = text; }  // NOLINT(google-explicit-constructor)

  ShortString& operator=(const QString& text) {
    text_ = text.left(qsizetype(Capacity));
    return *this;
  }

  const QString& str() const { return text_; }
  operator const QString&() const { return text_; }  // NOLINT(google-explicit-constructor)
  bool isEmpty() const { return text_.isEmpty(); }
  qsizetype length() const { return text_.length(); }

 private:
  QString text_;
};

}  // namespace core
