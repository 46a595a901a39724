#include "app/tools/ProfileChoices.h"

#include "backup/DataFileList.h"
#include "outlook/Profiles.h"

namespace zn::app::tools {

std::vector<ProfileChoice> ProfileChoices(const ToolContext& context) {
  outlook::Profiles profiles(context.platform, context.version);
  std::vector<outlook::MailProfile> list;
  profiles.ListProfiles(list);
  const std::u16string standard = profiles.DefaultProfileName();
  std::vector<ProfileChoice> choices;
  for (const outlook::MailProfile& profile : list)
    choices.push_back({profile.ProfilName, backup::ProfileCaption(profile.ProfilName, standard)});
  return choices;
}

}  // namespace zn::app::tools
