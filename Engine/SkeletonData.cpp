/*
 * Turns a skeleton's JSON document into a SkeletonData object, then answers lookups by name on it.
 * FromJson drives the parse: a Reader checks each value before it is converted and throws an
 * AssetError naming the file and the place at the first thing it does not accept. An object is
 * therefore returned complete or not at all, and callers can rely on the rules checked here, such
 * as sorted events that lie within their animation.
 */
#include "Engine/SkeletonData.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "Engine/AssetError.h"
#include "Engine/JsonFile.h"

namespace Engine {

namespace {

// Checks one JSON object of the file: its keys, and each value as it is read.
class Reader {
public:
    // Keeps only a reference, so the file name must outlive the Reader; a temporary string would
    // not.
    Reader(const std::string& file) : file_(file) {}

    // Being noreturn, it lets the checks below fall through to their conversions without a return
    // of their own.
    [[noreturn]] void Fail(const std::string& place, const std::string& message) const {
        throw AssetError(file_, place, message);
    }
    // Unknown keys are errors, so a misspelt "event" is reported instead of silently giving an
    // animation without events. It also settles that `j` is an object before callers look keys up
    // in it.
    void Keys(const nlohmann::json& j, const std::string& place, const std::set<std::string>& allowed) const {
        if (!j.is_object()) Fail(place, "expected an object");
        for (auto& [key, _] : j.items())
            if (!allowed.count(key)) Fail(place + "/" + key, "unknown key");
    }
    std::string Text(const nlohmann::json& j, const std::string& place) const {
        // The type is tested first because get would throw the JSON library's own exception, which
        // SkeletonAnimationSystem::Data does not catch.
        if (!j.is_string() || j.get<std::string>().empty()) Fail(place, "expected a name");
        return j.get<std::string>();
    }
    float Seconds(const nlohmann::json& j, const std::string& place) const {
        // Zero is allowed: Emit has a case for animations without length.
        if (!j.is_number() || j.get<double>() < 0.0) Fail(place, "expected a number of seconds, 0 or more");
        return j.get<float>();
    }
    const nlohmann::json& List(const nlohmann::json& j, const std::string& place) const {
        if (!j.is_array()) Fail(place, "expected a list");
        return j;
    }

private:
    const std::string& file_;
};

AnimationData ReadAnimation(const Reader& r, const nlohmann::json& j, const std::string& place) {
    r.Keys(j, place, {"duration", "events"});
    if (!j.contains("duration")) r.Fail(place, "an animation needs \"duration\"");
    AnimationData a;
    a.duration = r.Seconds(j["duration"], place + "/duration");
    if (j.contains("events")) {
        const auto& events = r.List(j["events"], place + "/events");
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string at = place + "/events/" + std::to_string(i);
            r.Keys(events[i], at, {"name", "time"});
            if (!events[i].contains("name") || !events[i].contains("time"))
                r.Fail(at, "an event needs \"name\" and \"time\"");
            SkeletonEvent e{r.Text(events[i]["name"], at + "/name"), r.Seconds(events[i]["time"], at + "/time")};
            // The end itself is allowed: with a duration of 1.0 an event at 1.0 passes and one at
            // 1.2 fails. This keeps an event from being reported after its animation has
            // completed.
            if (e.time > a.duration) r.Fail(at + "/time", "the event comes after the end of the animation");
            a.events.push_back(std::move(e));
        }
        // Emit walks the list in order, so it has to be sorted by time. The stable sort keeps
        // events with equal times in the order of the file.
        std::stable_sort(a.events.begin(), a.events.end(), [](auto& x, auto& y) { return x.time < y.time; });
    }
    return a;
}

SlotData ReadSlot(const Reader& r, const nlohmann::json& j, const std::string& place) {
    r.Keys(j, place, {"attachment", "attachments"});
    SlotData s;
    // Read before "attachment", which is checked against this list. A missing list and an empty
    // one mean the same: any name is accepted.
    if (j.contains("attachments")) {
        const auto& list = r.List(j["attachments"], place + "/attachments");
        for (size_t i = 0; i < list.size(); ++i)
            s.attachments.push_back(r.Text(list[i], place + "/attachments/" + std::to_string(i)));
    }
    // Missing or null leaves setupAttachment empty, so the slot starts out showing nothing.
    if (j.contains("attachment") && !j["attachment"].is_null()) {
        s.setupAttachment = r.Text(j["attachment"], place + "/attachment");
        if (!s.attachments.empty() &&
            std::find(s.attachments.begin(), s.attachments.end(), s.setupAttachment) == s.attachments.end())
            r.Fail(place + "/attachment", "not one of the slot's \"attachments\"");
    }
    return s;
}

}  // namespace

// Reads the file on every call; the sharing of parsed data happens in
// SkeletonAnimationSystem::Data.
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    return FromJson(JsonFile::Read(path), path);
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& doc, const std::string& file) {
    const Reader r(file);
    r.Keys(doc, "", {"skeleton", "animations", "slots", "skins"});
    // Required keys are tested before they are read, because operator[] on a const JSON object
    // must not be given a missing key.
    if (!doc.contains("skeleton")) r.Fail("", "needs \"skeleton\" with its name");
    if (!doc.contains("animations")) r.Fail("", "needs \"animations\"");
    auto out = std::make_shared<SkeletonData>();
    out->file_ = file;
    out->name_ = r.Text(doc["skeleton"], "/skeleton");
    if (!doc["animations"].is_object()) r.Fail("/animations", "expected an object of animations by name");
    for (auto& [name, a] : doc["animations"].items())
        out->animations_[name] = ReadAnimation(r, a, "/animations" + JsonFile::PointerStep(name));
    if (doc.contains("slots")) {
        if (!doc["slots"].is_object()) r.Fail("/slots", "expected an object of slots by name");
        for (auto& [name, s] : doc["slots"].items())
            out->slots_[name] = ReadSlot(r, s, "/slots" + JsonFile::PointerStep(name));
    }
    if (doc.contains("skins")) {
        // The order of the file is kept and matters: SkeletonAnimation::data() starts with the
        // first skin.
        const auto& skins = r.List(doc["skins"], "/skins");
        for (size_t i = 0; i < skins.size(); ++i)
            out->skins_.push_back(r.Text(skins[i], "/skins/" + std::to_string(i)));
    }
    return out;
}

// The pointer leads into this object's map and is valid only while the object lives, so whoever
// keeps it must also hold the shared pointer.
const AnimationData* SkeletonData::FindAnimation(const std::string& animation) const {
    auto it = animations_.find(animation);
    return it == animations_.end() ? nullptr : &it->second;
}

// Null for an unknown slot; the result has the same lifetime as that of FindAnimation.
const SlotData* SkeletonData::FindSlot(const std::string& slot) const {
    auto it = slots_.find(slot);
    return it == slots_.end() ? nullptr : &it->second;
}

// Compares exact names, one by one, and is false for every name when the file lists no skins.
bool SkeletonData::HasSkin(const std::string& skin) const {
    return std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

}  // namespace Engine
