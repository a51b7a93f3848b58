#pragma once

#include "engine/core/time.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/internal/touches.h"

namespace carbox::physics {

/// The world's physics. Bullet moves the bodies and solves contacts and joints; queries and triggers are answered from
/// two search trees of fixtures. Fixtures, bodies and links add themselves to the lists here, and remove themselves.
class Simulation : public Tracked {
 public:
  Simulation();
  static Simulation& Instance();
  /// The instance, brought up to date with all that the game has changed.
  static Simulation& Flushed();

  void WakeAround(const Bounds& bounds);

  /// Calls `visit` with each fixture of a tree that may reach into `bounds`.
  static void Search(const btDbvt& tree, const Bounds& bounds, auto&& visit) {
    Descend(
        tree.m_root, [volume = ToBullet(bounds)](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
  }
  /// Calls `visit` with each fixture under `node` whose volume, and all above it, `accepts`.
  static void Descend(const btDbvtNode* node, const auto& accepts, auto&& visit) {
    if (!node || !accepts(node->volume)) return;
    if (node->isleaf()) return visit(*static_cast<Fixture*>(node->data));
    Descend(node->childs[0], accepts, visit);
    Descend(node->childs[1], accepts, visit);
  }

  /// Kinematic bodies are given their velocities, and no body has a motion state.
  struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void saveKinematicState(btScalar) override {}
    void synchronizeMotionStates() override {}
  };

  /// Bullet fills every page of its contact and pair pools when it makes them, 7 MB at its own sizes. A full room keeps
  /// about 500 contact manifolds; beyond the pools it takes more from the heap.
  static btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
  }

  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btRigidBody ground{0, nullptr, nullptr};  ///< what a joint to the world holds on to
  btDbvt movingTree, sceneryTree;
  /// The triggers again, apart, so that looking for their overlaps need not walk every pair of touching fixtures.
  btDbvt movingTriggers, sceneryTriggers;

  std::vector<Body*> bodies;  ///< parents first, while `bodiesSorted`
  bool bodiesSorted = true;
  std::vector<Link*> links;
  std::vector<Fixture*> staleFixtures;
  std::vector<Body*> staleBodies, movedBodies;

  std::array<LayerMask, 32> layersThatMeet;
  ContactTracker contacts;
  TriggerTracker triggers;
  Event<> beforeSimulation;
  float substepSeconds = 0;

 private:
  void Flush();
  void Step();
  void Show(float fraction);
  int CountSubsteps(float seconds) const;
};

}  // namespace carbox::physics
