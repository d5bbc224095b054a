#pragma once
// Finds the object a tool names: an object name ("button1"), a path of names
// each a child of the one before ("button1/Text"), "@Class" for the first object
// carrying a component of that class, or "#tag".

#include <string_view>

namespace platform {

class Object;
class Scene;

// The first match in creation order among active objects; with include_hidden,
// hidden objects count too (an active match still comes first).
Object* lookup_object(const Scene& scene, std::string_view name, bool include_hidden = false);

}  // namespace platform
