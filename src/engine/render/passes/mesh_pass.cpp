/*
 * Turns draw items into GL draws by choosing, for each, the shader variant that fits its material,
 * its shadowing and the local lights near it. `Features` and `Present` build the key of that
 * variant, and `CanMerge`, `Rehearse` and `Draw` all go through them, so a change to the key has
 * to hold for all three. Texture slot 0 is kept for the reflections and slot 1 for the shadow map;
 * the material's own textures follow from slot 2.
 */
#include "engine/render/passes/mesh_pass.h"

#include <algorithm>

#include "engine/render/passes/sky_maps.h"
#include "engine/render/shader.h"

namespace carbox {
namespace {

/// Turns normals as `matrix` turns surfaces, up to a positive scale, and needs no inverse.
Mat3 NormalMatrix(const Mat3& matrix, bool mirrored) {
  // The cofactor matrix is the inverse transpose times the determinant, so it needs no division
  // and works for flattened shapes too. A scale of (2, 1, 1) gives (1, 2, 2), which is (0.5, 1, 1)
  // doubled. A mirroring matrix has a negative determinant, which would turn the normals inwards
  // without the minus sign.
  const Mat3 cofactors(Cross(matrix[1], matrix[2]), Cross(matrix[2], matrix[0]), Cross(matrix[0], matrix[1]));
  return mirrored ? -cofactors : cofactors;
}

}  // namespace

// The pass keeps a reference to `frame`, which therefore has to outlive it.
MeshPass::MeshPass(const Frame& frame, Texture* shadowMap, const Bounds& shadowReach)
    : frame(frame), shadowMap(shadowMap), shadowReach(shadowReach) {}

size_t MeshPass::PickLights(const DrawItem& item, LightVectors& vectors) const {
  std::vector<std::pair<float, const LocalLight*>> reaching;
  for (const LocalLight& light : frame.localLights) {
    if (!light.reach.Intersects(item.bounds)) continue;
    const Vec3 position(light.place);
    // The leading 1 keeps the division finite when the light is inside the item's bounds and at
    // the eye. Lights far from the viewer lose rank as well as those far from the item.
    const float remoteness =
        1 + Distance(position, item.bounds.ClosestPoint(position)) + Distance(position, frame.view.eye);
    reaching.emplace_back(light.strength / remoteness, &light);
  }
  std::ranges::sort(reaching, std::greater());
  const size_t count = std::min(reaching.size(), kMostLights);
  for (size_t i = 0; i < count; ++i) {
    const LocalLight& light = *reaching[i].second;
    // Only the first `count` groups of three are written; the rest of `vectors` keeps what the
    // caller put there.
    std::ranges::copy(std::array{light.place, light.color, light.axis}, vectors.begin() + 3 * i);
  }
  return count;
}

bool MeshPass::IsShadowed(const DrawItem& item) const {
  return shadowMap && item.renderer->receiveShadows && shadowReach.Intersects(item.bounds);
}

uint32_t MeshPass::Features(const Material& material, bool shadowed, size_t lightCount) const {
  uint32_t features = 0;
  if (material.state.blend != BlendMode::Opaque) features |= Shader::kBlended;
  if (material.state.blend == BlendMode::Additive) features |= Shader::kAdditive;
  if (frame.atmosphere.night > 0) features |= Shader::kNight;
  if (shadowed) features |= Shader::kShadows;
  // One or two lights share a variant, as do three or four, which keeps down the number of
  // programs. `Draw` passes 6 or 12 vectors by the same test, so the two have to change together.
  if (lightCount > 0) features |= lightCount > 2 ? Shader::kFourLights : Shader::kTwoLights;
  return features;
}

uint32_t MeshPass::Present(const Material& material, std::array<Texture*, 8>* textures, size_t* textureCount) {
  const std::vector<Shader::Property>& properties = material.shader->Properties();
  uint32_t present = 0;
  for (size_t i = 0; i < properties.size(); ++i) {
    const Material::Value& value = material.values[i];
    // A sampler without a texture still takes its slot, as null, so the slots depend on the shader
    // alone. The caller starts the count at 2, which leaves room for six samplers before `at`
    // throws.
    if (textures && properties[i].type == Shader::Property::Sampler)
      textures->at((*textureCount)++) = value.texture.get();
    // Bit i stands for property i, so a shader can have at most 32 properties. A number that is
    // not optional never sets its bit.
    if (value.texture || (properties[i].optional && value.numbers.x != 0)) present |= 1u << i;
  }
  return present;
}

bool MeshPass::CanMerge(const DrawItem& item) const {
  const Material& material = *item.material;
  LightVectors lights;
  if (PickLights(item, lights) > 0) return false;
  const Shader::Variant& variant =
      material.shader->GetVariant(Features(material, IsShadowed(item), 0), Present(material), material.keywordBits);
  return variant.patternMatrix < 0;
}

void MeshPass::Rehearse(const Material& material, bool shadowed) const {
  std::array<Texture*, 8> textures{nullptr, shadowed ? shadowMap : nullptr};
  size_t textureCount = 2;
  const uint32_t present = Present(material, &textures, &textureCount);
  Shader::Variant& variant =
      material.shader->GetVariant(Features(material, shadowed, 0), present, material.keywordBits);
  if (variant.readsReflections) textures[0] = &ReflectionMap(frame.atmosphere.reflections);
  // Every corner at the origin: the rasteriser makes ready for the draw in full, then has no pixel to fill.
  variant.program.Set(variant.model, Mat4(0));
  gpu::Draw(variant.program, Mesh::Quad()->Upload(), 0, 3, material.state, std::span(textures).first(textureCount));
}

void MeshPass::Draw(const DrawItem& item) const {
  const Material& material = *item.material;
  const std::vector<Shader::Property>& properties = material.shader->Properties();

  // Zeroed because `PickLights` may fill fewer slots than the variant reads: with three lights,
  // the fourth goes up as zeros.
  LightVectors lights{};
  const size_t lightCount = item.merged ? 0 : PickLights(item, lights);
  const bool shadowed = item.merged ? item.mergedShadowed : IsShadowed(item);
  const uint32_t features = Features(material, shadowed, lightCount);
  std::array<Texture*, 8> textures{nullptr, shadowed ? shadowMap : nullptr};
  size_t textureCount = 2;
  const uint32_t present = Present(material, &textures, &textureCount);

  Shader::Variant& variant = material.shader->GetVariant(features, present, material.keywordBits);
  gpu::Program& program = variant.program;
  for (size_t i = 0; i < properties.size(); ++i) {
    const int location = variant.propertyLocations[i];
    if (location < 0) continue;
    if (properties[i].type == Shader::Property::Float) program.Set(location, material.values[i].numbers.x);
    if (properties[i].type == Shader::Property::Vector) program.Set(location, material.values[i].numbers);
  }
  const Mat3 axes(item.shape.toWorld);
  const bool mirrored = glm::determinant(axes) < 0;
  program.Set(variant.model, item.shape.toWorld);
  if (variant.normalMatrix >= 0) program.Set(variant.normalMatrix, NormalMatrix(axes, mirrored));
  if (variant.patternMatrix >= 0) program.Set(variant.patternMatrix, item.renderer->patternMatrix);
  if (variant.lights >= 0) program.Set(variant.lights, std::span<const Vec4>(lights).first(lightCount > 2 ? 12 : 6));
  if (variant.readsReflections) textures[0] = &ReflectionMap(frame.atmosphere.reflections);

  DrawState state = material.state;
  // Mirroring reverses the winding of the triangles, so the side to cull swaps; otherwise a shape
  // scaled by (-1, 1, 1) would show its inside.
  if (mirrored && state.cull != CullMode::None)
    state.cull = state.cull == CullMode::Back ? CullMode::Front : CullMode::Back;
  gpu::Draw(program, item.shape.mesh->Upload(), item.part.firstIndex, item.part.indexCount, state,
            std::span(textures).first(textureCount));
}

}  // namespace carbox
