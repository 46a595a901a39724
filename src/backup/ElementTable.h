#pragma once
// The elements a backup can hold beside the data files: their check boxes on the wizard's cards,
// captions, keys in task and selection files, status keys in the archive comment, and when each
// is offered for the Outlook in use and the browsers found.

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace zn::backup {

// "03 Elemente", "04 Optionen", "05 Office + Browser".
enum class ElementCard { Elements, Options, OfficeBrowser };

// What decides the offer: the Outlook in use and the browsers found on this computer.
struct ElementContext {
  int outlookVersion = 0;  // major version in use; 0 without Outlook
  bool outlookInstalled = false;
  // Browser names as the browser detection knows them: "IE", "Firefox", "Opera", "Safari",
  // "Chrome", "Edge", "EdgeDev", "Vivaldi", "Brave".
  std::set<std::u16string, std::less<>> browsers;
  int operaVersion = 0;  // major version of the installed Opera, 0 when none
  // "Edge" and "EdgeDev" name the Chromium-based Edge.
  bool EdgeChromium() const;
};

// Captions that change with the browser installed (the Chromium-based Edge, Opera before and from
// version 13); the backup viewer uses them for what a backup holds.
inline constexpr std::u16string_view kEdgeChromiumCaption =
    u"Microsoft &Edge (Chromium) Favoriten, Top-Sites, Verlauf";
inline constexpr std::u16string_view kOldOperaCaption = u"Op&era Favoriten, Adressen, Notizen, Widgets";
inline constexpr std::u16string_view kOperaCaption = u"Op&era Lesezeichen, Schnellwahl, Tabs";

// How the Outlook version or the browsers decide whether a box is shown and can be ticked.
enum class OfferRule {
  Always,
  AccountPasswords,         // enabled while the accounts box is ticked, from version 11 on
  UpToVersion11,            // hidden from version 12 on (the tick stays and counts)
  FromVersion10,            // hidden below version 10 (the tick stays and counts)
  FromVersion12,            // hidden and disabled below version 12
  FromVersion12HiddenOnly,  // hidden below version 12 (the tick stays and counts)
  OutlookInstalled,         // disabled without Outlook
  UpToVersion14,            // hidden and disabled above version 14
  OnlyVersion12,            // quick access toolbars of Office 2007
  AboveVersion13,           // toolbars and ribbons from Office 2010 on
  Browser,                  // enabled when the browser is found
};

struct ElementDef {
  constexpr ElementDef(std::u16string_view checkBox, ElementCard card, std::u16string_view caption,
                       std::u16string_view fileKey, std::u16string_view statusKey,
                       OfferRule rule = OfferRule::Always, std::u16string_view note = {},
                       std::u16string_view browser = {})
      : checkBox(checkBox),
        card(card),
        caption(caption),
        fileKey(fileKey),
        statusKey(statusKey),
        rule(rule),
        note(note),
        browser(browser) {}

  std::u16string_view checkBox;
  ElementCard card;
  std::u16string_view caption;
  std::u16string_view fileKey;    // key in task and selection files
  std::u16string_view statusKey;  // key of the comment's status section; empty for none
  OfferRule rule;
  std::u16string_view note;     // label shown in place of the box when the version rule hides it
  std::u16string_view browser;  // OfferRule::Browser: the browser's name
};

// The offer of one box for a context.
struct ElementOffer {
  bool visible = true;
  bool enabled = true;
  std::u16string caption;
  std::u16string note;  // shown when not visible; may be empty
};

std::span<const ElementDef> ElementTable();
// nullptr for an unknown name.
const ElementDef* FindElement(std::u16string_view checkBox);
// accountsTicked: whether "CBSave9" is ticked (decides "CBSave9PW").
ElementOffer OfferFor(const ElementDef& element, const ElementContext& context, bool accountsTicked);
// The status key of the box; "EdgeChrome" or "Edge" for the Edge box, by the Edge installed.
std::u16string_view StatusKeyFor(const ElementDef& element, const ElementContext& context);
// The section of the task and selection files that holds a file key.
std::u16string_view FileKeySection(std::u16string_view fileKey);

}  // namespace zn::backup
