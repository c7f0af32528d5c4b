/*
 * Keeps the queue's host across scenes and empties it at run end.
 */
#include "framework/main_thread.h"

REGISTER_COMPONENT(ExecuteOnMainThread);
REGISTER_COMPONENT(MainThreadQueue);

void ExecuteOnMainThread::OnCreate() {
    object().KeepAcrossScenes();
    AtEndOfRun([] { RunOnMainThread.Clear(); });
}
