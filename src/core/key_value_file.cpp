#include "core/key_value_file.h"

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"

namespace Kyth {

KeyValueFile::KeyValueFile(std::filesystem::path path) : path_(std::move(path)) {
    RemoveReplaceLeftovers(path_);
    const auto text = ReadFile(path_);
    if (!text) return;
    try {
        Read(*text);
    } catch (const JsonError& error) {
        values_.clear();
        std::error_code ignored;
        std::filesystem::rename(path_, path_.string() + ".corrupt", ignored);
        Log::Error("{} is corrupt and was set aside: {}", path_.string(), error.what());
    }
}

void KeyValueFile::Read(std::string_view text) {
    const JsonValue document = ParseJson(text);
    for (const auto& [key, value] : AsObject(document)) {
        if (value.is_string()) {
            SetString(key, std::string(AsText(value)));
        } else if (value.is_double()) {
            SetFloat(key, FromJsonValue<float>(value));
        } else {
            SetInt(key, FromJsonValue<int>(value));
        }
    }
}

template <class T>
T KeyValueFile::Get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string KeyValueFile::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

int KeyValueFile::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float KeyValueFile::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

bool KeyValueFile::Save() const {
    JsonObject document;
    for (const auto& [key, value] : values_) {
        document[key] = std::visit([](const auto& held) { return ToJsonValue(held); }, value);
    }
    try {
        ReplaceFile(path_, PrintJson(document, JsonStyle::Pretty) + "\n");
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

}  // namespace Kyth
