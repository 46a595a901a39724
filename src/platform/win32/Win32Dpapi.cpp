/*
 * Seals and unseals byte blobs with DPAPI for the current user, never showing a prompt, and
 * reports failures as the system's error text.
 */
#include "platform/win32/Win32Dpapi.h"

#include <windows.h>

#include <dpapi.h>

#include "platform/win32/SystemErrorText.h"

namespace zn::platform {

ProtectResult Win32Dpapi::Protect(const std::vector<uint8_t>& data) {
  ProtectResult result;
  DATA_BLOB in{static_cast<DWORD>(data.size()), const_cast<BYTE*>(data.data())};
  DATA_BLOB out{};
  // The output buffer is allocated by the system and copied out before LocalFree.
  if (!CryptProtectData(&in, L"Zentrova", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    result.error = SystemErrorText(GetLastError());
    return result;
  }
  result.ok = true;
  result.blob.assign(out.pbData, out.pbData + out.cbData);
  LocalFree(out.pbData);
  return result;
}

UnprotectResult Win32Dpapi::Unprotect(const std::vector<uint8_t>& blob) {
  UnprotectResult result;
  DATA_BLOB in{static_cast<DWORD>(blob.size()), const_cast<BYTE*>(blob.data())};
  DATA_BLOB out{};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    result.error = SystemErrorText(GetLastError());
    return result;
  }
  result.ok = true;
  result.data.assign(out.pbData, out.pbData + out.cbData);
  // The plaintext copy the system allocated is wiped before it is freed, so only result.data holds
  // it.
  SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return result;
}

}  // namespace zn::platform
