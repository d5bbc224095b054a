/*
 * Keeps a list of attached labels and, at each render phase, lays out the live ones whose request
 * differs from the one last measured. A label enters the list when attached and leaves it when
 * destroyed, which is what keeps the stored pointers valid. One that its box cuts is logged and,
 * if reports are kept, queued for take_reports, which hands the queue over and leaves it empty.
 */
#include "platform/render/text_fit_check.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

bool live(const Text& t) {
  return t.enabled() && !t.destroying() && t.object().active_in_hierarchy() && !t.object().destroying() &&
         !t.text.empty();
}

std::string path_of(const Object& o) {
  std::string path = o.name();
  for (const Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace

std::optional<TextRequest> request_at_rest(const Text& text, float screen_scale) {
  const RectTransform* rect = text.rect_transform();
  const Canvas* canvas = canvas_of(text.object());
  if (!rect || !canvas) return std::nullopt;
  Vec2 size = rect->rect().size;
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  float scale = canvas->scale_factor() * screen_scale;
  return text_request(text, scale, size * scale);
}

void TextFitCheck::component_attached(Component& c) {
  if (auto* t = dynamic_cast<Text*>(&c)) entries_.push_back({t, std::nullopt});
}

void TextFitCheck::component_destroying(Component& c) {
  std::erase_if(entries_, [&](const Entry& e) { return e.text == &c; });
}

void TextFitCheck::render_phase() {
  for (Entry& e : entries_)
    if (live(*e.text)) check(e);
}

void TextFitCheck::check(Entry& e) {
  const Text& text = *e.text;
  std::optional<TextRequest> request = request_at_rest(text);
  // A label that loses its box keeps its last request, so getting the same box back costs no new
  // layout.
  if (!request || e.last == request) return;
  if (!raster_) {
    // Found once a process: every engine of a test run uses the same font.
    static const std::optional<FontFile> font = find_cjk_font();
    raster_.emplace(font);
  }
  TextFit fit = raster_->measure(*request);
  e.last = std::move(request);
  // cut() is tested first, so a text that fits is not recorded and can still be reported when a
  // later box cuts it.
  if (!fit.cut() || !reported_.emplace(text.object().id(), e.last->text).second) return;
  std::string report = path_of(text.object()) + " in " + text.object().scene().name() + ": " +
                       cut_text_report(*e.last, fit);
  log_warning("text: ", report);
  if (keep_reports_) reports_.push_back(std::move(report));
}

std::vector<std::string> TextFitCheck::take_reports() { return std::exchange(reports_, {}); }

}  // namespace platform
