// SPDX-License-Identifier: MIT
#include "twipkit/tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <system_error>

namespace twipkit::testing_support {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  constexpr int kAttempts = 100;
  std::random_device seed;
  std::mt19937_64 names(seed());
  const std::filesystem::path parent(::testing::TempDir());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::filesystem::path candidate = parent / (prefix + "-" + std::to_string(names()));
    std::error_code error;
    // Made here or not at all: a folder of the same name belongs to another run.
    if (std::filesystem::create_directory(candidate, error)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no new folder could be made under " + parent.string());
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace twipkit::testing_support
