#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer.h"

class Label;

// One line of typed text. A tap gives it the keyboard; a tap elsewhere or Enter takes it away.
class TextInput : public Control {
public:
    void Declare(Fields& fields) override;

    const std::string& Text() const;
    // Control characters are dropped, and so is whatever exceeds the limit.
    void SetText(std::string_view utf8);
    void Type(std::string_view utf8) { SetText(Text() + std::string(utf8)); }
    void DeleteLast();

    // In letters, not bytes.
    int characterLimit = 100;

private:
    void OnUpdate() override;
    void OnPointerClick() override;

    Handle<Label> typed;
    Handle<Object> placeholder;
    Handle<Object> caret;
};
