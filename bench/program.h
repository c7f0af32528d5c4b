#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// One of our programs, in a process of its own that ends with this object.
class Program {
public:
    // The first word names a program in this one's folder.
    explicit Program(std::vector<std::string> command);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Waits until it writes or logs that text, and gives the rest of the line. Throws if it ends first.
    std::string Await(std::string_view text);

private:
    int process = 0;
    std::FILE* output = nullptr;
};
