/*
 * Calls the registration function of each area of the game in turn and does nothing else; what an
 * area offers is set up in its own folder. The header hands this function to the engine as a
 * pointer, so the calls run when the engine asks for them and not at program start.
 */
#include "content/content.h"

#include "content/cars/car_gallery.h"
#include "content/city/city_view.h"
#include "content/damage/damage_rig.h"
#include "content/dev/pad_scene.h"
#include "content/dev/world_scenes.h"
#include "content/dev/painting_editor.h"
#include "content/dev/shapes_scene.h"
#include "content/dev/tools_scene.h"
#include "content/dev/widget_scenes.h"
#include "content/garage/garage.h"
#include "content/interface/interface.h"
#include "content/levels/level_catalogue.h"
#include "content/painting/painting_cards.h"
#include "content/online/online.h"
#include "content/scenes/scenes.h"
#include "content/services/services.h"
#include "content/sounds/sounds.h"
#include "content/testmodes/test_modes.h"

namespace carbox::content {

void RegisterContent() {
  // One line for each area.
  RegisterCarGallery();
  // Does more than name its resources: it loads two materials straight away to keep them ready.
  RegisterDamage();
  RegisterInterface();
  RegisterPadScene();
  RegisterWorldScenes();
  RegisterShapesScene();
  RegisterPaintingEditor();
  RegisterWidgetScenes();
  RegisterCityView();
  RegisterSounds();
  RegisterGarage();
  RegisterServices();
  RegisterLevels();
  RegisterTestModes();
  RegisterOnline();
  RegisterScenes();
  RegisterPaintingCards();
  RegisterToolsScenes();
}

}  // namespace carbox::content
