#pragma once
// The text drawer's check, with a window or without: lays out every label on
// a canvas as the drawer does, and reports each one that its box cuts short
// (the drawer leaves the lines out), once per label and text.
//
// Labels are known as they are attached (no search of the scene each frame),
// and one is laid out again only when its text, its settings or its rectangle
// changed. A label is laid out at its canvas's scale, as it stands at rest:
// slides and scale animations move and grow it, they do not cut it.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/render/text_raster.hpp"

namespace platform {

class Text;

// What the drawer lays out for a label as it stands at rest on its canvas, on a
// screen `screen_scale` times the one it is on; none for a label with no box.
std::optional<TextRequest> request_at_rest(const Text& text, float screen_scale = 1);

class TextFitCheck : public EngineModule {
 public:
  // Plain play only logs a report; a scenario or a test keeps them to fail on.
  explicit TextFitCheck(bool keep_reports = true) : keep_reports_(keep_reports) {}

  void render_phase() override;
  void component_attached(Component& c) override;
  void component_destroying(Component& c) override;

  // The reports since the last call, oldest first, each naming the label.
  std::vector<std::string> take_reports();

 private:
  struct Entry {
    Text* text;
    std::optional<TextRequest> last;  // what was last laid out
  };
  void check(Entry& e);

  bool keep_reports_;
  std::optional<TextRasterizer> raster_;  // opened on the first label
  std::vector<Entry> entries_;
  std::set<std::pair<uint64_t, std::string>> reported_;  // object id, text
  std::vector<std::string> reports_;
};

}  // namespace platform
