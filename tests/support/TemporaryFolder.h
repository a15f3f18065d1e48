// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace twipkit::testing_support {

// A new empty folder of this run's own under the test's temporary folder, removed with
// everything in it when the object goes: other builds may run the same test at the same
// time.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace twipkit::testing_support
