/*
 * Plays named animations on a skeleton's five tracks and tells listeners what happened along the
 * way. The public calls change tracks at once, while Advance moves every track by the frame's
 * time. Both only queue notices, and Drain then hands those out, so no listener runs in the middle
 * of a track change. Each track holds one current entry and a queue of followers, whose start
 * times are counted in the track time of the entry before them. Attachments and skin are plain
 * state checked against the loaded data, which data() reloads whenever the `skeletonData` path
 * changes.
 */
#include "Engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/SkeletonAnimationSystem.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation);

namespace {

// Frame times add up in float steps; a boundary this close counts as reached.
constexpr double kEpsilon = 1e-6;
// A looping animation far shorter than a frame still reports a bounded number of loops per frame.
constexpr double kMaxLoopsPerStep = 1000.0;

}  // namespace

void SkeletonAnimation::Describe(TypeInfo& t) {
    t.Field("skeletonData", &SkeletonAnimation::skeletonData);
    t.Field("color", &SkeletonAnimation::color);
    t.Field("timeScale", &SkeletonAnimation::timeScale);
    t.Field("animationName", &SkeletonAnimation::animationName);
    t.Field("loop", &SkeletonAnimation::loop);
}

// Covers current and queued entries alike, and raises no end notice for either.
SkeletonAnimation::~SkeletonAnimation() {
    // Handles may outlive the skeleton; their listeners must not, nor keep themselves alive.
    for (auto& t : tracks_) {
        if (t.current) t.current->ClearListeners();
        for (auto& e : t.queue) e->ClearListeners();
    }
}

// Words the failure by its cause: with data loaded it reads `skeleton "hero" has no animation
// "run"`, without it `no skeleton data ("hero") for the animation "run"`.
std::string SkeletonAnimation::Lacks(const std::string& kind, const std::string& what) const {
    const std::string lack = data_ ? "skeleton \"" + data_->name() + "\" has no "
                                   : "no skeleton data (\"" + skeletonData + "\") for the ";
    return lack + kind + " \"" + what + "\"";
}

std::string SkeletonAnimation::Who() const {
    return "SkeletonAnimation on \"" + (gameObject() ? name() : std::string("?")) + "\"";
}

void SkeletonAnimation::Awake() {
    // The system's Add does not look for duplicates, so a second registration would advance this
    // skeleton twice per frame.
    if (!registered_) {
        registered_ = true;
        World::Current().Service<SkeletonAnimationSystem>().Add(*this);
    }
    // Loads even when no animation is named, so the setup pose and first skin are in place after
    // waking.
    data();
    if (!animationName.empty()) SetAnimation(0, animationName, loop);
}

const SkeletonData* SkeletonAnimation::data() {
    // loaded_ is needed beside the path comparison: an empty path equals the initial loadedPath_,
    // and a failed load must not be repeated on every call. A changed path resets skin and
    // attachments, but the tracks keep the entries they have.
    if (!loaded_ || loadedPath_ != skeletonData) {
        loaded_ = true;
        loadedPath_ = skeletonData;
        data_ = skeletonData.empty() ? nullptr : World::Current().Service<SkeletonAnimationSystem>().Data(skeletonData);
        skin_ = data_ && !data_->skins().empty() ? data_->skins().front() : "";
        // Must come after data_ is assigned, because SetToSetupPose reads data_ directly and does
        // not call back into data().
        SetToSetupPose();
    }
    return data_.get();
}

// ---- tracks ----

bool SkeletonAnimation::CheckTrack(const char* op, int track) const {
    if (track >= 0 && track < kTrackCount) return true;
    Debug::LogError(Who() + ": " + op + ": no track " + std::to_string(track) + " (tracks are 0 to " +
                    std::to_string(kTrackCount - 1) + ")");
    return false;
}

SkeletonAnimation::EntryPtr SkeletonAnimation::MakeEntry(const char* op, int track, const std::string& animation,
                                                          bool loopEntry) {
    // Checked before anything else, so a non-null entry also tells the callers that `track` is a
    // valid index into tracks_.
    if (!CheckTrack(op, track)) return nullptr;
    const SkeletonData* d = data();
    const AnimationData* a = d ? d->FindAnimation(animation) : nullptr;
    if (!a) {
        Debug::LogError(Who() + ": " + op + ": " + Lacks("animation", animation));
        return nullptr;
    }
    // `a` points into the object that data_ owns, so the shared pointer is handed over with it.
    return std::make_shared<TrackEntry>(track, animation, a, data_, loopEntry);
}

