#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"

// Times are in steps.
struct Note {
    int start;
    int length;
    // In hertz; 1 for a drum hit, whose layers give their own pitch.
    float frequency;
    float strength;
};

struct Line {
    std::vector<Note> notes;
    int length = 0;
};

// What the tracks of a recipe share: its bars, chords and named phrases. docs/sound.md describes the notation.
class Score {
public:
    void Declare(Fields& fields);

    // Chord degrees count from the chord's root in the octave above the note `lowestRoot`.
    Line Read(const DataNode& line, const DataNode* lowestRoot, int transpose) const;

private:
    struct Word {
        std::string text;
        int length;
        const DataNode* origin;
    };

    struct Chord {
        int root;
        bool minor;
    };

    void Expand(const DataNode& line, std::vector<Word>& words, int depth) const;
    void ReadChords(const DataNode& line);
    int KeyOfDegree(int degree, int step, const DataNode& origin, const DataNode* lowestRoot) const;

    int bar = 1;
    const DataNode* phrases = nullptr;
    std::vector<Chord> chordAtStep;
};
