/*
 * Picks the band pictogram's PNG resource by the palette's light-header flag and scales it to a
 * square of the form-scaled 32-pixel edge.
 */
#include "app/backupwizard/WizardBand.h"

#include "ui/ImageCodec.h"

namespace zn::app::wizard {

void ShowBandPicture(ui::Form& form, ui::Image& image, std::u16string_view pictogram) {
  const std::u16string name =
      std::u16string(pictogram) + (form.GetPalette().lightHeaderIcon ? u"_white" : u"_black");
  const int size = form.Scale(kBandPicture);
  // A missing resource falls back to an empty Bitmap, so the image is left blank instead of the
  // call failing.
  image.SetPicture(ui::Resized(ui::LoadPngResource(name).value_or(ui::Bitmap{}), size, size));
}

}  // namespace zn::app::wizard
