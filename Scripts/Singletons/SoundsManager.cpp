/*
 * Turns requests for sounds into audio sources on the manager's object, and later finds, pauses,
 * fades or removes those sources by clip name. Awake registers the first manager and fills the
 * playlist; after that the effect, music and voice methods end in Play, which reads the volume
 * setting and schedules the removal. The control and bulk methods keep no list of their own: they
 * walk the object's components through Sources, so the components are the one record of what is
 * sounding. Voice-over lines bypass the playlist and are loaded on demand.
 */
#include "Scripts/Singletons/SoundsManager.h"

#include <algorithm>

#include "Engine/AudioSystem.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"
#include "Engine/Tweens.h"
#include "Engine/World.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"

using Engine::AudioSource;

ENGINE_REGISTER_COMPONENT(SoundsManager);

Engine::Ref<SoundsManager> SoundsManager::instance_;

namespace {

// Whether the run's application has started quitting: kept per World, so a new run starts afresh.
struct QuitState {
    explicit QuitState(Engine::World&) {}
    bool quitting = false;
};

// Decides through IsAudioMusic which of SetAllMusicVolume and SetAllFxVolume rescales a source: a
// clip name outside this list is treated as an effect.
constexpr std::array kMusicSet{"MainMenu", "Thriller1", "Thriller2", "Techno", "TechnoDrug",
                               "Success", "HeavyMetal", "Success_2", "Progress", "Progress_2"};
constexpr std::array kRegularMusicSet{"AmusementParkAmbience", "Thriller1", "Thriller2", "Success",
                                      "Success_2", "Progress", "Progress_2"};
constexpr const char* kMainMenu = "MainMenu";

template <size_t N>
bool IsIn(const std::array<const char*, N>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Returns a reference, so the fallback for a source without a clip is a static string that
// outlives the call.
const std::string& ClipNameOf(const AudioSource* source) {
    static const std::string none;
    return source->clip ? source->clip->name() : none;
}

}  // namespace

void SoundsManager::Describe(Engine::TypeInfo& t) {
    t.Operation("Run", &SoundsManager::Run);
    // PlaySound and DestroyAudioSource are overloaded, so the cast is needed to pick the version
    // that takes a name.
    t.Operation("PlaySound", static_cast<void (SoundsManager::*)(const std::string&)>(&SoundsManager::PlaySound));
    t.Operation("DestroyAudioSource",
                static_cast<void (SoundsManager::*)(const std::string&)>(&SoundsManager::DestroyAudioSource));
    t.Operation("VolumeDownAndDestroyAudio", &SoundsManager::VolumeDownAndDestroyAudio);
    t.Operation("DestroyAudioSources", &SoundsManager::DestroyAudioSources);
    t.Operation("DestroyAllVoiceOvers", &SoundsManager::DestroyAllVoiceOvers);
    t.Operation("PauseAllAudios", &SoundsManager::PauseAllAudios);
    t.Operation("ResumeAllAudios", &SoundsManager::ResumeAllAudios);
}

// Lifecycle.

bool SoundsManager::applicationIsQuitting() { return Engine::World::Current().Service<QuitState>().quitting; }

// Relies on AddComponent running Awake before it returns: Awake is what sets instance_, which the
// last line then reads.
SoundsManager* SoundsManager::Instance() {
    if (applicationIsQuitting()) return nullptr;
    if (!instance_) {
        Engine::GameObject* object = Engine::GameObject::Create("SoundsManager");
        object->AddComponent<SoundsManager>();  // registers itself while it wakes
    }
    return instance_.Get();
}

// The first manager to wake wins and is the only one that loads clips. A later one removes its
// whole game object, not just the component, so nothing else should share that object.
void SoundsManager::Awake() {
    if (!instance_) {
        instance_ = this;
        Initialize();
        Engine::DontDestroyOnLoad(gameObject());
    } else if (instance_.Get() != this) {
        Engine::Destroy(gameObject());  // one placed in a scene never doubles the persistent one
    }
}

void SoundsManager::OnApplicationQuit() { Engine::World::Current().Service<QuitState>().quitting = true; }

// Fills the playlist, or adopts the one already loaded when the audio system still reports the
// same clip set, compared by pointer. The static pair outlives any one manager and holds its own
// reference to the map, so the use count stays above one and a later LoadClip copies the map
// instead of changing it for the other holders.
void SoundsManager::Initialize() {
    // The playlist of clips loaded before is the one loaded then: a clip never changes.
    static std::pair<std::shared_ptr<const void>, std::shared_ptr<std::map<std::string, Clip>>> loaded;
    const auto clips = Engine::World::Current().Service<Engine::AudioSystem>().ClipSet();
    if (playlist->empty() && loaded.first == clips) {
        playlist = loaded.second;
        return;
    }
    // Effects load before music, and LoadClip skips a name it already has, so a name present in
    // both enumerations keeps the clip from "Sfx/".
    Load<SoundFx>(pathSounds);
    Load<MusicFx>(pathMusic);
    loaded = {clips, playlist};
}

void SoundsManager::LoadClip(const std::string& clipName, const std::string& path) {
    // A clip that failed to load is also stored, as an empty pointer, so its name counts as
    // present and is not tried again.
    if (playlist->contains(clipName)) return;
    if (playlist.use_count() > 1) playlist = std::make_shared<std::map<std::string, Clip>>(*playlist);
    (*playlist)[clipName] = Engine::AudioClip::Load(path + clipName, false);  // a missing one stays empty
}

SoundsManager::Clip SoundsManager::GetClip(const std::string& clipName) const {
    auto it = playlist->find(clipName);
    return it == playlist->end() ? nullptr : it->second;
}

// Playing.

SoundsManager::Clip SoundsManager::Pick(const std::vector<Clip>& clips) {
    const Clip* picked = PickName(clips);
    return picked ? *picked : nullptr;
}

// Gives a pointer into the caller's vector, so an empty list can be told apart as null. The
// pointer is valid only while that vector lives unchanged.
template <class T>
const T* SoundsManager::PickName(const std::vector<T>& names) {
    if (names.empty()) return nullptr;
    return &names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
}

AudioSource* SoundsManager::Play(const Clip& clip, float volume, bool loop, const char* setting, float floor,
                                 float extra, bool randomStart) {
    if (!clip) return nullptr;
    const float level = Tools::GetPrefGlobalFloat(setting, 1.0f);  // read afresh: the manager keeps no copy
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->clip = clip;
    source->SetVolume(level * volume);
    source->loop = loop;
    if (randomStart) source->SetTime(Engine::Random::Range(0.0f, 1.0f) * clip->length());
    source->Play();
    if (!loop) Engine::Destroy(source, std::max(floor, clip->length() + extra));  // on game time
    return source;
}

void SoundsManager::PlaySound(const Clip& clip, float volume, bool loop) {
    Play(clip, volume, loop, PrefsKeys::VolumeSfx, kMinLifetime, 0.0f, false);
}

void SoundsManager::PlaySound(const std::vector<SoundFx>& clips) {
    if (const SoundFx* fx = PickName(clips)) PlaySound(*fx);
}

// Music picked here follows the "VolumeSfx" setting, because it goes through PlaySound; the
// PlayMusic version follows "VolumeMusic".
void SoundsManager::PlaySound(const std::vector<MusicFx>& clipNames) {
    if (const MusicFx* fx = PickName(clipNames)) PlaySound(*fx);
}

void SoundsManager::PlayMusicAt(const Clip& clip, float volume, bool loop, bool randomStart) {
    Play(clip, volume, loop, PrefsKeys::VolumeMusic, kMinLifetime, 0.0f, randomStart);
}

void SoundsManager::PlayMusic(const Clip& clip, float volume, bool loop) { PlayMusicAt(clip, volume, loop, false); }

void SoundsManager::PlayMusic(const std::vector<MusicFx>& clips) {
    if (const MusicFx* fx = PickName(clips)) PlayMusic(GetClip(ClipName(*fx)), 1.0f, false);
}

// Unlike the SoundFx version it does not check whether the track is already playing, so a second
// call adds a second source. The result is the clip, not the source, and is null when no clip was
// found and nothing started.
SoundsManager::Clip SoundsManager::PlayMusic(MusicFx clip, bool loop) {
    if (clip == MusicFx::Success || clip == MusicFx::Success_2) {
        DestroyAudioSource(MusicFx::Progress_2);
        DestroyAudioSource(MusicFx::Progress);
    }
    Clip found = GetClip(ClipName(clip));
    PlayMusic(found, 1.0f, loop);
    return found;
}

void SoundsManager::PlayMusic(SoundFx clipName, bool loop) {
    if (!IsPlaying(clipName)) PlayMusic(GetClip(ClipName(clipName)), 1.0f, loop);
}

void SoundsManager::PlayOrResumeMusic(const std::string& clipName) {
    // IsPlaying asks whether a source exists, not whether it is audible, so a paused track is
    // continued where it stopped instead of being started twice.
    if (IsPlaying(clipName))
        ResumeMusic(clipName);
    else
        PlayMusic(GetClip(clipName), 1.0f, true);
}

// Acts on the oldest source of the name only, while PauseAudio with a name pauses all of them.
void SoundsManager::PauseMusic(const std::string& clipName) {
    if (AudioSource* s = FindAudioSource(clipName); s && s->isPlaying()) s->Pause();
}

void SoundsManager::ResumeMusic(const std::string& clipName) {
    if (AudioSource* s = FindAudioSource(clipName)) s->UnPause();
}

// Voices.

SoundsManager::Clip SoundsManager::PlayVoice(const Clip& clip, float delay) {
    // The delay lengthens the life of the source; playback itself starts at once.
    Play(clip, 1.0f, false, PrefsKeys::VolumeVoices, 0.0f, delay, false);
    return clip;
}

// The loss test comes first, so such a key stays silent even if it is also among the common
// strings. It matches the text anywhere in the key, not just at the start.
SoundsManager::Clip SoundsManager::PlayVoiceOver(const std::string& key, const std::vector<std::string>& voices) {
    if (key.find("mission.lost.") != std::string::npos) return nullptr;  // the loss lines are never voiced
    const auto& common = LocalizationManager::commonStrings;
    if (std::find(common.begin(), common.end(), key) != common.end())
        return PlayVoiceOver(std::string(pathVoice) + "Common/", voices, 1.0f);
    return PlayVoiceOver(voices);
}

SoundsManager::Clip SoundsManager::PlayVoiceOver(const std::vector<std::string>& voices) {
    return PlayVoiceOver(pathVoice + Tools::GetCurrentMission() + "/", voices, 1.0f);
}

// The folder must end in a slash because the voice name is simply appended: "Vfx/Common/" and
// "vo_a" give "Vfx/Common/vo_a". An empty list returns null silently, while a clip that fails to
// load also logs a warning.
SoundsManager::Clip SoundsManager::PlayVoiceOver(const std::string& pPath, const std::vector<std::string>& voices,
                                                 float volume) {
    const std::string* voice = PickName(voices);
    if (!voice) return nullptr;
    const std::string path = pPath + *voice;
    Clip clip = Engine::AudioClip::Load(path, false);
    if (!clip) {
        Engine::Debug::LogWarning("Voice not found: " + path);
        return nullptr;
    }
    Play(clip, volume, false, PrefsKeys::VolumeVoices, kMinLifetime, 0.0f, false);
    return clip;
}

SoundsManager::Clip SoundsManager::LoadVoice(const std::string& mission, const std::string& clipName) {
    return Engine::AudioClip::Load(pathVoice + mission + "/" + clipName, false);
}

void SoundsManager::DestroyAllVoiceOvers() {
    // Voices are recognised by "vo_" anywhere in the clip name, so a voice clip named without it
    // is left playing.
    for (AudioSource* s : Sources())
        if (ClipNameOf(s).find(PreVoiceName) != std::string::npos) Remove(s);
}

// Queries.

std::vector<AudioSource*> SoundsManager::Sources() const {
    // Collected into a separate vector, so callers can remove sources while looping over the
    // result. The order is that of the object's components, which is what makes FindAudioSource
    // return the first match.
    std::vector<AudioSource*> out;
    for (auto& c : gameObject()->components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get()); s && s->IsAlive()) out.push_back(s);
    return out;
}

