#pragma once

#include <string_view>

// Moves the text stored under the key to "<key> damaged <n>", and says so in the log.
void SetAsideDamagedValue(std::string_view key);
