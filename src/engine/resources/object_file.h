#pragma once

#include "core/json.h"
#include "engine/resources/resources.h"

// Scene and prefab files; docs/formats.md describes them.
namespace Engine {

// Builds the scene's objects under `root`, which is inactive. Throws with the file and the object's path.
void ReadScene(Resources& resources, const std::string& path, Object& root);
// Builds a template.
Ref<Object> ReadPrefab(const AssetFile& file);

// What reading a component's field may ask of the file that it stands in.
class FileContext {
public:
    virtual Resources& Assets() = 0;
    // The object that a reference names; throws when there is none, or several.
    virtual Ref<Object> Resolve(std::string_view reference) = 0;
    virtual std::vector<Binding> ReadBindings(const Kyth::JsonValue& value) = 0;

protected:
    ~FileContext() = default;
};

}  // namespace Engine
