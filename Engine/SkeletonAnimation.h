#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/Event.h"
#include "Engine/SkeletonData.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// A character's skeletal animation: animations by name on tracks 0 to 4, advanced on game time
// after routines each frame (SkeletonAnimationSystem). Durations, events, slots and skins come
// from the data file named by `skeletonData`. There is no drawing: what it shows is its state.
class SkeletonAnimation : public Behaviour {
public:
    static constexpr int kTrackCount = 5;
    using EntryPtr = std::shared_ptr<TrackEntry>;

    static void Describe(TypeInfo& t);
    ~SkeletonAnimation() override;

    std::string skeletonData;  // resource path of the skeleton's data file
    Color color;               // the skeleton's overall colour; fades change its alpha
    float timeScale = 1.0f;    // speed of every track; 0 holds them all
    std::string animationName; // started looping (or not, by `loop`) on track 0 when it wakes
    bool loop = true;

    void Awake() override;

    // Replaces what the track plays (and drops what was queued on it). An unknown animation or
    // track is a logged error: nothing changes and the result is null.
    EntryPtr SetAnimation(int track, const std::string& animation, bool loop);
    // Queues an animation after the last one of the track. `delay` > 0: it starts that many seconds
    // into the entry before it; otherwise when that entry ends (a looping one at the end of its
    // current loop), moved by `delay`. On an empty track it starts after `delay` seconds.
    EntryPtr AddAnimation(int track, const std::string& animation, bool loop, float delay);
    // Lets the track's animation go: the track is empty once `mixDuration` has passed.
    EntryPtr SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    // What the track plays now, or null.
    EntryPtr GetCurrent(int track) const;

    // Listeners of every entry, called after the entry's own.
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&> onEnd;
    Event<TrackEntry&, const SkeletonEvent&> onEvent;

    float alpha() const { return color.a; }
    void SetAlpha(float a);

    // Slots and skins from the data file. An unknown slot, attachment or skin is a logged error.
    bool SetAttachment(const std::string& slot, const std::string& attachment);  // "" shows nothing
    std::string GetAttachment(const std::string& slot) const;
    const std::map<std::string, std::string>& attachments() const { return attachments_; }
    void SetToSetupPose();  // every slot back to its setup attachment
    bool SetSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }

    // The data of `skeletonData`, read on first use; null when it is missing or malformed (logged).
    const SkeletonData* data();
    // Game seconds until the first entry played once completes; infinity when none will.
    double SecondsToNextCompletion() const;

private:
    friend class SkeletonAnimationSystem;
    // The frame system's step: every track moves on by `seconds` of game time, then the listeners hear.
    void Advance(float seconds);

    enum class NoticeKind { Event, Complete, End };
    struct Notice {
        NoticeKind kind;
        EntryPtr entry;
        SkeletonEvent event;
    };
    struct Track {
        EntryPtr current;
        std::deque<EntryPtr> queue;
    };

    EntryPtr MakeEntry(const char* op, int track, const std::string& animation, bool loop);
    bool CheckTrack(const char* op, int track) const;
    void Replace(int track, EntryPtr entry);
    void DropQueue(Track& t);
    void End(Track& t);
    void AdvanceTrack(int track, double seconds);
    void Emit(const EntryPtr& entry, double from, double to);
    void Drain();
    std::string Who() const;
    std::string Lacks(const std::string& kind, const std::string& what) const;

    std::shared_ptr<const SkeletonData> data_;
    std::string loadedPath_;
    bool loaded_ = false;
    bool registered_ = false;
    std::array<Track, kTrackCount> tracks_;
    std::map<std::string, std::string> attachments_;
    std::string skin_;
    std::deque<Notice> notices_;
    bool draining_ = false;
};

}  // namespace Engine
