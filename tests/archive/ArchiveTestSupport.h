#pragma once
// What the archive tests share: the real adapters of the build (POSIX and OpenSSL natively,
// Win32 and CNG on Windows), a scratch folder, sample data, and natively the outside readers.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveEvents.h"
#include "archive/ArchivePorts.h"
#include "archive/ZipReader.h"

namespace zn::archive::test {

// The adapters of this build, one set per test.
class TestPorts {
 public:
  TestPorts();
  ~TestPorts();
  ArchivePorts ports();
  platform::FileSystem& files();

 private:
  struct Adapters;
  std::unique_ptr<Adapters> adapters_;
};

// A fresh folder, removed with its contents at the end. Paths use the build's separator.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  // The folder with a trailing separator.
  const std::u16string& path() const { return path_; }
  std::u16string operator/(std::u16string_view relative) const;
  void Write(std::u16string_view relative, std::string_view bytes) const;
  std::string Read(std::u16string_view relative) const;
  bool Exists(std::u16string_view relative) const;
  // The folder's path for host tools (UTF-8, native builds).
  std::string Native(std::u16string_view relative = {}) const;

 private:
  std::u16string path_;
  std::shared_ptr<void> holder_;  // the Windows temp folder that owns the path
};

// Deterministic bytes: text-like runs mixed with noise, so deflate has work to do.
std::string SampleData(size_t size, uint32_t seed = 1);

struct ToolResult {
  int exitCode = -1;
  std::string output;
};
// Runs a host command (native builds only) and collects stdout and stderr.
ToolResult RunTool(const std::string& command);
std::string Quote(const std::string& path);

// Extracts every entry below the folder, with the reader's events.
OperationResult ExtractTo(ZipReader& reader, const std::u16string& baseFolder);

// Events that record what happened and answer failures from a script.
class RecordingEvents : public ArchiveEvents {
 public:
  void OnFileStart(std::u16string_view name, uint64_t) override { started.emplace_back(name); }
  bool OnProgress(const Progress& progress) override {
    ++progressCalls;
    lastPercent = progress.Percent();
    return !(cancelAfter >= 0 && progressCalls > cancelAfter);
  }
  FailureAnswer OnFileFailure(const ArchiveError& error) override {
    failures.push_back(error.code());
    errors.push_back(error);
    if (answers.empty()) return skipAll ? FailureAnswer::Skip : FailureAnswer::Abort;
    FailureAnswer a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  void OnFileDone(std::u16string_view name) override { done.emplace_back(name); }
  void OnLeftoverRemoved(std::u16string_view path) override { removed.emplace_back(path); }

  std::vector<std::u16string> started, done, removed;
  std::vector<ErrorCode> failures;
  std::vector<ArchiveError> errors;
  std::vector<FailureAnswer> answers;
  bool skipAll = false;  // the answer once answers are used up (else Abort)
  int progressCalls = 0;
  int cancelAfter = -1;
  double lastPercent = 0;
};

}  // namespace zn::archive::test
