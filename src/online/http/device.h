#pragma once

#include <string>

// The machine as the login reports it.
namespace Online::Device {

std::string Model();
std::string OperatingSystem();  // name and version

}  // namespace Online::Device
