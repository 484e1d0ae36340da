/*
 * Works out from a recorded run of file steps which folders a power cut could leave behind, and
 * lets a test judge each one. While recording, the file system's callbacks append the steps made
 * in one folder. Check then replays longer and longer prefixes of them on a Disk, which tracks
 * file contents and folder entries apart, each with a flushed state and a list of changes still at
 * risk. Disk keeps pointers to the recorded steps, so the recording must not grow while one is in
 * use.
 */
#include "tests/support/PowerCutRecorder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/engine/FileSystem.h"

namespace TestSupport {

namespace {

using Files = PowerCutRecorder::Files;
using Kind = PowerCutRecorder::Kind;
using Step = PowerCutRecorder::Step;
namespace fs = std::filesystem;

// More folders than this from one cut means the recorded save took far more steps than a save should.
constexpr size_t kMaxFoldersPerCut = 200000;

std::string Describe(const Step& s) {
  switch (s.kind) {
    case Kind::Create: return "create " + s.name;
    case Kind::Write:
      return "write " + s.name + " @" + std::to_string(s.offset) + "+" + std::to_string(s.bytes.size());
    case Kind::Flush: return "flush " + s.name;
    case Kind::Rename: return "rename " + s.name + " -> " + s.to;
    case Kind::Remove: return "remove " + s.name;
    case Kind::FolderFlush: return "flush the folder";
  }
  return "?";
}

// What a power cut does to one change of a file's bytes that was not flushed yet.
struct Outcome {
  enum What { Whole, Lost, ZeroFilled, Cut } what = Whole;
  size_t kept = 0;        // a cut's first bytes
  bool zeroRest = false;  // a cut's rest is zeros, not gone

  std::string Describe() const {
    switch (what) {
      case Whole: return "kept";
      case Lost: return "lost";
      case ZeroFilled: return "zero-filled";
      case Cut: return "cut to " + std::to_string(kept) + (zeroRest ? ", rest zeros" : ", rest lost");
    }
    return "?";
  }
};

// A write can be kept, lost, zero-filled or cut, and each cut leaves the rest either gone or
// zeroed. A write of 10000 bytes is cut at 1, 4096, 5000, 8192 and 9999, which gives 3 + 5 * 2 =
// 13 outcomes. Page cuts count from the start of the write, not of the file.
std::vector<Outcome> OutcomesOf(const Step& change) {
  std::vector<Outcome> all{{Outcome::Whole}, {Outcome::Lost}};
  if (change.kind != Kind::Write || change.bytes.empty()) return all;
  all.push_back({Outcome::ZeroFilled});
  const size_t n = change.bytes.size();
  std::set<size_t> cuts{1, n / 2, n - 1};
  for (size_t page = 4096; page < n; page += 4096) cuts.insert(page);
  for (size_t k : cuts) {
    if (k == 0 || k >= n) continue;
    all.push_back({Outcome::Cut, k, false});
    all.push_back({Outcome::Cut, k, true});
  }
  return all;
}

void GrowTo(std::vector<uint8_t>& bytes, size_t size) {
  if (bytes.size() < size) bytes.resize(size, 0);
}

void Apply(std::vector<uint8_t>& bytes, const Step& change, const Outcome& o) {
  if (o.what == Outcome::Lost) return;
  if (change.kind == Kind::Create) {  // an old file opened empty
    bytes.clear();
    return;
  }
  const size_t at = static_cast<size_t>(change.offset);
  const size_t n = change.bytes.size();
  const size_t copied = o.what == Outcome::Whole ? n : o.what == Outcome::Cut ? o.kept : 0;
  const bool zeroRest = o.what == Outcome::ZeroFilled || (o.what == Outcome::Cut && o.zeroRest);
  // With the rest gone, the file grows only to the end of the copied bytes, and older bytes beyond
  // them stay. Take 10 old bytes and a write of 8 at offset 4, cut to 4: bytes 4 to 7 are new, 8
  // and 9 old. With a zeroed rest the file grows to 12 and bytes 8 to 11 are zero.
  GrowTo(bytes, at + (zeroRest ? n : copied));
  std::copy_n(change.bytes.begin(), copied, bytes.begin() + static_cast<std::ptrdiff_t>(at));
  if (zeroRest) std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at + copied),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + n), 0);
}

