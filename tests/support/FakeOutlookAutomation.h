#pragma once
// Outlook's automation in memory: records the profile each logon names and the paths of the stores
// added; can be unavailable, refuse the logon or refuse single paths.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/OutlookAutomation.h"

namespace zn::test {

class FakeOutlookAutomation : public platform::OutlookAutomation {
 public:
  bool available = true;
  bool refuseLogon = false;
  std::set<std::u16string> refusedPaths;
  std::vector<std::u16string> logons;
  std::vector<std::u16string> stores;  // added and accepted
  int logoffs = 0;

  bool Available() override { return available; }
  std::unique_ptr<platform::OutlookSession> Logon(std::u16string_view profile,
                                                  std::u16string& error) override {
    logons.emplace_back(profile);
    if (refuseLogon) {
      error = u"Das Profil ist nicht konfiguriert.";
      return nullptr;
    }
    return std::make_unique<Session>(*this);
  }

 private:
  class Session : public platform::OutlookSession {
   public:
    explicit Session(FakeOutlookAutomation& owner) : owner_(owner) {}
    ~Session() override { ++owner_.logoffs; }
    bool AddStore(std::u16string_view path, std::u16string& error) override {
      if (owner_.refusedPaths.count(std::u16string(path))) {
        error = u"Die Datei kann nicht geöffnet werden.";
        return false;
      }
      owner_.stores.emplace_back(path);
      return true;
    }

   private:
    FakeOutlookAutomation& owner_;
  };
};

}  // namespace zn::test
