#include "platform/gles/gles_renderer.h"

#include <malloc.h>

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/draw/texture.h"
#include "platform/gles/gl_objects.h"

namespace platform {
namespace {

using engine::Batch;
using engine::DepthUse;
using engine::Frame;
using engine::Pass;
using engine::PixelRect;
using engine::Vec2i;
using engine::Vertex;

constexpr int smooth_samples = 4;

/// A driver that draws on the processor keeps its textures on the heap. Left to itself the allocator soon
/// stops mapping such blocks apart, and the room of a dropped picture then never goes back to the system.
/// Fixing that threshold fixes the one for handing the heap's free top back at its default of 128 KiB,
/// and the room that the driver makes for each frame and frees after it (1.5 MiB a lobby frame, 0.7 a
/// floor's) went back after every frame, to be faulted in again a page at a time in the next: 400 faults
/// and 1.2 to 2.5 ms a lobby frame. Kept up to 8 MiB, 2 MiB more stayed to the end of ten runs than at 4.
void keep_large_blocks_apart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

/// Room on the heap that is touched before the first frame, for the driver's first large one. A driver
/// that draws on the processor makes its room for a frame on the heap, and the first frame to draw a whole
/// screen, such as the lobby's first after the start screen, made 3 MiB of it at once, which the system
/// handed over a page at a time: 700 faults, 2 ms more of the frame. Freed just before that frame, the
/// room set aside is what the driver takes.
class TouchedRoom {
public:
    TouchedRoom() {
        constexpr std::size_t page = 4096;
        for (auto& block : _blocks) {
            block = std::make_unique_for_overwrite<std::byte[]>(block_bytes);
            for (std::size_t at = 0; at < block_bytes; at += page)
                static_cast<volatile std::byte&>(block[at]) = {};
        }
    }

private:
    /// Under the threshold above, so that the blocks lie on the heap and join up again as they are freed.
    static constexpr std::size_t block_bytes = 60 << 10;
    std::unique_ptr<std::byte[]> _blocks[64];
};

bool draws_on_processor() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void set_enabled(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// The blending and depth of a draw call, of which frames use every one.
struct BlendAndDepth {
    bool blend;
    DepthUse depth;

    void set() const {
        set_enabled(GL_BLEND, blend);
        set_enabled(GL_DEPTH_TEST, depth != DepthUse::ignore);
        glDepthMask(depth == DepthUse::test_and_write);
    }
};
constexpr BlendAndDepth every_blend_and_depth[] = {
    {false, DepthUse::ignore}, {false, DepthUse::test}, {false, DepthUse::test_and_write},
    {true, DepthUse::ignore},  {true, DepthUse::test},  {true, DepthUse::test_and_write}};

const void* byte_offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how GL takes offsets
}

void attribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          byte_offset(offset));
}