// The disk after some steps: what is flushed, and what is not yet.
class Disk {
 public:
  explicit Disk(const Files& start) {
    for (const auto& [name, bytes] : start) {
      names_[name] = keptNames_[name] = static_cast<int>(files_.size());
      files_.push_back({bytes, {}});
    }
  }

  void Take(const Step& s) {
    switch (s.kind) {
      case Kind::Create:
        // Opening an existing name empties its file and leaves the folder entry alone, so the
        // change waits for a flush of the file. A new name is a folder change and waits for the
        // folder's flush.
        if (names_.count(s.name) > 0) {
          files_[names_.at(s.name)].unflushed.push_back(&s);
          return;
        }
        files_.push_back({});
        ChangeName(s, static_cast<int>(files_.size()) - 1);
        return;
      case Kind::Write: files_[names_.at(s.name)].unflushed.push_back(&s); return;
      // This secures the bytes but not the name: a new file can still be missing after a cut until
      // the folder is flushed.
      case Kind::Flush: Flush(files_[names_.at(s.name)]); return;
      case Kind::Rename:
      case Kind::Remove: ChangeName(s, names_.at(s.name)); return;
      case Kind::FolderFlush:
        for (const auto& [step, file] : unflushedNames_) Rename(keptNames_, *step, file);
        unflushedNames_.clear();
        return;
    }
  }

  std::vector<PowerCutRecorder::Cut> Cuts(const std::string& after) const {
    std::vector<PowerCutRecorder::Cut> cuts;
    // Folder changes are taken to reach the disk in order, so 2 waiting changes give 3 cases:
    // none, the first, or both. File contents vary independently of that, so a rename can survive
    // while the renamed file's unflushed bytes are lost.
    for (size_t kept = 0; kept <= unflushedNames_.size(); ++kept) {
      auto names = keptNames_;
      for (size_t i = 0; i < kept; ++i) Rename(names, *unflushedNames_[i].first, unflushedNames_[i].second);
      std::vector<PowerCutRecorder::Cut> folders{{{}, after + ", " + std::to_string(kept) + " of " +
                                                          std::to_string(unflushedNames_.size()) +
                                                          " folder changes kept"}};
      for (const auto& [name, file] : names) folders = WithFile(folders, name, files_[file]);
      cuts.insert(cuts.end(), folders.begin(), folders.end());
    }
    return cuts;
  }

  // The folder as the running program sees it, with unflushed changes applied in full; Unsound
  // compares this with the real folder.
  Files Kept() const {
    Files files;
    for (const auto& [name, file] : names_) {
      std::vector<uint8_t> bytes = files_[file].kept;
      for (const Step* change : files_[file].unflushed) Apply(bytes, *change, {Outcome::Whole});
      files[name] = std::move(bytes);
    }
    return files;
  }

 private:
  struct File {
    std::vector<uint8_t> kept;
    std::vector<const Step*> unflushed;
  };

  static void Rename(std::map<std::string, int>& names, const Step& s, int file) {
    // For a removal this is the whole change. The map holds an index into files_, so a rename
    // moves the name while the contents and waiting writes stay with the file.
    names.erase(s.name);
    if (s.kind == Kind::Create) names[s.name] = file;
    if (s.kind == Kind::Rename) names[s.to] = file;
  }

  void ChangeName(const Step& s, int file) {
    Rename(names_, s, file);
    unflushedNames_.emplace_back(&s, file);
  }

