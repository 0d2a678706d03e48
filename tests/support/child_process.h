#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/base/file_descriptor.h"

namespace vf {

/// A program that a test runs. It is killed when the test ends, however that happens.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, const std::string& inputFile = "/dev/null");
    ~ChildProcess();

    /// The next line of its standard output; empty at the end.
    std::string ReadLine();

    /// Waits for its end and gives the exit status, or -1 when a signal ended it.
    int Wait();
    int Stop(int signal);

    pid_t Id() const { return id; }

private:
    pid_t id = 0;
    FileDescriptor output;
};

}  // namespace vf