template <class T>
void fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// The same into room that is kept from frame to frame and grows only when outgrown. A driver that draws
/// on the processor makes a buffer anew whenever its size changes, and maps fresh memory for a large one,
/// which it then faults in a page at a time: a few tenths of a millisecond, most frames.
template <class T>
void fill_kept(GLenum buffer, const std::vector<T>& items, std::size_t& room) {
    const std::size_t bytes = items.size() * sizeof(T);
    if (bytes > room) {
        room = std::max(bytes, room + room / 2);
        glBufferData(buffer, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(bytes), items.data());
}

void clear(std::optional<engine::Color> color, bool depth) {
    if (color) glClearColor(color->r, color->g, color->b, 1);
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void copy(GLuint from, const PixelRect& source, GLuint to, const PixelRect& target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(source.x, source.y, source.x + source.width, source.y + source.height, target.x,
                      target.y, target.x + target.width, target.y + target.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

RenderTarget& sized(std::optional<RenderTarget>& target, Vec2i size, int samples) {
    if (!target || target->size() != size) target.emplace(size, samples);
    return *target;
}

/// A texture of each kind that frames draw with: a page with its smaller levels, a picture made of pixels,
/// and a distance field.
struct SampleTextures {
    SampleTextures() {
        glGenTextures(3, names);
        const std::uint8_t pixels[16] = {};
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glBindTexture(GL_TEXTURE_2D, names[0]);
        glTexStorage2D(GL_TEXTURE_2D, 2, GL_RGBA8, 2, 2);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glBindTexture(GL_TEXTURE_2D, names[1]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glBindTexture(GL_TEXTURE_2D, names[2]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        for (const GLuint name : names) {
            glBindTexture(GL_TEXTURE_2D, name);
            if (name != names[0]) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    }
    ~SampleTextures() { glDeleteTextures(3, names); }
    SampleTextures(const SampleTextures&) = delete;
    SampleTextures& operator=(const SampleTextures&) = delete;

    GLuint names[3] = {};
};

/// A framebuffer, and where screen pixels fall in it.
struct Surface {
    GLuint framebuffer = 0;
    Vec2i origin;
    int coarseness = 1;

    PixelRect place(const PixelRect& rect) const {
        const auto shrunk = [&](int pixels) { return (pixels + coarseness - 1) / coarseness; };
        return {(rect.x + origin.x) / coarseness, (rect.y + origin.y) / coarseness, shrunk(rect.width),
                shrunk(rect.height)};
    }
    void clip_to(const PixelRect& rect) const {
        const PixelRect at = place(rect);
        glScissor(at.x, at.y, at.width, at.height);
    }
};

}  // namespace

struct GlesRenderer::Device {
    explicit Device(bool smooth);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void render(const Frame& frame);
    void fill_buffers(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    /// With one triangle that covers the bottom left corner, to draw states with.
    void fill_with_corner();
    void warm_up(Vec2i size);
    void draw_states(GLuint framebuffer);
    /// Draws states for the look of a picture just prepared until `until`, and always one. Answers
    /// whether every state has been drawn.
    bool warm_look(const engine::Texture& texture, Clock::time_point until);
    void draw_pixelated(const Pass& pass, const Surface& surface);
    void draw_pass(const Pass& pass, const Surface& surface);
    const Program& program_for(const engine::Texture* texture) const;

    Program plain{"result = color;"};
    // The bias keeps a picture on its sharper level until it is shown at half its size.
    Program textured{"result = color * texture(picture, uv, -0.5);"};
    // The edge's width comes from the scale, not from the field's own slope, which vanishes between strokes
    // that are a pixel apart and would clog small ideographs.
    static_assert(2 * engine::Texture::distance_spread == 18);
    Program distance_field{
        "float inside = texture(picture, uv).r - edge;"
        "float per_pixel = length(dFdx(uv)) * float(textureSize(picture, 0).x) / 18.0;"
        "result = color * clamp(inside / per_pixel + 0.5, 0.0, 1.0);"};
    TextureCache textures;
    std::optional<RenderTarget> multisampled;
    std::optional<RenderTarget> resolved;
    std::optional<RenderTarget> coarse;
    GLuint vertex_array = 0;
    GLuint buffers[2] = {};
    /// The bytes that each buffer has room for, kept from frame to frame on the processor's renderer;
    /// none elsewhere, where each frame's buffers are new, as drivers of graphics chips expect.
    std::optional<std::size_t> kept_room[2];
    Vec2i origin;
    bool smooth;
    bool warm = false;
    std::vector<TextureCache::Look> warm_looks;  ///< of the pictures that states have been drawn with
    /// The look whose states are being drawn, and how many are done.
    std::optional<std::pair<TextureCache::Look, int>> warming;
    /// On the processor's renderer, from the warm-up until a frame draws more than a start screen.
    std::optional<TouchedRoom> room;
};

GlesRenderer::Device::Device(bool smooth) : smooth(smooth) {
    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(3, 1, GL_FLOAT, offsetof(Vertex, edge));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlesRenderer::Device::~Device() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertex_array);
}

// A driver that draws on the processor builds its code for each state on first use, which would stall
// a frame when a screen first shows something new.
void GlesRenderer::Device::fill_buffers(const std::vector<Vertex>& vertices,
                                        const std::vector<std::uint32_t>& indices) {
    // Bound anew, as another renderer on the same context may have bound its own since.
    glBindVertexArray(vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    if (kept_room[0]) {
        fill_kept(GL_ARRAY_BUFFER, vertices, *kept_room[0]);
        fill_kept(GL_ELEMENT_ARRAY_BUFFER, indices, *kept_room[1]);
    } else {
        fill(GL_ARRAY_BUFFER, vertices);
        fill(GL_ELEMENT_ARRAY_BUFFER, indices);
    }
}

void GlesRenderer::Device::fill_with_corner() {
    fill_buffers({{{-1, -1, 0}}, {{1, -1, 0}}, {{-1, 1, 0}}}, {0, 1, 2});
}

void GlesRenderer::Device::warm_up(Vec2i size) {
    warm = true;
    // The room kept for the buffers is made and written to once here, rather than by the first full frame.
    if (kept_room[0]) {
        room.emplace();
        fill_buffers(std::vector<Vertex>(engine::frame_vertices_ahead),
                     std::vector<std::uint32_t>(engine::frame_indices_ahead));
    }
    fill_with_corner();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    draw_states(0);
    if (smooth) draw_states(sized(multisampled, size, smooth_samples).framebuffer());
    const RenderTarget small({1, 1}, 0);  // as a pixelated pass draws into
    draw_states(small.framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The looks of the sample textures, beside those that pictures handed over earlier have warmed.
    for (const TextureCache::Look sample :
         {TextureCache::Look{GL_RGBA8, true, true, true}, TextureCache::Look{GL_RGBA8, false, true, true},
          TextureCache::Look{GL_R8, false, true, true}}) {
        if (std::ranges::find(warm_looks, sample) == warm_looks.end()) warm_looks.push_back(sample);
    }
}

// Only into the framebuffer that frames draw into unless they are pixelated: a new look's states take over
// half a millisecond each here, even when the driver finds them built by an earlier run.
bool GlesRenderer::Device::warm_look(const engine::Texture& texture, Clock::time_point until) {
    const std::optional<TextureCache::Look> look = textures.bind_prepared(texture);
    if (!look || std::ranges::find(warm_looks, *look) != warm_looks.end()) return true;
    if (!warming || warming->first != *look) warming.emplace(*look, 0);
    fill_with_corner();  // the frame fills its own
    glBindFramebuffer(GL_FRAMEBUFFER, smooth && multisampled ? multisampled->framebuffer() : 0);
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    program_for(&texture).use({});
    int& drawn = warming->second;
    while (drawn < std::ssize(every_blend_and_depth)) {
        every_blend_and_depth[drawn++].set();
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        if (Clock::now() >= until) break;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (drawn < std::ssize(every_blend_and_depth)) return false;
    warm_looks.push_back(*look);
    warming.reset();
    return true;
}

void GlesRenderer::Device::draw_states(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, 1, 1);
    const SampleTextures samples;
    const std::pair<const Program*, GLuint> looks[] = {{&plain, 0},
                                                       {&textured, samples.names[0]},
                                                       {&textured, samples.names[1]},
                                                       {&distance_field, samples.names[2]}};
    for (const auto& [program, texture] : looks) {
        program->use({});
        glBindTexture(GL_TEXTURE_2D, texture);
        for (const BlendAndDepth& state : every_blend_and_depth) {
            state.set();
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        }
    }
    glFinish();
}

void GlesRenderer::Device::render(const Frame& frame) {
    if (!warm) warm_up(frame.size);
    // A start screen draws a few dozen.
    constexpr std::size_t screen_vertices = 1024;
    if (frame.vertices.size() > screen_vertices) room.reset();
    fill_buffers(frame.vertices, frame.indices);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clear(engine::Color::black, true);

    // Hard pixels are the point of pixelation, and they could not be copied into a multisampled target.
    const bool multisample =
        smooth && std::ranges::none_of(frame.passes, [](const Pass& pass) { return pass.pixel_size > 1; });
    Surface surface{0, origin};
    if (multisample) {
        surface = {sized(multisampled, frame.size, smooth_samples).framebuffer()};
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
        clear(engine::Color::black, true);
    }
    glEnable(GL_SCISSOR_TEST);
    for (const Pass& pass : frame.passes) {
        pass.pixel_size > 1 ? draw_pixelated(pass, surface) : draw_pass(pass, surface);
    }
    glDisable(GL_SCISSOR_TEST);
    if (multisample) {
        // Samples resolve only in place and into the same format, hence the stop on the way.
        const PixelRect whole{0, 0, frame.size.x, frame.size.y};
        const GLuint stop = sized(resolved, frame.size, 0).framebuffer();
        copy(surface.framebuffer, whole, stop, whole);
        copy(stop, whole, 0, Surface{0, origin}.place(whole));
    }
    textures.end_frame();
}

void GlesRenderer::Device::draw_pixelated(const Pass& pass, const Surface& surface) {
    Surface small{0, {-pass.viewport.x, -pass.viewport.y}, pass.pixel_size};
    const PixelRect area = small.place(pass.viewport);
    const PixelRect enlarged = surface.place(pass.viewport);
    small.framebuffer = sized(coarse, {area.width, area.height}, 0).framebuffer();
    small.clip_to(pass.viewport);
    if (!pass.clear_color) copy(surface.framebuffer, enlarged, small.framebuffer, area);
    glBindFramebuffer(GL_FRAMEBUFFER, small.framebuffer);
    clear({}, true);
    draw_pass(pass, small);
    surface.clip_to(pass.viewport);
    copy(small.framebuffer, area, surface.framebuffer,
         {enlarged.x, enlarged.y, area.width * pass.pixel_size, area.height * pass.pixel_size});
}

void GlesRenderer::Device::draw_pass(const Pass& pass, const Surface& surface) {
    const PixelRect viewport = surface.place(pass.viewport);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    surface.clip_to(pass.viewport);
    clear(pass.clear_color, pass.clear_depth);
    const Program* in_use = nullptr;
    for (const Batch& batch : pass.batches) {
        if (batch.clear_depth) {
            surface.clip_to(pass.viewport);
            clear({}, true);
        }
        const engine::DrawState& state = batch.state;
        const Program& program = program_for(state.texture);
        if (&program != in_use) program.use(pass.world_to_clip);
        in_use = &program;
        if (state.texture != nullptr) textures.bind(*state.texture);
        surface.clip_to(state.clip);
        BlendAndDepth{state.blend, state.depth}.set();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                       byte_offset(batch.first_index * sizeof(std::uint32_t)));
    }
}

const Program& GlesRenderer::Device::program_for(const engine::Texture* texture) const {
    if (texture == nullptr) return plain;
    return texture->format() == engine::Texture::Format::distance ? distance_field : textured;
}

GlesRenderer::GlesRenderer(Smoothing smoothing)
    : _device(std::make_unique<Device>(smoothing == Smoothing::when_fast ? !draws_on_processor()
                                                                         : smoothing == Smoothing::on)) {
    if (draws_on_processor()) {
        keep_large_blocks_apart();
        _device->kept_room[0] = _device->kept_room[1] = 0;
    }
}

GlesRenderer::~GlesRenderer() = default;

void GlesRenderer::set_origin(Vec2i origin) { _device->origin = origin; }

void GlesRenderer::render(const Frame& frame) { _device->render(frame); }

void GlesRenderer::warm_up(Vec2i size) {
    if (!_device->warm) _device->warm_up(size);
}

bool GlesRenderer::prepare(const engine::Texture& texture, Clock::time_point until) {
    return _device->textures.prepare(texture, until) && _device->warm_look(texture, until);
}

void GlesRenderer::prepare_soon(const engine::Texture& texture) { _device->textures.unpack_ahead(texture); }

}  // namespace platform
