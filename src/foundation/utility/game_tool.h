#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace carbox {

class GameObject;
class Material;

/// Times, vectors and colours as text and back. No form depends on the device's number format.
namespace GameTool {

/// 65.25 s is "01:05.250".
std::string TimeToMCSSS(float time);
/// 65.5 s is "01:05.5".
std::string TimeToStringThrowZero(float time);
/// "01时02分03秒"
std::string TimeToString(float time);
/// "01:02:03"
std::string TimeToStringHMS(float time);
/// "02分05秒"
std::string TimeToMS(float time);

std::string Vector3ToString(Vec3 value, char mark);
/// Zero unless the text holds three numbers.
Vec3 StringToVector3(std::string_view data, char mark);
std::string ColorToString(Color color, char mark);
/// `defaultColor` unless the text holds four numbers.
Color StringToColor(std::string_view data, Color defaultColor, char mark);
std::vector<std::string> StringToStringArray(std::string_view data, char mark);
/// Also reads "85%"; 0 for anything else.
float SaftyStringToFloat(std::string_view value);
/// Wraps `s` in a colour tag.
std::string StringSetColor(std::string_view s, Color color);

float GetYPlaneDistance(Vec3 fromPos, Vec3 toPos);
/// Local angles in whole degrees, signed as a person would write them.
Vec3 GetInpectorEulers(const GameObject& tran);

enum class RenderingMode { Opaque, Cutout, Fade, Transparent };
void SetMaterialRenderingMode(Material& material, RenderingMode renderingMode);

}  // namespace GameTool
}  // namespace carbox
