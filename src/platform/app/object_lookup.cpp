/*
 * Finds an object by testing the scene's objects in order against a name, path, class or tag. The
 * path is split once, before the loop. An active match returns at once, while the first hidden one
 * is only remembered until the loop ends.
 */
#include "platform/app/object_lookup.hpp"

#include <vector>

#include "platform/core/scene.hpp"

namespace platform {
namespace {

std::vector<std::string_view> split_path(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

// A path is compared from its last part upward: "button1/Text" needs an object "Text" whose parent
// is "button1". The path need not begin at a root.
bool matches(const Object& o, std::string_view name, const std::vector<std::string_view>& path) {
  if (name.starts_with('@')) return o.has_component_class(name.substr(1));
  if (name.starts_with('#')) return o.tag() == name.substr(1);
  const Object* at = &o;
  for (size_t i = path.size(); i-- > 0;) {
    if (!at || at->name() != path[i]) return false;
    at = at->parent();
  }
  return true;
}

}  // namespace

Object* lookup_object(const Scene& scene, std::string_view name, bool include_hidden) {
  std::vector<std::string_view> path = split_path(name);
  Object* hidden_match = nullptr;
  for (auto& o : scene.objects()) {
    if (o->destroying() || !matches(*o, name, path)) continue;
    if (o->active_in_hierarchy()) return o.get();
    if (include_hidden && !hidden_match) hidden_match = o.get();
  }
  return hidden_match;
}

}  // namespace platform
