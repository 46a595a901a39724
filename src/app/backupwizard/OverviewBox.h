#pragma once
// The overview on the backup card: under each group heading one line per element, a status
// picture and a short caption, in a box that scrolls. The run's pictures reach a line by the
// element's status key.

#include <deque>

#include "app/backupwizard/OverviewLines.h"
#include "ui/Image.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/ScrollBox.h"

namespace zn::app::wizard {

// The status pictures (failed, saved, absent, working) for the screen's dpi, in that order.
void AddStatusPictures(ui::ImageList& list, int dpi);
// The index in that list of kFailed, kSaved, kAbsent or kWorking; -1 for any other value.
int StatusPictureIndex(int status);

class OverviewBox {
 public:
  // The pictures a line can show: the element's status while the run works on it.
  static constexpr int kFailed = 0, kSaved = 1, kAbsent = 2, kWorking = 9;

  OverviewBox(ui::Control& parent, const ui::Rect& bounds);

  struct Line {
    Line(ui::Control& parent, const OverviewEntry& definition);
    const OverviewEntry& definition;
    ui::Image picture;  // "ImgOv" + status key; its tag is the status shown, -1 for none
    ui::Label caption;  // "LblOv" + status key
  };

  // The line of a status key ("EdgeChrome" finds the Edge line); nullptr for an unknown key.
  Line* Find(std::u16string_view statusKey);
  // kFailed, kSaved, kAbsent or kWorking, and brings the line into view; any other value clears
  // the picture.
  void SetPicture(std::u16string_view statusKey, int status);
  void ClearPictures();
  // The caption of a line; an element box's caption may be given as it is ("Microsoft &Edge ..."):
  // its accelerator mark is dropped.
  void SetCaption(std::u16string_view statusKey, std::u16string_view caption);
  // Shows or hides a line; a group heading shows while one of its lines does.
  void ShowLine(std::u16string_view statusKey, bool shown);
  void ScrollToTop() { Box.ScrollTo(0); }

  ui::ScrollBox Box;  // "sbOverview"
  std::deque<ui::Label> Headings;
  std::deque<Line> Lines;

 private:
  void Arrange();
  ui::ImageList pictures_;
};

}  // namespace zn::app::wizard
