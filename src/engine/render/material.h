#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gpu/draw_state.h"

namespace carbox {

class Material;
class Shader;
class Texture;
using MaterialPtr = std::shared_ptr<Material>;

/// The parameters of car paint; each is also a float property of the material (`_ClearCoat`, `_Roughness`, ...).
struct PaintFinish {
  float clearCoat = 1;  ///< strength of the coat's reflection and highlight
  float roughness = 0;  ///< 0 mirrors sharply, 1 not at all
  float metallic = 0;
  float pearl = 0;
  float chrome = 0;
  float carbon = 0;

  static PaintFinish Gloss() { return {}; }
  static PaintFinish Matte() { return {.clearCoat = 0.45f, .roughness = 1}; }
  static PaintFinish Metallic() { return {.metallic = 1}; }
  static PaintFinish Pearl() { return {.metallic = 0.3f, .pearl = 1}; }
  static PaintFinish Chrome() { return {.chrome = 1}; }
  static PaintFinish Carbon() { return {.carbon = 1}; }
};

/// How a surface looks: a shader with values for its named properties. Colours are sRGB and multiply vertex colours.
///
/// | shader | properties |
/// |---|---|
/// | lit | `_MainColor`, `_MainTex`, `_MainTex_ST`, `_Cutoff`, `_Gloss`, `_Metallic`, `_EmissionColor`, `_EmissionMap`,
/// `_NightOnly` | | unlit | `_MainColor`, `_MainTex`, `_MainTex_ST`, `_Cutoff`, `_NightOnly`, `_Daylight`, `_Fog` | |
/// car_paint | `_MainColor`, `_DiffuseTex` (wrap), `_DecalTex`, and the fields of `PaintFinish` | | glass |
/// `_MainColor`, `_MainTex` (cracks), `_MainTex_ST`, `_Reflectivity` |
///
/// `_NightOnly` 1 scales a lit material's emission, or an unlit one's alpha, by `Environment::night`. `_Daylight` 1
/// dims an unlit material with the light of the day. `_Cutoff` drops pixels of lower alpha. A lit material glows only
/// with the keyword "_EMISSION"; with "_EMISSION_FROM_ALPHA" too, it glows where its main texture is transparent.
class Material {
 public:
  /// Lower queues are drawn first; the sky comes between the two.
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  static MaterialPtr Lit(const Color& color = {1, 1, 1, 1}, std::shared_ptr<Texture> texture = nullptr);
  /// Lit, with a per-vertex sheen: rubber and plastic at low gloss, rims and trim with some `metallic`.
  static MaterialPtr Shiny(const Color& color, float gloss, float metallic = 0);
  /// Lit, and glowing in `emission`.
  static MaterialPtr Emissive(const Color& color, const Color& emission, bool nightOnly = false);
  static MaterialPtr Unlit(const Color& color = {1, 1, 1, 1}, std::shared_ptr<Texture> texture = nullptr);
  /// Unlit, alpha-blended and two-sided.
  static MaterialPtr Transparent(const Color& color = {1, 1, 1, 1}, std::shared_ptr<Texture> texture = nullptr);
  /// Unlit, adding its light, and two-sided.
  static MaterialPtr Additive(const Color& color = {1, 1, 1, 1}, std::shared_ptr<Texture> texture = nullptr);
  static MaterialPtr Glass(const Color& tint = {0.05f, 0.08f, 0.11f, 0.6f});
  static MaterialPtr CarPaint(const Color& color, const PaintFinish& finish = {});

  /// An opaque material on assets/shaders/NAME.glsl; see `Shader` for how to write one.
  explicit Material(const std::string& shaderName);
  MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

  Shader& GetShader() const { return *shader; }
  /// Keeps the values of the properties that both shaders have.
  void SetShader(Shader& newShader);

  // Setting a property that the shader lacks does nothing; reading one gives zero or null.
  bool HasProperty(std::string_view property) const;
  Material& SetFloat(std::string_view property, float value);
  Material& SetVector(std::string_view property, const Vec4& value);
  Material& SetColor(std::string_view property, const Color& value);
  Material& SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Vec4 GetVector(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  /// Every texture that it reads.
  std::vector<std::shared_ptr<Texture>> Textures() const;

  Color MainColor() const { return GetColor("_MainColor"); }
  Material& SetMainColor(const Color& color) { return SetColor("_MainColor", color); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  Material& SetMainTexture(std::shared_ptr<Texture> texture) { return SetTexture("_MainTex", std::move(texture)); }
  Vec2 MainTextureOffset() const;
  Material& SetMainTextureOffset(Vec2 offset);
  Material& SetMainTextureScale(Vec2 scale);
  /// Sets `_EmissionColor`, and the keyword "_EMISSION" unless it is black.
  Material& SetEmission(const Color& color);

  Material& SetKeyword(std::string_view keyword, bool enabled);
  bool IsKeywordEnabled(std::string_view keyword) const;

  /// Also sets the queue and depth writing that usually go with the mode.
  Material& SetBlend(BlendMode blend);

  std::string name;
  DrawState state = {.blend = BlendMode::Opaque, .cull = CullMode::Back, .depthTest = true, .depthWrite = true};
  int queue = kOpaqueQueue;

 private:
  friend class MeshPass;

  struct Value {
    Vec4 numbers;
    std::shared_ptr<Texture> texture;
  };

  Shader* shader = nullptr;
  std::vector<Value> values;  ///< in the order of the shader's properties
  uint32_t keywordBits = 0;
};

}  // namespace carbox
