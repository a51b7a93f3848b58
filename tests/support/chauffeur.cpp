#include "support/chauffeur.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/scalar.h"

namespace carbox {
namespace {

constexpr float kTick = 0.05f;          // s between two looks at the car
constexpr float kSampleSpacing = 0.5f;  // m
constexpr float kSteeringLock = 34;     // degrees of the front wheels at full stick
constexpr float kDegrees = 57.29578f;

struct Sample {
  Vec2 position;
  float along = 0;
  float speed = 0;  ///< m/s that the plan allows here
};

std::vector<Sample> Sampled(const std::vector<Vec2>& route) {
  std::vector<Sample> samples{{route.front()}};
  for (size_t i = 1; i < route.size(); ++i) {
    const Vec2 from = route[i - 1], to = route[i];
    const float length = Distance(from, to);
    for (float at = kSampleSpacing; at < length + kSampleSpacing / 2; at += kSampleSpacing) {
      const float along = std::min(at, length);
      samples.push_back({from + (to - from) * (along / length), samples.back().along + kSampleSpacing});
      if (along == length) break;
    }
  }
  return samples;
}

float Heading(Vec2 way) { return std::atan2(way.x, way.y) * kDegrees; }
/// Positive when `point` lies to the left of `way`, seen from above with +Z ahead and +X to the right.
float Cross(Vec2 way, Vec2 point) { return way.y * point.x * -1 + way.x * point.y; }

/// The fastest that each sample can be taken, bends and the end coming up included.
void PlanSpeeds(std::vector<Sample>& samples, const DrivingStyle& style) {
  constexpr int kReach = 16;  // samples on each side that measure a bend
  const int count = static_cast<int>(samples.size());
  for (int i = 0; i < count; ++i) {
    const int before = std::max(i - kReach, 0), after = std::min(i + kReach, count - 1);
    float turn = 0;
    if (before < i && i < after) {
      turn = std::abs(DeltaAngle(Heading(samples[i].position - samples[before].position),
                                 Heading(samples[after].position - samples[i].position))) /
             kDegrees;
    }
    const float bend = turn / std::max(samples[after].along - samples[before].along, 0.1f);  // 1/m
    samples[i].speed = std::min(style.cruiseKmh / 3.6f, std::sqrt(style.cornerGrip / std::max(bend, 1e-4f)));
  }
  if (style.stopAtEnd) samples.back().speed = 0;
  for (int i = count - 2; i >= 0; --i) {
    samples[i].speed =
        std::min(samples[i].speed, std::sqrt(Square(samples[i + 1].speed) + 2 * style.brakeRate * kSampleSpacing));
  }
}

Vec2 PointAlong(const std::vector<Sample>& samples, float along) {
  if (along <= samples.back().along) {
    const size_t index = std::min(static_cast<size_t>(along / kSampleSpacing), samples.size() - 1);
    return samples[index].position;
  }
  const Vec2 end = samples.back().position, last = samples[samples.size() - 2].position;
  return end + Normalized(end - last) * (along - samples.back().along);
}

}  // namespace

std::vector<Vec2> Chauffeur::Rounded(const std::vector<Vec2>& points, float radius) {
  if (radius <= 0 || points.size() < 3) return points;
  constexpr float kPiece = 3 / kDegrees;  // of a bend, in one straight piece
  std::vector<Vec2> line{points.front()};
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vec2 corner = points[i], in = Normalized(corner - points[i - 1]), out = Normalized(points[i + 1] - corner);
    const float turn = std::atan2(in.x * out.y - in.y * out.x, Dot(in, out));  // positive to the left
    if (std::abs(turn) < 0.01f) {
      line.push_back(corner);
      continue;
    }
    // An arc of the radius that touches both sides of the corner.
    const Vec2 start = corner - in * (radius * std::tan(std::abs(turn) / 2));
    const Vec2 middle = start + Vec2(-in.y, in.x) * std::copysign(radius, turn);
    const int pieces = static_cast<int>(std::ceil(std::abs(turn) / kPiece));
    for (int piece = 0; piece <= pieces; ++piece) {
      const float angle = turn * piece / pieces;
      const Vec2 spoke = start - middle;
      line.push_back(middle + Vec2(spoke.x * std::cos(angle) - spoke.y * std::sin(angle),
                                   spoke.x * std::sin(angle) + spoke.y * std::cos(angle)));
    }
  }
  line.push_back(points.back());
  return line;
}

std::vector<Vec2> Chauffeur::RouteOf(const Json& level) {
  std::vector<Vec2> route;
  for (const Json& leg : level["guide"].Items()) {
    std::vector<Vec2> points;
    for (const Json& point : leg["points"].Items()) points.push_back(point.As<Vec2>());
    for (const Vec2& point : Rounded(points, leg["radius"].Or(0.f)))
      if (route.empty() || Distance(route.back(), point) > 0.01f) route.push_back(point);
  }
  return route;
}

