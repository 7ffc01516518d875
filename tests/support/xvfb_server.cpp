/*
 * Starts Xvfb with one end of a pipe passed to -displayfd, reads the display number from the other
 * end and points DISPLAY at it. The destructor sends SIGTERM and waits for the process. Each
 * failure leaves a reason in problem_, except a failed spawn while DISPLAY is already set, which
 * keeps that display.
 */
#include "tests/support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

namespace {
constexpr int kStartTimeoutMs = 20000;
}  // namespace

XvfbServer::XvfbServer() {
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    // Xvfb writes the display number it took to this descriptor.
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                     "2048x1536x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child closes the read end and sends stderr to /dev/null; the write end stays open in it
    // for Xvfb to write to.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end is closed so that a read reaches end of file once Xvfb's
    // copy closes.
    close(fds[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(fds[0]);
        if (std::getenv("DISPLAY") == nullptr)
            problem_ = "Xvfb is not installed and DISPLAY is not set";
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, kStartTimeoutMs) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        problem_ = "Xvfb did not start";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

}  // namespace test_support
