#pragma once

#include <string>

class Driver;

struct Reply {
    bool ok;
    // One line.
    std::string json;
};

// Carries out one line of the playtest language (docs/playtest.md).
Reply RunCommand(Driver& driver, const std::string& line);
