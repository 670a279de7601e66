#pragma once

// Makes every component of the client known by name to scene and prefab files.
void RegisterGameComponents();
