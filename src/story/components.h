#pragma once

// Lets scene files name the components of the story, the home screens and the hints.
void RegisterStoryComponents();
