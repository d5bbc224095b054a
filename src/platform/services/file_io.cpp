#include "platform/services/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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

// What a name holds, for messages: "a folder", "a pipe", ...
std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

// "PATH is a folder", "PATH is a pipe, not a regular file".
std::string holds(const fs::path& path, mode_t mode) {
  std::string kind = kind_of(mode);
  return path.string() + " is " + kind + (S_ISDIR(mode) || S_ISLNK(mode) ? "" : ", not a regular file");
}

// A name that holds no regular file, left exactly as it is.
FileResult left_alone(const fs::path& path) {
  struct stat info {};
  std::string what = ::lstat(path.c_str(), &info) == 0 ? holds(path, info.st_mode) : path.string() + " is not a regular file";
  return {false, what + "; it is left as it is", true, {}};
}

std::string size_text(std::size_t bytes) {
  constexpr std::size_t mb = std::size_t{1} << 20;
  return bytes % mb == 0 ? std::to_string(bytes / mb) + " MB" : std::to_string(bytes) + " bytes";
}

// Frees a name the store is about to create. A regular file left by an earlier run
// goes quietly; anything else (a pipe, a link: never written through) goes with a
// note; a folder stays, and the create that follows reports it.
void clear_name(const fs::path& path, std::vector<FileNote>& notes) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return;
  if (::unlink(path.c_str()) != 0) return;
  if (!S_ISREG(info.st_mode))
    notes.push_back({path, path.string() + " was " + kind_of(info.st_mode) + ", not a file of this store; removed it"});
}

// Keeps the old file under the backup name. The backup is a spare: failing to keep
// one (no hard links on this file system) does not stop the save.
void link_backup(const fs::path& file, const fs::path& backup, std::vector<FileNote>& notes) {
  clear_name(backup, notes);
  ::link(file.c_str(), backup.c_str());
}

}  // namespace

FileContent read_file(const fs::path& file, std::size_t max_bytes) {
  FileContent out;
  // Non-blocking, so a pipe with no writer (or a device) cannot hold the app up.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    out.missing = errno == ENOENT || errno == ENOTDIR;
    out.error = failure("cannot open", file, errno);
    return out;
  }
  auto give_up = [&](std::string error) {
    out.error = std::move(error);
    ::close(fd);
    return out;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return give_up(failure("cannot read", file, errno));
  if (!S_ISREG(info.st_mode)) {
    out.not_a_file = true;
    return give_up(holds(file, info.st_mode));
  }
  std::string too_large = file.string() + " is larger than " + size_text(max_bytes);
  if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) {
    out.too_large = true;
    return give_up(too_large);
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return give_up(failure("cannot read", file, errno));
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
    if (bytes.size() > max_bytes) {  // it grew while being read
      out.too_large = true;
      return give_up(too_large);
    }
  }
  ::close(fd);
  out.bytes = std::move(bytes);
  return out;
}

std::optional<std::string> not_a_regular_file(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  return holds(file, info.st_mode);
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
  std::vector<FileNote> notes;
  auto result = [&](FileResult r) {
    r.notes = std::move(notes);
    return r;
  };
  // Created anew, never opened through what was there: a link there would lead the
  // bytes into its target.
  clear_name(temp, notes);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return result(failed("cannot create", temp));
  bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    err = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    return result(failed("cannot write", temp, err));
  }
  if (backup && ::access(file.c_str(), F_OK) == 0) link_backup(file, *backup, notes);
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    return result(failed("cannot replace", file, err));
  }
  return result(sync_folder(folder_of(file)));
}

FileResult append_to_file(const fs::path& file, std::string_view bytes) {
  if (FileResult r = ensure_parent_folder(file); !r.ok) return r;
  // Not through a link, and not waiting for a reader of a pipe.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP || errno == ENXIO || errno == EISDIR) return left_alone(file);
    return failed("cannot open", file);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return left_alone(file);
  }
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
