// A disk that takes only a few bytes more of any file, for tests of writes the disk refuses.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace hx::testing {

/// While it lives, no file of this process grows past `bajtu` bytes: a write beyond fails as on a full
/// disk (EFBIG) instead of stopping the process. A real file in a temporary folder stands in for the disk,
/// never a device file, which a replacing save could swap for a regular file.
class PlnyDisk {
public:
  explicit PlnyDisk(rlim_t bajtu) {
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_puvodni);
    rlimit r = m_puvodni;
    r.rlim_cur = bajtu;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~PlnyDisk() {
    setrlimit(RLIMIT_FSIZE, &m_puvodni);
    std::signal(SIGXFSZ, m_signal);
  }
  PlnyDisk(const PlnyDisk &) = delete;
  PlnyDisk &operator=(const PlnyDisk &) = delete;

private:
  rlimit m_puvodni{};
  void (*m_signal)(int) = nullptr;
};

} // namespace hx::testing
