/*
 * Supplies archive tests with the build's platform adapters and a scratch folder. TestPorts owns
 * one set of file, stream, crypto and locale adapters, chosen at compile time. Scratch maps
 * relative paths under a fresh temporary folder and does its file work through a short-lived
 * TestPorts. The free helpers make seeded sample bytes, run host commands and extract with default
 * options.
 */
#include "ArchiveTestSupport.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "text/Utf.h"

#ifdef _WIN32
#include "platform/win32/Win32Crypto.h"
#include "platform/win32/Win32FileStreams.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Locale.h"
#include "support/TempFolder.h"
#else
#include <stdlib.h>

#include <filesystem>

#include "platform/openssl/OpenSslCrypto.h"
#include "platform/posix/PosixFileStreams.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixLocale.h"
#endif

namespace zn::archive::test {

#ifdef _WIN32
struct TestPorts::Adapters {
  platform::Win32FileSystem files;
  platform::Win32FileStreams streams;
  platform::Win32Crypto crypto;
  platform::Win32Locale locale;
};
#else
struct TestPorts::Adapters {
  platform::PosixFileSystem files;
  platform::PosixFileStreams streams;
  platform::OpenSslCrypto crypto;
  platform::PosixLocale locale;
};
#endif

// The adapters live behind a pointer, so the header needs none of the platform headers; ports()
// and files() hand out the adapters held here, which last only as long as this object.
TestPorts::TestPorts() : adapters_(std::make_unique<Adapters>()) {}
TestPorts::~TestPorts() = default;
ArchivePorts TestPorts::ports() { return {adapters_->files, adapters_->streams, adapters_->crypto, adapters_->locale}; }
platform::FileSystem& TestPorts::files() { return adapters_->files; }

#ifdef _WIN32
Scratch::Scratch() {
  auto folder = std::make_shared<zn::test::TempFolder>();
  path_ = folder->path();
  // The shared holder keeps the temporary folder object, and with it the folder, alive for the
  // Scratch's lifetime.
  holder_ = folder;
}
Scratch::~Scratch() = default;
constexpr char16_t kSeparator = u'\\';
#else
Scratch::Scratch() {
  // mkdtemp replaces the six X in place and creates the folder; the trailing slash lets relative
  // names be appended directly.
  char pattern[] = "/tmp/zn-archive-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
  path_ = text::FromUtf8(pattern) + u"/";
}
Scratch::~Scratch() { std::filesystem::remove_all(text::ToUtf8(path_)); }
constexpr char16_t kSeparator = u'/';
#endif

// Both separators become the build's, in the folder part too, so on POSIX u"a\b.txt" becomes the
// folder followed by a/b.txt.
std::u16string Scratch::operator/(std::u16string_view relative) const {
  std::u16string full = path_ + std::u16string(relative);
  for (char16_t& c : full) {
    if (c == u'\\' || c == u'/') c = kSeparator;
  }
  return full;
}

void Scratch::Write(std::u16string_view relative, std::string_view bytes) const {
  TestPorts ports;
  std::u16string full = *this / relative;
  // Parent folders come first; for a name with no folder part the last separator is the one ending
  // the scratch path, so the scratch folder itself is passed.
  ports.files().MakeFolders(full.substr(0, full.find_last_of(kSeparator)));
  if (ports.files().WriteAll(full, bytes) != 0) throw std::runtime_error("cannot write a fixture");
}

std::string Scratch::Read(std::u16string_view relative) const {
  TestPorts ports;
  std::string bytes;
  ports.files().ReadAll(*this / relative, bytes);
  return bytes;
}

bool Scratch::Exists(std::u16string_view relative) const {
  TestPorts ports;
  return ports.files().FileExists(*this / relative);
}

std::string Scratch::Native(std::u16string_view relative) const { return text::ToUtf8(*this / relative); }

// Each round appends either 64 random bytes, one time in four, or one of the 12 words; the result
// is then cut to exactly size bytes, so size 0 gives an empty string and one seed always gives the
// same bytes.
std::string SampleData(size_t size, uint32_t seed) {
  static const char* kWords[] = {"Angebot ", "Rechnung ", "Termin ", "Besprechung ", "Projekt ", "Kunde ",
                                 "Grüße ",   "meeting ",  "invoice ", "the ",        "und ",     "\r\n"};
  std::mt19937 rng(seed);
  std::string out;
  out.reserve(size);
  while (out.size() < size) {
    if (rng() % 4 == 0) {
      for (int i = 0; i < 64; ++i) out.push_back(static_cast<char>(rng()));
    } else {
      out += kWords[rng() % 12];
    }
  }
  out.resize(size);
  return out;
}

ToolResult RunTool(const std::string& command) {
  ToolResult result;
#ifndef _WIN32
  // Appending 2>&1 sends stderr into the same pipe, so output holds both streams.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  int status = pclose(pipe);
  // A command ended by a signal leaves exitCode at -1, as do a failed popen and a Windows build.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
  (void)command;
#endif
  return result;
}

std::string Quote(const std::string& path) { return "'" + path + "'"; }

OperationResult ExtractTo(ZipReader& reader, const std::u16string& baseFolder) {
  ExtractOptions options;
  options.baseFolder = baseFolder;
  return reader.Extract(options);
}

}  // namespace zn::archive::test
