/*
 * Starts a program with its input taken from a file and its output sent into a pipe, which
 * ReadLine drains. Wait and Stop collect the exit status, and the destructor kills whatever still
 * runs.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace vf {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& inputFile) {
    // The extra element stays null and ends the list for execvp.
    std::vector<char*> arguments(command.size() + 1);
    for (size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    int ends[2];
    // Close-on-exec keeps the pipe's own descriptors out of the new program; the copies made by
    // dup2 lack the flag and survive.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    output = FileDescriptor(ends[0]);
    const FileDescriptor childOutput(ends[1]);
    const FileDescriptor childInput(open(inputFile.c_str(), O_RDONLY | O_CLOEXEC));

    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(childInput.Get(), STDIN_FILENO);
    dup2(childOutput.Get(), STDOUT_FILENO);
    execvp(arguments[0], arguments.data());
    // Skips the exit handlers and buffered output copied from the parent. Wait then reports 127.
    _exit(127);
}

ChildProcess::~ChildProcess() { Stop(SIGKILL); }

std::string ChildProcess::ReadLine() {
    std::string line;
    for (char next; read(output.Get(), &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

int ChildProcess::Wait() {
    int status = 0;
    // Clearing id first makes a second Wait return -1 and keeps Stop from signalling a process
    // number that may have been reused.
    if (id == 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::Stop(int signal) {
    if (id != 0) kill(id, signal);
    return Wait();
}

}  // namespace vf
