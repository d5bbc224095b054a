#pragma once
// The runner's built-in commands, grouped by what they drive.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/scenario_runner.hpp"

namespace platform {

using CommandTable = std::map<std::string, ScenarioRunner::Command>;

const ScenarioRunner::Command* find_builtin_command(const std::string& word);

using Words = std::vector<std::string>;

// frames, seconds, scene, until, expect, print, screenshot.
void add_flow_commands(CommandTable& table);
// tap, down, up, drag, move, release, type, key.
void add_input_commands(CommandTable& table);
// online, platform, pref.
void add_service_commands(CommandTable& table);
// "expect pref KEY VALUE" and "expect absent KEY"; false when the subject is another.
bool expect_service_value(ScenarioRunner& runner, const Words& words);
// "print prefs"; false when the subject is another.
bool print_service_values(ScenarioRunner& runner, const Words& words);
// The label an object shows (its text or input field), for "expect NAME text".
std::optional<std::string> object_text(const Object& object);

}  // namespace platform
