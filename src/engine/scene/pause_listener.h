#pragma once

// A component that hears when the player leaves the application and comes back.
class PauseListener {
public:
    virtual void OnApplicationPause(bool paused) = 0;

protected:
    ~PauseListener() = default;
};
