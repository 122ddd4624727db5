#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace App {

// The terminal view's own English names, for what the text tables have no key for or name
// wrongly: "en/display_names.json" in the assets. Data, so that naming a control is no code:
//   "names":   object name -> display text; "<Scene>/<name>", "<Mission>/<name>" or an end of the
//              object's path ("Pager/Panel") for that place only, which wins over the object's
//              label and key; a name ending in "#" stands for that name with any number
//              ("SecurityBox#": "Safe deposit box #"); a scene's name names the room, a window
//              root's name the window that shows no title of its own.
//   "windows": roots that are windows without a full-screen backdrop (a tuner over a keypad).
//   "copies":  text -> the text it repeats elsewhere on screen (a second pointer label).
//   "covers":  object name or an end of its path -> what the player calls it when it covers a
//              tap ("HUD/Blur": "the open briefcase").
class DisplayNames {
public:
    static constexpr const char* kFile = "en/display_names.json";

    // The table of the running game's assets (read once per assets folder); empty without one.
    static const DisplayNames& Current();
    // A table from the file's JSON text; a malformed one is an AssetError naming `file`.
    static DisplayNames Parse(const std::string& text, const std::string& file);

    // The name for the object at `path` ("Items/Barrel") in `scene` of `mission` only; empty when none.
    std::string Scoped(const std::string& scene, const std::string& mission, const std::string& path) const;
    // The name for `name` anywhere, or its numbered form's; empty when none.
    std::string Plain(const std::string& name) const;
    bool IsWindow(const std::string& root) const { return windows_.count(root) > 0; }
    // The text that `name` repeats, empty when it repeats none.
    std::string CopyOf(const std::string& name) const;
    // The name for the object at `path` as a cover; empty when none.
    std::string Cover(const std::string& path) const;

private:
    std::string Named(const std::string& key) const;

    std::map<std::string, std::string> names_;
    std::set<std::string> windows_;
    std::map<std::string, std::string> copies_;
    std::map<std::string, std::string> covers_;
};

}  // namespace App