  static void Flush(File& file) {
    for (const Step* change : file.unflushed) Apply(file.kept, *change, {Outcome::Whole});
    file.unflushed.clear();
  }

  // Each folder of `folders` once with every way the power cut can leave `file` under `name`.
  static std::vector<PowerCutRecorder::Cut> WithFile(const std::vector<PowerCutRecorder::Cut>& folders,
                                                     const std::string& name, const File& file) {
    std::vector<std::pair<std::vector<uint8_t>, std::string>> ways{{file.kept, ""}};
    // The ways multiply, since each change can end in any of its outcomes whatever became of the
    // earlier ones. Two unflushed writes of 100 bytes have 9 outcomes each, so the file has 81
    // ways.
    for (const Step* change : file.unflushed) {
      std::vector<std::pair<std::vector<uint8_t>, std::string>> next;
      for (const auto& [bytes, how] : ways) {
        for (const Outcome& o : OutcomesOf(*change)) {
          auto changed = bytes;
          Apply(changed, *change, o);
          next.emplace_back(std::move(changed), how + "; " + Describe(*change) + " " + o.Describe());
        }
      }
      ways = std::move(next);
    }
    std::vector<PowerCutRecorder::Cut> out;
    for (const auto& folder : folders) {
      for (const auto& [bytes, how] : ways) {
        auto files = folder.files;
        files[name] = bytes;
        out.push_back({std::move(files), folder.how + how});
      }
    }
    if (out.size() > kMaxFoldersPerCut) throw std::length_error("too many ways to cut the power after one step");
    return out;
  }

  // Entries stay here after a removal or a rename over them, because the file comes back when that
  // folder change is lost.
  std::vector<File> files_;
  std::map<std::string, int> keptNames_;  // the folder as flushed
  std::map<std::string, int> names_;      // the folder as the program sees it
  std::vector<std::pair<const Step*, int>> unflushedNames_;
};

fs::path Normal(const std::string& path) {
  fs::path p = fs::path(path).lexically_normal();
  return p.has_filename() ? p : p.parent_path();
}

}  // namespace

PowerCutRecorder::PowerCutRecorder(std::string folder) : folder_(Normal(folder).string()), start_(ReadFolder(folder)) {
  // The starting folder was read before this line, so start_ shows the state before the first
  // recorded step.
  Platform::FileSystem::SetRecorder(this);
}

PowerCutRecorder::~PowerCutRecorder() { Stop(); }

void PowerCutRecorder::Stop() {
  if (recording_) Platform::FileSystem::SetRecorder(nullptr);
  recording_ = false;
}

std::vector<PowerCutRecorder::Cut> PowerCutRecorder::CutsAfter(size_t count) const {
  Disk disk(start_);
  for (size_t i = 0; i < count && i < steps_.size(); ++i) disk.Take(steps_[i]);
  std::string after = count == 0 ? "before the first step"
                                 : "after step " + std::to_string(count) + " of " + std::to_string(steps_.size()) +
                                       " (" + Describe(steps_[count - 1]) + ")";
  std::vector<Cut> cuts;
  std::set<Files> seen;
  for (Cut& cut : disk.Cuts(after)) {
    // Different outcomes can give the same bytes, such as a write of zeros that is zero-filled, so
    // equal folders are judged once, under the first description.
    if (seen.insert(cut.files).second) cuts.push_back(std::move(cut));
  }
  return cuts;
}

std::string PowerCutRecorder::Sweep::Summary() const {
  if (faults.empty()) return "all " + std::to_string(folders) + " folders are sound";
  return std::to_string(faults.size()) + " of " + std::to_string(folders) + " folders are wrong, first: " +
         faults.front();
}

