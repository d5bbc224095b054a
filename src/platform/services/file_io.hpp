#pragma once
// File operations for the stores, each reporting its failure as one line of text
// (what failed, on which path, and the system's reason). None of them ever blocks
// on what sits at a name (a pipe, a device), and none writes through a name it did
// not create.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Something done on the way that the caller should report (a stale pipe removed).
struct FileNote {
  std::filesystem::path path;
  std::string text;
};

struct FileResult {
  bool ok = true;
  std::string error;  // set when !ok
  // The name holds something other than a regular file (a pipe, a link, a device),
  // which was left as it is.
  bool not_a_file = false;
  std::vector<FileNote> notes{};
};

// The whole content, or the reason it could not be read.
struct FileContent {
  std::optional<std::string> bytes;  // nullopt: unreadable (see error)
  bool missing = false;              // the file (or its folder) does not exist
  bool not_a_file = false;           // the name holds no regular file (through links)
  bool too_large = false;            // larger than the bound asked for
  std::string error;
};
// Reads a regular file of at most max_bytes.
FileContent read_file(const std::filesystem::path& file,
                      std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

// Why the path holds no regular file ("PATH is a folder"), or nullopt when it holds
// one (through symbolic links) or nothing at all.
std::optional<std::string> not_a_regular_file(const std::filesystem::path& file);

// Creates the file's folder (and its parents) when missing.
FileResult ensure_parent_folder(const std::filesystem::path& file);

// Replaces the file so that a crash at any moment leaves either the old or the new
// content: the bytes go to FILE.tmp, created anew in the same folder (whatever stale
// name is there is removed first, never written through), are flushed to disk, then
// renamed over the old file, and the folder entry is flushed. With a backup path,
// the old file stays reachable under that name (a hard link, so the file itself is
// never missing).
FileResult replace_file(const std::filesystem::path& file, std::string_view bytes,
                        const std::optional<std::filesystem::path>& backup = std::nullopt);

// Appends the bytes at the end of the file, creating it when missing. A name that
// holds anything but a regular file, a symbolic link included, is left alone.
FileResult append_to_file(const std::filesystem::path& file, std::string_view bytes);

// Renames the file to FILE.LABEL-N with the first N whose name is free, so an
// earlier one is never overwritten. Returns the new path, or nullopt with the reason.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file, std::string_view label,
                                                std::string& error);

}  // namespace platform
