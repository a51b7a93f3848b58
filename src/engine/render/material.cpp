/*
 * Makes the stock materials and stores what a material feeds its shader. `values` runs parallel to
 * the shader's `Properties()`, so every access by name first asks the shader for an index.
 * `SetShader` sets up that pairing and has to rebuild it whenever the shader changes. The
 * factories start from a shader name and a colour, then chain setters that return the material
 * itself.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"

namespace carbox {
namespace {

MaterialPtr Make(const std::string& shader, const Color& color, std::shared_ptr<Texture> texture = nullptr) {
  auto material = std::make_shared<Material>(shader);
  material->SetMainColor(color).SetMainTexture(std::move(texture));
  return material;
}

// `SetBlend` also turns depth writes off and picks the transparent queue for these modes. Without
// culling, both sides of a surface are drawn.
MaterialPtr Blended(MaterialPtr material, BlendMode blend) {
  material->SetBlend(blend).state.cull = CullMode::None;
  return material;
}

}  // namespace

MaterialPtr Material::Lit(const Color& color, std::shared_ptr<Texture> texture) {
  return Make("lit", color, std::move(texture));
}

MaterialPtr Material::Shiny(const Color& color, float gloss, float metallic) {
  auto material = Lit(color);
  material->SetFloat("_Gloss", gloss).SetFloat("_Metallic", metallic);
  return material;
}

MaterialPtr Material::Emissive(const Color& color, const Color& emission, bool nightOnly) {
  auto material = Lit(color);
  material->SetEmission(emission).SetFloat("_NightOnly", nightOnly ? 1 : 0);
  return material;
}

MaterialPtr Material::Unlit(const Color& color, std::shared_ptr<Texture> texture) {
  return Make("unlit", color, std::move(texture));
}

MaterialPtr Material::Transparent(const Color& color, std::shared_ptr<Texture> texture) {
  return Blended(Unlit(color, std::move(texture)), BlendMode::Alpha);
}

MaterialPtr Material::Additive(const Color& color, std::shared_ptr<Texture> texture) {
  return Blended(Unlit(color, std::move(texture)), BlendMode::Additive);
}

MaterialPtr Material::Glass(const Color& tint) { return Blended(Make("glass", tint), BlendMode::Premultiplied); }

MaterialPtr Material::CarPaint(const Color& color, const PaintFinish& finish) {
  auto material = Make("car_paint", color);
  material->SetFloat("_ClearCoat", finish.clearCoat)
      .SetFloat("_Roughness", finish.roughness)
      .SetFloat("_Metallic", finish.metallic)
      .SetFloat("_Pearl", finish.pearl)
      .SetFloat("_Chrome", finish.chrome)
      .SetFloat("_Carbon", finish.carbon);
  return material;
}

Material::Material(const std::string& shaderName) { SetShader(Shader::Find(shaderName)); }

// Values carry over by name: a property at index 2 in the old shader and 0 in the new one moves
// from `values[2]` to the front. Properties that the old shader lacked, or all of them when there
// was none, start at their initial value with no texture.
void Material::SetShader(Shader& newShader) {
  if (shader == &newShader) return;
  std::vector<Value> newValues;
  for (const Shader::Property& property : newShader.Properties()) {
    const int index = shader ? shader->IndexOf(property.name) : -1;
    newValues.push_back(index >= 0 ? values[index] : Value{property.initial, nullptr});
  }
  // Replaced only after the loop, which still needs the old shader to find the old indices.
  shader = &newShader;
  values = std::move(newValues);
  // Keyword bits are handed out by the shader and mean nothing to another one, so callers must
  // enable their keywords again. Setting the same shader returns early and keeps them.
  keywordBits = 0;
}

bool Material::HasProperty(std::string_view property) const { return shader->IndexOf(property) >= 0; }

// A float takes the first of four numbers: 0.5 is stored as (0.5, 0, 0, 0).
Material& Material::SetFloat(std::string_view property, float value) { return SetVector(property, {value, 0, 0, 0}); }

// A property that the shader does not have is skipped silently, so a misspelt name shows no error.
Material& Material::SetVector(std::string_view property, const Vec4& value) {
  if (const int index = shader->IndexOf(property); index >= 0) values[index].numbers = value;
  return *this;
}

Material& Material::SetColor(std::string_view property, const Color& value) {
  return SetVector(property, {value.r, value.g, value.b, value.a});
}

Material& Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (const int index = shader->IndexOf(property); index >= 0) values[index].texture = std::move(texture);
  return *this;
}

// Zeros may also be a stored value; `HasProperty` tells the two cases apart.
Vec4 Material::GetVector(std::string_view property) const {
  const int index = shader->IndexOf(property);
  return index >= 0 ? values[index].numbers : Vec4(0);
}

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const int index = shader->IndexOf(property);
  return index >= 0 ? values[index].texture : nullptr;
}

// A texture used by two properties appears twice.
std::vector<std::shared_ptr<Texture>> Material::Textures() const {
  std::vector<std::shared_ptr<Texture>> textures;
  for (const Value& value : values)
    if (value.texture) textures.push_back(value.texture);
  return textures;
}

// The vector holds the scale in x and y and the offset in z and w: (2, 2, 0.5, 0) repeats twice
// and shifts by half.
Vec2 Material::MainTextureOffset() const {
  const Vec4 tiling = GetVector("_MainTex_ST");
  return {tiling.z, tiling.w};
}

// Reads the scale back first, since the whole vector is written at once; the scale's setter does
// the same for the offset.
Material& Material::SetMainTextureOffset(Vec2 offset) {
  return SetVector("_MainTex_ST", {Vec2(GetVector("_MainTex_ST")), offset});
}

Material& Material::SetMainTextureScale(Vec2 scale) { return SetVector("_MainTex_ST", {scale, MainTextureOffset()}); }

// Alpha does not count: black with an alpha of 1 still switches the keyword off.
Material& Material::SetEmission(const Color& color) {
  return SetColor("_EmissionColor", color).SetKeyword("_EMISSION", color.r + color.g + color.b > 0);
}

Material& Material::SetKeyword(std::string_view keyword, bool enabled) {
  const uint32_t bit = shader->KeywordBit(keyword);
  // With bits 0101 and a keyword bit of 0010, enabling gives 0111, and disabling after that gives
  // 0101 again.
  keywordBits = enabled ? keywordBits | bit : keywordBits & ~bit;
  return *this;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywordBits & shader->KeywordBit(keyword); }

// Overwrites depth writing and the queue, so a caller that wants other values must set them
// afterwards. Culling stays as it was.
Material& Material::SetBlend(BlendMode blend) {
  state.blend = blend;
  state.depthWrite = blend == BlendMode::Opaque;
  queue = state.depthWrite ? kOpaqueQueue : kTransparentQueue;
  return *this;
}

}  // namespace carbox