std::string PowerCutRecorder::Unsound() const {
  if (stepsElsewhere_ > 0) return std::to_string(stepsElsewhere_) + " steps outside " + folder_;
  // A new or changed name is secured only by a folder flush, so the write has to end with one.
  // File bytes left unflushed show up in Check instead, among the cuts after the last step.
  if (steps_.empty() || steps_.back().kind != Kind::FolderFlush) return "the write returns before it is on the disk";
  // This needs the folder as the write left it, so call it before anything else changes the files
  // there.
  if (Kept() != ReadFolder(folder_)) return "a step of the write went unrecorded";
  return "";
}

PowerCutRecorder::Sweep PowerCutRecorder::Check(
    const std::function<std::string(const Cut&, bool afterAllSteps)>& fault) const {
  Sweep sweep;
  // The range includes both ends: 0 cuts before the first step, steps_.size() after the last. In
  // the last round the callback gets true and can insist on the new contents; in earlier rounds
  // the old ones may still be right.
  for (size_t count = 0; count <= steps_.size(); ++count) {
    for (const Cut& cut : CutsAfter(count)) {
      ++sweep.folders;
      const std::string wrong = fault(cut, count == steps_.size());
      if (!wrong.empty()) sweep.faults.push_back(cut.how + ": " + wrong);
    }
  }
  return sweep;
}

PowerCutRecorder::Files PowerCutRecorder::Kept() const {
  Disk disk(start_);
  for (const Step& s : steps_) disk.Take(s);
  return disk.Kept();
}

PowerCutRecorder::Files PowerCutRecorder::ReadFolder(const std::string& folder) {
  Files files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    files[entry.path().filename().string()] = Platform::FileSystem::ReadAll(entry.path().string()).value();
  }
  return files;
}

void PowerCutRecorder::WriteFolder(const Files& files, const std::string& folder) {
  // Whatever the folder held is deleted first. The standard library does the work here, not
  // Platform::FileSystem.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : files) {
    std::ofstream out(fs::path(folder) / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + folder + "/" + name);
  }
}

bool PowerCutRecorder::InFolder(const std::string& path, std::string* name) {
  const fs::path p = Normal(path);
  // A file in a subfolder counts as elsewhere too. Such a step is counted rather than recorded,
  // and one is enough for Unsound to object.
  if (p.parent_path() != fs::path(folder_)) {
    ++stepsElsewhere_;
    return false;
  }
  if (name) *name = p.filename().string();
  return true;
}

void PowerCutRecorder::Created(const std::string& path) {
  Step s;
  s.kind = Kind::Create;
  if (InFolder(path, &s.name)) steps_.push_back(std::move(s));
}

void PowerCutRecorder::Wrote(const std::string& path, uint64_t offset, std::span<const uint8_t> bytes) {
  Step s;
  s.kind = Kind::Write;
  s.offset = offset;
  s.bytes.assign(bytes.begin(), bytes.end());
  if (InFolder(path, &s.name)) steps_.push_back(std::move(s));
}

void PowerCutRecorder::Flushed(const std::string& path) {
  Step s;
  s.kind = Kind::Flush;
  if (InFolder(path, &s.name)) steps_.push_back(std::move(s));
}

void PowerCutRecorder::Renamed(const std::string& from, const std::string& to) {
  Step s;
  s.kind = Kind::Rename;
  // Both ends must lie in the folder. A move into or out of it is not recorded but adds one to
  // stepsElsewhere_, as the second check is skipped when the first fails.
  if (InFolder(from, &s.name) && InFolder(to, &s.to)) steps_.push_back(std::move(s));
}

void PowerCutRecorder::Removed(const std::string& path) {
  Step s;
  s.kind = Kind::Remove;
  if (InFolder(path, &s.name)) steps_.push_back(std::move(s));
}

void PowerCutRecorder::FolderFlushed(const std::string& folder) {
  if (Normal(folder) != fs::path(folder_)) {
    ++stepsElsewhere_;
    return;
  }
  Step s;
  s.kind = Kind::FolderFlush;
  steps_.push_back(std::move(s));
}

}  // namespace TestSupport
