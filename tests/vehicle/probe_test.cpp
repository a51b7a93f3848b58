/*
 * Prints driving and crash figures and asserts nothing, so the results are in the output alone.
 * One test measures speed, braking and cornering, one samples the response to steering through
 * Trace, and one counts the damage after repeated runs at a wall. The order of the traces matters,
 * since Trace starts from the steering that the car already has.
 */
#include "support/test_track.h"
#include "support/world_test.h"
#include "vehicle/damage/car_damage_controller.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/damage/shatter_part.h"
namespace carbox {
TEST_F(WorldTest, ProbeFigures) {
  TestTrack t(world);
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    auto& c = t.Spawn(i);
    const Vec3 rest = c.Object().Position(); float rs=c.Speed();
    // Declarators are evaluated from left to right, so x, the gear and the engine speed belong to
    // the end of the top-speed run, before the braking below.
    float a = t.SecondsTo100(), top = t.TopSpeed(), x = c.Object().Position().x; int g=c.DisplayGear(); float rpm=c.EngineRpm();
    float stop = t.StoppingDistance(); t.Run(1); float still=c.Speed(); float cg = t.CorneringG();
    fmt::print("{:10} y {:.3f} v {:.4f} 0-100 {:.2f} top {:.0f}/{} g{} {:.0f} x {:.2f} stop {:.1f} {:.4f} g {:.2f} slip {:.1f} roll {:.1f}", c.Object().Name(), rest.y, rs, a, top, c.maxSpeed,g,rpm, x, stop, still, cg, c.SlipAngle(), c.Object().EulerAngles().z);
    t.Spawn(i, DriveMode::Racing); stop = t.StoppingDistance();
    fmt::print(" | racing {:.1f} {:.2f}\n", stop, t.CorneringG());
  }
}
void Trace(TestTrack& t, const char* what, VehicleInputs in, float secs, float every=0.25f) {
  // The steering held so far survives the change of inputs and then moves towards the new value at
  // 3 a second, so going from right (1) to left (-1) takes about 0.67 s, nearly three samples of
  // 0.25 s.
  auto& c=*t.car; float steer=c.inputs.steer; c.inputs=in; c.inputs.steer=steer; fmt::print("{:8}", what);
  for (float s=0;s<secs;s+=every){ t.RunUntil([&]{c.inputs.steer=MoveTowards(c.inputs.steer,in.steer,3*t.frame);return false;},every); fmt::print(" {:.0f}k/{:.0f}s/{:.0f}y", c.Speed(), c.SlipAngle(), c.Body().AngularVelocity().y*kRadToDeg);} fmt::print("\n");
}
TEST_F(WorldTest, ProbeFeel) {
  TestTrack t(world);
  // Index 7 needs a catalogue of at least eight cars.
  for (size_t i : {0,4,7}) {
    fmt::print("== {}\n", t.Spawn(i).Object().Name());
    for (float v : {50,150}) { t.Launch(v); Trace(t,"right",{.throttle=1,.steer=1},1.5f); Trace(t,"left",{.throttle=1,.steer=-1},1.5f); Trace(t,"free",{},1);}
    t.Launch(130); Trace(t,"brk+st",{.brake=1,.steer=1},2);
    t.Launch(60); Trace(t,"hand",{.handbrake=1,.steer=1},1); Trace(t,"go",{.throttle=1},2);
    t.Spawn(i, DriveMode::Drift);
    t.Launch(60); Trace(t,"D right",{.throttle=1,.steer=1},5,0.5f); Trace(t,"D left",{.throttle=1,.steer=-1},3); Trace(t,"D free",{.throttle=1},3);
    t.Launch(0); Trace(t,"D launch",{.throttle=1},4,0.5f);
    t.Launch(120); Trace(t,"D brk",{.brake=1,.steer=1},3);
  }
}
TEST_F(WorldTest, ProbeCrash) {
  TestTrack t(world);
  TestTrack::AddWall({0,2,8});
  for (size_t i = 0; i < content::CatalogueCars().size(); ++i) {
    auto& c = t.Spawn(i); auto& o=c.Object(); fmt::print("{:10}", o.Name());
    // The lists are taken before the first crash and the car isn't spawned again between the five,
    // so a part that has left the car is still counted.
    auto parts=o.GetAllInChildren<DetachablePart>(); auto glass=o.GetAllInChildren<ShatterPart>();
    for (int k=0;k<5;++k){ t.Launch(80); t.Run(0.4f); float back=c.Body().Velocity().z; t.Run(1.5f); int off=0,h=0,cr=0; for(auto*p:parts){off+=p->detached;h+=!!p->hinge;} for(auto*g:glass)cr+=(int)g->stage;
      fmt::print(" | e{:.2f} off{} h{} g{} v{:.1f} yaw{:.0f}", o.Get<CarDamageController>()->GetPartHealth(CarPartType::Motor),off,h,cr,back,DeltaAngle(0,o.EulerAngles().y)); }
    fmt::print("\n");
  }
}
}
