/*
 * Builds the viewer window: the initializer list creates every control at a fixed position derived
 * from the layout constants, and the body then sets their looks and fills the picture tabs. Each
 * element line on a picture tab is a PictureLine, a small image plus a caption, kept in lines_ and
 * found again by key through Line. Picture, PictureCaption and SetPicture all go through Line. The
 * three status pictures are loaded into pictures_ before any line is made, because every new line
 * at once shows picture 0.
 */
#include "app/viewer/TShowDlg.h"

#include <stdexcept>

#include "app/viewer/ViewerMessages.h"
#include "ui/ImageCodec.h"
#include "ui/portable/Dpi.h"
#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

using ui::kMargin;

// The form's client area; everything else is derived from it, so changing it moves the page
// control, the bottom row and the height of the backup list together.
constexpr int kWidth = 830, kHeight = 560;
constexpr int kTitleHeight = 40;
constexpr int kTop = kTitleHeight + kMargin;
constexpr int kLeftWidth = 200;
// The page control starts right of the left column, with one margin between them, and ends one
// margin short of the right edge.
constexpr int kPagesLeft = kMargin + kLeftWidth + kMargin;
constexpr int kPagesWidth = kWidth - kPagesLeft - kMargin;
constexpr int kBottomRow = kHeight - kMargin - ui::kButtonHeight;
constexpr int kPagesHeight = kBottomRow - kMargin - kTop;
// Inside a tab sheet: the sheet is the page control less its tab strip and border.
constexpr int kSheetWidth = kPagesWidth - 8;
constexpr int kSheetHeight = kPagesHeight - 30;
// Content width inside a sheet, 8 on each side: headings start at x 8 and span kInner, and info
// values and picture captions end at that same right edge, 8 + kInner.
constexpr int kInner = kSheetWidth - 2 * 8;
constexpr int kHeadingTop = 8, kContentTop = 32;
constexpr int kPictureSize = 16, kLinePitch = 22, kCaptionOffset = 24;
constexpr int kSecondColumn = 250;  // the right column of two takes the longer captions
// Values start at x 168, five right of where the 155-wide captions starting at x 8 end (8 + 155 =
// 163).
constexpr int kValueLeft = 8 + 160;
constexpr int kFolderRow = kTop + ui::kLabelHeight + ui::kLabelGap;
constexpr int kListTop = kFolderRow + ui::kEditHeight + ui::kGap + ui::kLabelHeight + ui::kLabelGap;
// Testen/Löschen sit one margin above the bottom row, and the 32-high notice label sits one gap
// above them; the backup list fills the height left between kListTop and the notice.
constexpr int kActionRow = kBottomRow - kMargin - ui::kButtonHeight;
constexpr int kNoticeTop = kActionRow - ui::kGap - 32;
// Two half buttons with one gap between them fill the left column's width exactly; Löschen is
// aligned to its right edge.
constexpr int kHalfButton = (kLeftWidth - ui::kGap) / 2;

// Info rows are 24 apart from kContentTop, so row 5 (the comment) starts at 32 + 5 * 24 = 152.
ui::Rect InfoCaption(int row) {
  return {8, kContentTop + row * 24, 155, ui::kLabelHeight};
}
// The right edge is kValueLeft + (kInner - kValueLeft + 8) = kInner + 8, the heading's right edge;
// the comment passes height 90 so its label can take several lines.
ui::Rect InfoValue(int row, int height = ui::kLabelHeight) {
  return {kValueLeft, kContentTop + row * 24, kInner - kValueLeft + 8, height};
}

ui::Label& Heading(ui::Label& label) {
  label.SetFont({.bold = true});
  label.SetShowAmpersand(true);
  return label;
}

}  // namespace

