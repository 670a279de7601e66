/*
 * Describes the machine from what uname reports, for example "Desktop x86_64" as the model.
 */
#include "online/http/device.h"

#include <sys/utsname.h>

namespace Online::Device {
namespace {

utsname System() {
    // Zeroed so that the fields read as empty strings if uname fails.
    utsname system{};
    ::uname(&system);
    return system;
}

}  // namespace

std::string Model() { return std::string("Desktop ") + System().machine; }

std::string OperatingSystem() { return std::string(System().sysname) + " " + System().release; }

}  // namespace Online::Device
