#include "content/content.h"

#include "content/city/city_view.h"

namespace carbox::content {

void RegisterContent() {
  // One line for each area.
  RegisterCityView();
}

}  // namespace carbox::content
