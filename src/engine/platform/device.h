#pragma once

#include <string>

namespace Device {

std::string Model();
std::string OperatingSystem();
// What the program was built for: "Linux", "Android", "iOS", "Emscripten" and so on.
std::string Platform();
// The country of the user's locale, such as "VN"; empty when it names none.
std::string Country();
// Where the running program lies, with a closing slash.
std::string ProgramFolder();

}  // namespace Device
