// SPDX-License-Identifier: MIT
// Stands in for libFuzzer's driver: runs the target once over every file of a corpus.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "twipkit/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Sorted, so a failing run names the same input every time.
std::vector<std::filesystem::path> CorpusFiles(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code error;
  // A missing or empty corpus would make the test pass without running anything.
  if (!std::filesystem::is_directory(directory, error)) {
    std::fprintf(stderr, "%s: no corpus directory %s\n", argv[0], directory.string().c_str());
    return 1;
  }
  const std::vector<std::filesystem::path> files = CorpusFiles(directory);
  if (files.empty()) {
    std::fprintf(stderr, "%s: corpus directory %s holds no files\n", argv[0],
                 directory.string().c_str());
    return 1;
  }
  for (const std::filesystem::path& file : files) {
    const std::optional<std::vector<uint8_t>> data = twipkit::fuzz::ReadFuzzInput(file);
    if (!data) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], file.string().c_str());
      return 1;
    }
    LLVMFuzzerTestOneInput(data->data(), data->size());
  }
  std::printf("replayed %zu inputs from %s\n", files.size(), directory.string().c_str());
  return 0;
}
