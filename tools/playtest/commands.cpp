/*
 * Turns one line of text into a call on the driver or a question to the reports. The first word
 * selects an entry in one of two tables, and the entry takes its own arguments from the rest, in
 * order. Failures on the way are thrown and end up in the reply, so a bad command does not end the
 * session.
 */
#include "playtest/commands.h"

#include <charconv>
#include <map>
#include <sstream>

#include "playtest/auto_player.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/reports.h"
#include "playtest/tutorial_player.h"

namespace {

// Each read uses up its part of the line, so the order of calls is the order of the arguments.
class Arguments {
public:
    explicit Arguments(const std::string& line) : stream(line) {}

    bool IsEmpty() { return (stream >> std::ws).eof(); }
    // Only peeks. A minus counts too, so Tap takes such a word for a coordinate and not for a
    // target's name.
    bool IsNumberNext() { return !IsEmpty() && (std::isdigit(stream.peek()) != 0 || stream.peek() == '-'); }

    std::string Word() {
        std::string word;
        if (!(stream >> word)) throw PlaytestError("an argument is missing");
        return word;
    }

    float Number() {
        const std::string word = Word();
        float value = 0;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so 12px is refused. The finite check is needed because
        // from_chars also accepts inf and nan.
        if (error != std::errc() || *stop != '\0' || !std::isfinite(value))
            throw PlaytestError("expected a number, found " + word);
        return value;
    }

    // Of seconds or of actions.
    float Amount() {
        constexpr float MOST = 1e9f;
        const float value = Number();
        if (value < 0 || value > MOST) throw PlaytestError("expected an amount from 0 to a billion");
        return value;
    }

    // Braces evaluate from left to right, which makes the first number x. Parentheses would leave
    // the order open.
    Vec2 Point() { return Vec2{Number(), Number()}; }

    std::string Rest() {
        std::string rest;
        // Stops at a carriage return, so a Windows line ending stays out of the text. Spaces
        // inside it are kept.
        if (IsEmpty() || !std::getline(stream, rest, '\r')) throw PlaytestError("an argument is missing");
        return rest;
    }

private:
    std::istringstream stream;
};

void Await(Driver& driver, Arguments& arguments) {
    const std::string target = arguments.Word();
    driver.Await(target, arguments.IsEmpty() ? Driver::PATIENCE : arguments.Amount());
}

void Tap(Driver& driver, Arguments& arguments) {
    if (arguments.IsNumberNext()) {
        driver.TapAt(arguments.Point());
    } else {
        driver.Tap(arguments.Word());
    }
}

void Drag(Driver& driver, Arguments& arguments) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed.
    const Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
}

const std::map<std::string, void (*)(Driver&, Arguments&)> ACTIONS = {
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Amount()); }},
    {"await", Await},
    {"tap", Tap},
    {"drag", Drag},
    {"autoplay", [](Driver& driver, Arguments& arguments) { AutoPlayer(driver).Play(arguments.Amount()); }},
    {"tutorial", [](Driver& driver, Arguments& /*none*/) { TutorialPlayer{}.Play(driver); }},
    {"monkey", [](Driver& driver, Arguments& arguments) { Monkey(driver).Play(RoundToInt(arguments.Amount())); }},
    {"type", [](Driver& driver, Arguments& arguments) { driver.Type(arguments.Rest()); }},
    {"shot", [](Driver& driver, Arguments& arguments) { driver.Shot(arguments.Rest()); }},
    {"restart", [](Driver& driver,
                   Arguments& arguments) { driver.Restart(arguments.IsEmpty() ? 0 : RoundToInt(arguments.Number())); }},
};

const std::map<std::string, Json (*)()> QUESTIONS = {
    {"screen", Reports::Screen},
    {"state", Reports::State},
    {"events", Reports::Events},
    {"sounds", Reports::Sounds},
};

}  // namespace

Reply RunCommand(Driver& driver, const std::string& line) {
    Json reply = {{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        if (ACTIONS.contains(name)) {
            ACTIONS.at(name)(driver, arguments);
        } else if (QUESTIONS.contains(name)) {
            reply.update(QUESTIONS.at(name)());
        } else {
            throw PlaytestError("unknown command " + name);
        }
    } catch (const std::exception& error) {
        // Replaces the reply as a whole, so nothing of a half-done answer is mixed with the error.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Without an indent the JSON stays on one line. Invalid UTF-8 is replaced, as dump would
    // otherwise throw outside the try.
    return {reply["ok"], reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}
