#pragma once

// What nearly every screen needs: the engine, the user state, the tables, assets, sounds, texts and windows.
// For source files; a header includes only what it names.

#include "core/text.h"
#include "engine/prelude.h"
#include "shell/application/application_manager.h"
#include "shell/application/assets.h"
#include "shell/application/my_singleton.h"
#include "shell/application/speed_manager.h"
#include "shell/application/ui_text.h"
#include "shell/audio/audio_manager.h"
#include "shell/windows/window_utils.h"

namespace WindowUtils = ClientCore::WindowUtils;
