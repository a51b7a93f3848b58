#include "content/content.h"

namespace carbox::content {

void RegisterContent() {
  // One line for each area.
}

}  // namespace carbox::content
