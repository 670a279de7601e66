/*
 * Turns a draw list into OpenGL calls, one draw call a batch, from one vertex buffer and one index
 * buffer. Draw notes the time, clears the window and uploads the vertices; then it picks a program
 * for each batch, sets its uniforms, binds its textures and clips it. Programs and textures are
 * made when a batch first needs them, and a shader that fails to build gives way to the plain one.
 * now_ dates the use of textures, so that those long unseen can be freed at the end of a frame.
 * The constructor sets the vertex layout, blending and unpacking once, and later calls rely on
 * that state staying put.
 */
#include "engine/platform/gl_renderer.h"

#include <GLES3/gl3.h>

#include "core/log.h"

namespace Engine {
namespace {

// Pictures that prefabs hold stay loaded for good; their much larger decoded form is dropped when long out of sight.
constexpr float kKeepTextureSeconds = 90;

// Positions arrive in clip space, so there is no matrix. A flat tint isn't blended between
// corners: each triangle takes it from its last vertex, so a quad's corners need the same tint.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
out vec2 vUv;
flat out vec4 vTint;
void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vTint = aTint;
})";

// The bias keeps a picture that is shown at two thirds of its size from taking the half-size level.
constexpr const char* kFragmentPrologue = R"(#version 300 es
precision highp float;
in vec2 vUv;
flat in vec4 vTint;
out vec4 oColor;
uniform sampler2D _MainTexture;
uniform vec4 uUvSpace;
uniform float uTime;
vec4 Sample(sampler2D picture, vec2 uv) { return texture(picture, uv, -0.4); }
vec4 MainPicture() { return Sample(_MainTexture, vUv * uUvSpace.zw + uUvSpace.xy); }
#line 1
)";
constexpr const char* kFragmentEpilogue = "\nvoid main() { oColor = Shade() * vTint; }\n";
// Leaves out uUvSpace, because that is set only for batches with a material; left at zero it would
// sample a single point.
constexpr const char* kPlainShade = "vec4 Shade() { return Sample(_MainTexture, vUv); }";

// Deleting an attached shader only marks it, and it lives on as long as the program holds it. So
// the log is read and the stage let go before the throw, and a failure leaves nothing extra
// behind.
void AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    glGetShaderInfoLog(stage, sizeof message, nullptr, message);
    glAttachShader(program, stage);
    glDeleteShader(stage);
    if (!compiled) throw std::runtime_error(message);
}

void Link(GLuint program, const Shader& shader) {
    AttachStage(program, GL_VERTEX_SHADER, kVertexShader);
    AttachStage(program, GL_FRAGMENT_SHADER, kFragmentPrologue + shader.Source + kFragmentEpilogue);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("does not link");
}

// Leaves the new texture bound, which the callers rely on. OpenGL's default filter expects
// mipmaps, and a texture without them would sample as black, hence the linear filter from the
// start.
GLuint NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return id;
}

}  // namespace

// Needs a current context. The vertex array and both buffers stay bound from here on, which is why
// later uploads and draws name none of them.
GlRenderer::GlRenderer() : plain_(Compile({"plain", kPlainShade})) {
    GLuint array = 0, buffers[2];
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Types other than float are normalized, so a tint byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 4, GL_FLOAT, offsetof(Vertex, Position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));

    // Coverage rows are one byte a pixel and may have any width; the default alignment of 4 would
    // skew them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    // Colors are premultiplied: (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Stands in for a missing texture: sampling white leaves the tint unchanged.
    white_ = NewTexture();
    const std::uint32_t pixel = 0xFFFFFFFF;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

// Gives a program with Id 0 on failure. A uniform the shader doesn't use has location -1, which
// OpenGL ignores when it is set.
GlRenderer::Program GlRenderer::Compile(const Shader& shader) {
    const GLuint id = glCreateProgram();
    if (!Kyth::Log::Guard("shader " + shader.Name, [&] { Link(id, shader); })) return {};

    Program program{id, {}, glGetUniformLocation(id, "uTime"), glGetUniformLocation(id, "uUvSpace")};
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, sizeof name, nullptr, &size, &type, name);
        // A leading underscore marks a uniform filled from the material. The main texture is left
        // out because it comes with the batch, on unit 0, where samplers point by default.
        if (name[0] == '_' && name != Material::kMainTexture) {
            program.Properties.push_back({name, glGetUniformLocation(id, name), type});
        }
    }
    return program;
}

const GlRenderer::Program& GlRenderer::ProgramFor(const Material* material) {
    if (!material) return plain_;
    // A failed compile stays in the map with Id 0, so it isn't tried again every frame. Shaders of
    // the same name share the program of whichever came first.
    const auto [entry, is_new] = programs_.try_emplace(material->Program->Name);
    if (is_new) entry->second = Compile(*material->Program);
    return entry->second.Id ? entry->second : plain_;
}