std::vector<AudioSource*> SoundsManager::SourcesOf(const std::string& name) const {
    std::vector<AudioSource*> out = Sources();
    std::erase_if(out, [&](AudioSource* s) { return ClipNameOf(s) != name; });
    return out;
}

AudioSource* SoundsManager::FindAudioSource(const std::string& clipName) const {
    for (AudioSource* s : Sources())
        if (ClipNameOf(s) == clipName) return s;
    return nullptr;
}

bool SoundsManager::IsAudioPlaying(const std::vector<std::string>& names) const {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return IsPlaying(n); });
}

bool SoundsManager::IsRegularMusicPlaying() const {
    return std::any_of(kRegularMusicSet.begin(), kRegularMusicSet.end(), [&](const char* n) { return IsPlaying(n); });
}

bool SoundsManager::IsAudioMusic(const std::string& audioName) { return IsIn(kMusicSet, audioName); }

// Control by name.

void SoundsManager::Remove(AudioSource* source) { Engine::Destroy(source); }  // at the end of the frame

void SoundsManager::PauseAudio(const std::string& name) {
    for (AudioSource* s : SourcesOf(name)) s->Pause();
}

void SoundsManager::PauseAudio(AudioSource* source) {
    if (source) source->Pause();
}

// Resumes the oldest source of the name only. True means that such a source exists, even if it was
// already playing and nothing had to change.
bool SoundsManager::ResumeAudio(const std::string& name) {
    AudioSource* s = FindAudioSource(name);
    if (!s) return false;
    if (!s->isPlaying()) s->UnPause();
    return true;
}