SkeletonAnimation::EntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loopEntry) {
    EntryPtr entry = MakeEntry("SetAnimation", track, animation, loopEntry);
    if (entry) Replace(track, entry);
    return entry;
}

SkeletonAnimation::EntryPtr SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    if (!CheckTrack("SetEmptyAnimation", track)) return nullptr;
    // Carries no animation data, so it works even when the skeleton's data could not be loaded.
    // Emit skips such entries, which means they raise no events and no completion.
    auto entry = std::make_shared<TrackEntry>(track, TrackEntry::kEmptyAnimation, nullptr, nullptr, false);
    entry->mixDuration = std::max(0.0f, mixDuration);
    // A duration of 0, or a negative one raised to 0, puts the end at the start: with nothing
    // queued, the track empties on its next step.
    entry->trackEnd_ = entry->mixDuration;
    Replace(track, entry);
    return entry;
}

SkeletonAnimation::EntryPtr SkeletonAnimation::AddAnimation(int track, const std::string& animation, bool loopEntry,
                                                             float delay) {
    EntryPtr entry = MakeEntry("AddAnimation", track, animation, loopEntry);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    // The new entry follows the last queued one, or the playing one when nothing is queued.
    const EntryPtr& last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        // Nothing precedes it, so the delay becomes a wait of its own. The entry is current at
        // once, and GetCurrent returns it while it still waits.
        entry->waiting_ = std::max(0.0f, delay);
        t.current = entry;
        return entry;
    }
    double start = delay;
    if (delay <= 0.0f) {
        // From the end of the entry before: its empty fade, its one play, or its current loop.
        double end = last->duration();
        if (last->isEmptyAnimation())
            end = last->trackEnd_;
        else if (last->loop && end > 0.0)
            end *= 1.0 + std::floor((last->trackTime_ + kEpsilon) / end);
        // Example: the entry before loops every 2 s and stands at 4.5. floor(4.5 / 2) is 2, so its
        // current loop ends at 2 * (1 + 2) = 6, and a delay of -0.5 gives a start of 5.5. The
        // epsilon makes a time just short of a boundary count as the next loop.
        start = end + delay;
    }
    entry->delay_ = std::max(0.0, start);
    t.queue.push_back(entry);
    return entry;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (!CheckTrack("ClearTrack", track)) return;
    DropQueue(tracks_[track]);
    End(tracks_[track]);
    Drain();
}

void SkeletonAnimation::ClearTracks() {
    // All tracks are emptied before the single Drain, so the first end listener already finds
    // every track clear.
    for (auto& t : tracks_) {
        DropQueue(t);
        End(t);
    }
    Drain();
}

SkeletonAnimation::EntryPtr SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || track >= kTrackCount) return nullptr;
    return tracks_[track].current;
}

void SkeletonAnimation::Replace(int track, EntryPtr entry) {
    Track& t = tracks_[track];
    DropQueue(t);
    End(t);
    // The new entry is in place before Drain runs: an end listener sees it as current, and one
    // that sets another animation is not overwritten afterwards.
    t.current = std::move(entry);
    Drain();
}

void SkeletonAnimation::DropQueue(Track& t) {
    // Queued entries that never started are let go without an end.
    for (auto& e : t.queue) e->ClearListeners();
    t.queue.clear();
}

void SkeletonAnimation::End(Track& t) {
    if (!t.current) return;
    // Set before the pointer moves into the notice. The notice keeps the entry alive until its end
    // listeners have been told. Callers must Drain afterwards.
    t.current->ended_ = true;
    notices_.push_back({NoticeKind::End, std::move(t.current), {}});
    t.current = nullptr;
}

// ---- time ----

