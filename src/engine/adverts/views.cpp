#include "engine/adverts/views.h"

namespace carbox::adverts {

GameObject& CreateView(Form, int) {
  // TODO: draw the clip with its countdown and close button.
  return GameObject::Create("Advert");
}

}  // namespace carbox::adverts
