/*
 * Gives each wizard card a bold 10-point title label across the top margin. The card-enum
 * constructor looks up the caption and title for the card and forwards them to the general
 * constructor.
 */
#include "app/backupwizard/WizardPage.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::wizard {

WizardPage::WizardPage(ui::CardPanel& panel, WizardCard card, std::u16string name, std::u16string titleName)
    : WizardPage(panel, CardName(card), CardTitle(card), std::move(name), std::move(titleName)) {}

WizardPage::WizardPage(ui::CardPanel& panel, std::u16string_view caption, std::u16string_view title,
                       std::u16string name, std::u16string titleName)
    : Card(panel, std::move(name), caption),
      Title(*this, std::move(titleName), {ui::kMargin, ui::kMargin, kInner, kTitleHeight}, title) {
  Title.SetFont({.bold = true, .points = 10});
  // With wrapping off, the title stays on the single line that kTitleHeight leaves room for.
  Title.SetWordWrap(false);
}

}  // namespace zn::app::wizard
