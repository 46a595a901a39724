#pragma once
// "10 Aufgabenplaner": the entry in the Windows task scheduler. The schedule kind chosen in
// CBSelectPeriod shows its page: periodic, daily, weekly or monthly.

#include <array>

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DateTimePicker.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/RadioButton.h"

namespace zn::app::wizard {

class WizardTaskCard : public WizardPage {
 public:
  // The pages in the order of CBSelectPeriod's entries.
  static constexpr int kPeriodic = 0, kDaily = 1, kWeekly = 2, kMonthly = 3;

  explicit WizardTaskCard(ui::CardPanel& panel);

  // Chooses the schedule kind in the combo box and shows its page.
  void ShowPeriod(int kind);

  ui::Label LblTaskName;
  ui::Edit edtaskName;
  ui::Label LblSelectPeriod;
  ui::ComboBox CBSelectPeriod;
  ui::Label LblStart;
  ui::DateTimePicker dtpStartDate;
  ui::Label LblStartAt;
  ui::DateTimePicker dtpStartTime;
  ui::GroupBox GrpPeriod;
  ui::PageControl PageControlPeriod;

  ui::TabSheet tabPeriode;
  ui::Label LblPeriode;
  ui::Edit edPeriode;
  ui::RadioButton rbMinuten;
  ui::RadioButton rbStunden;

  ui::TabSheet tabTag;
  ui::RadioButton rbJedenTag;
  ui::RadioButton rbAlleTage;
  ui::Edit edDailyDays;
  ui::Label LblTage;

  ui::TabSheet tabWoche;
  ui::Label LblWeekdays;
  std::array<ui::CheckBox, 7> Weekdays;  // chkMontag ... chkSonntag
  ui::RadioButton rbJedeWoche;
  ui::RadioButton rbAlleWochen;
  ui::Edit edWeeklyWeeks;
  ui::Label LblWochen;

  ui::TabSheet tabMonat;
  ui::Label LblDays;
  ui::ListBox LVDays;  // "1" ... "31", "Letzter", each with a tick
  ui::Label LblMonths;
  ui::ListBox LBMonths;  // "Januar" ... "Dezember", each with a tick

  ui::Button btnCreateTask;
};

}  // namespace zn::app::wizard