void Chauffeur::SetAxis(const char* name, float value, float& current) {
  if (std::abs(value - current) < 0.02f && !(value == 0 && current != 0)) return;
  current = value;
  player.Run(fmt::format("axis {} {:.3f}", name, value));
}

void Chauffeur::Release() {
  SetAxis("steer", 0, steer);
  SetAxis("throttle", 0, throttle);
  SetAxis("brake", 0, brake);
}

void Chauffeur::Drive(const std::vector<Vec2>& route, const DrivingStyle& style, float seconds,
                      const std::function<bool()>& finished) {
  std::vector<Sample> samples = Sampled(route);
  PlanSpeeds(samples, style);
  const float total = samples.back().along;
  size_t nearest = 0;
  float stuckFor = 0, restingFor = 0;

  for (float clock = 0;; clock += kTick) {
    const Json car = player.State()["car"];
    if (car.IsNull()) throw std::runtime_error("there is no car to drive");
    const Vec2 at{car["position"][0].As<float>(), car["position"][2].As<float>()};
    const float yaw = car["yaw"].As<float>(), speed = car["kmh"].As<float>() / 3.6f;
    if (const float health = car["engineHealth"].As<float>(); health < engineHealth) {
      engineHealth = health;
      knocks += fmt::format("({:.1f}, {:.1f}) at {:.0f} km/h; ", at.x, at.y, speed * 3.6f);
    }

    // How far along the route the car has come: the nearest sample a little behind or ahead of the last one.
    const size_t from = nearest > 10 ? nearest - 10 : 0;
    const size_t to = clock == 0 ? samples.size() : std::min(nearest + 200, samples.size());
    for (size_t i = from; i < to; ++i)
      if (Distance(samples[i].position, at) < Distance(samples[nearest].position, at)) nearest = i;
    const float along = samples[nearest].along, left = total - along;
    const float beyond =
        Dot(at - samples.back().position, Normalized(PointAlong(samples, total + 1) - samples.back().position));

    if (finished && finished()) break;
    const bool atEnd = style.stopAtEnd ? left < 1.5f && (beyond > -0.25f || speed < 0.05f) : left < 0.5f;
    if (atEnd && !style.stopAtEnd) break;
    if (atEnd) {
      restingFor = speed < 0.03f ? restingFor + kTick : 0;
      if (restingFor > 1 && !finished) break;
    }
    if (clock > seconds) {
      throw std::runtime_error(fmt::format("the car did not get there in {} s: at ({:.1f}, {:.1f}), {:.0f} m to go",
                                           seconds, at.x, at.y, left));
    }
    stuckFor = speed < 0.3f && !atEnd ? stuckFor + kTick : 0;
    if (stuckFor > style.patience) {
      throw std::runtime_error(fmt::format("the car is stuck at ({:.1f}, {:.1f}), {:.0f} m along", at.x, at.y, along));
    }

    // Steer along the line's heading a moment ahead, and back towards the line when off it.
    const float preview = style.stopAtEnd && left < 15 ? 0.5f : std::max(speed * style.lookAhead, 1.f);
    const Vec2 ahead = PointAlong(samples, along + preview), further = PointAlong(samples, along + preview + 1);
    const Vec2 lineWay = Normalized(further - ahead), nearPoint = samples[nearest].position;
    const float offLine = Cross(lineWay, at - nearPoint);  // m, positive when the car is to the left of the line
    const float wheels = DeltaAngle(yaw, Heading(lineWay)) + std::atan(1.2f * offLine / (speed + 1.5f)) * kDegrees;
    SetAxis("steer", Clamp(wheels / kSteeringLock, -1, 1), steer);

    // Keep to the plan's speed, and stand on the brake at the end.
    float wanted = samples[std::min(nearest + 2, samples.size() - 1)].speed;
    if (style.stopAtEnd) {
      // Creep into the bay, so that the car has straightened up when it gets there.
      if (left < 25) wanted = std::min(wanted, left < 8 ? 1.3f : 2.8f);
      wanted = atEnd ? 0 : std::max(wanted, left > 0.8f ? 0.9f : 0.f);
    }
    const float error = wanted - speed;
    if (atEnd || (style.stopAtEnd && beyond > -0.15f)) {
      SetAxis("throttle", 0, throttle);
      SetAxis("brake", 1, brake);
    } else if (error > 0) {
      SetAxis("brake", 0, brake);
      SetAxis("throttle", Clamp(0.25f + error * 0.35f, 0, 1), throttle);
    } else {
      SetAxis("throttle", 0, throttle);
      SetAxis("brake", error < -0.4f ? Clamp(-error * 0.35f, 0.1f, 1) : 0, brake);
    }
    stepping ? stepping(kTick) : player.Step(kTick);
    secondsDriven += kTick;
  }
  Release();
}

}  // namespace carbox
