/*
 * Measures how the catalogue's cars drive and holds the results against fixed ranges and the
 * figures in the catalogue. The track owns the sequence: Spawn puts a car on it, Launch sets its
 * speed and pose, the test writes the car's inputs, and Run or RunUntil lets time pass. Many tests
 * sample a value through a RunUntil condition that returns false throughout, so that it is called
 * for the whole period and keeps the extreme. Inputs stay as written until a test or the track
 * changes them.
 */
#include "engine/audio/audio_source.h"
#include "engine/driving/skid_marks.h"
#include "engine/driving/vehicle_light.h"
#include "engine/render/effects/particle_system.h"
#include "support/test_track.h"
#include "support/world_test.h"

// Every factory car of the catalogue on a flat pad, against the figures that the levels and the shop are built on.
namespace carbox {
namespace {

constexpr size_t kStarter = 0;  // the free car

class HandlingTest : public WorldTest {
 protected:
  // Asks the track each time, because the tests spawn one car after another and a kept reference
  // would point to an earlier one.
  VehicleController& car() { return *track.car; }
  std::string_view Name(size_t index) const { return content::CatalogueCars()[index]->id; }
  // Goes by price and not by a measurement: the dearest car is taken to be the fastest, and on a
  // tie the one listed first stays.
  size_t Fastest() const {
    size_t fastest = 0;
    for (size_t i = 0; i < content::CatalogueCars().size(); ++i)
      if (content::CatalogueCars()[i]->price > content::CatalogueCars()[fastest]->price) fastest = i;
    return fastest;
  }
  /// The largest speed that `seconds` show, km/h.
  float WorstSpeed(float seconds) {
    float worst = 0;
    // The comma operator records the maximum and then yields false, so the run lasts the full
    // time: samples of 0.02, 0.08 and 0.05 give 0.08.
    track.RunUntil([&] { return worst = std::max(worst, car().Speed()), false; }, seconds);
    return worst;
  }

  TestTrack track{world};
};

TEST_F(HandlingTest, ABrakedCarStopsWithinASecondAndStaysOnTheFlatAndOnSlopes) {
  struct Case {
    float climb;             ///< degrees, up in the direction of travel
    float brakeOnceStopped;  ///< with nothing pressed, an automatic holds itself
  };
  // Level, uphill and downhill with the brake held, then level and uphill with nothing pressed
  // once the car has stopped.
  constexpr Case kCases[] = {{0, 1}, {15, 1}, {-15, 1}, {0, 0}, {15, 0}};
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    track.Spawn(i);
    for (const Case& c : kCases) {
      SCOPED_TRACE(fmt::format("{} on {}°, brake {}", Name(i), c.climb, c.brakeOnceStopped));
      // The sign is turned because a positive pitch lowers the nose, and a positive climb should
      // raise it.
      const Quat slope = Euler(-c.climb, 0, 0);
      const Vec3 surface{0, 60, 0};
      GameObject& ramp = GameObject::Create("Ramp");
      // The box is 2 thick, so moving its centre one unit down along the slope's normal makes its
      // top face pass through `surface`.
      ramp.SetPose(surface - slope * kUp, slope);
      ramp.Add<BoxCollider>(Vec3(40, 2, 400));
      track.Launch(30, surface + slope * kUp * 0.05f, slope);
      car().inputs.brake = 1;
      EXPECT_LT(track.RunUntil([&] { return car().Speed() < 1; }, 10), 3);
      car().inputs.brake = c.brakeOnceStopped;

      // Lets the springs settle before the resting place is noted, as the limit for creeping is
      // only a centimetre.
      track.Run(1);
      const Vec3 rest = car().Object().Position();
      EXPECT_LE(WorstSpeed(5), 0.1f);
      EXPECT_LT(Distance(rest, car().Object().Position()), 0.01f) << "creeps or jitters";
      EXPECT_EQ(car().DisplayGear(), 1) << "a held brake never backs away by itself";
      // Removed at once, since the ramp of the next case stands in the same place.
      DestroyNow(ramp);
    }
  }
}

// The start lights hold the car along the ground and then let it go, awake: braked, it must stand, not turn on the spot.
TEST_F(HandlingTest, ACarHeldInPlaceAndLetGoStandsStill) {
  track.Spawn(kStarter);
  // Only the movement along the ground is frozen; the car can still sink on its springs and turn.
  car().Body().SetConstraints(Freeze::PositionX | Freeze::PositionZ);
  track.Run(4);
  car().Body().SetConstraints(Freeze::None);
  track.Run(1);
  const Vec3 rest = car().Object().Position();
  const float heading = car().Object().EulerAngles().y;
  // A full minute, so that even a very slow turn adds up to more than the limit.
  track.Run(60);
  EXPECT_LT(Distance(rest, car().Object().Position()), 0.01f);
  // DeltaAngle takes the short way round, so a heading that goes from 359.99 to 0.01 counts as
  // 0.02 degrees.
  EXPECT_LT(std::abs(DeltaAngle(heading, car().Object().EulerAngles().y)), 0.05f) << "turns on the spot";
}

TEST_F(HandlingTest, TheStarterAndTheFastestCarAccelerateAsTheShopSays) {
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    track.Spawn(i);
    const float seconds = track.SecondsTo100();
    SCOPED_TRACE(fmt::format("{}: 0 to 100 km/h in {:.2f} s", Name(i), seconds));
    if (i == kStarter) {
      EXPECT_GE(seconds, 7);
      EXPECT_LE(seconds, 11);
    }
    if (i == Fastest()) {
      EXPECT_LT(seconds, 4.5f);
    }
    EXPECT_LE(seconds, 11) << "slower than the starter";
    // The catalogue keeps this figure as text, which must begin with a number, or std::stof
    // throws.
    EXPECT_NEAR(seconds, std::stof(content::CatalogueCars()[i]->jiasu), 0.3f) << "not what the shop says";
  }
}

