/*
 * Builds two jointed figures by nesting joint objects and hanging coloured meshes on them. Each
 * joint's position is relative to its parent, so a knee placed at minus the thigh's length stays
 * on the thigh's end however the hip turns. build_runner_rig returns its joints as an ordered
 * list, while build_human_rig writes them into the fields of a Human_walk1. Both hand out plain
 * pointers to transforms, which are usable only while the created objects live.
 */
#include "games/figures/art.hpp"

#include "games/figures/human_walk1.hpp"
#include "platform/core/object.hpp"
#include "shell/scene_kit.hpp"

namespace games::figures {

using namespace platform;
using shell::mesh;

namespace {

namespace palette {
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1};
constexpr Color kShirt{0.95f, 0.45f, 0.15f, 1};
constexpr Color kTrousers{0.18f, 0.24f, 0.45f, 1};
constexpr Color kShoes{0.12f, 0.12f, 0.14f, 1};
constexpr Color kCap{0.15f, 0.6f, 0.9f, 1};
constexpr Color kJacket{0.93f, 0.94f, 0.97f, 1};
constexpr Color kBreeches{0.82f, 0.84f, 0.9f, 1};
constexpr Color kMask{0.2f, 0.22f, 0.26f, 1};
constexpr Color kBlade{0.8f, 0.82f, 0.86f, 1};
}  // namespace palette

Object& joint(Object& parent, const char* name, Vec3 at) {
  Object& o = parent.create_child(name);
  o.transform().set_local_position(at);
  return o;
}

// A capsule hanging down from a joint, `length` long and `width` thick.
void limb(Object& at, float length, float width, Color color) {
  // The mesh is centred half a length below the joint, so its top end sits on the pivot. The
  // height scale is half the length because the capsule is two units tall at scale 1.
  mesh(at, "limb", MeshShape::capsule, color, {0, -length / 2, 0}, {width, length / 2, width});
}

}  // namespace

std::vector<Transform*> build_runner_rig(Object& runner) {
  using namespace palette;
  constexpr float kThigh = 5, kShin = 4.6f, kArm = 6.2f;
  // The carrier's pivot lies near the soles, so turning it tilts both legs about the feet rather
  // than the hips.
  Object& legs = joint(runner, "legs", {0, -10.5f, 0});
  // Hips 1 below the runner's centre, so the feet touch 11 below it.
  Object* knees[2];
  Object* thighs[2];
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 1.3f : -1.3f;
    // Hip height is -10.5 + 9.5 = -1. The knee is then at -6 and the shoe's centre at -10.6, and
    // half its 0.8 height brings the sole to -11.
    Object& thigh = joint(legs, side == 0 ? "leg0" : "leg1", {x, 9.5f, 0});
    limb(thigh, kThigh, 1.7f, kTrousers);
    Object& knee = joint(thigh, side == 0 ? "knee0" : "knee1", {0, -kThigh, 0});
    limb(knee, kShin, 1.5f, kTrousers);
    mesh(knee, "shoe", MeshShape::box, kShoes, {0, -kShin, 0.6f}, {1.7f, 0.8f, 2.8f});
    thighs[side] = &thigh;
    knees[side] = &knee;
  }
  // The body pivots at -1, level with the hips, so leaning it does not part it from the legs when
  // they are at rest.
  Object& body = joint(runner, "body", {0, -1, 0});
  mesh(body, "torso", MeshShape::capsule, kShirt, {0, 4, 0}, {4.4f, 4, 2.8f});
  mesh(body, "head", MeshShape::sphere, kSkin, {0, 9.9f, 0}, {3.2f, 3.4f, 3.2f});
  mesh(body, "cap", MeshShape::sphere, kCap, {0, 10.6f, -0.2f}, {3.4f, 2.4f, 3.4f});
  mesh(body, "brim", MeshShape::box, kCap, {0, 10.5f, 1.7f}, {2.6f, 0.3f, 1.8f});
  Object* arms[2];
  for (int side = 0; side < 2; ++side) {
    // Arm 0 swings with leg 1 and hangs on the other side from leg 0.
    Object& arm = joint(body, side == 0 ? "arm0" : "arm1", {side == 0 ? -2.9f : 2.9f, 7, 0});
    limb(arm, kArm, 1.3f, kShirt);
    mesh(arm, "hand", MeshShape::sphere, kSkin, {0, -kArm, 0}, {1.4f, 1.4f, 1.4f});
    arms[side] = &arm;
  }
  // The order is what callers index by, so a new part belongs at the end.
  return {&thighs[0]->transform(), &thighs[1]->transform(), &legs.transform(), &body.transform(),
          &arms[0]->transform(), &arms[1]->transform(), &knees[0]->transform(), &knees[1]->transform()};
}

