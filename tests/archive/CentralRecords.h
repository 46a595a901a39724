#pragma once
// Takes an archive of one file apart at its central directory and puts it back together, so that
// tests can make hostile archives out of sound ones: records repeated, pointed elsewhere or
// renamed, extra fields changed. The end record is rewritten to fit (no Zip64).

#include <cstdint>
#include <string>
#include <vector>

namespace zn::archive::test {

struct CentralRecord {
  std::string fixed;  // the 46 bytes of the header
  std::string name;
  std::string extra;
  std::string comment;

  uint32_t LocalOffset() const;
  void SetLocalOffset(uint32_t offset);
  // The data of the first extra field with the id; empty when missing.
  std::string Extra(uint16_t id) const;
  void SetExtra(uint16_t id, const std::string& data);
};

struct TakenApart {
  std::string entries;  // everything before the central directory
  std::vector<CentralRecord> records;
  std::string comment;

  static TakenApart Of(const std::string& archive);
  std::string Joined() const;
};

// The size of the local header at the offset, name and extra field included.
size_t LocalHeaderSize(const std::string& archive, size_t offset);

}  // namespace zn::archive::test