void SkeletonAnimation::Advance(float seconds) {
    // Negative time or a negative time scale counts as 0, so tracks never run backwards.
    const double dt = std::max(0.0, static_cast<double>(seconds) * std::max(0.0f, timeScale));
    // Every track moves before any listener is called, so listeners see all tracks at the same
    // moment.
    for (int i = 0; i < kTrackCount; ++i) AdvanceTrack(i, dt);
    Drain();
}

void SkeletonAnimation::AdvanceTrack(int track, double dt) {
    Track& t = tracks_[track];
    // Several entries may follow each other within one step; each takes the time left.
    for (int guard = 0; guard < 64 && t.current; ++guard) {
        // The copy keeps the entry usable after End has moved it out of the track. The limit of 64
        // rounds bounds a long chain of entries that take no time; the rest goes on in the next
        // step.
        EntryPtr entry = t.current;
        if (entry->waiting_ > 0.0) {
            // The wait runs at the skeleton's speed, without the entry's own timeScale. With 0.3 s
            // to wait, a step of 0.4 ends the wait and leaves 0.1 to play.
            if (dt + kEpsilon < entry->waiting_) {
                entry->waiting_ -= dt;
                return;
            }
            dt = std::max(0.0, dt - entry->waiting_);
            entry->waiting_ = 0.0;
        }
        const double rate = std::max(0.0f, entry->timeScale);
        const double from = entry->trackTime_;
        double to = from + dt * rate;
        // A copy, not a reference, because pop_front below destroys the queue's element.
        const EntryPtr next = t.queue.empty() ? nullptr : t.queue.front();
        const bool switching = next && next->delay_ <= to + kEpsilon;
        // Stops this entry exactly where the next one starts, or where it already stands if that
        // moment has passed, so nothing beyond the switch is reported.
        if (switching) to = std::max(from, next->delay_);
        Emit(entry, from, to);
        // Time and applied_ change only after Emit, which reads applied_ to recognise the first
        // step.
        entry->trackTime_ = to;
        entry->applied_ = true;
        if (switching) {
            // Turns the track time used back into step time. From 0.9 at rate 2 with dt 0.3, a
            // switch at 1.0 uses 0.1 / 2 = 0.05 and leaves 0.25 for the next entry. At rate 0 no
            // time was used.
            dt = rate > 0.0 ? std::max(0.0, dt - (to - from) / rate) : dt;
            t.queue.pop_front();
            End(t);
            t.current = next;
            continue;
        }
        if (entry->isEmptyAnimation() && to + kEpsilon >= entry->trackEnd_) End(t);
        return;
    }
}

void SkeletonAnimation::Emit(const EntryPtr& entry, double from, double to) {
    if (entry->isEmptyAnimation()) return;
    const double d = entry->duration();
    // Without this an event at time 0 would be lost, since `reached` otherwise wants a time
    // strictly after `from`.
    const bool first = !entry->applied_;
    const auto& events = entry->data_->events;
    // An event at `time` fires in the step that reaches it; the very first step also takes time 0.
    auto reached = [&](double time) {
        return (time > from + kEpsilon || (first && time >= from - kEpsilon)) && time <= to + kEpsilon;
    };
    auto complete = [&] { notices_.push_back({NoticeKind::Complete, entry, {}}); };
    if (d <= 0.0) {
        // A zero-length animation does all it does in its first step.
        if (!first) return;
        for (auto& e : events) notices_.push_back({NoticeKind::Event, entry, e});
        complete();
        return;
    }
    if (!entry->loop) {
        for (auto& e : events)
            if (reached(e.time)) notices_.push_back({NoticeKind::Event, entry, e});
        // True only in the step that crosses the end. Track time keeps growing past `d`, but later
        // steps start beyond it and do not complete again.
        if (from + kEpsilon < d && d <= to + kEpsilon) complete();
        return;
    }
    const double firstLoop = std::floor(from / d);
    const double lastLoop = std::min(std::floor((to + kEpsilon) / d), firstLoop + kMaxLoopsPerStep);
    // Visits each loop the step touches. With d = 2, going from 1.5 to 4.2 visits loops 0 to 2: it
    // completes at 2 and 4, and an event at 0.5 fires once, at 2.5. Loops past the cap are
    // dropped, not postponed, because the track time still moves to `to`.
    for (double k = firstLoop; k <= lastLoop; k += 1.0) {
        const double start = k * d;
        for (auto& e : events)
            if (reached(start + e.time)) notices_.push_back({NoticeKind::Event, entry, e});
        const double end = start + d;
        if (from + kEpsilon < end && end <= to + kEpsilon) complete();
    }
}

