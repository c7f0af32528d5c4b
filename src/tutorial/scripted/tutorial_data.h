#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tutorial/destination_point.h"

enum class TutorialType { SpawnUnit, UpgradeFood, GachaStone, EvolveAge, DungeonMode };

class TutorialStep {
public:
    void Declare(Fields& fields);

    void Begin() { complete = false; }
    void MarkComplete() { complete = true; }
    bool Complete() const { return complete; }

    // The spotlight, or else the arrow.
    bool isFocusItem = false;
    DestinationType destination{};

private:
    bool complete = false;
};

// A scripted tutorial. Its completion is saved under a key of its own, apart from the first-run tutorial's step.
class TutorialData {
public:
    void Declare(Fields& fields);

    bool IsComplete() const;
    void SetComplete();

    TutorialType type{};
    std::vector<TutorialStep> stepInfos;

private:
    std::string Key() const;

    mutable std::optional<bool> complete;
};
