#pragma once
// Record signatures, field values and little-endian byte access of the ZIP format (PKWARE
// APPNOTE) as this engine writes and reads it. docs/archive-format.md explains the choices.

#include <cstdint>
#include <string>
#include <string_view>

namespace zn::archive::zip {

inline constexpr uint32_t kLocalSig = 0x04034b50;
inline constexpr uint32_t kCentralSig = 0x02014b50;
inline constexpr uint32_t kEndSig = 0x06054b50;
inline constexpr uint32_t kZip64EndSig = 0x06064b50;
inline constexpr uint32_t kZip64LocatorSig = 0x07064b50;
inline constexpr uint32_t kSplitSig = 0x08074b50;      // first bytes of the first volume of a split set
inline constexpr uint32_t kOneVolumeSig = 0x30304b50;  // "PK00": a split set that needed one volume

inline constexpr uint16_t kMethodStore = 0;
inline constexpr uint16_t kMethodDeflate = 8;
inline constexpr uint16_t kMethodAes = 99;

inline constexpr uint16_t kFlagEncrypted = 0x0001;
inline constexpr uint16_t kFlagDescriptor = 0x0008;
inline constexpr uint16_t kFlagStrongEncryption = 0x0040;
inline constexpr uint16_t kFlagUtf8 = 0x0800;

inline constexpr uint16_t kExtraZip64 = 0x0001;
inline constexpr uint16_t kExtraNtfs = 0x000a;
inline constexpr uint16_t kExtraUnicodePath = 0x7075;
inline constexpr uint16_t kExtraAes = 0x9901;
// Our own field (central directory only): where a large deflate stream can be split into parts
// that inflate independently. Other readers skip it.
inline constexpr uint16_t kExtraSegments = 0x4e5a;

inline constexpr uint16_t kVersionMadeBy = 63;  // APPNOTE 6.3, attributes in MS-DOS form
inline constexpr uint16_t kNeedDefault = 20;
inline constexpr uint16_t kNeedZip64 = 45;
inline constexpr uint16_t kNeedAes = 51;

inline constexpr uint32_t kMax32 = 0xFFFFFFFFu;
inline constexpr uint16_t kMax16 = 0xFFFFu;

inline constexpr size_t kLocalHeaderSize = 30;
inline constexpr size_t kCentralHeaderSize = 46;
inline constexpr size_t kEndSize = 22;
inline constexpr size_t kZip64EndSize = 56;
inline constexpr size_t kZip64LocatorSize = 20;

// Appends little-endian fields.
class Bytes {
 public:
  explicit Bytes(std::string& out) : out_(out) {}
  Bytes& U8(uint8_t v) {
    out_.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& U16(uint16_t v) { return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8)); }
  Bytes& U32(uint32_t v) { return U16(static_cast<uint16_t>(v)).U16(static_cast<uint16_t>(v >> 16)); }
  Bytes& U64(uint64_t v) { return U32(static_cast<uint32_t>(v)).U32(static_cast<uint32_t>(v >> 32)); }
  Bytes& Raw(std::string_view bytes) {
    out_.append(bytes);
    return *this;
  }

 private:
  std::string& out_;
};

// Reads little-endian fields; reading past the end yields zeros and marks the reader failed.
class Fields {
 public:
  explicit Fields(std::string_view data) : data_(data) {}
  uint8_t U8() { return Have(1) ? static_cast<uint8_t>(data_[pos_++]) : 0; }
  uint16_t U16() {
    uint16_t lo = U8();
    return static_cast<uint16_t>(lo | (U8() << 8));
  }
  uint32_t U32() {
    uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
  }
  uint64_t U64() {
    uint64_t lo = U32();
    return lo | (static_cast<uint64_t>(U32()) << 32);
  }
  std::string_view Take(size_t n) {
    if (!Have(n)) return {};
    std::string_view part = data_.substr(pos_, n);
    pos_ += n;
    return part;
  }
  void Skip(size_t n) { Take(n); }
  bool ok() const { return ok_; }
  size_t left() const { return data_.size() - pos_; }
  size_t pos() const { return pos_; }

 private:
  bool Have(size_t n) {
    if (ok_ && data_.size() - pos_ >= n) return true;
    ok_ = false;
    pos_ = data_.size();
    return false;
  }
  std::string_view data_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// The data of the first extra field with the given id, or nullopt-like empty with found=false.
struct ExtraField {
  bool found = false;
  std::string_view data;
};
ExtraField FindExtra(std::string_view extra, uint16_t id);

}  // namespace zn::archive::zip
