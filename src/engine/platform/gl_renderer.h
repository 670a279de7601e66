#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

// Shows draw lists with OpenGL ES 3. It lives and dies with its context, which frees what it made.
class GlRenderer {
public:
    GlRenderer();

    // `corner` is where the list's bottom left lies in the window.
    void Draw(const DrawList& list, glm::ivec2 corner, float seconds);

private:
    struct Uniform {
        std::string Name;
        int Location;
        unsigned Type;
    };
    struct Program {
        unsigned Id = 0;  // 0 when it did not compile
        std::vector<Uniform> Properties;
        int Time = -1, UvSpace = -1;
    };
    struct Uploaded {
        unsigned Id = 0;
        float LastUsed = 0;
    };

    static Program Compile(const Shader& shader);
    const Program& ProgramFor(const Material* material);
    void SetProperties(const Program& program, const Material& material);
    void Bind(int unit, const TexturePtr& texture);
    static void Upload(Texture& texture);
    void FreeUnusedTextures();
    void UploadVertices(const DrawList& list);

    Program plain_;
    std::map<std::string, Program> programs_;  // by the shader's name
    std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> textures_;
    unsigned white_ = 0;
    std::size_t indexed_quads_ = 0;
    float now_ = 0;
};

}  // namespace Engine
