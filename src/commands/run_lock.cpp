/*
 * Takes an exclusive lock on a lock file so that only one kavero-run works at a time. Take opens
 * or creates the file and polls a non-blocking flock until it succeeds or the wait runs out. A
 * RunLock exists only when the lock is held. Moving one hands over the descriptor, and destroying
 * the holder closes it, which releases the lock.
 */
#include "commands/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace kavero::commands {

std::optional<RunLock> RunLock::Take(const std::string& path, std::chrono::seconds wait,
                                     std::string& problem) {
  // O_CLOEXEC keeps processes started by the run from inheriting the descriptor, and with it the
  // lock.
  const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    problem = "cannot open " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // The deadline uses the steady clock, so changes to the wall clock neither shorten nor lengthen
  // the wait. With a wait of 0, the first refusal gives up at once, after a single try.
  const auto give_up = std::chrono::steady_clock::now() + wait;
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      problem = "cannot lock " + path + ": " + std::strerror(errno);
      close(descriptor);
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= give_up) {
      problem = "another kavero-run still holds " + path + " after " +
                std::to_string(wait.count()) + " s of waiting; giving up";
      close(descriptor);
      return std::nullopt;
    }
    // The lock is retried every 100 ms until the deadline.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return RunLock(descriptor);
}

RunLock::~RunLock() {
  if (descriptor_ >= 0) close(descriptor_);  // the lock goes with the descriptor
}

}  // namespace kavero::commands
