#include "platform/gles/gl_objects.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/draw/texture.h"
#include "platform/gles/page_file.h"

namespace platform {
namespace {

using engine::Texture;

constexpr std::size_t bytes_kept = 22 << 20;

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

/// Each of these returns the bytes that the driver now holds.
std::size_t upload_pixels(const Texture& texture) {
    const bool color = texture.format() == Texture::Format::color;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, color ? GL_RGBA8 : GL_R8, texture.width(), texture.height(), 0,
                 color ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, texture.pixels().data());
    return texture.pixels().size();
}

/// In bands, so that the whole picture is never in memory twice.
std::size_t upload_page(PageFile& page) {
    constexpr int band_rows = 32;
    glTexStorage2D(GL_TEXTURE_2D, page.levels(), GL_RGBA8, page.size().x, page.size().y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    std::size_t bytes = 0;
    for (int level = 0; level < page.levels(); ++level) {
        const int width = page.size().x >> level, height = page.size().y >> level;
        for (int top = 0; top < height; top += band_rows) {
            const int rows = std::min(band_rows, height - top);
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            page.next_pixels(width * rows));
        }
        bytes += std::size_t{4} * width * height;
    }
    return bytes;
}

std::size_t upload_file(const std::string& file) try {
    PageFile page(file);
    return upload_page(page);
} catch (const std::runtime_error& error) {
    engine::log_error("cannot load the picture " + file + ": " + error.what());
    return 0;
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

void TextureCache::bind(const Texture& texture) { upload(texture).drawn = true; }

TextureCache::Entry& TextureCache::upload(const Texture& texture) {
    Entry& entry = _entries[texture.id()];
    const bool fresh = entry.name == 0;
    if (fresh) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.last_used = _frame;
    if (!fresh && entry.revision == texture.revision()) return entry;

    entry.revision = texture.revision();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _bytes -= entry.bytes;
    entry.bytes = texture.file().empty() ? upload_pixels(texture) : upload_file(texture.file());
    _bytes += entry.bytes;
    return entry;
}

void TextureCache::prepare(const Texture& texture) {
    if (_entries.contains(texture.id())) return;
    // What the screen has stopped drawing, such as the scene behind a loading screen, makes room for what
    // is being prepared; what was drawn just now, or prepared and not yet drawn, stays.
    constexpr std::uint64_t unused_frames = 2;
    while (_bytes >= bytes_kept && drop_oldest([&](const Entry& entry) {
               return entry.drawn && entry.last_used + unused_frames < _frame;
           })) {
    }
    if (_bytes < bytes_kept) upload(texture);
}

template <class Can>
bool TextureCache::drop_oldest(Can can_drop) {
    const auto oldest =
        std::ranges::min_element(_entries, {}, [](const auto& item) { return item.second.last_used; });
    if (oldest == _entries.end() || !can_drop(oldest->second)) return false;
    _bytes -= oldest->second.bytes;
    glDeleteTextures(1, &oldest->second.name);
    _entries.erase(oldest);
    return true;
}

void TextureCache::end_frame() {
    while (_bytes > bytes_kept &&
           drop_oldest([&](const Entry& entry) { return entry.last_used != _frame; })) {
    }
    ++_frame;
}

}  // namespace platform
