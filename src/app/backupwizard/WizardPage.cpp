#include "app/backupwizard/WizardPage.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::wizard {

WizardPage::WizardPage(ui::CardPanel& panel, WizardCard card, std::u16string name, std::u16string titleName)
    : Card(panel, std::move(name), CardName(card)),
      Title(*this, std::move(titleName), {ui::kMargin, ui::kMargin, kInner, kTitleHeight}, CardTitle(card)) {
  Title.SetFont({.bold = true, .points = 10});
  Title.SetWordWrap(false);
}

}  // namespace zn::app::wizard
