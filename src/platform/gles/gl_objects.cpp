#include "platform/gles/gl_objects.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/draw/texture.h"
#include "platform/gles/page_file.h"

namespace platform {
namespace {

using engine::Texture;
using Clock = PageUpload::Clock;

constexpr std::size_t bytes_kept = 22 << 20;
/// Left free by preparing, for what the first frames after a loading screen draw that no template names:
/// the glyphs' page as it grows, and pictures that the code picks, such as the hero's portrait.
constexpr std::size_t bytes_left_by_preparing = 2 << 20;
constexpr std::size_t bytes_prepared = bytes_kept - bytes_left_by_preparing;
/// How far past its slice's end a step of preparing may end: waiting for the next slice over less would leave
/// more of the slice unused than it saves.
constexpr Clock::duration past_slice = std::chrono::microseconds(150);
/// Longer than any loading screen takes: what no frame has used for as long belongs to an earlier screen.
constexpr std::uint64_t earlier_screen_frames = 300;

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

bool is_ready(const std::future<PageFile>& page) {
    return page.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool power_of_two(int side) { return side > 0 && (side & (side - 1)) == 0; }

TextureCache::Look look_of(const PageFile& page) {
    return {page.format() == PageFile::Format::rgb565 ? GLenum{GL_RGB565} : GLenum{GL_RGBA8},
            page.levels() > 1, power_of_two(page.size().x), power_of_two(page.size().y)};
}

TextureCache::Look look_of(const Texture& pixels) {
    return {pixels.format() == Texture::Format::color ? GLenum{GL_RGBA8} : GLenum{GL_R8}, false,
            power_of_two(pixels.width()), power_of_two(pixels.height())};
}

/// Returns the bytes that the driver now holds.
std::size_t upload_pixels(const Texture& texture) {
    const bool color = texture.format() == Texture::Format::color;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, color ? GL_RGBA8 : GL_R8, texture.width(), texture.height(), 0,
                 color ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, texture.pixels().data());
    return texture.pixels().size();
}

/// Sends what changed of pixels since the copy of `held`, in one call, unless that is most of the picture.
/// Answers whether it did.
bool upload_changes(const Texture& texture, std::uint32_t held) {
    const std::optional<Texture::Area> area = texture.changed_since(held);
    if (!area || area->width * area->height > texture.width() * texture.height() / 2) return false;
    const bool color = texture.format() == Texture::Format::color;
    const std::size_t first = static_cast<std::size_t>(area->y) * texture.width() + area->x;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area->x, area->y, area->width, area->height, color ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, texture.pixels().data() + first * (color ? 4 : 1));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return true;
}

}  // namespace

PageUpload::PageUpload(const std::string& file) : PageUpload(PageFile(file)) {}

