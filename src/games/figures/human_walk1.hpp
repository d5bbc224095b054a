#pragma once
// The human figure, posed joint by joint in code: an endless loop of three
// seconds of a breathing knee-bend (`Idle`), a one-second hold and a
// one-handed fencing lunge (`FencingR`). The component moves its own object
// up and down and tilts its object's parent, which the scene provides.
// Further sequences (a second lunge, a stance, a default pose, sword poses,
// a run and a walk) are here for whoever starts them by name; the loop
// starts none of them.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "games/figures/pose.hpp"
#include "games/figures/rules.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Transform;
}

namespace games::figures {

class Human_walk1 : public platform::Component {
  COMPONENT_CLASS(Human_walk1)
 public:
  static constexpr uint8_t kIdling = 0, kMoving = 1;

  platform::Transform* HIZA = nullptr;    // knee
  platform::Transform* HIZI = nullptr;    // elbow
  platform::Transform* MOMO = nullptr;    // thigh
  platform::Transform* KATA = nullptr;    // shoulder
  platform::Transform* head = nullptr;
  platform::Transform* HIZA1 = nullptr;   // knee, other side
  platform::Transform* MOMO1 = nullptr;   // thigh, other side
  platform::Transform* KATA1 = nullptr;   // shoulder, other side
  platform::Transform* HIZI1 = nullptr;   // elbow, other side
  platform::Transform* BODY = nullptr;    // trunk
  platform::Transform* KOBUSI = nullptr;  // fist
  platform::Transform* BODY1 = nullptr;   // second trunk joint
  float Y = 0;                            // standing height, for the stance and default poses
  bool IPPOME = false;                    // the run's first step made
  uint8_t STATUS = kIdling;

  void start() override;

  // The loop and its parts.
  platform::Routine UPD();
  platform::Routine DEBUG();
  platform::Routine Idle();
  platform::Routine FencingR();

  // The sequences that the loop does not start.
  platform::Routine FencingL();
  platform::Routine FencingKAMAE();
  platform::Routine Def();
  platform::Routine SwordSlash();
  platform::Routine Sword();
  platform::Routine RUN();
  platform::Routine WALK();

 private:
  struct JointStep {
    platform::Transform* joint;
    EulerStep step;
  };
  void pose(std::initializer_list<JointStep> steps);
  platform::Transform* parent() const;
  void rise(float dy);
  void breath_step(float sign);

  // Local poses of some joints, to put them back exactly as a breath or a lunge found them.
  struct Kept {
    platform::Transform* joint;
    platform::Vec3 position;
    platform::Quat rotation;
  };
  static std::vector<Kept> keep(std::initializer_list<platform::Transform*> joints);
  static void put_back(const std::vector<Kept>& kept);
  JointAngles angles_;
};

}  // namespace games::figures
