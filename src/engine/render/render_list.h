#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace carbox {

class Camera;
class Environment;
class Light;

/// Everything enabled that takes part in drawing; each component lists itself. Private to engine/render.
class RenderList {
 public:
  void Add(Renderer& renderer) {
    renderer.listSlot = renderers.size();
    renderers.push_back(&renderer);
  }
  void Remove(Renderer& renderer) {
    renderers[renderer.listSlot] = renderers.back();
    renderers.back()->listSlot = renderer.listSlot;
    renderers.pop_back();
  }

  std::vector<Renderer*> renderers;
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Environment*> environments;
};

}  // namespace carbox