TEST_F(HandlingTest, EveryCarReachesItsTopSpeedAndTracksStraightThere) {
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    track.Spawn(i);
    const float top = track.TopSpeed();
    SCOPED_TRACE(fmt::format("{}: {:.1f} of {} km/h", Name(i), top, car().maxSpeed));
    EXPECT_NEAR(top, car().maxSpeed, car().maxSpeed * 0.05f);

    // Carries on from the state in which TopSpeed leaves the car, without a new launch, so the
    // next five seconds are driven at speed.
    const Vec3 from = car().Object().Position(), heading = car().Object().Forward();
    track.Run(5);
    const Vec3 travelled = car().Object().Position() - from;
    // 150 m in 5 s is an average of 108 km/h, which a car that lost its speed would miss.
    EXPECT_GT(Dot(travelled, kForward), 150);
    EXPECT_LT(std::abs(travelled.x), 0.2f) << "wanders sideways";
    EXPECT_LT(Angle(heading, car().Object().Forward()), 0.3f) << "turns by itself";
    EXPECT_LT(std::abs(car().Object().Position().y), 0.1f);
  }
}

TEST_F(HandlingTest, EveryCarStopsFrom100In33To48Metres) {
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    track.Spawn(i);
    const float metres = track.StoppingDistance();
    SCOPED_TRACE(fmt::format("{}: {:.1f} m", Name(i), metres));
    EXPECT_GE(metres, 33);
    EXPECT_LE(metres, 48);
    EXPECT_LT(Angle(kForward, car().Object().Forward()), 2) << "pulls to one side";
  }
}

