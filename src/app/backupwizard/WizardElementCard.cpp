/*
 * Builds one of the three element cards from the element table, with a check box per element and
 * an optional italic note that can stand in a box's place. Rows are created once at top 0. Arrange
 * then places them, and it runs again after each ShowOffer, so shown rows close up without gaps
 * for hidden ones. On the Office + Browser card the rows split into two columns framed by group
 * boxes. Those frames get the height of the taller column.
 */
#include "app/backupwizard/WizardElementCard.h"

#include <algorithm>

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::wizard {
namespace {

using backup::ElementCard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kCheckHeight, ui::kGap, ui::kMargin;

constexpr int kNoteIndent = 17;    // a note starts where the captions of the boxes start
constexpr int kSubIndent = 20;     // "inkl. der Passwörter" under "E-Mail-Konten"
constexpr int kGroupPadding = 10;  // boxes inside a group frame
constexpr int kGroupCaption = 20;  // the frame's caption above the first box
constexpr int kGroupTop = kContentTop - 6;

struct CardNames {
  WizardCard card;
  std::u16string_view name, titleName, all, none;
};

// Elements and Options return from the switch. OfficeBrowser, and any other value, falls through
// to the final return.
CardNames NamesOf(ElementCard kind) {
  switch (kind) {
    case ElementCard::Elements:
      return {WizardCard::CardElements, u"CardElements", u"LblTitleElements", u"btnAllElements",
              u"btnNoneElements"};
    case ElementCard::Options:
      return {WizardCard::CardOptions, u"CardOptions", u"LblTitleOptions", u"btnAllOptions",
              u"btnNoneOptions"};
    case ElementCard::OfficeBrowser:
      break;
  }
  return {WizardCard::CardOfficeBrowser, u"CardOfficeBrowser", u"LblTitleOfficeBrowser", u"btnAllBCMOffice",
          u"btnNoneBCMOffice"};
}

bool IsBrowser(const backup::ElementDef& element) {
  return element.rule == backup::OfferRule::Browser;
}

// Only the Office + Browser card gets group frames. They start with height 0 and are sized by
// Arrange.
std::optional<ui::GroupBox> Group(ui::Control& card, ElementCard kind, bool browsers) {
  if (kind != ElementCard::OfficeBrowser) return std::nullopt;
  if (browsers)
    return std::optional<ui::GroupBox>(std::in_place, card, u"GrpBrowser",
                                       ui::Rect{kSecondColumn, kGroupTop, kHalf, 0}, u" Browser-Daten ");
  return std::optional<ui::GroupBox>(std::in_place, card, u"GrpOffice",
                                     ui::Rect{kMargin, kGroupTop, kHalf, 0}, u" Office + OneNote ");
}

}  // namespace

// The box starts at top 0 and takes its full geometry only from ArrangeColumn.
WizardElementCard::Row::Row(ui::Control& card, const backup::ElementDef& element)
    : element(element),
      box(card, std::u16string(element.checkBox), {kMargin, 0, kInner, kCheckHeight}, element.caption, true) {
  box.SetWordWrap(true);
  // Elements without a table note get no Label at all, so row.note stays empty and ArrangeColumn
  // skips it.
  if (element.note.empty()) return;
  note.emplace(card, std::u16string(element.checkBox) + u"Note",
               ui::Rect{kMargin, 0, kInner, ui::kLabelHeight}, element.note);
  note->SetFont({.italic = true});
  // A note stays hidden until ShowOffer hides its box and supplies note text.
  note->SetVisible(false);
}

WizardElementCard::WizardElementCard(ui::CardPanel& panel, ElementCard kind)
    : WizardPage(panel, NamesOf(kind).card, std::u16string(NamesOf(kind).name),
                 std::u16string(NamesOf(kind).titleName)),
      GrpOffice(Group(*this, kind, false)),
      GrpBrowser(Group(*this, kind, true)),
      Rows(MakeRows(kind)),
      BtnAll(*this, std::u16string(NamesOf(kind).all), {kMargin, kBottomRow, kButtonWidth, kButtonHeight},
             u"A&lle"),
      BtnNone(*this, std::u16string(NamesOf(kind).none),
              {kMargin + kButtonWidth + kGap, kBottomRow, kButtonWidth, kButtonHeight}, u"Ke&ine"),
      kind_(kind) {
  // Needed because every row was created at top 0; without it all boxes would overlap at the
  // card's top.
  Arrange();
}

// Office boxes before browser boxes, so that Tab goes down the first group, then the second.
std::deque<WizardElementCard::Row> WizardElementCard::MakeRows(ElementCard kind) {
  // A deque keeps references to earlier rows valid as new ones are added, which matters because
  // Find hands out pointers and Row holds a reference member.
  std::deque<Row> rows;
  for (bool browsers : {false, true})
    for (const backup::ElementDef& element : backup::ElementTable())
      if (element.card == kind && IsBrowser(element) == browsers) rows.emplace_back(*this, element);
  return rows;
}

WizardElementCard::Row* WizardElementCard::Find(std::u16string_view checkBox) {
  for (Row& row : Rows)
    if (row.element.checkBox == checkBox) return &row;
  return nullptr;
}

void WizardElementCard::ShowOffer(std::u16string_view checkBox, const backup::ElementOffer& offer) {
  Row* row = Find(checkBox);
  // A name that is not on this card is ignored.
  if (!row) return;
  row->box.SetCaption(offer.caption);
  row->box.SetEnabled(offer.enabled);
  row->box.SetVisible(offer.visible);
  if (row->note) {
    // An empty offer note keeps the table's note text rather than clearing it.
    if (!offer.note.empty()) row->note->SetCaption(offer.note);
    // The note shows only when the box is hidden and there is note text, so it stands in the box's
    // place.
    row->note->SetVisible(!offer.visible && !offer.note.empty());
  }
  Arrange();
}

void WizardElementCard::Arrange() {
  // The other cards lay out their non-browser rows in one full-width column.
  if (kind_ != backup::ElementCard::OfficeBrowser) {
    ArrangeColumn(false, kMargin, kInner, kContentTop);
    return;
  }
  const int inner = kHalf - 2 * kGroupPadding;
  const int top = kGroupTop + kGroupCaption;
  const int bottom = std::max(ArrangeColumn(false, kMargin + kGroupPadding, inner, top),
                              ArrangeColumn(true, kSecondColumn + kGroupPadding, inner, top));
  // bottom already includes the spacing after the last row, which is removed here, and the padding
  // is added. With assumed numbers bottom 100 below kGroupTop, padding 10 and kRowPitch -
  // kCheckHeight = 6, the height is 100 + 10 - 6 = 104.
  const int height = bottom - kGroupTop + kGroupPadding - (kRowPitch - kCheckHeight);
  GrpOffice->SetBounds({kMargin, kGroupTop, kHalf, height});
  // Both frames take the same height, the taller column's, so they line up side by side.
  GrpBrowser->SetBounds({kSecondColumn, kGroupTop, kHalf, height});
}

// Returns the top of the next free row.
int WizardElementCard::ArrangeColumn(bool browsers, int left, int width, int top) {
  for (Row& row : Rows) {
    if (IsBrowser(row.element) != browsers) continue;
    // An AccountPasswords row is indented by 20 pixels under the account box above it.
    const int indent = row.element.rule == backup::OfferRule::AccountPasswords ? kSubIndent : 0;
    if (row.box.Visible()) {
      ui::CheckBox& box = row.box;
      // The width is set first so that NeededHeight measures the wrapped caption at this width.
      // The second SetBounds then applies the height.
      box.SetBounds({left + indent, top, width - indent, kCheckHeight});
      // Extra caption lines are added to one box height. If the caption needs exactly one label
      // height, the result is kCheckHeight.
      const int height = std::max(kCheckHeight, box.NeededHeight() + kCheckHeight - ui::kLabelHeight);
      box.SetBounds({left + indent, top, width - indent, height});
      // top advances by the row's height plus the row spacing, so a box that wraps pushes the rows
      // below it down.
      top += height + kRowPitch - kCheckHeight;
    } else if (row.note && row.note->Visible()) {
      ui::Label& note = *row.note;
      // The note starts where box captions start and one pixel lower, so it reads in line with the
      // captions around it.
      note.SetBounds({left + kNoteIndent, top + 1, width - kNoteIndent, ui::kLabelHeight});
      const int height = std::max(ui::kLabelHeight, note.NeededHeight());
      note.SetBounds({left + kNoteIndent, top + 1, width - kNoteIndent, height});
      top += height + kRowPitch - ui::kLabelHeight;
    }
  }
  return top;
}

}  // namespace zn::app::wizard
