/*
 * Reads and writes the stored preferences, one pair of functions for each key. Each write is saved
 * at once, so callers have nothing to flush. Values are neither cached nor checked here; that is
 * left to callers such as MySingleton and ApplicationManager.
 */
#include "shell/application/player_prefs_manager.h"

#include "engine/world.h"

namespace PlayerPrefsManager {
namespace {

using Engine::Preferences;

// The text setters share this so that none can forget to save.
void StoreText(const char* key, std::string text) {
    Preferences().SetString(key, std::move(text));
    Preferences().Save();
}

}  // namespace

std::string Get_user_game_server_ip() { return Preferences().GetString(user_game_server_ip); }
void Set_user_game_server_ip(std::string address) { StoreText(user_game_server_ip, std::move(address)); }

std::string Get_user_guid() { return Preferences().GetString(user_guid); }
void Set_user_guid(std::string guid) { StoreText(user_guid, std::move(guid)); }

std::string Get_remember_guid() { return Preferences().GetString(user_remember_guid); }
void Set_remember_guid(std::string code) { StoreText(user_remember_guid, std::move(code)); }

// May name a language without tables; UsableLanguage in ApplicationManager does the checking.
std::string Get_application_language_guid() { return Preferences().GetString(application_language_guid); }
void Set_application_language_guid(std::string language) { StoreText(application_language_guid, std::move(language)); }

// MySingleton::GameSpeed takes 0 as nothing stored.
float Get_user_game_speed_guid() { return Preferences().GetFloat(user_game_speed_guid); }
void Set_user_game_speed_guid(float speed) {
    Preferences().SetFloat(user_game_speed_guid, speed);
    Preferences().Save();
}

int Get_application_difficult_guid() { return Preferences().GetInt(application_difficult_guid); }
void Set_application_difficult_guid(int difficulty) {
    Preferences().SetInt(application_difficult_guid, difficulty);
    Preferences().Save();
}

}  // namespace PlayerPrefsManager