void SkeletonAnimation::Drain() {
    // Listeners may set animations, which queue notices of their own: they are told after these,
    // in order, by the outer drain.
    if (draining_) return;
    draining_ = true;
    // Held locally because a listener may destroy this component. After each call the flag is
    // checked before any member is touched, and an early return leaves draining_ alone since it no
    // longer exists.
    const auto life = Life();
    while (!notices_.empty()) {
        // Taken off the queue before the listeners run, as they may add notices. `n` also keeps
        // the entry alive through the calls.
        Notice n = std::move(notices_.front());
        notices_.pop_front();
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case NoticeKind::Event:
                e.onEvent.Raise(e, n.event);
                if (!life->alive) return;
                onEvent.Raise(e, n.event);
                break;
            case NoticeKind::Complete:
                e.onComplete.Raise(e);
                if (!life->alive) return;
                onComplete.Raise(e);
                break;
            case NoticeKind::End:
                e.onEnd.Raise(e);
                if (!life->alive) return;
                onEnd.Raise(e);
                // Last, so that the end listeners still hear. It also frees an entry whose
                // listener holds a pointer to that same entry.
                e.ClearListeners();
                break;
        }
        if (!life->alive) return;
    }
    draining_ = false;
}

// Example: skeleton speed 2, entry speed 0.5, 1 s to wait and 3 s to play give 1 / 2 + 3 / 1 =
// 3.5. A positive `rate` implies a positive skeletonRate, so neither division is by zero.
double SkeletonAnimation::SecondsToNextCompletion() const {
    double best = std::numeric_limits<double>::infinity();
    const double skeletonRate = std::max(0.0f, timeScale);
    for (auto& t : tracks_) {
        const auto& e = t.current;
        if (!e || e->loop || e->isEmptyAnimation() || e->IsComplete()) continue;
        const double rate = skeletonRate * std::max(0.0f, e->timeScale);
        if (rate <= 0.0) continue;
        best = std::min(best, e->waiting_ / skeletonRate + (e->duration() - e->trackTime_) / rate);
    }
    return best;
}

// ---- look ----

void SkeletonAnimation::SetAlpha(float a) { color.a = std::clamp(a, 0.0f, 1.0f); }

bool SkeletonAnimation::SetAttachment(const std::string& slot, const std::string& attachment) {
    const SkeletonData* d = data();
    const SlotData* s = d ? d->FindSlot(slot) : nullptr;
    if (!s) {
        Debug::LogError(Who() + ": SetAttachment: " + Lacks("slot", slot));
        return false;
    }
    // A slot that lists no attachments accepts any name, and "" is accepted for every known slot.
    if (!attachment.empty() && !s->attachments.empty() &&
        std::find(s->attachments.begin(), s->attachments.end(), attachment) == s->attachments.end()) {
        Debug::LogError(Who() + ": SetAttachment: slot \"" + slot + "\" has no attachment \"" + attachment + "\"");
        return false;
    }
    attachments_[slot] = attachment;
    return true;
}

// "" means either an unknown slot or one that shows nothing. Being const, it does not trigger a
// load.
std::string SkeletonAnimation::GetAttachment(const std::string& slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? "" : it->second;
}

void SkeletonAnimation::SetToSetupPose() {
    attachments_.clear();
    if (!data_) return;
    // Every slot gets an entry, with "" where the file names no setup attachment. The skin is left
    // as it is.
    for (auto& [name, slot] : data_->slots()) attachments_[name] = slot.setupAttachment;
}

// On failure the previous skin stays. Data that lists no skins refuses every name.
bool SkeletonAnimation::SetSkin(const std::string& skinName) {
    const SkeletonData* d = data();
    if (!d || !d->HasSkin(skinName)) {
        Debug::LogError(Who() + ": SetSkin: " + Lacks("skin", skinName));
        return false;
    }
    skin_ = skinName;
    return true;
}

}  // namespace Engine
