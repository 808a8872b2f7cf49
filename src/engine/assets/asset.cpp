/*
 * Reads a regular file into a string in one go, or throws an error that names it. The size is
 * taken from the open descriptor and not from the path, so the check, the size and the bytes
 * concern the same file even if the path is replaced meanwhile.
 */
#include "engine/assets/asset.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace magpie {
namespace {

// Closes the descriptor on every way out, including the throws of Refuse. Copying is barred
// because two owners would close the same number twice.
class Descriptor {
public:
  explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (_descriptor >= 0) close(_descriptor);
  }

  int Get() const { return _descriptor; }

private:
  int _descriptor;
};

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason) {
  throw std::runtime_error("Cannot read " + path.string() + ": " + std::string(reason));
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that may never come; a device may wait as well.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status{};
  // A failed open skips fstat, so errno still belongs to the call that failed.
  if (file.Get() < 0 || fstat(file.Get(), &status) != 0)
    Refuse(path, std::error_code(errno, std::generic_category()).message());
  if (!S_ISREG(status.st_mode)) Refuse(path, "it is not a file");

  // The size is fixed here: bytes appended later are not read, and an empty file skips the loop
  // and gives an empty string.
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = read(file.Get(), bytes.data() + done, bytes.size() - done);
    // A signal interrupted the read before any byte arrived, so it is tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Refuse(path, std::error_code(errno, std::generic_category()).message());
    if (count == 0) Refuse(path, "it grew shorter while it was read");
    // A read may return less than was asked for, so the next one continues behind it.
    done += static_cast<std::size_t>(count);
  }
  return bytes;
}

}  // namespace magpie
