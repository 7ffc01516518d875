#pragma once
// An X server of its own for a test that opens windows: Xvfb on a free
// display, with DISPLAY pointed at it while the object lives. Without Xvfb
// an X server named by DISPLAY is used as it is.
#include <sys/types.h>

#include <string>

namespace test_support {

class XvfbServer {
  public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Whether a display is there; when not, problem() says why.
    bool ready() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

  private:
    pid_t pid_ = -1;
    std::string problem_;
};

}  // namespace test_support
