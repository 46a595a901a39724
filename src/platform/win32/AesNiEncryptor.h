#pragma once
// AES-256 with the processor's AES instructions. Wine's CNG encrypts in software at a fraction of
// their speed, and the archive's counter mode encrypts every byte it stores; Windows' own CNG
// uses them as well, so both give the same blocks at the same speed.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Crypto.h"

namespace zn::platform {

// nullptr when the processor lacks the instructions or the key is not 32 bytes long.
std::unique_ptr<AesEncryptor> NewAesNi256(const uint8_t* key, size_t keySize);

}  // namespace zn::platform
