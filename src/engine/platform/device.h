#pragma once

#include <string>

namespace Device {

std::string Model();
std::string OperatingSystem();
// The country of the user's locale, such as "VN"; empty when it names none.
std::string Country();

}  // namespace Device
