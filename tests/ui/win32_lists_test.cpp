// Lists: drawn rows with colours and check boxes, removing rows, sorted lists, list views sorted
// by column, page controls and card panels.
#include <windows.h>

#include <commctrl.h>

#include "UiTest.h"

namespace zn::ui {
namespace {

using Names = std::vector<std::u16string>;

class ListsTest : public GalleryTest {
 protected:
  ListsTest() { driver_.Click(u"BtnNext"); }

  // How many clearly red pixels a row of the data-file list shows on screen.
  int RedPixelsInRow(int row) {
    Bitmap picture = ScreenPicture(gallery_, gallery_.LstDataFiles.Handle());
    RECT item;
    SendMessageW(gallery_.LstDataFiles.Handle(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
    int red = 0;
    for (int y = item.top; y < item.bottom; ++y) {
      for (int x = item.left; x < item.right; ++x) {
        Color c = ColorOfPixel(picture.at(x, y));
        if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
      }
    }
    return red;
  }
};

TEST_F(ListsTest, RowsAreDrawnInTheirColourWithTheirChecks) {
  EXPECT_EQ(driver_.Items(u"LstDataFiles"),
            (Names{u"Outlook.pst (1,20 GB)", u"Archiv 2019.pst (1,62 GB)", u"Kalender.pst (84,00 MB)"}));
  EXPECT_EQ(driver_.RowColor(u"LstDataFiles", 1), kRed);
  EXPECT_EQ(driver_.RowColor(u"LstDataFiles", 0), Color{GetSysColor(COLOR_WINDOWTEXT)});
  EXPECT_GT(RedPixelsInRow(1), 20);
  EXPECT_EQ(RedPixelsInRow(2), 0);
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(driver_.RowChecked(u"LstDataFiles", row));
}

TEST_F(ListsTest, ClicksOnTheBoxesAndTheSpaceBarTickRows) {
  driver_.TickRow(u"LstDataFiles", 2, false);
  EXPECT_FALSE(driver_.RowChecked(u"LstDataFiles", 2));
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Abgewählt: Kalender.pst (84,00 MB)");
  driver_.Select(u"LstDataFiles", 2);
  driver_.PressKeys(u"Leer");
  EXPECT_TRUE(driver_.RowChecked(u"LstDataFiles", 2));
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Gewählt: Kalender.pst (84,00 MB)");
  EXPECT_TRUE(driver_.RowChecked(u"LstDataFiles", 0));  // the others stay
}

TEST_F(ListsTest, TheHintFollowsTheRowUnderTheMouse) {
  EXPECT_EQ(driver_.Hint(u"LstDataFiles"), u"Datendateien des Profils");
  RECT item;
  SendMessageW(gallery_.LstDataFiles.Handle(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  SendMessageW(gallery_.LstDataFiles.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(item.left + 40, item.top + 2));
  EXPECT_EQ(driver_.Hint(u"LstDataFiles"), u"Noch im alten Outlook-Format: bitte auf Unicode umstellen");
  SendMessageW(gallery_.LstDataFiles.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(item.left + 40, item.bottom + 2));
  EXPECT_EQ(driver_.Hint(u"LstDataFiles"), u"Datendateien des Profils");  // the row without a hint of its own
}

TEST_F(ListsTest, TheSelectedRowCanBeRemovedByButtonOrDeleteKey) {
  EXPECT_FALSE(driver_.IsEnabled(u"BtnRemove"));
  driver_.Select(u"LstDataFiles", 0);
  EXPECT_TRUE(driver_.IsEnabled(u"BtnRemove"));
  driver_.Click(u"BtnRemove");
  EXPECT_EQ(driver_.Items(u"LstDataFiles"),
            (Names{u"Archiv 2019.pst (1,62 GB)", u"Kalender.pst (84,00 MB)"}));
  EXPECT_FALSE(driver_.IsEnabled(u"BtnRemove"));
  driver_.Select(u"LstDataFiles", 1);
  driver_.PressKeys(u"Entf");
  EXPECT_EQ(driver_.Items(u"LstDataFiles"), (Names{u"Archiv 2019.pst (1,62 GB)"}));
  EXPECT_EQ(driver_.RowColor(u"LstDataFiles", 0), kRed);  // colours travel with their rows
}

TEST_F(UiTest, SortedAndMultiSelectListBoxes) {
  Form form(nullptr, u"TLists", FormOptions{.caption = u"Listen", .clientSize = {300, 200}});
  ListBox files(form, u"LstFiles", {11, 11, 278, 178}, ListBoxOptions{.multiSelect = true, .sorted = true});
  for (const char16_t* name : {u"Teil 10.txt", u"teil 2.txt", u"Teil 1.txt", u"Anhang.txt"})
    files.Add({name});
  form.Show();
  UiDriver driver(form);
  EXPECT_EQ(driver.Items(u"LstFiles"), (Names{u"Anhang.txt", u"Teil 1.txt", u"teil 2.txt", u"Teil 10.txt"}));
  files.SetSelected(1, true);
  files.SetSelected(3, true);
  EXPECT_EQ(files.SelectedIndexes(), (std::vector<int>{1, 3}));
  driver.Select(u"LstFiles", 2);  // a plain click selects the one row
  EXPECT_EQ(files.SelectedIndexes(), (std::vector<int>{2}));
}

TEST_F(ListsTest, ListViewsSortByTheClickedColumn) {
  driver_.Select(u"PageLists", 1);
  EXPECT_EQ(driver_.Items(u"LvFiles"),
            (Names{u"Outlook.pst", u"Archiv 10.pst", u"Archiv 9.pst"}));  // as added
  EXPECT_EQ(gallery_.LvFiles.CellText(0, 1), u"1,20 GB");
  driver_.Select(u"LvFiles", u"Outlook.pst");
  driver_.ClickColumn(u"LvFiles", 1);  // by size, not by the text "1,20 GB"
  EXPECT_EQ(driver_.Items(u"LvFiles"), (Names{u"Archiv 9.pst", u"Archiv 10.pst", u"Outlook.pst"}));
  EXPECT_EQ(driver_.SelectedText(u"LvFiles"), u"Outlook.pst");  // the selection stays with its row
  driver_.ClickColumn(u"LvFiles", 1);                           // the same column again: largest first
  EXPECT_EQ(driver_.Items(u"LvFiles"), (Names{u"Outlook.pst", u"Archiv 10.pst", u"Archiv 9.pst"}));
  driver_.ClickColumn(u"LvFiles", 0);
  EXPECT_EQ(driver_.Items(u"LvFiles"), (Names{u"Archiv 9.pst", u"Archiv 10.pst", u"Outlook.pst"}));
  driver_.ClickColumn(u"LvFiles", 2);
  EXPECT_EQ(gallery_.LvFiles.CellText(0, 2), u"C:\\Users\\Anna\\Outlook");
  // The header shows which column sorts, and which way.
  HDITEMW header{};
  header.mask = HDI_FORMAT;
  Header_GetItem(ListView_GetHeader(gallery_.LvFiles.Handle()), 2, &header);
  EXPECT_TRUE(header.fmt & HDF_SORTUP);
  Header_GetItem(ListView_GetHeader(gallery_.LvFiles.Handle()), 1, &header);
  EXPECT_FALSE(header.fmt & (HDF_SORTUP | HDF_SORTDOWN));
  // A new row finds its place in the sorted list.
  gallery_.LvFiles.AddRow({{u"Neu.pst", u"1,00 KB", u"A:\\"}, {0, 1024, 0}});
  EXPECT_EQ(driver_.Items(u"LvFiles").front(), u"Neu.pst");
}

TEST_F(ListsTest, PageControlsShowOnePageAtATime) {
  EXPECT_EQ(driver_.Items(u"PageLists"), (Names{u"Datendateien", u"Dateien"}));
  EXPECT_TRUE(driver_.IsVisible(u"LstDataFiles"));
  EXPECT_FALSE(driver_.IsVisible(u"LvFiles"));
  driver_.Select(u"PageLists", u"Dateien");
  EXPECT_FALSE(driver_.IsVisible(u"LstDataFiles"));
  EXPECT_TRUE(driver_.IsVisible(u"LvFiles"));
  // Without tabs the pages take the whole control and only the program chooses them.
  gallery_.PageLists.SetTabsVisible(false);
  EXPECT_EQ(driver_.PlacedRect(u"TabFiles"), driver_.PlacedRect(u"PageLists"));
  EXPECT_THROW(driver_.Select(u"PageLists", 0), DriverError);
  gallery_.PageLists.SetActivePage(0);
  EXPECT_TRUE(driver_.IsVisible(u"LstDataFiles"));
}

TEST_F(GalleryTest, CardsFollowNextAndBack) {
  EXPECT_EQ(driver_.Items(u"CardPanel"), (Names{u"CardFields", u"CardLists", u"CardChoices", u"CardRun"}));
  for (int card = 1; card < 4; ++card) {
    driver_.Click(u"BtnNext");
    EXPECT_EQ(driver_.SelectedIndex(u"CardPanel"), card);
  }
  EXPECT_EQ(driver_.Caption(u"BtnNext"), u"&Fertig stellen");
  driver_.Click(u"BtnBack");
  EXPECT_EQ(driver_.Caption(u"BtnNext"), u"&Weiter >");
  // The focus never stays on a card that went away: it moves to the first control of the new one.
  driver_.Focus(u"CBSave2");
  gallery_.Cards.PreviousCard();
  EXPECT_TRUE(IsWindowVisible(GetFocus()));
  EXPECT_EQ(driver_.FocusedName(), u"PageLists");
}

TEST_F(UiTest, TheLastCardFinishesAModalWizard) {
  gallery::GalleryForm wizard(prompter_);
  DialogAnswers answers;
  answers.Form(u"TGalleryDlg", [](UiDriver& driver) {
    for (int i = 0; i < 4; ++i) driver.Click(u"BtnNext");
  });
  EXPECT_EQ(wizard.ShowModal(), ModalResult::Ok);
  ExpectAllAnswered(answers);
}

}  // namespace
}  // namespace zn::ui
