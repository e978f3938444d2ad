/*
 * Collects what the engine wants to know about the computer, from Linux's system files, uname, SDL
 * and OpenGL. describe_machine puts the answers together, and most sources that say nothing have a
 * fallback instead of an error. The language is found in two steps: SDL names the preferred
 * locale, and language_of maps it to one of the engine's languages.
 */
#include "platform/sdl/machine.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace platform {
namespace {

using engine::Language;

// Matched by language alone, whatever the country. "zh" gets this far only without a country.
constexpr std::pair<std::string_view, Language> languages[] = {
    {"en", Language::english},    {"ko", Language::korean},  {"es", Language::spanish},
    {"fr", Language::french},     {"de", Language::german},  {"ja", Language::japanese},
    {"zh", Language::chinese},    {"it", Language::italian}, {"id", Language::indonesian},
    {"pt", Language::portuguese}, {"th", Language::thai},    {"vi", Language::vietnamese},
};

Language system_language() {
    // SDL returns the list as one block that the caller frees. It is sorted by preference and ends
    // with an entry whose language is null, so only the first entry is used and an empty list
    // gives Language::other.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return Language::other;
    // A locale may lack a country, and a string_view must not be made from a null pointer.
    return language_of(locales->language, locales->country ? locales->country : "");
}

/// The first line of a file that starts with `prefix`; empty when there is none.
std::string find_line(const char* path, std::string_view prefix = {}) {
    // A file that cannot be opened yields no lines and so the empty result. With the default
    // prefix, the very first line matches.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(prefix)) return line;
    }
    return {};
}

int processor_mhz() {
    const std::string line = find_line("/proc/cpuinfo", "cpu MHz");
    // From "cpu MHz : 2400.000" this takes the part after the colon, which is then trimmed and
    // parsed to 2400. Only the first processor listed is looked at; text that is no number counts
    // as 0.
    const std::string value = engine::split(line, ":").back();
    return engine::to_int(engine::parse_number(engine::trimmed(value)).value_or(0));
}

/// OpenGL ES has no standard query. Few drivers tell; the others count as 0.
int graphics_memory_mb() {
    constexpr GLenum dedicated_kilobytes = 0x9047;
    GLint kilobytes = 0;
    // Asked only when the driver lists the extension, since the query would otherwise be an OpenGL
    // error. Both calls need a current context.
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) glGetIntegerv(dedicated_kilobytes, &kilobytes);
    return kilobytes / 1024;
}

}  // namespace

engine::Device describe_machine() {
    utsname system{};
    uname(&system);
    // Not every machine has this file; then the model is the hardware name from uname, such as
    // "x86_64".
    const std::string product = find_line("/sys/class/dmi/id/product_name");
    engine::Device device{
        .model = product.empty() ? system.machine : product,
        .operating_system = std::string(system.sysname) + ' ' + system.release,
        .language = system_language(),
        .processor_mhz = processor_mhz(),
        .memory_mb = SDL_GetSystemRAM(),
        .graphics_memory_mb = graphics_memory_mb(),
    };
    // SDL gives a rate of 0 when it does not know it; the device then keeps the value it was
    // created with.
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        device.refresh_rate = mode.refresh_rate;
    }
    return device;
}

Language language_of(std::string_view language, std::string_view country) {
    // The country decides the script: "TW", "HK" and "MO" give traditional, any other country
    // simplified. Without one, the table below answers with plain Language::chinese.
    if (language == "zh" && !country.empty()) {
        const bool traditional = country == "TW" || country == "HK" || country == "MO";
        return traditional ? Language::chinese_traditional : Language::chinese_simplified;
    }
    for (const auto& [code, known] : languages) {
        if (code == language) return known;
    }
    return Language::other;
}

void open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::log_warning(std::string("Cannot open a link: ") + SDL_GetError());
}

}  // namespace platform
