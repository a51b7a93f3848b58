#pragma once

#include "engine/core/scenes.h"
#include "engine/ui/fwd.h"

namespace carbox::content {

/// Debug scenes that show the interface's parts: "WidgetsScene", "IconsScene", "EffectsScene", "ListsScene",
/// "NavigationScene" and "CurvesScene".
void RegisterWidgetScenes();

/// A page with one of every themed widget, which reports what each of them last did.
ui::Node WidgetsPage();
ui::Node EffectsPage();
ui::Node ListsPage();
ui::Node NavigationScreens();
void AddCurves(SceneBuilder& scene);

/// Puts `page` on a canvas of its own.
void AddPage(SceneBuilder& scene, const ui::Node& page);

}  // namespace carbox::content
