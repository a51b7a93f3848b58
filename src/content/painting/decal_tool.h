#pragma once

#include "engine/ui/node.h"

namespace carbox::content {

/// The ring that moves, sizes and turns the selected layer: a DecalToolView with its "ScaleKnob", "SaveButton" and
/// "DeleteButton". Without handlers those two apply and remove the layer. Its parent must be centred on the screen.
ui::Node DecalTool(ui::Handler<> onSave = {}, ui::Handler<> onDelete = {});

/// A DecalBarView: "FlipButton", "MirrorButton" and "DuplicateButton".
ui::Node DecalBar();

}  // namespace carbox::content
