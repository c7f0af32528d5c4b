#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/platform/temp_folder.h"

// A run with a save in memory, a cipher key, and a calendar that stands at 2026-03-01 09:00 in universal time.
class SaveFixture : public testing::Test {
protected:
    SaveFixture();
    ~SaveFixture() override;

    // Ends the run and begins another at that time. From the first call on the save is on disk and carries over.
    void Restart(std::string_view utcTime = "2026-03-01T09:00:00Z");

private:
    TempFolder folder;
};
