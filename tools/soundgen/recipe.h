#pragma once

#include <vector>

#include "score.h"
#include "voice.h"

struct Track {
    Instrument instrument;
    Line line;
    float gain = 1;
    // From -1, left, to 1, right.
    float pan = 0;
};

struct Recipe {
    // Throws DataError for a mistake in either file.
    static Recipe Read(const DataNode& file, const DataNode& instruments);

    // The loudest tenth of a second, in decibels below full scale.
    float level = 0;
    bool loop = false;
    float reverb = 0;
    // In seconds.
    float step = 0.1f;
    std::vector<Track> tracks;
};
