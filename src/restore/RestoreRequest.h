#pragma once
// A restore asked for without the wizard (the console companion): which backup, with which
// password, into which profile, which elements and where the data files go. Checked and turned
// into a session before anything is changed.

#include <optional>
#include <string>
#include <vector>

#include "outlook/OutlookInstall.h"
#include "platform/Platform.h"
#include "restore/RestoreSession.h"

namespace zn::restore {

struct RestoreRequest {
  std::u16string archivePath;
  std::string password;                  // in the code page; empty: none
  std::u16string profile;                // empty: the backed-up profile's name
  std::vector<std::u16string> elements;  // status keys of the comment, "IE", "OwnFiles"; empty: all
  std::u16string dataFolder;             // empty: where the restore computes
  bool replace = false;                  // an existing profile of that name may be written into
};

struct PreparedRestore {
  std::optional<RestoreSession> session;  // nullopt: refused, problem says why
  std::u16string problem;
  bool usage = false;  // the request itself is wrong (an unknown element)
};

// The keys a request may name: the comment's status keys, "IE" and "OwnFiles".
std::vector<std::u16string> RestoreElementKeys();

// Reads the backup's comment, describes this computer, checks the request and the target profile
// (an existing one only with replace; a missing one is created, after every other check) and
// chooses the elements: every element the backup marks as saved, or the ones asked for.
PreparedRestore PrepareRestore(platform::Platform& platform, const outlook::TOutlookInstall& outlook,
                               const RestoreRequest& request);

}  // namespace zn::restore
