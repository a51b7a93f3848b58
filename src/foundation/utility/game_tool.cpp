/*
 * Converts times, vectors, colours and numbers to text and partly back, and holds a few helpers
 * for distances, angles and materials. The functions share no state. Parsing does not throw on
 * malformed text but falls back to zero or to the caller's default.
 */
#include "foundation/utility/game_tool.h"

#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "engine/render/material.h"

namespace carbox::GameTool {
namespace {

/// Clamped, since "no best time" is stored as the largest float.
int64_t WholeSeconds(float time) { return static_cast<int64_t>(Clamp(time, -1e12f, 1e12f)); }

/// The first N numbers of `data`, or none when there are fewer or one is no number.
template <size_t N>
std::optional<std::array<float, N>> ParseNumbers(std::string_view data, char mark) {
  const std::vector<std::string> parts = Split(data, mark);
  // Extra parts are ignored: "1,2,3,4" read as three numbers gives 1, 2 and 3.
  if (parts.size() < N) return {};
  std::array<float, N> numbers{};
  for (size_t i = 0; i < N; ++i) {
    const std::optional<float> number = ParseFloat(parts[i]);
    // One bad part rejects the whole text, so no caller gets a half-read value.
    if (!number) return {};
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

std::string TimeToMCSSS(float time) {
  // Round before splitting, or 59.9999 s would read "00:60.000".
  const int64_t ms = std::llround(Clamp(time, 0, 1e12f) * 1000.0);
  // 83.456 s is 83456 ms, which reads "01:23.456". Minutes are not folded into hours, so one hour
  // reads "60:00.000".
  return fmt::format("{:02}:{:02}.{:03}", ms / 60'000, ms / 1000 % 60, ms % 1000);
}

std::string TimeToStringThrowZero(float time) {
  std::string text = TimeToMCSSS(time);
  // "01:23.500" becomes "01:23.5". In "01:00.000" the trimming stops at the point, which then goes
  // too, leaving "01:00".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string TimeToString(float time) {
  // The fraction is cut off, not rounded: 3725.9 s counts as 3725, so 1 hour, 125 / 60 = 2 minutes
  // and 5 seconds.
  const int64_t s = WholeSeconds(time);
  return fmt::format("{:02}时{:02}分{:02}秒", s / 3600, s % 3600 / 60, s % 60);
}

std::string TimeToStringHMS(float time) {
  const int64_t s = WholeSeconds(time);
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string TimeToMS(float time) {
  const int64_t s = WholeSeconds(time);
  // Minutes run on past 59: 3725 s shows 62 minutes and 5 seconds.
  return fmt::format("{:02}分{:02}秒", s / 60, s % 60);
}

std::string Vector3ToString(Vec3 value, char mark) {
  // StringToVector3 needs the same mark to read this back, and one that cannot occur in a number,
  // unlike '.' or '-'.
  return fmt::format("{1}{0}{2}{0}{3}", mark, value.x, value.y, value.z);
}

Vec3 StringToVector3(std::string_view data, char mark) {
  const auto xyz = ParseNumbers<3>(data, mark);
  return xyz ? Vec3((*xyz)[0], (*xyz)[1], (*xyz)[2]) : kZero;
}

std::string ColorToString(Color color, char mark) {
  return fmt::format("{1}{0}{2}{0}{3}{0}{4}", mark, color.r, color.g, color.b, color.a);
}

Color StringToColor(std::string_view data, Color defaultColor, char mark) {
  const auto rgba = ParseNumbers<4>(data, mark);
  // Alpha is required; text with only three numbers gives the default.
  return rgba ? Color{(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]} : defaultColor;
}

std::vector<std::string> StringToStringArray(std::string_view data, char mark) {
  return data.empty() ? std::vector<std::string>() : Split(data, mark);
}

float SaftyStringToFloat(std::string_view value) {
  if (const std::optional<float> plain = ParseFloat(value)) return *plain;
  // "50%" is no plain number, so it loses its sign and becomes 50 / 100 = 0.5. Text that still is
  // no number gives 0.
  return ParseFloat(ReplaceAll(value, "%", "")).value_or(0) / 100;
}

std::string StringSetColor(std::string_view s, Color color) {
  return fmt::format("<color=#{0}>{1}</color>", color.ToHex(), s);
}

float GetYPlaneDistance(Vec3 fromPos, Vec3 toPos) { return Length(Flat(toPos - fromPos)); }

Vec3 GetInpectorEulers(const GameObject& tran) {
  Vec3 angles = tran.LocalEulerAngles();
  // Measured against the parent's up, because the angles are local too.
  const bool upright = Dot(tran.Up(), tran.Parent() ? tran.Parent()->Up() : kUp) >= 0;
  if (upright && angles.x >= 270) angles.x -= 360;
  // Tipped over, the pitch is counted on past a right angle: 10 becomes 170, and 350 becomes -170.
  if (!upright && (angles.x <= 90 || angles.x >= 270)) angles.x = 180 - angles.x;
  if (angles.y > 180) angles.y -= 360;
  if (angles.z > 180) angles.z -= 360;
  // Whole degrees, with halves going to the even neighbour: 2.5 gives 2.
  return glm::roundEven(angles);
}

void SetMaterialRenderingMode(Material& material, RenderingMode renderingMode) {
  constexpr int kCutoutQueue = 2450;
  // Indexed by the RenderingMode's number, so the order here must match that enum. A number past
  // the end leaves the material untouched.
  constexpr BlendMode kBlends[] = {BlendMode::Opaque, BlendMode::Opaque, BlendMode::Alpha, BlendMode::Premultiplied};
  const auto index = static_cast<size_t>(renderingMode);
  if (index >= std::size(kBlends)) return;
  const bool cutout = renderingMode == RenderingMode::Cutout;
  // Leaving cutout mode puts the threshold back to 0.
  material.SetBlend(kBlends[index]).SetFloat("_Cutoff", cutout ? 0.5f : 0);
  if (cutout) material.queue = kCutoutQueue;
}

}  // namespace carbox::GameTool
