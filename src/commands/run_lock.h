#pragma once
// Keeps two kavero-runs from overlapping: an exclusive flock on a file in the
// data folder, held while the object lives and let go by the system when the
// process ends, however it ends.
#include <chrono>
#include <optional>
#include <string>

namespace kavero::commands {

class RunLock {
 public:
  // Takes the lock on `path` (made when missing), waiting at most `wait` for
  // another holder to let go; nothing when it could not be had, `problem` then
  // saying why.
  static std::optional<RunLock> Take(const std::string& path, std::chrono::seconds wait,
                                     std::string& problem);
  RunLock(RunLock&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
  RunLock& operator=(RunLock&&) = delete;
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;
  ~RunLock();

 private:
  explicit RunLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

}  // namespace kavero::commands
