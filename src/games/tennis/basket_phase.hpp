#pragma once
// Basket tennis's values of variable::GameStart.

#include <cstdint>

namespace games::tennis::basket_phase {

constexpr uint8_t menu = 0;
constexpr uint8_t rules = 99;         // start chosen: the rules text, then the match
constexpr uint8_t play = 100;         // serving, the basket still
constexpr uint8_t sweep = 101;        // a side has 10 baskets: the basket sweeps
constexpr uint8_t sphere_won = 105;   // the "Sphere" count reached 15
constexpr uint8_t sphere1_won = 106;  // the "Sphere1" count reached 15
constexpr uint8_t tutorial = 110;

}  // namespace games::tennis::basket_phase