TEST_F(HandlingTest, EveryCarCornersAt08To12GAndNoSpeedAtFullLockRollsOrSpinsIt) {
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    track.Spawn(i);
    const float g = track.CorneringG();
    SCOPED_TRACE(fmt::format("{}: {:.2f} g", Name(i), g));
    EXPECT_GE(g, 0.8f);
    EXPECT_LE(g, 1.2f);

    // From a crawl to the car's own top speed, each with full lock to both sides and full
    // throttle.
    for (const float kmh : {20.f, 45.f, 80.f, 130.f, car().maxSpeed}) {
      for (const float side : {-1.f, 1.f}) {
        track.Launch(kmh);
        car().inputs.steer = side;
        car().inputs.throttle = 1;
        float lowestUp = 1, slip = 0;
        track.RunUntil(
            [&] {
              slip = std::max(slip, std::abs(car().SlipAngle()));
              // Keeps the smallest upward part of the car's up axis. The limit of 0.85 is the
              // cosine of about 32 degrees, the greatest lean allowed.
              return lowestUp = std::min(lowestUp, car().Object().Up().y), false;
            },
            4);
        EXPECT_GT(lowestUp, 0.85f) << "at " << kmh << " km/h, steering " << side;
        EXPECT_LT(slip, 10) << "a held key spins it, at " << kmh << " km/h";
        EXPECT_TRUE(car().IsGrounded()) << "at " << kmh << " km/h, steering " << side;
      }
    }
  }
}

TEST_F(HandlingTest, InDriftKeysAloneHoldASlideAndRecoverFromIt) {
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    track.Spawn(i, DriveMode::Drift);
    SCOPED_TRACE(Name(i));
    track.Launch(60);
    // Assigning the whole struct also puts the inputs that are not named back to their defaults.
    car().inputs = {.throttle = 1, .handbrake = 1, .steer = 1};  // D and W, and a tap of Space
    track.Run(0.3f);
    car().inputs.handbrake = 0;
    float sliding = 0, longest = 0, deepest = 0;
    track.RunUntil(
        [&] {
          // Times one unbroken slide, starting from zero whenever the drift stops: 2 s, a gap and
          // then 1.5 s make a longest of 2, which is too short.
          sliding = car().driftingNow ? sliding + track.frame : 0;
          longest = std::max(longest, sliding);
          deepest = std::max(deepest, std::abs(car().SlipAngle()));
          return false;
        },
        4);
    EXPECT_GE(longest, 3);
    EXPECT_GT(deepest, 20) << "a slide, not a bend";

    // The throttle stays on, so the car has to recover by giving up the steering alone.
    car().inputs.steer = 0;  // let go of D
    EXPECT_LT(track.RunUntil([&] { return !car().driftingNow && std::abs(car().SlipAngle()) < 4; }, 5), 3);
    track.Run(1);
    EXPECT_LT(std::abs(car().SlipAngle()), 4);
    // Speed along the car's own nose, so a car that slides sideways or rolls backwards does not
    // pass.
    EXPECT_GT(Dot(car().Body().Velocity(), car().Object().Forward()) * kKmhPerMps, 40) << "spun or stalled";
    EXPECT_GT(car().Object().Up().y, 0.98f);
  }
}

TEST_F(HandlingTest, NoCarPassesThroughAThinWallAt250) {
  // One wall serves for the whole loop. At 250 km/h a car covers about 69 m each second, so in the
  // 2 s below it would end far behind z = 40 if nothing stopped it.
  TestTrack::AddWall({0, 2, 40});
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    track.Spawn(i);
    track.Launch(250);
    track.Run(2);
    EXPECT_LT(car().Object().Position().z, 39.8f) << Name(i);
    EXPECT_LT(car().Speed(), 60) << Name(i);
  }
}

TEST_F(HandlingTest, ALandingFrom3MetresSettles) {
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    track.Spawn(i);
    SCOPED_TRACE(Name(i));
    track.Launch(0, {0, 3, 0});
    // A free fall of 3 m takes about 0.78 s, so the wheels should touch within a second.
    EXPECT_LT(track.RunUntil([&] { return car().IsGrounded(); }, 2), 1);
    float highest = 0;
    // Sampling starts at the first touch, so the height of the drop itself does not count as a
    // bounce.
    track.RunUntil([&] { return highest = std::max(highest, car().Object().Position().y), false; }, 2);
    EXPECT_LT(highest, 0.2f) << "bounces";
    EXPECT_LE(WorstSpeed(2), 0.1f);
    EXPECT_NEAR(car().Object().Position().y, 0, 0.05f);
    EXPECT_GT(car().Object().Up().y, 0.999f);
  }
}

