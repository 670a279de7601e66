/*
 * Decodes shaders and materials and stores property values. Both decoders fetch the assets they
 * name as they go: a shader pastes in the source of its includes, and a material starts as a copy
 * of its base and lays its own keys over it. Set changes a material in place, for all who hold it,
 * and OwnedCopy splits one off.
 */
#include "engine/render/material.h"

#include "core/json.h"
#include "core/text.h"
#include "engine/resources/resources.h"

namespace Engine {
namespace {

Material::Value ReadProperty(const Kyth::JsonValue& value, Resources& resources) {
    if (value.is_number()) return Kyth::FromJsonValue<float>(value);
    // An empty texture is still a stored value, so null can take away a texture that came from the
    // base.
    if (value.is_null()) return TexturePtr();
    if (value.is_string() && !Color::Parse(Kyth::AsText(value))) return resources.Require<Texture>(Kyth::AsText(value));
    return Kyth::FromJsonValue<Color>(value);
}

}  // namespace

std::shared_ptr<Shader> Shader::Decode(const AssetFile& file) {
    constexpr std::string_view kInclude = "#include ";
    auto shader = std::make_shared<Shader>(file.Path);
    for (const std::string& line : Kyth::Split(file.Bytes, '\n')) {
        if (line.starts_with(kInclude)) {
            const std::string path = Kyth::ReplaceAll(Kyth::Trim(line.substr(kInclude.size())), "\"", "");
            shader->Source += file.From.Require<Shader>(path)->Source;
        } else {
            shader->Source += line + '\n';
        }
    }
    return shader;
}

MaterialPtr Material::Decode(const AssetFile& file) {
    const Kyth::JsonValue document = Kyth::ParseJson(file.Bytes);
    auto material = std::make_shared<Material>();
    // Copied ahead of the loop, so the file's own keys win wherever "Extends" stands in it.
    if (const Kyth::JsonValue* base = Kyth::AsObject(document).if_contains("Extends")) {
        *material = *file.From.Require<Material>(Kyth::AsText(*base));
    }
    // Set after the copy, which brought the base's name along.
    material->Name = file.Name();
    for (const auto& [key, value] : Kyth::AsObject(document)) {
        if (key.starts_with('_')) {
            material->Set(key, ReadProperty(value, file.From));
        } else if (key == "Shader") {
            material->Program = file.From.Require<Shader>(Kyth::AsText(value));
        } else if (key == "Blend") {
            Kyth::FromJsonValue(value, material->Blend);
        } else if (key == "TextureOffset") {
            Kyth::FromJsonValue(value, material->TextureOffset);
        } else if (key == "TextureScale") {
            Kyth::FromJsonValue(value, material->TextureScale);
        } else if (key != "Extends") {
            throw Kyth::JsonError("unknown key \"" + std::string(key) + "\"");
        }
    }
    return material;
}

void Material::Set(std::string_view name, Value value) {
    // The new value may be of another type; a getter of the old type then returns its fallback.
    const auto entry = properties_.find(name);
    (entry == properties_.end() ? properties_[std::string(name)] : entry->second) = std::move(value);
}

MaterialPtr Material::OwnedCopy() const {
    // The copy has its own property map but still points to the same shader and textures.
    auto copy = std::make_shared<Material>(*this);
    copy->owned_ = true;
    return copy;
}

}  // namespace Engine
