/*
 * Edits a label's text by whole letters and shows focus through the caret and the placeholder. The
 * label holds the only copy of the text, so typing and deleting both rebuild it from there.
 */
#include "engine/ui/text_input.h"

#include "engine/core/utf8.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(TextInput);

void TextInput::Declare(Fields& fields) {
    Control::Declare(fields);
    fields.Required("typed", typed);
    fields.Required("placeholder", placeholder);
    fields.Required("caret", caret);
    fields.Optional("characterLimit", characterLimit);
}

const std::string& TextInput::Text() const { return typed->Text(); }

void TextInput::SetText(std::string_view utf8) {
    std::string text;
    for (int letters = 0; !utf8.empty() && letters < characterLimit;) {
        const char32_t letter = Utf8::TakeLetter(utf8);
        // Skipped letters do not count toward the limit.
        if (letter < U' ' || letter == U'\x7F' || letter == Utf8::REPLACEMENT) continue;
        text += Utf8::Encode(letter);
        ++letters;
    }
    typed->SetText(std::move(text));
}

void TextInput::DeleteLast() {
    std::string_view rest = Text();
    std::size_t kept = 0;
    while (!rest.empty()) {
        // Ends as the byte where the last letter starts: for "aé", three bytes long, it goes 0,
        // then 1, and "a" remains. Empty text stays empty.
        kept = Text().size() - rest.size();
        Utf8::TakeLetter(rest);
    }
    typed->SetText(Text().substr(0, kept));
}

void TextInput::OnUpdate() {
    constexpr float CARET_GAP = 8;
    const bool focused = Input::Focused() == this;
    placeholder->SetActive(Text().empty() && !focused);
    // Lit for the first 0.6 of each real second.
    caret->SetActive(focused && std::fmod(Time::RealNow(), 1) < 0.6);
    if (focused)
        caret->SetWorldPosition(typed->object().WorldTransform() * Vec2(typed->LaidOut().bounds.max.x + CARET_GAP, 0));
}

void TextInput::OnPointerClick() {
    if (IsInteractable()) Input::Focus(this);
}
