#pragma once
// The main menu's splash on "Menu1": a black start screen with a connection
// indicator until the second ad network is ready or 25 s of game time have
// passed, then the menu slides in with its captions in the stored language.
// Elsewhere it only slides its objects in.

#include <vector>

#include "platform/core/component.hpp"
#include "shell/localized.hpp"

namespace platform {
class Text;
}

namespace shell {

class animOnEnable : public platform::Component {
  COMPONENT_CLASS(animOnEnable)
 public:
  // True until the start screen has slid away once in this process.
  inline static bool startBlackbool = true;
  // Game seconds the splash waits for the network at most.
  static constexpr double kNetworkWait = 25;

  // The menu objects slid in; the captions use elements 0 to 5, 8, 9 and 11.
  std::vector<platform::Object*> OBJ;
  platform::Object* startBlack = nullptr;
  platform::Text* connect = nullptr;   // the progress bar
  platform::Text* connect1 = nullptr;  // the connection message
  static constexpr double wait1 = 1;   // real seconds between indicator steps
  // The menu's own captions beside the game buttons' (the "More games" row, the
  // windows): these come in all five languages.
  std::vector<CaptionedLabel> ownCaptions;

  void start() override;

  // Writes the menu captions: the game buttons' in Japanese for 1 and in English
  // for any other code, the menu's own in the code's language.
  void langChange(int A);
  // Only the menu's own captions, for a choice that leaves the game buttons as they are.
  void own_captions(int A);

 private:
  platform::Routine waitTime();
  void slide_all_in();
};

}  // namespace shell