PageUpload::PageUpload(PageFile page) : _page(std::move(page)) {
    const bool opaque = _page.format() == PageFile::Format::rgb565;
    glTexStorage2D(GL_TEXTURE_2D, _page.levels(), opaque ? GL_RGB565 : GL_RGBA8, _page.size().x,
                   _page.size().y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    _page.levels() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

std::size_t PageUpload::bytes() const { return _page.bytes(); }

bool PageUpload::send(Clock::time_point until, Clock::duration& band) {
    constexpr int band_rows = 32;
    constexpr int fading = 8;  // a few bands in a page take a block each to unpack, the others far less
    const bool opaque = _page.format() == PageFile::Format::rgb565;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (bool first = true; _level < _page.levels(); first = false) {
        const Clock::time_point began = Clock::now();
        if (!first && began + band - past_slice > until) break;
        const int width = _page.size().x >> _level, height = _page.size().y >> _level;
        const int rows = std::min(band_rows, height - _top);
        glTexSubImage2D(GL_TEXTURE_2D, _level, 0, _top, width, rows, opaque ? GL_RGB : GL_RGBA,
                        opaque ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE, _page.next_pixels(width * rows));
        band = std::max(Clock::now() - began, band - band / fading);
        _top += rows;
        if (_top == height) ++_level, _top = 0;
    }
    return _level == _page.levels();
}

namespace {

void log_unreadable(const std::string& file, const std::runtime_error& error) {
    engine::log_error("cannot load the picture " + file + ": " + error.what());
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
    if (_loading && _loading->id == texture.id()) {
        send_loading(Clock::time_point::max());
        glBindTexture(GL_TEXTURE_2D, entry.name);
    }
    if (!fresh && entry.revision == texture.revision()) return entry;
    if (!fresh && texture.file().empty() && upload_changes(texture, entry.revision)) {
        entry.revision = texture.revision();
        return entry;
    }

    begin_upload(entry, texture);
    if (texture.file().empty()) {
        entry.bytes = upload_pixels(texture);
        entry.look = look_of(texture);
    } else if (std::optional<PageFile> file = open_page(texture)) {
        entry.look = look_of(*file);
        PageUpload page(std::move(*file));
        entry.bytes = page.bytes();
        try {
            page.send(Clock::time_point::max(), _band);
        } catch (const std::runtime_error& error) {
            log_unreadable(texture.file(), error);  // and counted, since its storage is taken
        }
    }
    _bytes += entry.bytes;
    return entry;
}

void TextureCache::begin_upload(Entry& entry, const Texture& texture) {
    entry.revision = texture.revision();
    entry.made = ++_made;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _bytes -= entry.bytes;
    entry.bytes = 0;
}

std::optional<PageFile> TextureCache::open_page(const Texture& texture) try {
    if (_waiting && _waiting->id == texture.id()) {
        PageFile page = std::move(_waiting->page);
        _waiting.reset();
        return page;
    }
    if (const auto ahead = _unpacking.find(texture.id()); ahead != _unpacking.end()) {
        std::future<PageFile> page = std::move(ahead->second.page);
        _unpacking.erase(ahead);
        return page.get();  // waits if it is not done yet
    }
    return PageFile(texture.file());
} catch (const std::runtime_error& error) {
    log_unreadable(texture.file(), error);
    return std::nullopt;
}

void TextureCache::unpack_ahead(const Texture& texture) {
    if (texture.file().empty() || _unpacking.contains(texture.id())) return;
    // Held, it counts as used now, so that room for what comes meanwhile is made with others first.
    if (const auto held = _entries.find(texture.id()); held != _entries.end()) {
        held->second.last_used = _frame;
        return;
    }
    _unpacking.emplace(texture.id(), Unpacking{std::async(std::launch::async,
                                                          [file = texture.file()] {
                                                              PageFile page(file);
                                                              page.unpack_whole();
                                                              return page;
                                                          }),
                                               _frame});
}

bool TextureCache::send_loading(Clock::time_point until) {
    glBindTexture(GL_TEXTURE_2D, _entries.at(_loading->id).name);
    try {
        if (!_loading->page.send(until, _band)) return false;
    } catch (const std::runtime_error& error) {
        log_unreadable(_loading->file, error);
    }
    _loading.reset();
    return true;
}

bool TextureCache::prepare(const Texture& texture, Clock::time_point until) {
    const Clock::time_point called = Clock::now();
    if (_loading && _loading->id != texture.id()) send_loading(Clock::time_point::max());
    // Preparing after half a second without is for another screen than what was prepared before, whose
    // slices may be shorter.
    constexpr std::uint64_t frames_between_screens = 30;
    if (!_loading && _frame > _last_prepared + frames_between_screens) {
        _screen_prepared_from = _frame;
        _longest_left = {};
    }
    _last_prepared = _frame;  // also while one page's bands take many frames
    if (until != Clock::time_point::max()) _longest_left = std::max(_longest_left, until - called);
    // What would end too far past the slice waits for the next call, but never in two calls in a row.
    const bool waited = std::exchange(_waited, false);
    const auto waits = [&](Clock::duration takes) {
        return _waited = !waited && waits_for_next(called, until, takes);
    };
    if (_loading && waits(_band)) return false;
    if (!_loading) {
        if (const auto held = _entries.find(texture.id()); held != _entries.end()) {
            // Wanted by the screen to come, as what is made for it.
            held->second.last_used = _frame;
            held->second.drawn = false;
            return true;
        }
        if (_waiting && _waiting->id != texture.id()) _waiting.reset();
        // Making room and opening the page, which reads and unpacks its first block, may take as long as a
        // band.
        if (!_waiting && !texture.file().empty() && waits(std::max(_opening, _band))) return false;
        // What the screen has stopped drawing, such as the scene behind a loading screen, makes room for
        // what is being prepared; what was drawn just now stays, and so does what was prepared and not yet
        // drawn, unless that was for an earlier screen, or longer ago than any loading screen takes.
        // Pixels that the game draws itself, such as the glyphs' page, may take the room left for them.
        constexpr std::uint64_t unused_frames = 2;
        const std::size_t own_pixels = texture.file().empty() ? texture.pixels().size() : 0;
        const auto full = [&] {
            return own_pixels > 0 ? _bytes + own_pixels > bytes_kept : _bytes >= bytes_prepared;
        };
        while (full() && drop_oldest([&](const Entry& entry) {
                   if (entry.drawn) return entry.last_used + unused_frames < _frame;
                   return entry.last_used < _screen_prepared_from ||
                          entry.last_used + earlier_screen_frames < _frame;
               })) {
        }
        if (full()) return true;
        if (texture.file().empty()) {
            upload(texture);
            return true;
        }
        const bool opened = _waiting.has_value();
        // Taking a page unpacked ahead waits for its thread, if it is still on it, rather than opens a file;
        // within a slice it is left to a later call, since the thread goes on by itself.
        const auto unpacking = _unpacking.find(texture.id());
        const bool ahead = unpacking != _unpacking.end();
        if (ahead && until != Clock::time_point::max() && !is_ready(unpacking->second.page)) return false;
        const Clock::time_point opening = Clock::now();
        std::optional<PageFile> file = open_page(texture);
        if (!opened && !ahead) _opening = std::max(Clock::now() - opening, _opening - _opening / 4);
        if (!file) {
            new_entry(texture);  // drawn black, and not asked for again
            return true;
        }
        if (!opened && waits(storage_takes(file->bytes()) + _band)) {
            _waiting.emplace(Waiting{texture.id(), std::move(*file)});
            return false;
        }
        Entry& entry = new_entry(texture);
        entry.look = look_of(*file);
        const Clock::time_point storing = Clock::now();
        PageUpload page(std::move(*file));
        const double stored = std::chrono::duration<double>(Clock::now() - storing).count();
        // Pages of a size differ in what their storage takes, so a long one weighs on the next few guesses.
        _storage_seconds_per_byte =
            std::max(stored / static_cast<double>(page.bytes()), _storage_seconds_per_byte * 3 / 4);
        entry.bytes = page.bytes();
        _bytes += entry.bytes;
        _loading.emplace(Loading{texture.id(), texture.file(), std::move(page)});
    }
    return send_loading(until);
}

TextureCache::Entry& TextureCache::new_entry(const Texture& texture) {
    Entry& entry = _entries[texture.id()];
    glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.last_used = _frame;
    begin_upload(entry, texture);
    return entry;
}

TextureCache::Clock::duration TextureCache::storage_takes(std::size_t bytes) const {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(_storage_seconds_per_byte * static_cast<double>(bytes)));
}

bool TextureCache::waits_for_next(Clock::time_point called, Clock::time_point until,
                                  Clock::duration takes) const {
    if (until == Clock::time_point::max() || !late_in_slice(called, until)) return false;
    // What would overrun even a whole slice gains nothing by waiting for one.
    return Clock::now() + takes - past_slice > until && takes - past_slice <= _longest_left;
}

// A call given about as long as calls ever are begins a slice: what does not fit there fits nowhere.
bool TextureCache::late_in_slice(Clock::time_point called, Clock::time_point until) const {
    return until - called < _longest_left * 9 / 10;
}

std::optional<TextureCache::Look> TextureCache::bind_prepared(const Texture& texture) {
    const auto held = _entries.find(texture.id());
    if (held == _entries.end() || held->second.name == 0 || (_loading && _loading->id == texture.id()))
        return std::nullopt;
    glBindTexture(GL_TEXTURE_2D, held->second.name);
    return held->second.look;
}

template <class Can>
bool TextureCache::drop_oldest(Can can_drop) {
    auto oldest = _entries.end();
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (can_drop(entry->second) &&
            (oldest == _entries.end() || entry->second.last_used < oldest->second.last_used))
            oldest = entry;
    }
    if (oldest == _entries.end()) return false;
    drop(oldest);
    return true;
}

bool TextureCache::drop_undrawn() {
    // Not the one half made, which preparing would only begin again.
    const auto droppable = [&](const auto& item) {
        return !item.second.drawn && item.second.last_used != _frame &&
               !(_loading && _loading->id == item.first);
    };
    auto last = _entries.end();
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (droppable(*entry) && (last == _entries.end() || entry->second.made > last->second.made))
            last = entry;
    }
    if (last == _entries.end()) return false;
    drop(last);
    return true;
}

