/*
 * Starts routines on one shared component and remembers those whose handle was given out, since
 * only these can be stopped singly.
 */
#include "framework/executors.h"

REGISTER_COMPONENT(Executors);

RoutineHandle Executors::RunRoutineWithReturn(Routine routine) {
    Executors& host = Instance();
    const RoutineHandle handle = host.StartRoutine(std::move(routine));
    // Finished routines are dropped here, so the list does not grow with every start.
    std::erase_if(host._savedRoutines, [](const RoutineHandle& saved) { return !saved.IsRunning(); });
    host._savedRoutines.push_back(handle);
    return handle;
}

void Executors::RunRoutineWithoutReturn(Routine routine) { Instance().StartRoutine(std::move(routine)); }

void Executors::StopIEnumerator(RoutineHandle handle) {
    if (std::erase(Instance()._savedRoutines, handle) > 0) handle.Stop();
}

void Executors::_StopAll() { Instance().StopAllRoutines(); }
