/*
 * Runs a function in a forked child and brings its answer back through a pipe. The child sends
 * either the result or the exception's message, and its exit status tells the parent whether to
 * return that text or throw it.
 */
#include "drive/ChildProcess.h"

#include "base/text/Format.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Leaves without unwinding: what is on the stack belongs to the parent.
[[noreturn]] void Answer(int pipe, const std::string& answer, int status) {
    std::fflush(nullptr);
    const bool isWritten = write(pipe, answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    _exit(isWritten ? status : EXIT_FAILURE);
}

[[noreturn]] void Work(int pipe, const std::function<std::string()>& work) {
    try {
        Answer(pipe, work(), EXIT_SUCCESS);
    } catch (const std::exception& error) {
        Answer(pipe, error.what(), EXIT_FAILURE);
    }
}

std::string ReadToEnd(int pipe) {
    std::string text;
    char buffer[1024];
    for (ssize_t count; (count = read(pipe, buffer, sizeof buffer)) > 0;)
        text.append(buffer, count);
    return text;
}

} // namespace

std::string RunInChildProcess(const std::function<std::string()>& work) {
    // Output still buffered at the fork would exist in both processes and be printed twice.
    std::fflush(nullptr);
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) Fail("cannot start a process: {0}", std::strerror(errno));
    if (child == 0) Work(ends[1], work);

    // While the parent holds its own copy of the write end, read never reports the end of the
    // pipe.
    close(ends[1]);
    // Reading comes before waiting, because a child whose answer overfills the pipe blocks until
    // someone reads it.
    const std::string answer = ReadToEnd(ends[0]);
    close(ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) Fail("the game crashed");
    if (WEXITSTATUS(status) != EXIT_SUCCESS) ThrowError(answer);
    return answer;
}
