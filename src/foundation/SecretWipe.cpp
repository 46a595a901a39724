#include "foundation/SecretWipe.h"

namespace zn::foundation {

namespace {

void Zero(void* memory, size_t size) {
  volatile auto* bytes = static_cast<volatile unsigned char*>(memory);
  for (size_t i = 0; i < size; ++i) bytes[i] = 0;
}

// The whole capacity: what a shorter text left behind its end goes too. Growing to the capacity
// never moves the memory.
template <typename Buffer>
void WipeBuffer(Buffer& buffer) {
  buffer.resize(buffer.capacity());
  Zero(buffer.data(), buffer.size() * sizeof(buffer[0]));
  buffer.clear();
}

}  // namespace

void Wipe(std::u16string& text) {
  WipeBuffer(text);
}
void Wipe(std::string& bytes) {
  WipeBuffer(bytes);
}
void Wipe(std::vector<uint8_t>& bytes) {
  WipeBuffer(bytes);
}

}  // namespace zn::foundation
