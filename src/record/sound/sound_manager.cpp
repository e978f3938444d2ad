/*
 * Runs one sound hub: a speaker for music on the hub's own object and a child object with a
 * speaker for each sound, found by the clip's name. Hubs enter themselves in a shared array by
 * number, through which other code reaches them. The two on/off options live in the preferences,
 * not in the hub, and are applied when a hub is created and whenever they are toggled.
 */
#include "record/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/content/type.h"
#include "engine/storage/storage.h"

namespace murko {
namespace {

constexpr const char* soundKey = "option_sound";
constexpr const char* bgmKey = "option_bgm";

// An option that was never stored counts as on.
bool isOn(const char* key) { return engine::prefs().get(key, 1) == 1; }
void setOn(const char* key, bool on) { engine::prefs().set(key, on ? 1 : 0); }

bool isHubIndex(int index) { return index >= 0 && index < std::ssize(sound_manager::ar_instance); }

}  // namespace

void sound_manager::describe(engine::Type<sound_manager>& type) {
    type.field("n", &sound_manager::n);
    type.field("ar_bgm", &sound_manager::ar_bgm);
    type.field("bgmAudioGroup", &sound_manager::bgmAudioGroup);
    type.field("bgmVolume", &sound_manager::bgmVolume);
    type.field("autoStartBgm", &sound_manager::autoStartBgm);
    type.field("ar_sound", &sound_manager::ar_sound);
    type.field("audioGroup", &sound_manager::audioGroup);
}
ENGINE_COMPONENT(sound_manager);

void sound_manager::on_create() {
    if (isHubIndex(n)) {
        ar_instance[static_cast<size_t>(n)] = this;
    } else {
        engine::log_error("there is no sound hub number " + std::to_string(n));
    }
    // The speakers have to exist before the options are applied, since bgmOnOff_check sets the
    // volume of a music speaker.
    addMusicSpeaker();
    for (const Clip& clip : ar_sound) addSpeaker(clip);
    soundOnOff_check();
    bgmOnOff_check();
}

void sound_manager::addMusicSpeaker() {
    bgm_speaker = object().add<engine::AudioSource>();
    // Also without a starting track, or those started by name would each end after one round.
    bgm_speaker->group = bgmAudioGroup;
    bgm_speaker->loop = true;
    if (ar_bgm.empty()) return;
    bgm_speaker->clip = ar_bgm.front();
    bgm_speaker->volume = bgmVolume;
    if (autoStartBgm) playBgm();
}

void sound_manager::addSpeaker(const Clip& clip) {
    auto& source = engine::Object::create("speaker-" + clip.name(), &object()).add<engine::AudioSource>();
    source.clip = clip;
    source.group = audioGroup;
    // Clip names must differ within a hub: of two with the same name, only the later can be found.
    dic_speaker[clip.name()] = source;
}

// An unknown name is logged and gives null, which callers take as a reason to do nothing.
engine::AudioSource* sound_manager::speaker(std::string_view name) const {
    const auto found = dic_speaker.find(name);
    if (found != dic_speaker.end()) return found->second.get();
    engine::log_error(object().path() + " has no sound \"" + std::string(name) + '"');
    return nullptr;
}

void sound_manager::playOnHub(std::string_view name, int hub) {
    // Checked before the cast, which would turn a negative number into a huge index. A valid
    // number whose hub is absent is passed over silently.
    if (!isHubIndex(hub)) return engine::log_error("there is no sound hub number " + std::to_string(hub));
    if (const auto& found = ar_instance[static_cast<size_t>(hub)]) found->playOneShot(name);
}

bool sound_manager::option_sound() { return isOn(soundKey); }
void sound_manager::set_option_sound(bool on) { setOn(soundKey, on); }

void sound_manager::soundOnOff() {
    set_option_sound(!option_sound());
    soundOnOff_check();
}

void sound_manager::soundOnOff_check() {
    // The listener's volume is used, so this option affects more than the sounds of this hub.
    engine::app().system<engine::Audio>().listener_volume = option_sound() ? 1 : 0;
}

bool sound_manager::option_bgm() { return isOn(bgmKey); }
void sound_manager::set_option_bgm(bool on) { setOn(bgmKey, on); }

void sound_manager::bgmOnOff() {
    set_option_bgm(!option_bgm());
    bgmOnOff_check();
}

void sound_manager::bgmOnOff_check() {
    // Works on hub 0 whichever hub it is called on, as that is the one bgm_manager directs.
    if (ar_instance[0] && ar_instance[0]->bgm_speaker)
        ar_instance[0]->bgm_speaker->volume = option_bgm() ? 1 : 0;
}

void sound_manager::playOneShot(std::string_view name) {
    if (auto* source = speaker(name)) source->play_one_shot(source->clip);
}

void sound_manager::play(std::string_view name) {
    if (auto* source = speaker(name)) source->play();
}

void sound_manager::playSet(std::string_view name, float volume, bool loop) {
    auto* source = speaker(name);
    if (!source) return;
    // Loop and volume stay on the speaker, so a later play() of the same name uses them too.
    source->loop = loop;
    source->volume = volume;
    source->play();
}

void sound_manager::setVolume(std::string_view name, float volume) {
    if (auto* source = speaker(name)) source->volume = volume;
}

void sound_manager::stop(std::string_view name) {
    if (auto* source = speaker(name)) source->stop();
}

void sound_manager::playBgm() { bgm_speaker->play(); }

void sound_manager::playBgm(const std::string& name) {
    // bgm_manager asks for its track about ten times a second; without this check the music would
    // start over each time.
    if (bgm_speaker->is_playing() && bgm_speaker->clip.name() == name) return;
    // An empty name keeps the present clip and plays that.
    if (!name.empty()) {
        bgm_speaker->clip = Clip::find("bgm/" + name);
        currentBgm = name;
    }
    playBgm();
}

void sound_manager::stopBgm() {
    bgm_speaker->stop();
    // The speaker keeps its clip, so playBgm() without a name can start it again.
    currentBgm.clear();
}

}  // namespace murko
