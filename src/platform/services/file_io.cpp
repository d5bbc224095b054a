/*
 * Wraps POSIX file calls and turns their errno into results that carry one line of text.
 * replace_file makes the folder, writes and flushes a temporary file, links the backup, renames,
 * then flushes the folder, and this order is what keeps the old content reachable. append_to_file
 * shares the folder and write steps but does no flush. Because close and unlink can change errno,
 * the code reads or saves it before cleaning up.
 */
#include "platform/services/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string failure(std::string_view what, const fs::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// The default errno is read at the point of the call, so call this directly after the failing
// function; where a close or unlink comes between, pass the saved value.
FileResult failed(std::string_view what, const fs::path& path, int err = errno) {
  return {false, failure(what, path, err)};
}

// Writes everything, going on after partial writes and interruptions.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A folder's entries (a rename, a new link) reach the disk only when the folder is synced.
FileResult sync_folder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failed("cannot open the folder", folder);
  int rc = ::fsync(fd);
  int err = errno;
  ::close(fd);
  // EINVAL means this kind of file cannot be synced, which is accepted as success.
  if (rc != 0 && err != EINVAL) return failed("cannot flush the folder", folder, err);
  return {};
}

fs::path folder_of(const fs::path& file) {
  fs::path parent = file.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

// Keeps the old file under the backup name. The backup is a spare: failing to keep
// one (no hard links on this file system) does not stop the save.
void link_backup(const fs::path& file, const fs::path& backup) {
  ::unlink(backup.c_str());
  ::link(file.c_str(), backup.c_str());
}

}  // namespace

FileContent read_file(const fs::path& file) {
  FileContent out;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means a part of the path before the last is no folder. The error text is set as
    // well, so callers test missing first.
    out.missing = errno == ENOENT || errno == ENOTDIR;
    out.error = failure("cannot open", file, errno);
    return out;
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.error = failure("cannot read", file, errno);
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // Handed over only after the end of the file, so a read that fails midway gives no bytes; an
  // empty file gives an empty string, not nullopt.
  out.bytes = std::move(bytes);
  return out;
}

std::optional<std::string> not_a_regular_file(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  return file.string() + (S_ISDIR(info.st_mode) ? " is a folder" : " is not a regular file");
}

FileResult ensure_parent_folder(const fs::path& file) {
  fs::path parent = file.parent_path();
  if (parent.empty()) return {};
  std::error_code ec;
  fs::create_directories(parent, ec);
  if (ec) return {false, "cannot create the folder " + parent.string() + ": " + ec.message()};
  return {};
}

FileResult replace_file(const fs::path& file, std::string_view bytes, const std::optional<fs::path>& backup) {
  if (FileResult r = ensure_parent_folder(file); !r.ok) return r;
  fs::path temp = file;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failed("cannot create", temp);
  bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  // close can report a late write error, which counts as a failure too; if the write or flush
  // failed already, its err is kept.
  if (::close(fd) != 0 && written) {
    written = false;
    err = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    return failed("cannot write", temp, err);
  }
  // The link must come before the rename: both names then share the old content, and the rename
  // moves only the file's own name to the new one.
  if (backup && ::access(file.c_str(), F_OK) == 0) link_backup(file, *backup);
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    return failed("cannot replace", file, err);
  }
  // The new content is already in place here, so a failure from this step does not mean the old
  // file is still there.
  return sync_folder(folder_of(file));
}

FileResult append_to_file(const fs::path& file, std::string_view bytes) {
  if (FileResult r = ensure_parent_folder(file); !r.ok) return r;
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return failed("cannot open", file);
  bool written = write_all(fd, bytes);
  int err = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    err = errno;
  }
  if (!written) return failed("cannot write", file, err);
  return {};
}

std::optional<fs::path> move_aside(const fs::path& file, std::string_view label, std::string& error) {
  // With the label corrupt, prefs.json is tried as prefs.json.corrupt-1, then as
  // prefs.json.corrupt-2 if that exists, and so on up to 999.
  for (int n = 1; n < 1000; ++n) {
    fs::path target = file;
    std::string suffix = ".";  // built step by step: GCC 12 at -O3 misreads "." + string
    suffix.append(label).append("-").append(std::to_string(n));
    target += suffix;
    // A hard link never replaces an existing name, unlike a rename.
    if (::link(file.c_str(), target.c_str()) == 0) {
      if (::unlink(file.c_str()) != 0) {
        error = failure("cannot remove", file, errno);
        return std::nullopt;
      }
      return target;
    }
    if (errno == EEXIST) continue;
    // No hard links here (or the file is a folder): rename to the free name.
    if (::access(target.c_str(), F_OK) == 0) continue;
    // rename would overwrite a taken name, which is why the check above comes first.
    if (::rename(file.c_str(), target.c_str()) == 0) return target;
    error = failure("cannot rename", file, errno);
    return std::nullopt;
  }
  error = "no free name to keep " + file.string() + " aside";
  return std::nullopt;
}

}  // namespace platform
