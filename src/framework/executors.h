#pragma once

#include <vector>

#include "framework/singletons.h"

// Hosts the routines that must outlive whatever started them.
class Executors : public BehaviourSingleton<Executors> {
public:
    static RoutineHandle RunRoutineWithReturn(Routine routine);
    static void RunRoutineWithoutReturn(Routine routine);
    // Ignores a handle that RunRoutineWithReturn did not give.
    static void StopIEnumerator(RoutineHandle handle);
    static void _StopAll();

private:
    std::vector<RoutineHandle> _savedRoutines;
};
