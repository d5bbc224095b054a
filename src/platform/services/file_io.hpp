#pragma once
// File operations for the stores, each reporting its failure as one line of text
// (what failed, on which path, and the system's reason).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FileResult {
  bool ok = true;
  std::string error;  // set when !ok
};

// The whole content, or the reason it could not be read.
struct FileContent {
  std::optional<std::string> bytes;  // nullopt: unreadable (see error)
  bool missing = false;              // the file (or its folder) does not exist
  std::string error;
};
FileContent read_file(const std::filesystem::path& file);

// Why the path holds no regular file ("PATH is a folder"), or nullopt when it holds
// one (through symbolic links) or nothing at all.
std::optional<std::string> not_a_regular_file(const std::filesystem::path& file);

// Creates the file's folder (and its parents) when missing.
FileResult ensure_parent_folder(const std::filesystem::path& file);

// Replaces the file so that a crash at any moment leaves either the old or the new
// content: the bytes go to a temporary file in the same folder, are flushed to disk,
// then renamed over the old file, and the folder entry is flushed. With a backup
// path, the old file stays reachable under that name (a hard link, so the file
// itself is never missing).
FileResult replace_file(const std::filesystem::path& file, std::string_view bytes,
                        const std::optional<std::filesystem::path>& backup = std::nullopt);

// Appends the bytes at the end of the file, creating it when missing.
FileResult append_to_file(const std::filesystem::path& file, std::string_view bytes);

// Renames the file to FILE.LABEL-N with the first N whose name is free, so an
// earlier one is never overwritten. Returns the new path, or nullopt with the reason.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file, std::string_view label,
                                                std::string& error);

}  // namespace platform