TEST_F(HandlingTest, TheFiguresDoNotDependOnTheFrameRate) {
  for (const size_t i : {kStarter, Fastest()}) {
    std::vector<Vec4> figures;
    for (const float fps : {30.f, 60.f, 144.f}) {
      // Set before the spawn and the measurements, so that all of them run with this frame time.
      track.frame = 1 / fps;
      track.Spawn(i);
      // The fields hold seconds, metres and g; the last is filled in below with the distance from
      // the origin after a fixed drive.
      figures.emplace_back(track.SecondsTo100(), track.StoppingDistance(), track.CorneringG(), 0);
      track.Launch(80);
      car().inputs = {.throttle = 0.5f, .steer = 0.6f};
      track.Run(3);
      figures.back().w = Length(car().Object().Position());
    }
    // The run at 30 frames per second is the reference for the other two.
    for (size_t f = 1; f < figures.size(); ++f) {
      SCOPED_TRACE(fmt::format("{}: {} against {}", Name(i), figures[f], figures[0]));
      EXPECT_NEAR(figures[f].x, figures[0].x, 0.1f);
      EXPECT_NEAR(figures[f].y, figures[0].y, 0.5f);
      EXPECT_NEAR(figures[f].z, figures[0].z, 0.02f);
      EXPECT_NEAR(figures[f].w, figures[0].w, 0.5f);
    }
  }
}

TEST_F(HandlingTest, TheCarSoundsShinesAndMarksTheRoadAsItIsDriven) {
  track.Spawn(kStarter, DriveMode::Drift);
  const auto voices = car().Object().FindChild("Sounds")->GetAll<AudioSource>();
  ASSERT_GE(voices.size(), 3u);
  // The sources are told apart by their order under "Sounds", so changing that order changes what
  // is tested here.
  const AudioSource &pulling = *voices[0], &coasting = *voices[1], &squeal = *voices[2];
  const auto lamp = [&](LampType type) {
    float brightest = 0;
    for (const VehicleLight* light : car().Object().GetAllInChildren<VehicleLight>())
      if (light->type == type) brightest = std::max(brightest, light->Brightness());
    return brightest;
  };
  const auto smoke = [&] {
    int particles = 0;
    for (const ParticleSystem* system : car().Object().GetAllInChildren<ParticleSystem>())
      particles += system->ParticleCount();
    return particles;
  };

  // Read before the throttle is touched, as the pitch under load is judged against it.
  const float idlePitch = pulling.pitch;
  car().inputs.throttle = 1;
  track.RunUntil([&] { return car().Speed() > 60 && car().EngineRpm() > 4500; }, 20);
  EXPECT_GT(pulling.pitch, 1.6f * idlePitch) << "the engine follows the revs";
  EXPECT_GT(pulling.volume, 2 * coasting.volume) << "and the load";
  EXPECT_LT(lamp(LampType::BrakeLight), 0.1f);

  car().inputs = {.brake = 1};
  track.Run(0.5f);
  EXPECT_GT(lamp(LampType::BrakeLight), 0.5f);
  // The car must still be rolling, so that the lamp was read during braking and not at a
  // standstill.
  EXPECT_GT(car().Speed(), 5);
  track.RunUntil([&] { return car().Speed() < 1; }, 10);
  // A brake that is merely held never puts the car in reverse; it takes a release and a new press
  // after the stop.
  car().inputs.brake = 0;  // and a fresh press backs away
  track.Run(0.3f);
  car().inputs.brake = 1;
  track.Run(1);
  EXPECT_LT(car().DisplayGear(), 0);
  EXPECT_GT(lamp(LampType::ReverseLight), 0.5f) << "backing away";

  // Counted before the slide, because the earlier acceleration and braking may have left marks of
  // their own.
  const size_t marks = SkidMarks::Instance().Count();
  track.Launch(60);
  car().inputs = {.throttle = 1, .handbrake = 1, .steer = 1};
  track.Run(0.3f);
  car().inputs.handbrake = 0;
  float loudest = 0;
  int smokiest = 0;
  track.RunUntil(
      [&] { return loudest = std::max(loudest, squeal.volume), smokiest = std::max(smokiest, smoke()), false; }, 2);
  EXPECT_GT(loudest, 0.1f) << "the tyres squeal";
  EXPECT_GT(smokiest, 0) << "and smoke";
  EXPECT_GT(SkidMarks::Instance().Count(), marks + 20) << "and leave marks";
}

