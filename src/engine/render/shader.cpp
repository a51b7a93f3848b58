/*
 * Turns a shader's source text into compiled programs, one for each combination of defines that is
 * asked for. The constructor reads the properties out of the uniform lines and notes which
 * features the text mentions. GetVariant then masks the request, looks it up by a packed key and
 * compiles on a miss. Bits follow the order of `properties` and `keywords`, so neither list may be
 * reordered once variants exist.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <locale>
#include <map>
#include <optional>
#include <sstream>

namespace carbox {
namespace {

struct FeatureDefine {
  Shader::Feature feature;
  const char* name;
  const char* value;
};

// Both light features define LOCAL_LIGHTS, with different values, so a draw should ask for one of
// them at most.
constexpr FeatureDefine kFeatureDefines[] = {
    {Shader::kBlended, "BLENDED", ""},
    {Shader::kAdditive, "ADDITIVE", ""},
    {Shader::kNight, "NIGHT", ""},
    {Shader::kShadows, "SHADOWS", ""},
    {Shader::kTwoLights, "LOCAL_LIGHTS", "2"},
    {Shader::kFourLights, "LOCAL_LIGHTS", "4"},
};

/// Reads a line such as `uniform vec4 _MainColor;  // = 1 1 1 1`.
std::optional<Shader::Property> ParseProperty(const std::string& line) {
  std::istringstream words(line);
  // The classic locale keeps the point as the decimal sign, whatever the global locale is.
  words.imbue(std::locale::classic());
  std::string qualifier, type, name, comment, equals;
  words >> qualifier >> type >> name >> comment >> equals;
  if (qualifier != "uniform" || !name.starts_with('_')) return std::nullopt;

  using Property = Shader::Property;
  Property property{.name = name.substr(0, name.find(';')),
                    .type = type == "float"  ? Property::Float
                            : type == "vec4" ? Property::Vector
                                             : Property::Sampler,
                    .optional = line.ends_with("optional")};
  // Reading stops at the first word that is not a number and leaves the rest 0: `// = 0.5` gives
  // 0.5, 0, 0, 0. The equals sign must stand alone between spaces to be seen.
  for (int i = 0; i < 4 && equals == "="; ++i) words >> property.initial[i];
  return property;
}

}  // namespace

Shader& Shader::Find(const std::string& name) {
  // Never destroyed: materials in static storage point here.
  static auto& shaders = *new std::map<std::string, std::unique_ptr<Shader>>;
  auto& shader = shaders[name];
  if (!shader) shader.reset(new Shader(name));
  return *shader;
}

Shader::Shader(const std::string& name) : name(name), source(gpu::LoadShaderSource(name)) {
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    if (auto property = ParseProperty(line)) properties.push_back(*property);
  }
  // The shared include mentions every feature; only the shader's own text says which matter to it.
  const std::string_view own = std::string_view(source).substr(
      properties.empty() ? source.size() : source.find(' ' + properties.front().name + ';'));
  for (const FeatureDefine& define : kFeatureDefines) {
    if (own.find(define.name) != std::string_view::npos) usedFeatures |= define.feature;
  }
}

int Shader::IndexOf(std::string_view property) const {
  const auto found = std::ranges::find(properties, property, &Property::name);
  return found == properties.end() ? -1 : static_cast<int>(found - properties.begin());
}

// A new keyword takes the next index, and since none is removed, its bit holds for the life of the
// shader. The third keyword has index 2 and so bit 4.
uint32_t Shader::KeywordBit(std::string_view keyword) {
  const size_t index = std::ranges::find(keywords, keyword) - keywords.begin();
  if (index == keywords.size()) keywords.emplace_back(keyword);
  return 1u << index;
}

std::string Shader::Defines(uint32_t features, uint32_t present, uint32_t keywordBits) const {
  std::string defines;
  for (const FeatureDefine& define : kFeatureDefines) {
    if (features & define.feature) defines += std::string("#define ") + define.name + ' ' + define.value + '\n';
  }
  for (size_t i = 0; i < properties.size(); ++i) {
    if (present >> i & 1) defines += "#define HAS" + properties[i].name + '\n';
  }
  for (size_t i = 0; i < keywords.size(); ++i) {
    if (keywordBits >> i & 1) defines += "#define " + keywords[i] + '\n';
  }
  return defines;
}

Shader::Variant& Shader::GetVariant(uint32_t features, uint32_t present, uint32_t keywordBits) {
  // Features that the shader does not mention are dropped before the lookup, so draws that differ
  // only in those share one program.
  features &= usedFeatures;
  // Features fill bits 0 to 7, keywords 8 to 31 and properties 32 to 63, which leaves room for 24
  // keywords and 32 properties. Features 8, keyword bit 2 and present 1 give 0x100000208.
  auto& variant = variants[uint64_t{present} << 32 | keywordBits << 8 | features];
  if (variant) return *variant;

  std::vector<std::string> samplers = {"uReflectionMap", "uShadowMap"};
  for (const Property& property : properties) {
    if (property.type == Property::Sampler) samplers.push_back(property.name);
  }
  gpu::Program program(name, Defines(features, present, keywordBits) + source, std::move(samplers));
  std::vector<int> locations;
  for (const Property& property : properties) locations.push_back(program.Location(property.name));
  const int model = program.Location("uModel"), normalMatrix = program.Location("uNormalMatrix");
  const int patternMatrix = program.Location("uPatternMatrix"), lights = program.Location("uLights");
  const bool readsReflections = program.Location("uReflectionMap") >= 0;
  variant.reset(new Variant{std::move(program), std::move(locations), model, normalMatrix, patternMatrix, lights,
                            readsReflections});
  return *variant;
}

}  // namespace carbox
