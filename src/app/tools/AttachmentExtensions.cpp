#include "app/tools/AttachmentExtensions.h"

#include "app/tools/ToolMessages.h"
#include "foundation/MessageBox.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/OfficeKeys.h"

namespace zn::app::tools {
namespace {

constexpr char16_t kLevel1Remove[] = u"Level1Remove";

std::u16string SecurityKey(const ToolContext& context) {
  return outlook::OfficeKey(context.version, u"Outlook\\Security");
}

}  // namespace

std::u16string ReadLevel1Remove(const ToolContext& context) {
  return foundation::RegistryHelpers(context.platform.registry, context.platform.system)
      .ReadString(foundation::kRootCurrentUser, SecurityKey(context), kLevel1Remove);
}

bool ReleaseExtensions(const ToolContext& context, std::u16string_view extensions) {
  if (RefusedWhileOutlookRuns(context.platform)) return false;
  const bool written =
      foundation::RegistryHelpers(context.platform.registry, context.platform.system)
          .WriteString(foundation::kRootCurrentUser, SecurityKey(context), kLevel1Remove, extensions);
  if (written)
    Tell(context.platform, messages::kChangeDone, foundation::kMsgInformation, foundation::kBtnOk);
  else
    Tell(context.platform, messages::kChangeFailed, foundation::kMsgError, foundation::kBtnOk);
  return written;
}

}  // namespace zn::app::tools
