// The archive engine natively, for bench/archive-bench.sh:
//   archive_bench create LEVEL PASSWORD(-: none) ARCHIVE FILE
//   archive_bench test|extract PASSWORD ARCHIVE [FOLDER]
#include <cstdio>
#include <string>

#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "platform/openssl/OpenSslCrypto.h"
#include "platform/posix/PosixFileStreams.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixLocale.h"
#include "text/Utf.h"

using namespace zn;

// Exit codes: 0 on success; 1 when a test or extraction fails or an ArchiveError is thrown; 2 for
// a usage error, an unknown verb or a wrong argument count.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: archive_bench create LEVEL PASSWORD ARCHIVE FILE | test|extract PASSWORD ARCHIVE [FOLDER]\n");
    return 2;
  }
  platform::PosixFileSystem files;
  platform::PosixFileStreams streams;
  platform::OpenSslCrypto crypto;
  platform::PosixLocale locale;
  archive::ArchivePorts ports{files, streams, crypto, locale};
  std::string verb = argv[1];
  try {
    // Create needs exactly five arguments. With any other count the verb falls through, argv[3] is
    // still opened as an archive, and 2 is returned.
    if (verb == "create" && argc == 6) {
      archive::WriterOptions options;
      options.level = std::stoi(argv[2]);
      // A password of "-" leaves options.password at its default.
      if (std::string(argv[3]) != "-") options.password = argv[3];
      archive::ZipWriter writer(ports, text::FromUtf8(argv[4]), options);
      std::u16string file = text::FromUtf8(argv[5]);
      // The entry is named by BareName of the path, not by the path as given.
      writer.AddFile(file, std::u16string(archive::BareName(file)));
      writer.Close();
      return 0;
    }
    archive::ZipReader reader(ports, text::FromUtf8(argv[3]));
    if (std::string(argv[2]) != "-") reader.SetPassword(argv[2]);
    // Test accepts extra arguments, while extract needs exactly the folder.
    if (verb == "test") return reader.Test().ok() ? 0 : 1;
    if (verb == "extract" && argc == 5) {
      archive::ExtractOptions options;
      options.baseFolder = text::FromUtf8(argv[4]);
      return reader.Extract(options).ok() ? 0 : 1;
    }
  } catch (const archive::ArchiveError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 2;
}