// Image and caption share the top y = 32 + row * 22 and move 250 right per column; the caption
// starts 24 right of the image and always ends at kInner + 8. Example: column 1, row 2 puts the
// image at (258, 76) and the caption at x 282.
TShowDlg::PictureLine::PictureLine(ui::Control& page, std::u16string_view key, std::u16string_view caption,
                                   int column, int row)
    : key(key),
      image(page, u"Img" + std::u16string(key),
            {8 + column * kSecondColumn, kContentTop + row * kLinePitch, kPictureSize, kPictureSize}),
      label(page, u"Lbl" + std::u16string(key),
            {8 + column * kSecondColumn + kCaptionOffset, kContentTop + row * kLinePitch,
             kInner - column * kSecondColumn - kCaptionOffset, ui::kLabelHeight},
            caption) {}

// Members are built in their header order, so each parent (the form, Pages, a TabSheet or a panel)
// exists before its children, and pictures_ exists before the body uses it. PnlProgress covers the
// folder label, the edit, Ändern and the list label, which are the controls RenderTest hides.
TShowDlg::TShowDlg(ui::Form* owner, int dpi)
    : Form(owner, u"TShowDlg", {.caption = u"Backup anschauen", .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      PnlTitle(*this, u"PnlTitle", {0, 0, kWidth, kTitleHeight}, u"Zentrova - Inhalt des Backups"),
      LblFolder(*this, u"LblFolder", {kMargin, kTop, kLeftWidth, ui::kLabelHeight}, u"Backup-&Ordner:"),
      DirEdit(*this, u"DirEdit",
              {kMargin, kFolderRow, kLeftWidth - ui::kButtonWidth - ui::kGap, ui::kEditHeight}),
      BtnChange(*this, u"BtnChange",
                {kMargin + kLeftWidth - ui::kButtonWidth, kFolderRow, ui::kButtonWidth, ui::kButtonHeight},
                u"Ändern"),
      LblBackups(*this, u"LblBackups",
                 {kMargin, kListTop - ui::kLabelHeight - ui::kLabelGap, kLeftWidth, ui::kLabelHeight},
                 u"Sicherungs&dateien:"),
      BackUpList(*this, u"BackUpList", {kMargin, kListTop, kLeftWidth, kNoticeTop - ui::kGap - kListTop}),
      LblInformation(*this, u"LblInformation", {kMargin, kNoticeTop, kLeftWidth, 32}, u""),
      BtnTest(*this, u"BtnTest", {kMargin, kActionRow, kHalfButton, ui::kButtonHeight}, u"&Testen"),
      BtnDelete(*this, u"BtnDelete",
                {kMargin + kLeftWidth - kHalfButton, kActionRow, kHalfButton, ui::kButtonHeight},
                u"&Löschen"),
      PnlProgress(*this, u"PnlProgress", {kMargin, kTop, kLeftWidth, kListTop - kTop - ui::kGap}),
      LblProgress(PnlProgress, u"LblProgress", {8, 8, kLeftWidth - 16, ui::kLabelHeight},
                  viewer::kPleaseWait),
      Gauge(PnlProgress, u"Gauge", {8, 8 + ui::kLabelHeight + ui::kGap, kLeftWidth - 16, 17}),
      Pages(*this, u"Pages", {kPagesLeft, kTop, kPagesWidth, kPagesHeight}),
      TabInformation(Pages, u"TabInformation", u"Information"),
      LblInfoHeading(TabInformation, u"LblInfoHeading", {8, kHeadingTop, kInner, 17},
                     u"Allgemeine Informationen zum Backup"),
      LblDateCaption(TabInformation, u"LblDateCaption", InfoCaption(0), u"Datum der Sicherung:"),
      LblDate(TabInformation, u"LblDate", InfoValue(0), u""),
      LblSizeCaption(TabInformation, u"LblSizeCaption", InfoCaption(1), u"Größe der Backupdatei:"),
      LblSize(TabInformation, u"LblSize", InfoValue(1), u""),
      LblPasswordCaption(TabInformation, u"LblPasswordCaption", InfoCaption(2), u"mit Passwort geschützt:"),
      LblPassword(TabInformation, u"LblPassword", InfoValue(2), u"nein"),
      LblVersionCaption(TabInformation, u"LblVersionCaption", InfoCaption(3), u"Outlook-Version:"),
      LblVersion(TabInformation, u"LblVersion", InfoValue(3), u""),
      LblProfileCaption(TabInformation, u"LblProfileCaption", InfoCaption(4), u"Gesichertes Profil:"),
      LblProfile(TabInformation, u"LblProfile", InfoValue(4), u""),
      LblCommentCaption(TabInformation, u"LblCommentCaption", InfoCaption(5), u"Kommentar:"),
      LblComment(TabInformation, u"LblComment", InfoValue(5, 90), u""),
      TabElements(Pages, u"TabElements", u"Outlook-Elemente"),
      LblElementsHeading(TabElements, u"LblElementsHeading", {8, kHeadingTop, kInner, 17},
                         u"Gesicherte Datendateien und Einstellungen"),
      DataFileList(TabElements, u"DataFileList", {8, kContentTop, kInner, 150}),
      TabOptions(Pages, u"TabOptions", u"Einstellungen"),
      LblOptionsHeading(TabOptions, u"LblOptionsHeading", {8, kHeadingTop, kInner, 17},
                        u"Gesicherte Einstellungen und Optionen aus dem Menü EXTRAS"),
      TabOffice(Pages, u"TabOffice", u"Office + OneNote"),
      LblOfficeHeading(TabOffice, u"LblOfficeHeading", {8, kHeadingTop, kInner, 17},
                       u"Office Einstellungen und OneNote Datenbanken"),
      TabBrowser(Pages, u"TabBrowser", u"Browser"),
      LblBrowserHeading(TabBrowser, u"LblBrowserHeading", {8, kHeadingTop, kInner, 17},
                        u"Gesicherte Favoriten und Einstellungen der Browser"),
      TabFiles(Pages, u"TabFiles", u"Dateien"),
      LblFilesHeading(TabFiles, u"LblFilesHeading", {8, kHeadingTop, kInner, 17},
                      u"Liste der gesicherten Dateien aus dem Ordner \"Eigene Dateien\""),
      OwnFileList(TabFiles, u"OwnFileList", {8, kContentTop, kInner, kSheetHeight - kContentTop - 8},
                  {.sorted = true}),
      PnlPassword(TabFiles, u"PnlPassword", {8, kContentTop, kInner, kSheetHeight - kContentTop - 8}),
      LblPasswordPanel(
          PnlPassword, u"LblPasswordPanel", {16, 16, kInner - 32, 32},
          u"Die Backupdatei ist passwortgeschützt, so dass die Dateiliste nicht angezeigt wird."),
      BtnPassword(PnlPassword, u"BtnPassword", {16, 16 + 32 + ui::kGap, 140, ui::kButtonHeight},
                  u"Passwort eingeben"),
      TabReport(Pages, u"TabReport", u"Report"),
      LblReportHeading(TabReport, u"LblReportHeading", {8, kHeadingTop, kInner, 17},
                       u"Report der Datensicherung (Logdatei)"),
      MemoReport(TabReport, u"MemoReport", {8, kContentTop, kInner, kSheetHeight - kContentTop - 8}, false),
      TabComment(Pages, u"TabComment", u"Zusatz"),
      LblCommentHeading(TabComment, u"LblCommentHeading", {8, kHeadingTop, kInner, 17},
                        u"Zusatzinformationen für die Sicherung"),
      MemoComment(TabComment, u"MemoComment", {8, kContentTop, kInner, kSheetHeight - kContentTop - 8},
                  false),
      BtnHelp(*this, u"BtnHelp", {kMargin, kBottomRow, ui::kButtonWidth, ui::kButtonHeight}, u"&Hilfe"),
      BtnClose(*this, u"BtnClose",
               {kWidth - kMargin - ui::kButtonWidth, kBottomRow, ui::kButtonWidth, ui::kButtonHeight},
               u"&Schließen ", ui::ModalResult::Cancel),
      pictures_(Scale(kPictureSize)) {
  // The order gives the indexes 0, 1 and 2 that SetPicture takes; a picture that fails to load
  // becomes a default Bitmap, so the later ones keep their indexes.
  for (const char16_t* name : {u"StatusFailed", u"StatusSaved", u"StatusAbsent"})
    pictures_.Add(ui::LoadPngResource(ui::PictureResourceName(name, Dpi())).value_or(ui::Bitmap{}));
  PnlTitle.SetHeaderLook(true);
  BtnChange.SetHint(u"Backup-Ordner mit den Sicherungsdateien auswählen");
  DirEdit.SetEnterMovesFocus(true);
  LblInformation.SetTextColor(ui::kNoticeColor);
  PnlProgress.SetBorder(true);
  PnlProgress.SetVisible(false);
  for (ui::Label* heading : {&LblInfoHeading, &LblElementsHeading, &LblOptionsHeading, &LblOfficeHeading,
                             &LblBrowserHeading, &LblFilesHeading, &LblReportHeading, &LblCommentHeading})
    Heading(*heading);
  for (ui::Label* value : {&LblDate, &LblSize, &LblVersion, &LblProfile, &LblComment})
    value->SetShowAmpersand(true);

  DataFileList.SetColumns(
      {{u"Datendateien", 350}, {u"Größe", 131, ui::SortKind::Text, true}, {u"Ordner", 788}});
  DataFileList.SetSortable(true);
  AddPictures(TabElements, (kContentTop + 150 + 10 - kContentTop) / kLinePitch, 2,
              {{u"Pop3", u"E-Mail-Konten"},
               {u"Filter", u"E-Mail Regeln"},
               {u"Signaturen", u"Signaturen mit Grafiken && vCards"},
               {u"OutlookToday", u"Outlook Heute - Startseite"},
               {u"QuickParts", u"Outlook Schnellbausteine"},
               {u"OutSymbol", u"Outlook Symbolleiste && Navigationsleiste"},
               {u"Cats", u"definierte Kontakt-Kategorien"},
               {u"Printer", u"Drucker- und Seiteneinstellungen"},
               {u"SRS", u"Übermittlungseinstellungen"},
               {u"NICK", u"Kurznamen für E-Mailadressen / Autovervollständigung"},
               {u"VBAotm", u"Makros && VBA-Programme"},
               {u"RSS", u"Outlook RSS-Feeds"},
               {u"Dicts", u"Benutzerwörterbücher"},
               {u"Templates", u"E-Mail Vorlagen"}});
  AddPictures(
      TabOptions, 0, 1,
      {{u"ProgPrefs", u"Programmeinstellungen"},
       {u"OptEMail", u"E-Mail-Optionen"},
       {u"OptCalPlaner", u"Kalender- und Planeroptionen"},
       {u"OptTasks", u"Aufgabenoptionen"},
       {u"OptContact", u"Kontaktoptionen"},
       {u"OptJournal", u"Journaloptionen"},
       {u"OptNote", u"Notizenoptionen"},
       {u"OptSearch", u"Suchoptionen"},
       {u"OptSecurity", u"Vertrauensstellungscenter / Sicherheitscenter"},
       {u"OptJunk",
        u"Profilabhängige Junk-E-Mail-Optionen (u.a Listen mit blockierten und sicheren Absendern)"}});
  AddPictures(TabOffice, 0, 1,
              {{u"Office", u"Office Korrekturlisten und Einstellungen"},
               {u"QuickStyles", u"Office Schnellformatvorlagen-Sätze"},
               {u"Forms", u"Benutzerdefinierte Formulare"},
               {u"QuickAccess", u"Office Schnellzugriffsleisten (in Office 2007)"},
               {u"WQParts", u"Word Schnellbausteine / Autotexte und Formatvorlagen"},
               {u"OneNote", u"OneNote Notizbücher"},
               {u"WordPrefs", u"Word Einstellungen &&  zuletzt verwendete  Dokumente"},
               {u"ExcelPrefs", u"Excel Einstellungen &&  zuletzt verwendete  Dokumente"},
               {u"Jumplists", u"Windows Taskleiste: Sprunglisten"}});
  // Sits at the same spot as QuickAccess (column 0, row 3) with its image hidden, so one picture
  // serves both and RenderPictures shows one of the two captions. It is added directly, not
  // through AddPictures.
  PictureLine& access2010 = lines_.emplace_back(
      TabOffice, u"QuickAccess2010", u"Office Schnellzugriffsleisten && Menübänder (ab Office 2010)", 0, 3);
  access2010.image.SetVisible(false);
  // The Edge and Opera captions start as the ViewerMessages texts; RenderPictures replaces them
  // from the state.
  AddPictures(TabBrowser, 0, 1,
              {{u"IE", u"Internet Explorer Favoriten"},
               {u"Edge", viewer::kEdgeClassic},
               {u"Firefox", u"Mozilla Firefox Lesezeichen, Logins"},
               {u"Opera", viewer::kOperaDesign},
               {u"Vivaldi", u"Vivaldi Lesezeichen, Notizen, Einstellungen, ..."},
               {u"Chrome", u"Google Chrome Favoriten"},
               {u"Brave", u"Brave Lesezeichen, Einstellungen, ..."}});

  LblPasswordPanel.SetWordWrap(true);
  PnlPassword.SetBorder(true);
  // The password panel has exactly OwnFileList's bounds and starts hidden; when shown, it is
  // brought in front of the list.
  PnlPassword.SetVisible(false);
  MemoReport.SetReadOnly(true);
  MemoReport.SetFont({.face = u"Courier New", .fixedPitch = true});
  MemoComment.SetReadOnly(true);
  MemoComment.SetFont({.face = u"Courier New", .fixedPitch = true});
  SetDefaultButton(&BtnClose);
  SetCancelButton(&BtnClose);
  SetActiveControl(&BackUpList);
}

void TShowDlg::AddPictures(ui::TabSheet& page, int firstRow, int columns,
                           std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> lines) {
  const int rows = (static_cast<int>(lines.size()) + columns - 1) / columns;
  int n = 0;
  for (const auto& [key, caption] : lines) {
    // lines_ is a deque, so emplace_back never moves earlier lines; their controls and the
    // returned reference stay valid.
    PictureLine& line = lines_.emplace_back(page, key, caption, n / rows, firstRow + n % rows);
    line.label.SetEllipsis(ui::Ellipsis::End);
    if (columns > 1 && n < rows) {
      ui::Rect bounds = line.label.Bounds();
      bounds.width = kSecondColumn - kCaptionOffset - ui::kGap;
      line.label.SetBounds(bounds);
    }
    line.image.ShowListPicture(pictures_, 0);
    ++n;
  }
}

// A linear search where the first key match wins; an unknown key throws std::out_of_range, so
// Picture, PictureCaption and SetPicture throw for it as well.
TShowDlg::PictureLine& TShowDlg::Line(std::u16string_view key) {
  for (PictureLine& line : lines_)
    if (line.key == key) return line;
  throw std::out_of_range("no picture line of that key");
}

ui::Image& TShowDlg::Picture(std::u16string_view key) {
  return Line(key).image;
}

ui::Label& TShowDlg::PictureCaption(std::u16string_view key) {
  return Line(key).label;
}

void TShowDlg::SetPicture(std::u16string_view key, int index) {
  ui::Image& image = Picture(key);
  // An index outside the list shows picture 0, but the tag keeps the given value:
  // SetPicture(u"IE", 5) with three pictures shows picture 0 and tags the image 5.
  image.ShowListPicture(pictures_, index >= 0 && index < pictures_.Count() ? index : 0);
  image.SetTag(index);
}

}  // namespace zn::app
