/*
 * Reads whole files into memory and replaces them through a temporary file, using POSIX
 * descriptors so that the result of each step can be checked. A failed write step ends in Fail,
 * which counts it and throws, while reads, Exists and Remove report failure through their return
 * value. WriteWhole, the file flush, the close, the rename and SyncFolderOf must run in that
 * order. The failure count and the recorder pointer are shared by the whole process, and steps
 * that succeed are reported through Tell.
 */
#include "platform/engine/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/engine/IFileRecorder.h"

namespace Platform {

namespace {

std::atomic<int> failedWrites{0};
std::atomic<IFileRecorder*> recorder{nullptr};

template <class Step>
void Tell(Step step) {
  // Loaded once, so the pointer tested is the pointer used. The step's lambda does not run when no
  // recorder is installed.
  if (IFileRecorder* r = recorder.load(std::memory_order_relaxed)) step(*r);
}

// The error code is passed in because closing, unlinking or building the message could overwrite
// errno first.
[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
  failedWrites.fetch_add(1);
  throw std::runtime_error(what + " '" + path + "': " + std::strerror(err));
}

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  // "data/a.bin" gives "data"; a bare "a.bin" has no parent part, so the current folder is used.
  return folder.empty() ? "." : folder;
}

// Runs after the rename, so a throw from here leaves the new bytes under path, not the old ones.
void SyncFolderOf(const std::string& path) {
  const std::string folder = FolderOf(path);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("cannot open folder", folder, errno);
  const int result = ::fsync(fd);
  // Saved before close, which may set errno itself.
  const int err = errno;
  ::close(fd);
  if (result != 0) Fail("cannot flush folder", folder, err);
  Tell([&](IFileRecorder& r) { r.FolderFlushed(folder); });
}

// Takes the temporary file away after a failed step, then throws.
[[noreturn]] void FailAndDrop(const std::string& what, const std::string& path, const std::string& tmp, int err) {
  if (::unlink(tmp.c_str()) == 0) Tell([&](IFileRecorder& r) { r.Removed(tmp); });
  Fail(what, path, err);
}

// write may take only part of the bytes: of 10, if 6 go out, the next round offers the last 4. An
// empty span writes nothing. On failure the descriptor is closed here, so the caller must not
// close it.
void WriteWhole(int fd, const std::string& tmp, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // Interrupted by a signal before anything was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A result of 0 sets no errno, so EIO stands in for the reason.
      int err = n < 0 ? errno : EIO;
      ::close(fd);
      FailAndDrop("cannot write", tmp, tmp, err);
    }
    Tell([&](IFileRecorder& r) { r.Wrote(tmp, done, bytes.subspan(done, static_cast<size_t>(n))); });
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::optional<std::vector<uint8_t>> FileSystem::ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being read as a function declaration. An empty file gives
  // an empty vector, not none.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

void FileSystem::WriteAtomically(const std::string& path, std::span<const uint8_t> bytes, bool flushToDisk) {
  // Kept beside the target, because rename cannot replace a file across file systems.
  const std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot create", tmp, errno);
  Tell([&](IFileRecorder& r) { r.Created(tmp); });
  WriteWhole(fd, tmp, bytes);
  if (flushToDisk) {
    if (::fsync(fd) != 0) {
      int err = errno;
      ::close(fd);
      FailAndDrop("cannot flush", tmp, tmp, err);
    }
    Tell([&](IFileRecorder& r) { r.Flushed(tmp); });
  }
  // close can report a late write error, so it is checked before the rename puts the file in
  // place.
  if (::close(fd) != 0) FailAndDrop("cannot close", tmp, tmp, errno);
  if (std::rename(tmp.c_str(), path.c_str()) != 0) FailAndDrop("cannot replace", path, tmp, errno);
  Tell([&](IFileRecorder& r) { r.Renamed(tmp, path); });
  // The rename lives in the folder: until the folder is flushed too, a power cut can still bring the old file back.
  if (flushToDisk) SyncFolderOf(path);
}

void FileSystem::WriteAtomically(const std::string& path, const std::string& text, bool flushToDisk) {
  WriteAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), flushToDisk);
}

bool FileSystem::Exists(const std::string& path) {
  std::error_code ec;
  // The error_code form does not throw; a folder or an unreadable path simply gives false.
  return std::filesystem::is_regular_file(path, ec);
}

int FileSystem::FailedWrites() { return failedWrites.load(); }

bool FileSystem::Remove(const std::string& path) {
  std::error_code ec;
  // False both when there was nothing to remove and when removing failed; neither adds to
  // FailedWrites.
  if (!std::filesystem::remove(path, ec)) return false;
  Tell([&](IFileRecorder& r) { r.Removed(path); });
  return true;
}

void FileSystem::SetRecorder(IFileRecorder* r) { recorder.store(r); }

}  // namespace Platform
