#pragma once

#include <string>
#include <string_view>

#include "support/scenario.h"

// A walk through the shipped screens, on each size of screen, that checks the layout wherever it stops.
// With TOUR_SHOTS naming a folder it also saves a picture of each stop there.
class LongTour : public Scenario, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override;

    // As a player who has nearly everything, so that every number is long.
    void StartLateInTheGame(const Action& prepare = {});
    // Lets things come to rest, and stops at the screen.
    void Look(const std::string& name, float settleSeconds = 1);
    // Taps the control, which must answer with that sound, once.
    void Press(std::string_view target, const std::string& sound = "click");
    void ExpectSound(const std::string& sound, std::string_view cause);
    void ScrollToEnd(std::string_view controlInList);
};
