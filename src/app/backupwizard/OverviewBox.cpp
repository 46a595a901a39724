/*
 * Builds and lays out the overview box. The constructor creates one bold heading per group and one
 * picture-and-caption line per table entry, then Arrange stacks whichever of them are visible. The
 * run later reaches a line by status key through Find, which first maps the key with OverviewKey.
 * SetPicture, SetCaption and ShowLine then change that line, and ShowLine re-runs Arrange so
 * headings and positions follow what is visible. The status pictures are loaded once, into an
 * image list sized for the form's dpi.
 */
#include "app/backupwizard/OverviewBox.h"

#include "ui/Form.h"
#include "ui/ImageCodec.h"
#include "ui/portable/Dpi.h"
#include "ui/portable/Metrics.h"
#include "ui/portable/Mnemonic.h"

namespace zn::app::wizard {
namespace {

constexpr int kPictureSize = 16;
constexpr int kLinePitch = 20;
constexpr int kHeadingPitch = 22;
constexpr int kGroupGap = 6;
constexpr int kHeadingLeft = 6, kPictureLeft = 16, kCaptionLeft = 40;
// DataFiles is the enum's last member, so this counts the six groups; HeadingName's table and
// Arrange's loops depend on that count.
constexpr int kGroupCount = static_cast<int>(OverviewGroup::DataFiles) + 1;

std::u16string HeadingName(OverviewGroup group) {
  constexpr std::u16string_view names[kGroupCount] = {u"LblGroupElements", u"LblGroupOptions",
                                                      u"LblGroupOffice",   u"LblGroupBrowsers",
                                                      u"LblGroupOwnFiles", u"LblGroupDataFiles"};
  return std::u16string(names[static_cast<int>(group)]);
}

}  // namespace

void AddStatusPictures(ui::ImageList& list, int dpi) {
  // A missing resource adds an empty bitmap, so each picture keeps its place at indexes 0 to 3.
  for (const char16_t* name : {u"StatusFailed", u"StatusSaved", u"StatusAbsent", u"StatusWorking"})
    list.Add(ui::LoadPngResource(ui::PictureResourceName(name, dpi)).value_or(ui::Bitmap{}));
}

int StatusPictureIndex(int status) {
  switch (status) {
    case OverviewBox::kFailed:
    case OverviewBox::kSaved:
    case OverviewBox::kAbsent:
      // kFailed, kSaved and kAbsent are 0, 1 and 2, the same as their list indexes; kWorking is 9,
      // but its picture is the fourth, at index 3.
      return status;
    case OverviewBox::kWorking:
      return 3;
  }
  return -1;
}

OverviewBox::Line::Line(ui::Control& parent, const OverviewEntry& definition)
    : definition(definition),
      picture(parent, u"ImgOv" + std::u16string(definition.statusKey),
              {kPictureLeft, 0, kPictureSize, kPictureSize}),
      caption(parent, u"LblOv" + std::u16string(definition.statusKey),
              {kCaptionLeft, 0, 100, ui::kLabelHeight}, definition.caption) {
  // -1 marks that no status picture is shown yet.
  picture.SetTag(-1);
  // A '&' in a caption such as "Makros & VBA-Programme" is shown as a literal character, not as an
  // accelerator.
  caption.SetShowAmpersand(true);
  caption.SetEllipsis(ui::Ellipsis::End);
}

OverviewBox::OverviewBox(ui::Control& parent, const ui::Rect& bounds)
    : Box(parent, u"sbOverview", bounds), pictures_(parent.OwnerForm().Scale(kPictureSize)) {
  AddStatusPictures(pictures_, parent.OwnerForm().Dpi());
  for (int group = 0; group < kGroupCount; ++group) {
    const auto id = static_cast<OverviewGroup>(group);
    // Headings are added in group order, so Headings[n] is the heading of group n, which Arrange
    // relies on. Both deques keep earlier elements in place on emplace_back.
    ui::Label& heading = Headings.emplace_back(Box.Content(), HeadingName(id),
                                               ui::Rect{kHeadingLeft, 0, 200, 17}, OverviewGroupCaption(id));
    heading.SetFont({.bold = true});
    heading.SetShowAmpersand(true);
    // Within a group, lines follow the table's order.
    for (const OverviewEntry& line : OverviewLines())
      if (line.group == id) Lines.emplace_back(Box.Content(), line);
  }
  Arrange();
}

OverviewBox::Line* OverviewBox::Find(std::u16string_view statusKey) {
  // "EdgeChrome" becomes "Edge" here. The search is linear and returns the first line with that
  // key.
  const std::u16string_view key = OverviewKey(statusKey);
  for (Line& line : Lines)
    if (line.definition.statusKey == key) return &line;
  return nullptr;
}

void OverviewBox::SetPicture(std::u16string_view statusKey, int status) {
  Line* line = Find(statusKey);
  if (!line) return;
  line->picture.ShowListPicture(pictures_, StatusPictureIndex(status));
  // The tag keeps the status value itself, so the working line's tag is 9, not its picture index
  // 3; an unknown status stores -1.
  line->picture.SetTag(StatusPictureIndex(status) < 0 ? -1 : status);
  // Hidden lines are not scrolled to.
  if (line->caption.Visible()) Box.ScrollIntoView(line->caption.Bounds());
}

void OverviewBox::ClearPictures() {
  for (Line& line : Lines) {
    // Unlike SetPicture, this does not scroll the box.
    line.picture.Clear();
    line.picture.SetTag(-1);
  }
}

void OverviewBox::SetCaption(std::u16string_view statusKey, std::u16string_view caption) {
  // An unknown key is ignored without any effect.
  if (Line* line = Find(statusKey)) line->caption.SetCaption(ui::StripMnemonic(caption));
}

void OverviewBox::ShowLine(std::u16string_view statusKey, bool shown) {
  Line* line = Find(statusKey);
  if (!line) return;
  line->picture.SetVisible(shown);
  line->caption.SetVisible(shown);
  // Rearranging after every change moves the later lines up or down and hides any heading whose
  // lines are all hidden.
  Arrange();
}

void OverviewBox::Arrange() {
  // Widths follow the box's client width, so captions end kHeadingLeft short of the right edge and
  // are cut with an ellipsis.
  const int width = Box.ClientSize().width;
  int top = 4;
  for (int index = 0; index < kGroupCount; ++index) {
    const auto group = static_cast<OverviewGroup>(index);
    ui::Label& heading = Headings[index];
    bool any = false;
    // A group's heading shows only if at least one of its captions is visible.
    for (Line& line : Lines) any = any || (line.definition.group == group && line.caption.Visible());
    heading.SetVisible(any);
    if (!any) continue;
    heading.SetBounds({kHeadingLeft, top, width - 2 * kHeadingLeft, 17});
    top += kHeadingPitch;
    for (Line& line : Lines) {
      if (line.definition.group != group || !line.caption.Visible()) continue;
      line.picture.SetBounds({kPictureLeft, top, kPictureSize, kPictureSize});
      line.caption.SetBounds({kCaptionLeft, top + 1, width - kCaptionLeft - kHeadingLeft, ui::kLabelHeight});
      // Worked example: one group with two visible lines puts its heading at 4 and its lines at 26
      // and 46, and top ends at 4 + 22 + 2 × 20 + 6 = 72.
      top += kLinePitch;
    }
    top += kGroupGap;
  }
  // The final top, including the last group's gap, becomes the scrollable content height.
  Box.SetContentHeight(top);
}

}  // namespace zn::app::wizard
