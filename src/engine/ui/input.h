#pragma once

#include "engine/platform/input_event.h"

class Object;
class TextInput;

// Takes the finger and the keyboard to the controls.
namespace Input {

void Dispatch(const InputEvent& event);
// The object whose handlers a touch at this canvas point would reach, or none.
Object* Receiver(Vec2 point);

// The field that typing goes to, or none.
TextInput* Focused();
void Focus(TextInput* field);

}  // namespace Input
