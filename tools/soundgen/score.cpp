/*
 * Turns the text notation of a line into notes with a start, a length and a frequency. Expand
 * first flattens phrases and repeats into single words, and Read then walks through these while
 * counting steps. Chords are flattened the same way into one entry for each step, where a chord
 * degree finds the chord it belongs to. Declare must come before Read, and the nodes it is given
 * must outlive the Score, which points to the phrases.
 */
#include "score.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

constexpr int DEEPEST_PHRASE = 8;
constexpr float SOFT_HIT = 0.45f;
// Semitones above the root for degrees 1 to 7; TakeLetter also uses it for the letters from C to
// B.
constexpr std::array MAJOR = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array MINOR = {0, 2, 3, 5, 7, 8, 10};

int ReadCount(std::string_view text, const DataNode& origin) {
    int number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be the number, so '3a', '0' and an empty text all fail, as does a
    // number too large for an int.
    if (error != std::errc() || stop != text.end() || number < 1) {
        origin.Fail(fmt::format("expected a whole number from 1, found '{}'", text));
    }
    return number;
}

// Cuts an ending such as ":3" off the word; 0 when it has none.
int TakeCount(std::string& word, char mark, const DataNode& origin) {
    const std::size_t at = word.find(mark);
    if (at == std::string::npos) return 0;
    const int count = ReadCount(std::string_view(word).substr(at + 1), origin);
    word.erase(at);
    return count;
}

// Cuts a letter with its sharp or flat off the front, and gives its semitones above C.
int TakeLetter(std::string_view& text, const DataNode& origin) {
    const std::size_t letter = text.empty() ? std::string_view::npos : std::string_view("CDEFGAB").find(text[0]);
    if (letter == std::string_view::npos) origin.Fail(fmt::format("expected a note or a phrase, found '{}'", text));
    text.remove_prefix(1);
    // Gives 1 for a sharp, -1 for a flat and 0 otherwise. 'Bb' is 11 - 1 = 10, while 'Cb' is -1,
    // so results can fall just outside 0 to 11.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return MAJOR[letter] + accidental;
}

// Keys are MIDI numbers.
int KeyOfName(std::string_view name, const DataNode& origin) {
    const int semitones = TakeLetter(name, origin);
    // The letter has to be cut off first, in a statement of its own, to leave only the octave
    // here. A4 gives 9 + 12 * 5 = 69.
    return semitones + 12 * (ReadCount(name, origin) + 1);
}

// Key 69 is 440 hertz, and 12 keys more double it: 81 is 880.
float FrequencyOf(int key) { return 440 * std::exp2((key - 69) / 12.0f); }

}  // namespace

void Score::Declare(Fields& fields) {
    fields.Optional("bar", bar);
    fields.Check(bar > 0, "bar", "a number of steps above 0");
    phrases = fields.Take("phrases");
    // Comes last, because chords may use phrases and a chord without a length lasts a bar.
    if (const DataNode* chords = fields.Take("chords")) ReadChords(*chords);
}

Line Score::Read(const DataNode& line, const DataNode* lowestRoot, int transpose) const {
    std::vector<Word> words;
    Expand(line, words, 0);

    Line result;
    for (const auto& [text, writtenLength, origin] : words) {
        const int start = result.length, length = std::max(writtenLength, 1);
        if (text == "|") {
            // A bar line takes no time and only checks the count. With 16 steps to a bar, one at
            // step 30 reports bar 2.
            if (start % bar != 0) origin->Fail(fmt::format("bar {} does not have {} steps", start / bar + 1, bar));
            continue;
        }
        result.length += length;
        // A rest: the time has already been added, and no note is made.
        if (text == "-") continue;
        if (text == "x" || text == "o") {
            result.notes.push_back({start, length, 1, text == "x" ? 1 : SOFT_HIT});
            continue;
        }
        std::istringstream together(text);
        // Notes joined by '+' share one start and length. An empty name, as in 'C4++E4', goes to
        // KeyOfName and fails there.
        for (std::string name; std::getline(together, name, '+');) {
            const int key = std::isdigit(name[0]) ? KeyOfDegree(ReadCount(name, *origin), start, *origin, lowestRoot)
                                                  : KeyOfName(name, *origin);
            result.notes.push_back({start, length, FrequencyOf(key + transpose), 1});
        }
    }
    return result;
}

void Score::Expand(const DataNode& line, std::vector<Word>& words, int depth) const {
    if (depth > DEEPEST_PHRASE) line.Fail("the phrase contains itself");
    std::istringstream stream(ReadAs<std::string>(line));
    for (std::string word; stream >> word;) {
        // The repeat has to be cut off before the length: 'C4:2*3' leaves 'C4:2', then 'C4'. The
        // other way round, '2*3' would be read as a length and fail.
        const int repeats = std::max(TakeCount(word, '*', line), 1);
        const int length = TakeCount(word, ':', line);
        const DataNode* phrase = phrases ? phrases->Find(word) : nullptr;
        for (int i = 0; i < repeats; ++i) {
            if (phrase) {
                Expand(*phrase, words, depth + 1);
            } else {
                // A length of 0 means none was written, and the caller chooses its own. The origin
                // is the node that holds the word, so an error inside a phrase points there.
                words.push_back({word, length, &line});
            }
        }
    }
}

void Score::ReadChords(const DataNode& line) {
    std::vector<Word> words;
    Expand(line, words, 0);
    for (const auto& [text, length, origin] : words) {
        std::string_view rest = text;
        const int root = TakeLetter(rest, *origin);
        if (!rest.empty() && rest != "m") origin->Fail(fmt::format("expected a chord such as F#m, found '{}'", text));
        // 'F#m:8' adds eight entries with root 6 and minor set.
        chordAtStep.insert(chordAtStep.end(), length > 0 ? length : bar, {root, rest == "m"});
    }
}

int Score::KeyOfDegree(int degree, int step, const DataNode& origin, const DataNode* lowestRoot) const {
    if (!lowestRoot) origin.Fail("a track that plays chord degrees needs a lowestRoot");
    // The chords are not repeated, so they must reach at least to the start of the last note that
    // uses a degree.
    if (step >= std::ssize(chordAtStep)) origin.Fail(fmt::format("bar {} has no chord", step / bar + 1));
    const Chord chord = chordAtStep[step];
    const int lowest = KeyOfName(lowestRoot->text, *lowestRoot);
    // The first key from `lowest` upwards with the chord's root; the 24 keeps the remainder from
    // going negative. For a C chord above E2, key 40, it is 40 + (0 - 4 + 24) % 12 = 48.
    const int root = lowest + (chord.root - lowest % 12 + 24) % 12;
    // Degrees past 7 go on in the next octave: the 9th of a minor chord is 2 + 12 = 14 semitones
    // above the root.
    return root + (chord.minor ? MINOR : MAJOR)[(degree - 1) % 7] + 12 * ((degree - 1) / 7);
}
