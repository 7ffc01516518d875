/*
 * Runs zentra-tool, found in the simhost executable's directory, as a child process through
 * posix_spawn with simhost's environment. It then waits for the child so the caller gets its exit
 * status.
 */
#include "simhost/store_tool.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "simhost/run.h"

extern char** environ;

namespace simhost {

std::string zentraToolPath() { return executableDir() + "/zentra-tool"; }

int runZentraTool(const std::vector<std::string>& args) {
    const std::string tool = zentraToolPath();
    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    words.push_back(tool);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings held by `words`, which must outlive the spawn; the list ends
    // with a null pointer.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // What simhost printed so far comes before what the tool prints.
    std::cout.flush();
    std::cerr.flush();
    // fflush(nullptr) also flushes C stdio output, which the iostream flushes above do not cover.
    std::fflush(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        std::cerr << "simhost: " << tool << ": cannot run: " << std::strerror(failed) << "\n";
        return 2;
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::cerr << "simhost: " << tool << ": lost: " << std::strerror(errno) << "\n";
            return 2;
        }
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 2;
}

}  // namespace simhost