TEST_F(HandlingTest, TheSuspensionIsStableOverTheWholeRangeOfSpringsAndDampers) {
  track.Spawn(kStarter);
  for (const float spring : {20000.f, 200000.f}) {
    for (const float damper : {1000.f, 6000.f}) {
      SCOPED_TRACE(fmt::format("{} N/m, {} N·s/m", spring, damper));
      // Each wheel gets the same pair; the loops try the four corners of the range, soft and stiff
      // springs with weak and strong damping.
      for (const Ref<WheelCollider>& wheel : car().allWheelColliders) {
        wheel->suspensionSpring.spring = spring;
        wheel->suspensionSpring.damper = damper;
      }
      // A drop from 1 m sets the springs swinging, and after 3 s the car should have come to rest.
      track.Launch(0, {0, 1, 0});
      track.Run(3);
      EXPECT_LE(WorstSpeed(1), 0.1f) << "jitters at rest";
      EXPECT_GT(car().Object().Up().y, 0.999f);

      track.Launch(120);
      car().inputs.throttle = 0.4f;
      float shaking = 0;
      track.RunUntil([&] { return shaking = std::max(shaking, std::abs(car().Body().Velocity().y)), false; }, 3);
      EXPECT_LT(shaking, 0.3f) << "m/s up and down on a flat road";
      EXPECT_LT(Angle(kForward, car().Object().Forward()), 1);
      // Makes sure that nothing wrote another spring rate over this one, or the checks above would
      // have tested a different value.
      EXPECT_EQ(car().wheelColliders[kRearLeft]->suspensionSpring.spring, spring) << "still the spring under test";
    }
  }
}