void TextureCache::drop(std::unordered_map<std::uint64_t, Entry>::iterator entry) {
    _bytes -= entry->second.bytes;
    if (_loading && _loading->id == entry->first) _loading.reset();
    glDeleteTextures(1, &entry->second.name);
    _entries.erase(entry);
}

bool TextureCache::unpacked(const Texture& texture) const {
    const auto ahead = _unpacking.find(texture.id());
    return ahead != _unpacking.end() && is_ready(ahead->second.page);
}

bool TextureCache::holds(const Texture& texture) const { return _entries.contains(texture.id()); }

void TextureCache::end_frame() {
    // Over the budget, what earlier screens drew goes first. Then what was only prepared, the last prepared
    // first: a loading screen queues the pictures of its scene's own screens before those of what the scene's
    // code may make later, such as a pop-up's rows. Only then what this screen has drawn.
    const auto earlier = [&](const Entry& entry) {
        return entry.drawn && entry.last_used + earlier_screen_frames < _frame;
    };
    const auto not_now = [&](const Entry& entry) { return entry.last_used != _frame; };
    while (_bytes > bytes_kept && (drop_oldest(earlier) || drop_undrawn() || drop_oldest(not_now))) {
    }
    // A page unpacked for frames that never drew it is let go, rather than held in memory.
    constexpr std::uint64_t unpacked_frames = 120;
    std::erase_if(_unpacking, [&](const auto& item) {
        return item.second.asked + unpacked_frames < _frame && is_ready(item.second.page);
    });
    ++_frame;
}

}  // namespace platform