void build_human_rig(Object& figure, Human_walk1& walk) {
  using namespace palette;
  constexpr float kThigh = 4.5f, kShin = 4.3f, kUpperArm = 3, kForearm = 2.8f;
  Object& body = joint(figure, "BODY", {0, 0, 0});
  mesh(body, "hips", MeshShape::box, kBreeches, {0, 0.4f, 0}, {2.2f, 1.8f, 3.4f});
  mesh(body, "waist", MeshShape::capsule, kJacket, {0, 2, 0}, {2, 1.4f, 2.8f});
  // Head and arms hang from the chest, so bending BODY1 carries them along while the hips and
  // waist stay with BODY.
  Object& chest = joint(body, "BODY1", {0, 3, 0});
  mesh(chest, "chest", MeshShape::box, kJacket, {0, 1.9f, 0}, {2.3f, 3.8f, 3.8f});
  Object& head = joint(chest, "head", {0, 4.2f, 0});
  mesh(head, "neck", MeshShape::cylinder, kSkin, {0, 0.3f, 0}, {0.9f, 0.4f, 0.9f});
  mesh(head, "face", MeshShape::sphere, kSkin, {0, 1.6f, 0}, {2.4f, 2.7f, 2.4f});
  // Shifted toward -x, the way the figure faces, so that it covers the front of the face.
  mesh(head, "mask", MeshShape::sphere, kMask, {-0.45f, 1.55f, 0}, {1.7f, 2.5f, 2.3f});
  Object* arm_joints[2][3];
  for (int side = 0; side < 2; ++side) {
    const float z = side == 0 ? -2.4f : 2.4f;
    Object& shoulder = joint(chest, side == 0 ? "KATA" : "KATA1", {0, 3.3f, z});
    limb(shoulder, kUpperArm, 1.1f, kJacket);
    Object& elbow = joint(shoulder, side == 0 ? "HIZI" : "HIZI1", {0, -kUpperArm, 0});
    limb(elbow, kForearm, 1, kJacket);
    Object& fist = joint(elbow, side == 0 ? "KOBUSI" : "hand1", {0, -kForearm, 0});
    mesh(fist, "fist", MeshShape::sphere, kSkin, {0, -0.4f, 0}, {1.1f, 1.1f, 1.1f});
    // The lunging hand holds a foil along its forearm.
    if (side == 1) {
      mesh(fist, "guard", MeshShape::cylinder, kMask, {0, -0.9f, 0}, {1.3f, 0.08f, 1.3f});
      // Using the same two-unit height as the limbs, the blade runs from -0.9 at the guard to
      // -9.9.
      mesh(fist, "foil", MeshShape::cylinder, kBlade, {0, -5.4f, 0}, {0.18f, 4.5f, 0.18f});
    }
    arm_joints[side][0] = &shoulder;
    arm_joints[side][1] = &elbow;
    arm_joints[side][2] = &fist;
  }
  Object* leg_joints[2][2];
  for (int side = 0; side < 2; ++side) {
    // The legs hang from the figure itself, not from BODY, so turning the body leaves them in
    // place. The sole ends up 4.5 + 4.3 + 0.1 + 0.3 = 9.2 below the hips.
    Object& thigh = joint(figure, side == 0 ? "MOMO" : "MOMO1", {0, 0, side == 0 ? -1.1f : 1.1f});
    limb(thigh, kThigh, 1.4f, kBreeches);
    Object& knee = joint(thigh, side == 0 ? "HIZA" : "HIZA1", {0, -kThigh, 0});
    limb(knee, kShin, 1.2f, kJacket);
    mesh(knee, "shoe", MeshShape::box, palette::kShoes, {-0.5f, -kShin - 0.1f, 0}, {2.6f, 0.6f, 1.2f});
    leg_joints[side][0] = &thigh;
    leg_joints[side][1] = &knee;
  }
  // The foil hand, arm_joints[1][2], is not handed over, so it follows the elbow HIZI1 rigidly.
  walk.BODY = &body.transform();
  walk.BODY1 = &chest.transform();
  walk.head = &head.transform();
  walk.KATA = &arm_joints[0][0]->transform();
  walk.HIZI = &arm_joints[0][1]->transform();
  walk.KOBUSI = &arm_joints[0][2]->transform();
  walk.KATA1 = &arm_joints[1][0]->transform();
  walk.HIZI1 = &arm_joints[1][1]->transform();
  walk.MOMO = &leg_joints[0][0]->transform();
  walk.HIZA = &leg_joints[0][1]->transform();
  walk.MOMO1 = &leg_joints[1][0]->transform();
  walk.HIZA1 = &leg_joints[1][1]->transform();
}

}  // namespace games::figures
