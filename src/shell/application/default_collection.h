#pragma once

#include <optional>
#include <string>

#include "core/json.h"
#include "engine/prelude.h"

// The base of components that read JSON from the built-in resources themselves.
class DefaultCollection : public Component {
public:
    // The path has no extension.
    static std::optional<std::string> LoadJsonFile(const std::string& path) {
        return Engine::BuiltInResources().ReadFile(path + ".json");
    }

    template <class T>
    static T LoadJSONString(std::string_view json) {
        return Kyth::FromJson<T>(json);
    }
};
