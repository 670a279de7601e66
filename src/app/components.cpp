#include "app/components.h"

void RegisterGameComponents() {}
