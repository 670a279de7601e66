#pragma once

namespace KythServer {

// Counts one level of nested calls while it lives.
class NestingLevel {
public:
    explicit NestingLevel(int& depth) : depth_(++depth) {}
    ~NestingLevel() { --depth_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& depth_;
};

}  // namespace KythServer
