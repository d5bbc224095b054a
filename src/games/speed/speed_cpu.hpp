#pragma once
// The computer's hand in single-player mode: reads the table from the card
// labels, picks at random one of its cards that fits a pile and slides it
// there frame by frame until the slot's own play takes it.

#include <array>

#include "platform/core/component.hpp"

namespace platform {
class Object;
class Text;
}  // namespace platform

namespace games::speed {

class speed_CPU : public platform::Component {
  COMPONENT_CLASS(speed_CPU)
 public:
  // The computer's slots in the order of the move table, and the piles A and B.
  std::array<platform::Object*, 4> handCard{};
  std::array<platform::Object*, 2> placeCard{};
  std::array<platform::Text*, 4> TxT{};
  std::array<platform::Text*, 2> PlaceTxT{};
  // [k] hand card k fits pile A, [4 + k] it fits pile B.
  std::array<bool, 8> Status{};

  void start() override;
  void FastSetting();

  platform::Routine CPU_start();
  platform::Routine wait_Start();
  platform::Routine cardSarchEndFlag();
  platform::Routine CardSarch();
  platform::Routine MoveCard();
  platform::Routine _MoveCard(int k);
  platform::Routine __MoveCard(std::array<int, 4> move);

 private:
  bool evaluate();
};

}  // namespace games::speed
