#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/AudioSource.h"
#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Singletons/SoundFx.h"

// Either of the two sound enumerations, whose value names are clip names.
template <class E>
concept SoundName = std::is_same_v<E, SoundFx> || std::is_same_v<E, MusicFx>;

// Plays every effect, music track, ambience loop and voice. One persistent object "SoundsManager"
// carries the manager and one audio source per sound; a source is never handed out but found
// again by its clip's name. Loudness is a volume setting (global preference, 1 when absent) times
// the caller's factor; a non-looping source is removed after its clip's length, at least 0.2 s.
class SoundsManager : public Engine::Behaviour {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    static constexpr const char* pathSounds = "Sfx/";
    static constexpr const char* pathMusic = "Mfx/";
    static constexpr const char* pathVoice = "Vfx/";
    static constexpr const char* PreVoiceName = "vo_";
    static constexpr float kMinLifetime = 0.2f;  // a very short effect keeps its source this long
    static constexpr float kFadeOutSeconds = 3.0f;

    static void Describe(Engine::TypeInfo& t);

    // The live manager, made on first use; none once the application has started quitting.
    static SoundsManager* Instance();
    // The live manager if there is one; never makes one.
    static SoundsManager* Existing() { return instance_.Get(); }
    static bool applicationIsQuitting();

    void Awake() override;
    void OnApplicationQuit() override;

    // Brings the manager into existence; nothing else.
    void Run() {}
    // Preloads every clip of both enumerations.
    void Initialize();
    template <SoundName E>
    void Load(const std::string& path);
    void LoadClip(const std::string& clipName, const std::string& path);
    // The preloaded clip; none when the name is unknown or its resource was missing.
    Clip GetClip(const std::string& clipName) const;

    // Effects, at the "VolumeSfx" setting.
    // Through the live manager: nothing once the application is quitting, when there is none.
    template <class... Args>
    static void PlayEffect(Args&&... args) {
        if (SoundsManager* sounds = Instance()) sounds->PlaySound(std::forward<Args>(args)...);
    }
    void PlaySound(const std::vector<SoundFx>& clips);
    void PlaySound(const std::vector<MusicFx>& clipNames);
    void PlaySound(SoundFx pClip, float volume) { PlaySound(pClip, volume, false); }
    template <SoundName E>
    void PlaySound(E clipName) { PlaySound(clipName, 1.0f, false); }
    template <SoundName E>
    void PlaySound(E clipName, bool loop) { PlaySound(clipName, 1.0f, loop); }
    template <SoundName E>
    void PlaySound(E clipName, float volume, bool loop) { PlaySound(GetClip(ClipName(clipName)), volume, loop); }
    void PlaySound(const std::string& clipName) { PlaySound(GetClip(clipName), 1.0f, false); }
    void PlaySound(const std::string& clipName, bool loop) { PlaySound(GetClip(clipName), 1.0f, loop); }
    void PlaySound(bool loop, const std::vector<Clip>& clip) { PlaySound(Pick(clip), 1.0f, loop); }
    void PlaySound(float vol, const std::vector<Clip>& clip) { PlaySound(Pick(clip), vol, false); }
    void PlaySound(const std::vector<Clip>& clip) { PlaySound(Pick(clip), 1.0f, false); }
    void PlaySound(const Clip& clip) { PlaySound(clip, 1.0f, false); }
    void PlaySound(const Clip& clip, bool loop) { PlaySound(clip, 1.0f, loop); }
    void PlaySound(const Clip& clip, float volume) { PlaySound(clip, volume, false); }
    void PlaySound(const Clip& clip, float volume, bool loop);

    // Music, at the "VolumeMusic" setting.
    void PlayMusic(const std::vector<MusicFx>& clips);
    void PlayMusic(const std::vector<Clip>& clip) { PlayMusic(Pick(clip), 1.0f, false); }
    // Success and Success_2 first remove Progress_2 and Progress, even when their own clip is missing.
    Clip PlayMusic(MusicFx clip, bool loop);
    void PlayMusic(MusicFx clip, float vol, bool loop) { PlayMusic(GetClip(ClipName(clip)), vol, loop); }
    void PlayMusic(const Clip& clip) { PlayMusic(clip, 1.0f, false); }
    void PlayMusic(const Clip& clip, bool loop) { PlayMusic(clip, 1.0f, loop); }
    void PlayMusic(const Clip& clip, float volume, bool loop);
    // Starts nothing while a source of that name exists, playing or paused.
    void PlayMusic(SoundFx clipName, bool loop);
    void PlayMusic(const std::string& clipName, bool loop) { PlayMusic(GetClip(clipName), 1.0f, loop); }

    // Music by enumeration value, the value's name being the clip name.
    template <SoundName E>
    void PlayMusicInRandomClip(E pClip, float volume, bool loop) { PlayMusicAt(GetClip(ClipName(pClip)), volume, loop, true); }
    template <SoundName E>
    void PlayOrResumeMusic(E clipName);
    template <SoundName E>
    void PauseMusic(E clipName);
    template <SoundName E>
    void ResumeMusic(E clipName);

