#pragma once

#include <string>

#include "engine/core/random.h"

// One slip of the hand or the disk in a JSON, YAML or SVG text. Most leave it well-formed, to get past the parser.
std::string Mutated(std::string text, RandomGenerator& random);