void SoundsManager::SetAudioVolume(const std::string& name, float newVolume) {
    for (AudioSource* s : SourcesOf(name)) s->SetVolume(newVolume);
}

void SoundsManager::DestroyAudioSource(const std::string& name) {
    for (AudioSource* s : SourcesOf(name)) Remove(s);
}

void SoundsManager::VolumeDownAndDestroyAudio(const std::string& name) {
    AudioSource* s = FindAudioSource(name);
    if (!s) return;
    // The tween belongs to the source: removed earlier, it stops without its callback.
    Engine::Tweens::FadeVolume(s, 0.0f, kFadeOutSeconds).OnComplete(Engine::BindTo(this, [this, name] {
        DestroyAudioSource(name);
    }));
}

void SoundsManager::ChangeSmoothVolume(const std::string& name, float pVolume, float time) {
    // With the setting at 0.5 and pVolume at 0.4, the volume glides to 0.2.
    const float target = Tools::GetPrefGlobalFloat(PrefsKeys::VolumeMusic, 1.0f) * pVolume;
    if (AudioSource* s = FindAudioSource(name)) Engine::Tweens::FadeVolume(s, target, time);
}

// Bulk control.

void SoundsManager::DestroyAudioSources() {
    for (AudioSource* s : Sources())
        if (ClipNameOf(s) != kMainMenu) Remove(s);
}

// Includes the MainMenu track, which ResumeAllAudios leaves paused, so that track has to be
// resumed by name.
void SoundsManager::PauseAllAudios() {
    for (AudioSource* s : Sources()) s->Pause();
}

void SoundsManager::ResumeAllAudios() {
    for (AudioSource* s : Sources())
        if (ClipNameOf(s) != kMainMenu) s->UnPause();  // a pause in a mission never wakes the menu music
}

void SoundsManager::SetAllMusicVolume(float newVolume) {
    // The new volume replaces the old one: a base of 0.6 and a newVolume of 0.5 give 0.3, whatever
    // factor the sound was started with.
    for (AudioSource* s : Sources())
        if (IsAudioMusic(ClipNameOf(s))) s->SetVolume(GetBaseVolume(ClipNameOf(s)) * newVolume);
}

void SoundsManager::SetAllFxVolume(float newVolume) {
    for (AudioSource* s : Sources())
        if (!IsAudioMusic(ClipNameOf(s))) s->SetVolume(GetBaseVolume(ClipNameOf(s)) * newVolume);
}

float SoundsManager::GetBaseVolume(const std::string& clipName) { return Tools::GetPrefNumber(clipName, 1.0f); }
