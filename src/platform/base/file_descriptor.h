#pragma once

#include <unistd.h>

#include <utility>

namespace vf {

/// Owns a socket or an open file. Takes a failed call's -1 as "none".
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() {
        if (number >= 0) close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number;
};

}  // namespace vf
