/*
 * Draws a string into a bitmap and shows it on a quad in the world. Rebuild measures the text,
 * gives the material a lazy texture that writes it and sizes the quad to match. Until the first
 * OnEnable there is no renderer, so the setters just store their values and that first Rebuild
 * picks them up. A new colour needs no new picture, since the letters are written in white and
 * coloured by the material.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace carbox {
namespace {

constexpr float kPixelsToTheEm = 64;
constexpr float kWidestPicture = 2000;  ///< pixels
constexpr float kRim = 3;               ///< pixels

Bitmap Write(const std::string& text, const Lettering& lettering, glm::ivec2 size, bool outlined) {
  Bitmap ink(size.x, size.y);
  DrawText(ink, text, Vec2(size) / 2.f, lettering);
  if (!outlined) {
    ink.BleedColors();
    return ink;
  }
  constexpr int kDirections = 12;
  Bitmap picture(size.x, size.y);
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
    const glm::ivec2 offset(glm::round(Vec2(std::cos(angle), std::sin(angle)) * kRim));
    picture.Draw(ink, offset.x, offset.y, kBlack);
  }
  // The white ink goes on last, over its black copies, so that just their overhang shows as the
  // rim.
  picture.Draw(ink, 0, 0);
  return picture;
}

}  // namespace

const Material& TextMesh::Kind() {
  // A picture whose sides are no powers of two, as a text's hardly ever are, which GL samples otherwise.
  static const MaterialPtr kind = [] {
    MaterialPtr made = Material::Transparent({});
    made->SetMainTexture(Texture::Lazy(3, 3, [] { return Bitmap(3, 3, kWhite); }, Sampling::Clamped()));
    return made;
  }();
  return *kind;
}

void TextMesh::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  if (renderer) Rebuild();
}

void TextMesh::SetLiteral(std::string_view value) {
  // The exchange comes first, so that tags go off even when the text is the same. That text is
  // then rebuilt once, as its tags must now show as letters.
  if (!std::exchange(tags, false) && text == value) return;
  text = value;
  if (renderer) Rebuild();
}

void TextMesh::SetColor(Color value) {
  color = value;
  if (renderer) renderer->SharedMaterial()->SetMainColor(color);
}

void TextMesh::OnEnable() {
  if (!renderer) {
    renderer = Object().Add<MeshRenderer>(Mesh::Quad(), Material::Transparent(color));
    Rebuild();
  }
  renderer->SetEnabled(true);
}

void TextMesh::OnDisable() {
  if (renderer) renderer->SetEnabled(false);
}

void TextMesh::Rebuild() {
  const Lettering lettering{kPixelsToTheEm, kWhite, weight, kWidestPicture, tags};
  // The extra 12 pixels leave 6 on each side of the centred text: 3 for the rim and 3 to spare.
  const glm::ivec2 pixels(MeasureText(text, lettering) + 4 * kRim);
  // Holds copies, as the texture may call it again after the text has changed.
  const auto write = [=, words = text, rim = outlined] { return Write(words, lettering, pixels, rim); };
  renderer->SharedMaterial()->SetMainTexture(Texture::Lazy(pixels.x, pixels.y, write, Sampling::Clamped()));

  // At size 1, a picture 128 pixels wide gets a half width of 1 m, so 64 pixels span `size`
  // metres.
  const Vec2 half = Vec2(pixels) * (size / kPixelsToTheEm / 2);
  MeshData quad;
  AppendSprite(quad, kZero, kRight * half.x, kUp * half.y, kWhite);
  renderer->SetMesh(Mesh::Create(std::move(quad)));
}

}  // namespace carbox
