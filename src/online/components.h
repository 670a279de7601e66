#pragma once

// Lets scene files name the components of the online services.
void RegisterOnlineComponents();
