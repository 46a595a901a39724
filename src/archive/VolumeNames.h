#pragma once
// File names of the volumes of a split archive. The last volume carries the archive's own name.
// Volume n (from 1) of "x.zip" is "x.z01" (the usual form); of any other archive, such as
// "x.zentrova", it is the name with its extension replaced by ".zentrova" and n as three digits:
// "x.zentrova001".

#include <cstdint>
#include <string>
#include <string_view>

namespace zn::archive {

std::u16string VolumeName(std::u16string_view archivePath, uint32_t number);

}  // namespace zn::archive
