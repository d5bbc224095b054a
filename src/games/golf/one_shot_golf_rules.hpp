#pragma once
// One-shot golf's rules as plain data: its phases and counter slots, the
// explanation texts and when each shows, the end of a course, the result
// captions, the shot pad's aim dots and putt, and the courses' sink and rise.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/math.hpp"

namespace games::golf::one_shot {

inline constexpr const char* kScene = "OnshotGolf";
inline constexpr int kCourses = 4;
inline constexpr int kBallsPerCourse = 3;

namespace phase {
inline constexpr uint8_t menu = 0;
inline constexpr uint8_t explanation = 60;
inline constexpr uint8_t play = 61;
}  // namespace phase

// Slots of `variable.GamePoint` (10 ints from the start menu).
namespace slot {
inline constexpr int ready1 = 0, ready2 = 1;    // the ball lies on the tee and may be shot
inline constexpr int used1 = 2, used2 = 3;      // balls used on this course
inline constexpr int points1 = 4, points2 = 5;  // balls holed, whole game
inline constexpr int done = 6;                  // players whose balls are used up on this course
}  // namespace slot

// Layers of a ball and its shadow: on the tee, and while its shot runs.
inline constexpr int kTeeLayer1 = 14, kTeeLayer2 = 15, kShotLayer1 = 16, kShotLayer2 = 17;

// Entry 0 is empty; 1 to 5 by language (a language without a row leaves them empty).
std::array<std::string, 6> explanation_texts(int language);
// The entry shown after `elapsed` game seconds of the first explanation: a
// new one every 5 s; none once it is over.
inline constexpr double kExplanationSeconds = 25;
int explanation_entry(double elapsed);

// A course ends once both players have used their balls; a ball counted
// twice must not keep it going.
bool course_over(int used1, int used2);
bool used_up(int used);

// The result captions, player 1's then player 2's: the one with fewer
// points loses, the other keeps the win caption (none); equal points draw.
struct Captions {
  std::optional<std::string> player1, player2;
};
Captions result_captions(int points1, int points2);

// v is the pad's rest place minus the pointer (or the knob), screen pixels.
// Aim dot 0, 1 or 2 in its parent's space: along the putt, 3, 5.5 and 8 out.
platform::Vec3 aim_dot(bool player1, platform::Vec2 v, int dot);
// The ball's velocity for a putt, player 2's the opposite way.
platform::Vec3 putt_velocity(bool player1, platform::Vec2 v, float scale_power);

// Per frame, 0.2 for 25 frames, 0.5 for 10 and 1 for 80: a course sinks 90;
// rising runs the same steps backwards.
inline constexpr int kCourseMoveFrames = 115;
inline constexpr float kHiddenDepth = 90;
float sink_step(int frame);
float rise_step(int frame);

// Game seconds a course's play may last: a player who never shoots, or holes
// every ball (holed balls come back), cannot keep the game from going on.
inline constexpr double kCourseSeconds = 90;

}  // namespace games::golf::one_shot
