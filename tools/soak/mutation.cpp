/*
 * Makes one random change to a text: cuts it short, alters a byte, or drops, repeats or replaces a
 * line, a bracket or a word. All spans are found in the unchanged text and one replacement
 * follows, so no span ever has to be shifted.
 */
#include "soak/mutation.h"

#include <algorithm>
#include <vector>

namespace {

// 2147483648 is one past the largest 32-bit int, and 1e39 is past the largest float.
constexpr std::string_view ODD_NUMBERS[] = {
    "0",    "-1",      "1",        "2",          "7",          "31",          "99",   "1000", "0.5",  "-0.0",
    "1e-9", "1000000", "-1000000", "2147483647", "2147483648", "-2147483648", "1e18", "3e38", "1e39", "-3e38"};
constexpr std::string_view ODD_VALUES[] = {"",     "null", "~",  "true", "false", "[]",       "{}",
                                           "\"\"", "[0]",  "{}", "x",    ".",     "\xFF\xFE", "&a [*a]"};

struct Span {
    std::size_t start;
    std::size_t length;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The stretches between the separators, comment lines aside.
std::vector<Span> Split(const std::string& text, std::string_view separators) {
    // A run of separators counts as one, so no span is empty. With the separators for words, "a: 1
    // # old" gives "a" and "1". "#fff" is not taken for a comment, as no space follows the sign.
    std::vector<Span> spans;
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string::npos;) {
        const bool isComment = text.compare(start, 2, "# ") == 0;
        const std::size_t end = std::min(text.find_first_of(isComment ? "\n" : separators, start), text.size());
        if (!isComment) spans.push_back({start, end - start});
        start = end;
    }
    return spans;
}

// From a bracket to its partner.
std::vector<Span> Brackets(const std::string& text) {
    // Inner pairs come first: "[1,{2}]" gives "{2}" and then the whole. The two kinds are not told
    // apart, and a bracket without a partner gives no span.
    std::vector<Span> spans;
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '[' || text[at] == '{') open.push_back(at);
        if ((text[at] != ']' && text[at] != '}') || open.empty()) continue;
        spans.push_back({open.back(), at + 1 - open.back()});
        open.pop_back();
    }
    return spans;
}

}  // namespace

std::string Mutated(std::string text, RandomGenerator& random) {
    const auto pick = [&](const std::vector<Span>& spans) {
        return spans.empty() ? Span{0, text.size()} : random.Pick(spans);
    };
    const auto at = [&](Span span) { return text.substr(span.start, span.length); };
    const auto with = [&](Span span, std::string_view other) { return text.replace(span.start, span.length, other); };

    const std::vector<Span> words = Split(text, " \n,:[]{}\"=");
    std::vector<Span> numbers = words;
    // The second character is looked at for the sake of "-5". After a one-character word at the
    // very end that index is the size, where a string reads as '\0'.
    std::erase_if(numbers, [&](Span word) { return !IsDigit(text[word.start]) && !IsDigit(text[word.start + 1]); });
    const Span word = pick(words), bracket = pick(Brackets(text));
    const Span entry = pick(Split(text, text.find('\n') == std::string::npos ? "," : "\n"));
    // Takes the separator along, so that dropping an entry leaves no empty line. After the last
    // entry there may be none, and substr and replace then clip the length.
    const Span entryAndEnd{entry.start, entry.length + 1};
    const Span byte{random.Bits() % (text.size() + 1), 1};

    // Labels that share a return make it likelier, and from 12 on a number is changed.
    switch (random.Range(0, 20)) {
        case 0: return text.substr(0, byte.start);
        case 1: return with(byte, std::string(1, static_cast<char>(random.Bits())));
        case 2:
        case 3: return with(entryAndEnd, "");
        case 4: return with({entry.start, 0}, at(entryAndEnd));
        case 5: return with(bracket, random.Pick(ODD_VALUES));
        case 6: return with(bracket, at(pick(Brackets(text))));
        case 7: return with(bracket, at(bracket) + "," + at(bracket));
        case 8:
        case 9: return with(word, random.Pick(ODD_VALUES));
        case 10:
        case 11: return with(word, at(pick(words)));
        default: {
            const Span number = numbers.empty() ? word : pick(numbers);
            return with(number, random.Pick(ODD_NUMBERS));
        }
    }
}
