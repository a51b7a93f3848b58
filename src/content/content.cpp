#include "content/content.h"

#include "content/cars/car_gallery.h"
#include "content/city/city_view.h"

namespace carbox::content {

void RegisterContent() {
  // One line for each area.
  RegisterCarGallery();
  RegisterCityView();
}

}  // namespace carbox::content
