/*
 * Splits a ZIP archive into the bytes before its central directory, one CentralRecord per central
 * header, and the archive comment, and joins such parts back into an archive. Of reads sizes and
 * offsets from the end record and each fixed header. Joined rewrites the length fields from the
 * parts and writes a new end record, so tests may change names, extra fields or offsets between
 * the two calls.
 */
#include "CentralRecords.h"

#include <stdexcept>

#include "archive/ZipFormat.h"

namespace zn::archive::test {

namespace {

uint32_t U32At(const std::string& bytes, size_t at) {
  return zip::Fields(std::string_view(bytes).substr(at, 4)).U32();
}
uint16_t U16At(const std::string& bytes, size_t at) {
  return zip::Fields(std::string_view(bytes).substr(at, 2)).U16();
}
void PutU16(std::string& bytes, size_t at, uint16_t v) {
  std::string le;
  zip::Bytes(le).U16(v);
  bytes.replace(at, 2, le);
}

}  // namespace

// The local header offset sits at byte 42 of the fixed central header.
uint32_t CentralRecord::LocalOffset() const {
  return U32At(fixed, 42);
}

void CentralRecord::SetLocalOffset(uint32_t offset) {
  std::string le;
  zip::Bytes(le).U32(offset);
  fixed.replace(42, 4, le);
}

std::string CentralRecord::Extra(uint16_t id) const {
  zip::ExtraField field = zip::FindExtra(extra, id);
  return std::string(field.data);
}

// Every field with this id is dropped and one new field is appended at the end, so fields A, B
// with A replaced come out as B, A; trailing bytes too short for a field header are dropped.
void CentralRecord::SetExtra(uint16_t id, const std::string& data) {
  std::string rebuilt;
  zip::Fields f(extra);
  while (f.left() >= 4) {
    uint16_t fieldId = f.U16();
    std::string_view part = f.Take(f.U16());
    if (fieldId != id) zip::Bytes(rebuilt).U16(fieldId).U16(static_cast<uint16_t>(part.size())).Raw(part);
  }
  zip::Bytes(rebuilt).U16(id).U16(static_cast<uint16_t>(data.size())).Raw(data);
  extra = rebuilt;
}

TakenApart TakenApart::Of(const std::string& archive) {
  // The last signature is taken, so the same four bytes inside entry data earlier do not mislead
  // it.
  size_t end = archive.rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos) throw std::runtime_error("no end record");
  TakenApart parts;
  // Byte 10 of the end record holds the total record count and byte 16 the offset where the
  // central directory starts.
  uint16_t count = U16At(archive, end + 10);
  size_t at = U32At(archive, end + 16);
  parts.entries = archive.substr(0, at);
  parts.comment = archive.substr(end + 22, U16At(archive, end + 20));
  for (uint16_t i = 0; i < count; ++i) {
    CentralRecord r;
    r.fixed = archive.substr(at, zip::kCentralHeaderSize);
    size_t nameSize = U16At(r.fixed, 28), extraSize = U16At(r.fixed, 30), commentSize = U16At(r.fixed, 32);
    at += zip::kCentralHeaderSize;
    r.name = archive.substr(at, nameSize);
    r.extra = archive.substr(at + nameSize, extraSize);
    r.comment = archive.substr(at + nameSize + extraSize, commentSize);
    at += nameSize + extraSize + commentSize;
    parts.records.push_back(std::move(r));
  }
  return parts;
}

std::string TakenApart::Joined() const {
  std::string central;
  // Each record is copied, so the length fields are patched on the copy and the stored records
  // stay unchanged.
  for (CentralRecord r : records) {
    PutU16(r.fixed, 28, static_cast<uint16_t>(r.name.size()));
    PutU16(r.fixed, 30, static_cast<uint16_t>(r.extra.size()));
    PutU16(r.fixed, 32, static_cast<uint16_t>(r.comment.size()));
    central += r.fixed + r.name + r.extra + r.comment;
  }
  std::string out = entries + central;
  // The central directory follows entries directly, so its offset is entries.size(); both disk
  // numbers are written as 0.
  zip::Bytes(out)
      .U32(zip::kEndSig)
      .U16(0)
      .U16(0)
      .U16(static_cast<uint16_t>(records.size()))
      .U16(static_cast<uint16_t>(records.size()))
      .U32(static_cast<uint32_t>(central.size()))
      .U32(static_cast<uint32_t>(entries.size()))
      .U16(static_cast<uint16_t>(comment.size()))
      .Raw(comment);
  return out;
}

size_t LocalHeaderSize(const std::string& archive, size_t offset) {
  return zip::kLocalHeaderSize + U16At(archive, offset + 26) + U16At(archive, offset + 28);
}

}  // namespace zn::archive::test
