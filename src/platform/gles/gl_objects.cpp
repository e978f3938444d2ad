#include "platform/gles/gl_objects.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/draw/texture.h"

namespace platform {
namespace {

using engine::Texture;

constexpr std::uint64_t frames_kept = 7200;
/// Atlases pad their pictures for this many halvings.
constexpr int mip_levels = 2;

constexpr const char* vertex_source = R"(#version 300 es
uniform mat4 world_to_clip;
layout(location = 0) in vec3 in_position;
layout(location = 1) in vec2 in_uv;
layout(location = 2) in vec4 in_color;
layout(location = 3) in float in_edge;
out vec2 uv;
out vec4 color;
flat out float edge;
void main() {
    uv = in_uv;
    color = in_color;
    edge = in_edge;
    gl_Position = world_to_clip * vec4(in_position, 1.0);
})";

// Half floats cannot address a 2048-pixel atlas, and the processor's renderer is slower with them.
constexpr const char* fragment_head = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
flat in float edge;
out vec4 result;
)";

void attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void upload(GLint internal_format, GLenum format, int width, int height, const void* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void upload_pixels(const Texture& texture) {
    const bool color = texture.format() == Texture::Format::color;
    upload(color ? GL_RGBA8 : GL_R8, color ? GL_RGBA : GL_RED, texture.width(), texture.height(),
           texture.pixels().data());
}

void upload_file(const std::string& file) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface image(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) {
        engine::log_error("cannot load the picture " + file + ": " + SDL_GetError());
        const std::uint8_t magenta[] = {255, 0, 255, 255};
        upload(GL_RGBA8, GL_RGBA, 1, 1, magenta);
        return;
    }
    upload(GL_RGBA8, GL_RGBA, image->w, image->h, image->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mip_levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Program::Program(const char* body) : _id(glCreateProgram()) {
    attach(_id, GL_VERTEX_SHADER, vertex_source);
    attach(_id, GL_FRAGMENT_SHADER, std::string(fragment_head) + "void main() {" + body + "}");
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char reason[512] = {};
        glGetProgramInfoLog(_id, sizeof reason, nullptr, reason);
        glDeleteProgram(_id);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
    }
    _matrix = glGetUniformLocation(_id, "world_to_clip");
}

Program::~Program() { glDeleteProgram(_id); }

void Program::use(const engine::Mat4& world_to_clip) const {
    glUseProgram(_id);
    glUniformMatrix4fv(_matrix, 1, GL_FALSE, world_to_clip.m);
}

RenderTarget::RenderTarget(engine::Vec2i size, int samples) : _size(size) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(2, _buffers);
    const auto add = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    add(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    add(_buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(2, _buffers);
}

TextureCache::~TextureCache() {
    for (const auto& [id, entry] : _entries) glDeleteTextures(1, &entry.name);
}

void TextureCache::bind(const Texture& texture) {
    Entry& entry = _entries[texture.id()];
    const bool fresh = entry.name == 0;
    if (fresh) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.last_used = _frame;
    if (!fresh && entry.revision == texture.revision()) return;

    entry.revision = texture.revision();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.file().empty()) {
        upload_pixels(texture);
    } else {
        upload_file(texture.file());
    }
}

void TextureCache::end_frame() {
    ++_frame;
    std::erase_if(_entries, [&](const auto& item) {
        const bool stale = _frame - item.second.last_used > frames_kept;
        if (stale) glDeleteTextures(1, &item.second.name);
        return stale;
    });
}

}  // namespace platform
