#pragma once

#include "engine/core/component.h"
#include "engine/render/font.h"

namespace carbox {

class Material;
class MeshRenderer;

/// Text that stands in the world, centred on its object and read by a camera that looks along the object's +Z. Set the
/// fields before the text. Each new text is drawn into a small texture, so it suits words that seldom change.
class TextMesh : public Component {
 public:
  explicit TextMesh(std::string initialText = {}, float metresToTheEm = 1)
      : size(metresToTheEm), text(std::move(initialText)) {}

  float size;  ///< m, about the height of a Chinese character
  FontWeight weight = FontWeight::Bold;
  bool outlined = false;  ///< a dark rim keeps it readable against anything

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  /// For what a player has typed, which shows as typed: a tag in it is letters, not colour or weight. The text keeps
  /// this from then on.
  void SetLiteral(std::string_view value);
  Color GetColor() const { return color; }
  void SetColor(Color value);

  /// A material of the kind that every text in the world draws with, which it makes only with its first text.
  static const Material& Kind();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rebuild();

  std::string text;
  bool tags = true;
  Color color;
  Ref<MeshRenderer> renderer;
};

}  // namespace carbox
