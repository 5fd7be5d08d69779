// Makes every write to a file fail for as long as it lives.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace hasol {

class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit nothing{0, normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal); }

 private:
  rlimit normal;
};

}  // namespace hasol
