// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scratch tree of folders for the tests of where the game finds its files,
// and an environment to find them with.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "shell/GameFolders.h"

namespace folder_testing {

// An environment from a table; what it does not name is unset.
inline shell::Environment environmentOf(std::map<std::string, QString> values) {
  return [values](const char* name) {
    const auto found = values.find(name);
    return found == values.end() ? QString() : found->second;
  };
}

class FolderTree : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(root_.isValid()); }
  // The folder at `relative` in the tree, made if need be, with a trailing '/'.
  QString at(const QString& relative) {
    const QString path = root_.path() + QLatin1Char('/') + relative;
    QDir().mkpath(path);
    return path + QLatin1Char('/');
  }
  QTemporaryDir root_;
};

}  // namespace folder_testing
