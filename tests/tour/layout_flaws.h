#pragma once

#include <string>
#include <vector>

// What is wrong with the screen as it stands, one line for each flaw: a text that is too small or leaves its box or the
// screen, and a control that a finger cannot reach or has too little of. What a list has scrolled away counts too.
// So does a screen that is not laid out evenly: a line of parts with one gap much wider than another, tiles of one row
// of unequal widths, a list that leaves much of its place empty, and a short row that scrolls but is not centred.
std::vector<std::string> FindLayoutFlaws();
