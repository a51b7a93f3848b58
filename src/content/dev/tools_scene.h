#pragma once

namespace carbox::content {

/// The dev scenes "ToolsScene", with the debug wallet button and the authoring tools, and "EditorMenuScene".
void RegisterToolsScenes();

}  // namespace carbox::content
