#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/describe.h"
#include "engine/render/texture.h"

namespace Engine {

// The text of a fragment shader's Shade() function with its uniforms.
struct Shader {
    static constexpr std::array kExtensions{".shader"};
    static std::shared_ptr<Shader> Decode(const AssetFile& file);

    std::string Name;
    std::string Source;
};

BOOST_DEFINE_ENUM_CLASS(BlendMode, Alpha, Additive)

// A shader and the values of its named properties. Without a shader it draws its main texture multiplied by "_Color",
// "_TintColor" and "_Alpha". Any property may be set; one that the shader does not declare changes nothing.
class Material {
public:
    using Value = std::variant<float, Color, TexturePtr>;
    static constexpr std::string_view kMainTexture = "_MainTexture";

    static constexpr std::array kExtensions{".mat"};
    static std::shared_ptr<Material> Decode(const AssetFile& file);

    bool Has(std::string_view name) const { return properties_.contains(name); }
    float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
    Color GetColor(std::string_view name) const { return Get(name, kWhite); }
    TexturePtr GetTexture(std::string_view name) const { return Get(name, TexturePtr()); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

    TexturePtr MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }

    // True for the copy that one graphic owns, false for the loaded asset that all share.
    bool IsOwned() const { return owned_; }
    std::shared_ptr<Material> OwnedCopy() const;

    std::string Name;
    std::shared_ptr<Shader> Program;
    BlendMode Blend = BlendMode::Alpha;
    // The main texture is read at uv * scale + offset.
    Vec2 TextureOffset{0};
    Vec2 TextureScale{1};

private:
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const auto entry = properties_.find(name);
        const T* value = entry == properties_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view name, Value value);

    std::map<std::string, Value, std::less<>> properties_;
    bool owned_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
