#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu/gpu.h"

namespace carbox {

/// A material's shader, assets/shaders/NAME.glsl, compiled once for each combination of features in use.
///
/// Uniforms whose names start with an underscore are the material's properties: `float`, `vec4` or `sampler2D`, with a
/// default in a trailing comment (`// = 1 1 1 1`). For a texture that is set, and for a property whose comment ends in
/// `optional` and that is not 0, the source sees `HAS_Name`. It also sees the material's keywords and the `Feature`s.
class Shader {
 public:
  /// What the renderer switches on for a draw; each is a define of the same name in capitals.
  enum Feature : uint32_t { kBlended = 1, kAdditive = 2, kNight = 4, kShadows = 8, kTwoLights = 16, kFourLights = 32 };

  struct Property {
    enum Type { Float, Vector, Sampler };
    std::string name;
    Type type = Float;
    Vec4 initial{0};
    bool optional = false;
  };

  /// One compiled combination, with the places of its uniforms.
  struct Variant {
    gpu::Program program;
    std::vector<int> propertyLocations;
    int model, normalMatrix, patternMatrix, lights;
    bool readsReflections;
  };

  /// Shaders are loaded once and kept.
  static Shader& Find(const std::string& name);

  const std::string& Name() const { return name; }
  const std::vector<Property>& Properties() const { return properties; }
  /// -1 when the shader has no such property.
  int IndexOf(std::string_view property) const;
  /// The bit that stands for a keyword in `GetVariant`.
  uint32_t KeywordBit(std::string_view keyword);

  /// `present` has a bit for each property, in order. Samplers are bound as: the reflection map, the shadow map, then
  /// the texture properties in order.
  Variant& GetVariant(uint32_t features, uint32_t present, uint32_t keywordBits);

 private:
  explicit Shader(const std::string& name);
  std::string Defines(uint32_t features, uint32_t present, uint32_t keywordBits) const;

  std::string name;
  std::string source;
  std::vector<Property> properties;
  std::vector<std::string> keywords;
  uint32_t usedFeatures = 0;
  std::unordered_map<uint64_t, std::unique_ptr<Variant>> variants;
};

}  // namespace carbox
