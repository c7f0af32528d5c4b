#include "engine/scene/faults.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/object.h"

namespace {
struct FaultTally {
    int count = 0;
};
}  // namespace

void Faults::Report(const Object* where, const std::exception& error) {
    ++RunState<FaultTally>().count;
    Log::Write(LogLevel::Exception, where ? where->Path() + ": " + error.what() : error.what());
}

int Faults::Count() { return RunState<FaultTally>().count; }
