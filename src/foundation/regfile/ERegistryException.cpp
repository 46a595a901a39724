/*
 * Stores the UTF-16 message for Message and its UTF-8 form for what().
 */
#include "foundation/regfile/ERegistryException.h"

#include "text/Utf.h"

namespace zn::foundation {

ERegistryException::ERegistryException(std::u16string message)
    : std::runtime_error(text::ToUtf8(message)), message_(std::move(message)) {}

}  // namespace zn::foundation
