#pragma once

#include <span>

#include "engine/platform/input_event.h"

class Object;
class TextInput;

// Takes the finger and the keyboard to the controls.
namespace Input {

// Once a frame. What follows a release waits for the next frame, so that a second tap finds the popup that the first
// one opened started and laid out.
void Dispatch(std::span<const InputEvent> events);
// The object whose handlers a touch at this canvas point would reach, or none.
Object* Receiver(Vec2 point);

// The field that typing goes to, or none.
TextInput* Focused();
void Focus(TextInput* field);

}  // namespace Input
