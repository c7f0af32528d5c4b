#pragma once

#include <string>
#include <vector>

// What is wrong with the screen as it stands, one line for each flaw: a text that is too small or leaves its box or the
// screen, and a control that a finger cannot reach or has too little of. What a list has scrolled away counts too.
std::vector<std::string> FindLayoutFlaws();
