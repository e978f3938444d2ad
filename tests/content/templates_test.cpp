/*
 * Sweeps all the shipped content instead of picking samples. One test walks the assets folder and
 * hands each file to the loader for its kind; the other two go through the components of every
 * template and check that the texts and sounds they name exist. A new kind of file therefore needs
 * an entry in the loader table before the sweep passes.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/anim/animation_set.h"
#include "engine/anim/clip.h"
#include "engine/audio/mixer_group.h"
#include "engine/base/build_settings.h"
#include "engine/content/blueprint.h"
#include "engine/draw/geometry.h"
#include "record/sound/sound_base.h"
#include "record/sound/sound_manager.h"
#include "record/strings/labels.h"
#include "record/strings/localStr.h"
#include "run/floor/layout.h"
#include "support/engine_fixture.h"
#include "ui/common/small_widgets.h"

namespace murko {
namespace {

using engine::Resources;

class Content : public test::EngineTest {
protected:
    Content() : EngineTest({.resource_roots = engine::build_settings().resource_roots()}) {}

    /// Calls `check` with every such component of every template and scene.
    template <class T>
    static void each_component(auto check) {
        for (const Template& source : engine::resources().templates_in("", Resources::Depth::recursive)) {
            for (const T* component : source.prototype().get_all_below<T>(engine::Search::all)) {
                SCOPED_TRACE(source.path() + ": " + component->object().path());
                check(*component);
            }
        }
    }
};

// Building a prototype reads every field, so it also loads each asset and resolves each reference.
void load_template(const std::string& path) {
    // A template marked partial is composed but not built; the others go on to a full prototype.
    engine::compose_template(path);
    if (!engine::resources().document(path + ".yaml")->find("partial")) Template::load(path).prototype();
}

TEST_F(Content, EveryFileIsOfAKnownKindAndLoadsEvenIfNothingRefersToIt) {
    const auto cooked = [](const std::string&) {};  // the build has refused a faulty one already
    const std::map<std::string, std::function<void(const std::string&)>> loaders{
        {".yaml", load_template},
        {".anim.yaml", Asset<engine::AnimationSet>::load},
        {".clip.yaml", Asset<engine::Clip>::load},
        {".shapes.yaml", Asset<engine::Geometry>::load},
        {".mixer.yaml", Asset<engine::MixerGroup>::load},
        {".settings.yaml",
         [](const auto& path) { engine::resources().document(path + ".settings.yaml")->as_map(); }},
        {".xml", layout::load},
        {".svg", cooked},
        {".abc", cooked},
        {".sfx", cooked}};

    const std::string root = engine::build_settings().assets_dir;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_directory()) continue;
        const std::string file = entry.path().lexically_relative(root);
        // The kind starts at the first dot of the file name, not the last: "ui/panel.anim.yaml"
        // splits into "ui/panel" and ".anim.yaml", so it is not taken for a plain ".yaml"
        // template. Without a slash, rfind gives npos and adding 1 wraps to 0, the start of the
        // name. Without a dot, min turns npos into the length, and the empty kind finds no loader.
        const size_t dot = std::min(file.find('.', file.rfind('/') + 1), file.size());
        try {
            const auto loader = loaders.find(file.substr(dot));
            if (loader == loaders.end()) throw std::runtime_error("nothing reads this kind of file");
            loader->second(file.substr(0, dot));
        } catch (const std::exception& error) {
            // Caught for each file, so one faulty file does not hide the rest.
            ADD_FAILURE() << file << ": " << error.what();
        }
    }
}

TEST_F(Content, EveryTextThatATemplateNamesExists) {
    // The lookup below goes through localStr, so one is spawned before any label is checked.
    spawn("localStr: {}");
    const auto check = [](const auto& label) {
        EXPECT_NE(localStr::getStr(label.code), "#none") << label.code;
    };
    each_component<local_ui_tx>(check);
    each_component<local_ui_tm>(check);
}

TEST_F(Content, EverySoundThatATemplateNamesIsOnAHub) {
    std::set<std::string> sounds;
    // The names from all hubs are gathered before the first check, because a sound may be on a hub
    // in a different template from its user.
    each_component<sound_manager>([&](const sound_manager& hub) {
        for (const auto& clip : hub.ar_sound) sounds.insert(clip.name());
    });
    const auto check = [&](const std::string& name) { EXPECT_TRUE(sounds.contains(name)) << name; };
    each_component<btSound>([&](const btSound& button) { check(button.soundName); });
    each_component<sound_base>([&](const sound_base& sound) {
        // With a randomRange of 3, code "hit" needs "hit0", "hit1" and "hit2". With 1 the bare
        // "hit" is looked up, and with 0 nothing is.
        for (int variant = 0; variant < sound.randomRange; ++variant)
            check(sound.code + (sound.randomRange > 1 ? std::to_string(variant) : ""));
    });
}

}  // namespace
}  // namespace murko
