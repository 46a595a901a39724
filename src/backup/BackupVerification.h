#pragma once
// The test of a written archive: every entry checked (CRC, AES authentication), the stored data
// files compared with the sizes of their originals, and the archive's metadata looked for.

#include <string_view>

#include "backup/AfterRunContext.h"

namespace zn::backup {

// Tests the archive at archivePath as the run state asks (skipped when the test is switched
// off, which counts as passed). A failure marks the run not okay. True when the test passed.
bool TestBackup(AfterRunContext& run, std::u16string_view archivePath);

}  // namespace zn::backup