// The program must already be in use, since glUniform calls act on the current one.
void GlRenderer::SetProperties(const Program& program, const Material& material) {
    glUniform1f(program.Time, now_);
    glUniform4f(program.UvSpace, material.TextureOffset.x, material.TextureOffset.y, material.TextureScale.x,
                material.TextureScale.y);
    int unit = 0;
    for (const Uniform& uniform : program.Properties) {
        if (uniform.Type == GL_FLOAT) {
            glUniform1f(uniform.Location, material.GetFloat(uniform.Name));
        } else if (uniform.Type == GL_FLOAT_VEC4) {
            const Color color = material.GetColor(uniform.Name);
            glUniform4f(uniform.Location, color.r, color.g, color.b, color.a);
        } else if (uniform.Type == GL_SAMPLER_2D) {
            // Unit 0 belongs to the main texture, so further samplers get 1, 2 and so on.
            glUniform1i(uniform.Location, ++unit);
            Bind(unit, material.GetTexture(uniform.Name));
        }
    }
}

// Fills the texture bound to the active unit. Without coverage the texture is a color picture,
// decoded here and given mipmaps. With coverage it is one byte a pixel, and the swizzle copies red
// to the other channels: a byte of 128 reads as about 0.5 in all four, which is premultiplied
// white.
void GlRenderer::Upload(Texture& texture) {
    const glm::ivec2 size = texture.PixelSize;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (texture.Coverage.empty()) {
        const auto pixels = texture.DecodePixels();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, texture.Coverage.data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

void GlRenderer::Bind(int unit, const TexturePtr& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) return glBindTexture(GL_TEXTURE_2D, white_);
    // The key is weak, so the map keeps no texture alive. It compares by owner, so a new texture
    // at a dead one's address still gets its own entry.
    Uploaded& uploaded = textures_[texture];
    uploaded.LastUsed = now_;
    if (uploaded.Id) {
        glBindTexture(GL_TEXTURE_2D, uploaded.Id);
    } else {
        // The id is stored before the upload, so a picture that fails to decode isn't tried again
        // at each use.
        uploaded.Id = NewTexture();
        Kyth::Log::Guard("texture", [&] { Upload(*texture); });
    }
    // Sends whole rows, with end left out: rows 10 to 14 of a 2048 wide page are four rows from
    // byte 20480. Only a coverage texture may report changes, as the data comes from Coverage.
    if (const auto [first, end] = texture->TakeChangedRows(); first < end) {
        const int width = texture->PixelSize.x;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RED, GL_UNSIGNED_BYTE,
                        &texture->Coverage[static_cast<std::size_t>(first) * width]);
    }
}

// Frees the OpenGL texture when its owner is gone or it hasn't been bound for long. In the latter
// case Bind uploads it afresh when it is next shown.
void GlRenderer::FreeUnusedTextures() {
    std::erase_if(textures_, [this](const auto& entry) {
        const bool unused = entry.first.expired() || now_ - entry.second.LastUsed > kKeepTextureSeconds;
        if (unused) glDeleteTextures(1, &entry.second.Id);
        return unused;
    });
}

void GlRenderer::UploadVertices(const DrawList& list) {
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.Vertices) * sizeof(Vertex), list.Vertices.data(), GL_STREAM_DRAW);
    // Indices follow the same pattern in any frame, so they are rebuilt only when there are too
    // few. They then cover twice the quads needed: 400 vertices are 100 quads, and 400 / 2 = 200
    // get indices.
    if (list.Vertices.size() / 4 <= indexed_quads_) return;
    indexed_quads_ = list.Vertices.size() / 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexed_quads_; ++quad) {
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GlRenderer::Draw(const DrawList& list, glm::ivec2 corner, float seconds) {
    now_ = seconds;
    glViewport(corner.x, corner.y, list.WindowSize.x, list.WindowSize.y);
    // Clearing ignores the viewport but obeys the scissor, so the scissor must be off for the bars
    // around the picture to turn black.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    UploadVertices(list);

    for (const Batch& batch : list.Batches) {
        const Program& program = ProgramFor(batch.Custom);
        glUseProgram(program.Id);
        if (batch.Custom) SetProperties(program, *batch.Custom);
        Bind(0, batch.MainTexture);
        // Clips are relative to the picture, the scissor to the window, hence the corner.
        const glm::ivec2 low = glm::ivec2(batch.Clip.Min) + corner, size = batch.Clip.Size();
        glScissor(low.x, low.y, size.x, size.y);
        // The offset is in bytes: a batch from quad 10 starts at 6 * 4 * 10 = 240.
        glDrawElements(GL_TRIANGLES, 6 * batch.QuadCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(6 * sizeof(GLuint) * batch.FirstQuad));
    }
    FreeUnusedTextures();
}

}  // namespace Engine