    // Voices, at the "VolumeVoices" setting.
    Clip PlayVoice(MusicFx voice) { return PlayVoice(GetClip(ClipName(voice)), 0.0f); }
    Clip PlayVoice(const Clip& clip) { return PlayVoice(clip, 0.0f); }
    // Removed after the clip's length and the delay, with no floor.
    Clip PlayVoice(const Clip& clip, float delay);
    // The voice of a dialog or shout line: none for the loss lines, the common folder for the
    // shouts every mission shares, else the current mission's folder.
    Clip PlayVoiceOver(const std::string& key, const std::vector<std::string>& voices);
    Clip PlayVoiceOver(const std::vector<std::string>& voices);
    // One of the voices at random, loaded from pPath at every call and never kept.
    Clip PlayVoiceOver(const std::string& pPath, const std::vector<std::string>& voices, float volume);
    static Clip LoadVoice(const std::string& mission, const std::string& clipName);
    void DestroyAllVoiceOvers();

    // Queries by clip name. A source counts until its removal takes effect at the end of the frame.
    template <SoundName E>
    bool IsPlaying(E clipName) const { return IsPlaying(std::string(ClipName(clipName))); }
    bool IsPlaying(const std::string& clipName) const { return FindAudioSource(clipName) != nullptr; }
    bool IsAudioPlaying(const std::vector<std::string>& names) const;
    bool IsRegularMusicPlaying() const;
    static bool IsAudioMusic(const std::string& audioName);
    // The oldest living source of that clip name.
    Engine::AudioSource* FindAudioSource(const std::string& clipName) const;

    // Control by clip name.
    void PauseAudio(const std::string& name);
    void PauseAudio(Engine::AudioSource* source);
    bool ResumeAudio(const std::string& name);
    // Exactly that volume: no setting, no base volume.
    void SetAudioVolume(const std::string& name, float newVolume);
    void DestroyAudioSource(const std::string& name);
    template <SoundName E>
    void DestroyAudioSource(E name) { DestroyAudioSource(std::string(ClipName(name))); }
    // Fades the oldest source of the name to silence over 3 s, then removes every source of it.
    void VolumeDownAndDestroyAudio(const std::string& name);
    // Glides the oldest source of the name to "VolumeMusic" x pVolume over `time` seconds.
    void ChangeSmoothVolume(const std::string& name, float pVolume, float time);

    // Bulk control. The MainMenu track is never removed nor woken by these, only paused.
    void DestroyAudioSources();
    void PauseAllAudios();
    void ResumeAllAudios();
    // Rescale the sources after a settings change: base volume of the clip name x newVolume.
    void SetAllMusicVolume(float newVolume);
    void SetAllFxVolume(float newVolume);
    // A room's recorded level for a clip name: a current-mission number under that name, 1 when
    // there is none. A flag that merely shares the name (the mission's "Success") is no level.
    static float GetBaseVolume(const std::string& clipName);

    // Every living source, oldest first.
    std::vector<Engine::AudioSource*> Sources() const;

private:
    static Engine::Ref<SoundsManager> instance_;

    static Clip Pick(const std::vector<Clip>& clips);
    template <class T>
    static const T* PickName(const std::vector<T>& names);
    void PlayMusicAt(const Clip& clip, float volume, bool loop, bool randomStart);
    // The effect play and the music play, which differ only in the setting they read.
    Engine::AudioSource* Play(const Clip& clip, float volume, bool loop, const char* setting, float floor,
                              float extra, bool randomStart);
    std::vector<Engine::AudioSource*> SourcesOf(const std::string& name) const;
    void PlayOrResumeMusic(const std::string& clipName);
    void PauseMusic(const std::string& clipName);
    void ResumeMusic(const std::string& clipName);
    void Remove(Engine::AudioSource* source);

    // Shared with the managers of other worlds on the same clips; copied before it changes.
    std::shared_ptr<std::map<std::string, Clip>> playlist = std::make_shared<std::map<std::string, Clip>>();
};

template <SoundName E>
void SoundsManager::Load(const std::string& path) {
    if constexpr (std::is_same_v<E, SoundFx>)
        for (const char* name : SoundFxNames) LoadClip(name, path);
    else
        for (const char* name : MusicFxNames) LoadClip(name, path);
}

template <SoundName E>
void SoundsManager::PlayOrResumeMusic(E clipName) {
    PlayOrResumeMusic(std::string(ClipName(clipName)));
}

template <SoundName E>
void SoundsManager::PauseMusic(E clipName) {
    PauseMusic(std::string(ClipName(clipName)));
}

template <SoundName E>
void SoundsManager::ResumeMusic(E clipName) {
    ResumeMusic(std::string(ClipName(clipName)));
}
