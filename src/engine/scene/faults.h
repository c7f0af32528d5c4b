#pragma once

#include <exception>

class Object;

// An exception from game code is logged with the object's path and counted, and the frame goes on.
namespace Faults {

void Report(const Object* where, const std::exception& error);
int Count();

// Whether the work ran to its end.
template <class Work>
bool Guard(const Object* where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Report(where, error);
        return false;
    }
}

}  // namespace Faults