TEST_F(HandlingTest, EachSettingOfTheModelChangesWhatTheCarDoes) {
  // The smallest value of `of` during the run; it starts at infinity so that the first sample
  // replaces it.
  const auto slowest = [&](float seconds, auto of) {
    float least = kInfinity;
    track.RunUntil([&] { return least = std::min(least, of()), false; }, seconds);
    return least;
  };
  const auto boosted100 = [&] {
    track.Launch(0);
    // Lets the car settle where it stands before the clock starts.
    track.Run(1.5f);
    car().inputs = {.throttle = 1, .boost = 1};
    return track.RunUntil([&] { return car().Speed() >= 100; }, 30);
  };
  const auto slip = [&](WheelPlace place) {
    const auto& hit = car().wheelColliders[place]->GroundHit();
    // A wheel in the air has no ground hit and counts as no slip.
    return hit ? hit->forwardSlip : 0;
  };
  // Slip is negative under braking, so a wheel that locks gives a lower figure, and switching ABS
  // off is expected to bring it down.
  const auto lockedFront = [&] {  // the least forward slip of a front tyre while braking hard
    track.Launch(100);
    car().inputs.brake = 1;
    return slowest(1.5f, [&] { return slip(kFrontLeft); });
  };
  const auto rearSpin = [&] {  // the most forward slip of a rear tyre while pulling away flat out
    track.Launch(0);
    track.Run(0.5f);
    car().inputs.throttle = 1;
    // Negating twice turns the minimum into a maximum: slips of 0.1 and 0.4 become -0.1 and -0.4,
    // the least is -0.4, and 0.4 is returned.
    return -slowest(2, [&] { return -slip(kRearLeft); });
  };
  const auto load = [&] {
    track.Launch(150);
    track.Run(0.5f);
    float sum = 0;
    for (const Ref<WheelCollider>& wheel : car().allWheelColliders)
      if (wheel->IsGrounded()) sum += wheel->GroundHit()->force;
    return sum;
  };
  const auto turning = [&] {  // rad/s at full lock, slowly
    track.Launch(20);
    car().inputs = {.throttle = 0.2f, .steer = 1};
    track.Run(2);
    return car().Body().AngularVelocity().y;
  };
  const auto roll = [&] {  // degrees of lean in a steady bend
    track.Launch(60);
    car().inputs = {.throttle = 0.3f, .steer = 0.6f};
    track.Run(3);
    // The height of the car's right axis is the sine of its lean. Rounding can push it just past
    // 1, where asin gives no number, hence the clamp.
    return std::abs(std::asin(Clamp(car().Object().Right().y, -1, 1))) * kRadToDeg;
  };
  const auto frontDrive = [&] {  // the front wheels' share of the torque
    track.Launch(30);
    car().inputs.throttle = 1;
    track.Run(0.5f);
    float front = 0, all = 0;
    for (const Ref<WheelCollider>& wheel : car().allWheelColliders) {
      all += std::abs(wheel->motorTorque);
      if (wheel == car().wheelColliders[kFrontLeft] || wheel == car().wheelColliders[kFrontRight])
        front += std::abs(wheel->motorTorque);
    }
    // Near 0 when only the rear wheels are driven. Some torque must be flowing, so the throttle is
    // still open when it is read.
    return front / all;
  };
  const size_t powerful = 4;  // rear-driven, with the most torque of those
  // Each row names a setting, changes it, and measures a figure that should move in the stated
  // direction. A row without a car uses the starter.
  const struct {
    const char* setting;
    std::function<void(VehicleController&)> change;
    std::function<float()> measure;
    int grows;  ///< +1 when the figure should grow
    size_t car = kStarter;
  } rows[] = {
      {"engine.maxTorque", [](auto& c) { c.engine.maxTorque *= 1.5f; }, [&] { return track.SecondsTo100(); }, -1},
      {"engine.useTurbo", [](auto& c) { c.engine.useTurbo = true; }, [&] { return track.SecondsTo100(); }, -1},
      {"engine.useNOS", [](auto& c) { c.engine.useNOS = false; }, boosted100, +1},
      {"gearbox.shiftDelay", [](auto& c) { c.gearbox.shiftDelay *= 4; }, [&] { return track.SecondsTo100(); }, +1},
      {"maxSpeed", [](auto& c) { c.maxSpeed = 120; }, [&] { return track.TopSpeed(); }, -1},
      {"brakeTorque", [](auto& c) { c.brakeTorque /= 4; }, [&] { return track.StoppingDistance(); }, +1},
      {"aids.ABS", [](auto& c) { c.aids.ABS = false; }, lockedFront, -1},
      {"aids.TCS", [](auto& c) { c.aids.TCS = false; }, rearSpin, +1, powerful},
      {"downForce", [](auto& c) { c.downForce *= 5; }, load, +1},
      {"steerAngle", [](auto& c) { c.steerAngle /= 2; }, turning, -1},
      {"antiRoll", [](auto& c) { c.antiRollFrontHorizontal = c.antiRollRearHorizontal = 0; }, roll, +1},
      {"wheelType", [](auto& c) { c.wheelType = WheelType::RWD; }, frontDrive, -1},
  };
  for (const auto& row : rows) {
    // A new car for each row, so that a changed setting does not carry over into the next.
    track.Spawn(row.car);
    const float before = row.measure();
    row.change(car());
    const float after = row.measure();
    // The figure must move the right way by more than 3% of its old value: with `grows` at -1, a
    // time falling from 9 s to 7.5 s gives 1.5, against a limit of 0.27. A move the wrong way
    // comes out negative and fails.
    EXPECT_GT((after - before) * row.grows, 0.03f * std::abs(before))
        << row.setting << ": " << before << " became " << after;
  }
}

}  // namespace
}  // namespace carbox
