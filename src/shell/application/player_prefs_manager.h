/*
 * Names the keys of the stored settings and declares a typed getter and setter for each: text for
 * the address, the ids and the language, a float for the speed, an int for the difficulty.
 */
#pragma once

#include <string>

// The game's stored settings. Every write is saved at once; what was never written reads as "" or 0.
namespace PlayerPrefsManager {

// Values are stored under these strings, so changing one leaves what was saved under the old
// string unread.
inline constexpr char user_game_server_ip[] = "user_game_server_ip_20190502";
inline constexpr char user_game_speed_guid[] = "user_game_speed_guid_20190502";
inline constexpr char user_guid[] = "user_guid_20190502";
inline constexpr char user_remember_guid[] = "user_remember_guid_20190502";
inline constexpr char application_language_guid[] = "user_application_Language_20190502";
inline constexpr char application_difficult_guid[] = "application_difficult_guid_20190502";

std::string Get_user_game_server_ip();
void Set_user_game_server_ip(std::string address);
float Get_user_game_speed_guid();
void Set_user_game_speed_guid(float speed);
std::string Get_user_guid();
void Set_user_guid(std::string guid);
std::string Get_remember_guid();
void Set_remember_guid(std::string code);
std::string Get_application_language_guid();
void Set_application_language_guid(std::string language);
// A stored 0 cannot be told from a difficulty that was never written.
int Get_application_difficult_guid();
void Set_application_difficult_guid(int difficulty);

}  // namespace PlayerPrefsManager
