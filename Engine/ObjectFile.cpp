/*
 * Turns a JSON scene or template into trees of game objects. Loading checks the document's
 * structure once and keeps pointers to its root objects; Build can then run many times on the same
 * file. The first Build reads the JSON, the second also tries to set up a prototype tree, and from
 * then on Build copies that prototype if all its parts can be copied. References between objects
 * are settled last in both ways, when every object exists.
 */
#include "Engine/ObjectFile.h"

#include <set>

#include "Engine/AssetError.h"
#include "Engine/Behaviour.h"
#include "Engine/DocumentCache.h"
#include "Engine/FieldContext.h"
#include "Engine/GameObject.h"
#include "Engine/JsonFile.h"
#include "Engine/TypeInfo.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

namespace {

// The keys an object may have; Check refuses others, so a misspelt key is an error instead of
// being silently ignored.
const std::set<std::string> kObjectKeys = {"name",     "active", "tag",        "position", "scale",
                                           "rotation", "area",   "components", "children"};

}  // namespace

// Returns null when there is no document at the path; a document with a wrong structure throws
// AssetError.
std::shared_ptr<const ObjectFile> ObjectFile::LoadIfPresent(const std::string& path, Kind kind) {
    auto doc = JsonFile::ReadSharedIfPresent(path, path);
    if (!doc) return nullptr;
    // A file read again with the text it had is the file checked then: each room's restore loads
    // its scene and the HUD's templates again.
    static DocumentCache<ObjectFile> checked[2];  // by kind
    return checked[kind == Kind::Scene ? 0 : 1].Of(path, doc, [&](const nlohmann::json&, const std::string&) {
        return FromJson(doc, path, kind);
    });
}

std::shared_ptr<const ObjectFile> ObjectFile::Parse(const std::string& text, const std::string& file, Kind kind) {
    return FromJson(JsonFile::ParseShared(text, file), file, kind);
}

// Shared by both ways of loading. `place` in the errors is a path into the document, such as
// "/objects/0/components/1/type".
std::shared_ptr<const ObjectFile> ObjectFile::FromJson(std::shared_ptr<const nlohmann::json> shared,
                                                       const std::string& file, Kind kind) {
    auto out = std::make_shared<ObjectFile>();
    out->kind_ = kind;
    out->file_ = file;
    const nlohmann::json& doc = *shared;
    // Moving the pointer leaves the document where it is, so `doc` stays valid. The file must own
    // the document, since roots_ holds bare pointers into it.
    out->doc_ = std::move(shared);
    if (!doc.is_object()) throw AssetError(file, "", "expected a JSON object");
    const char* nameKey = kind == Kind::Scene ? "scene" : "template";
    for (auto& [key, _] : doc.items())
        if (key != nameKey && key != (kind == Kind::Scene ? "objects" : "object"))
            throw AssetError(file, "/" + key, "unknown key");
    if (!doc.contains(nameKey) || !doc[nameKey].is_string())
        throw AssetError(file, "", std::string("needs \"") + nameKey + "\" with its name");
    out->name_ = doc[nameKey].get<std::string>();
    if (kind == Kind::Scene) {
        if (!doc.contains("objects") || !doc["objects"].is_array())
            throw AssetError(file, "/objects", "expected a list of objects");
        for (const nlohmann::json& o : doc["objects"]) out->roots_.push_back(&o);
        for (size_t i = 0; i < out->roots_.size(); ++i) out->Check(*out->roots_[i], "/objects/" + std::to_string(i));
    } else {
        if (!doc.contains("object")) throw AssetError(file, "/object", "a template holds one object");
        out->roots_.push_back(&doc["object"]);
        out->Check(*out->roots_[0], "/object");
    }
    return out;
}

// Checks an object and, by recursion, its children. BuildObject relies on this when it reads
// "name" and "type" and looks up records and fields without testing them again. Field values are
// not checked here; a bad one shows up only when the object is built.
void ObjectFile::Check(const nlohmann::json& o, const std::string& place) const {
    if (!o.is_object()) throw AssetError(file_, place, "expected an object");
    for (auto& [key, _] : o.items())
        if (!kObjectKeys.count(key)) throw AssetError(file_, place + "/" + key, "unknown key");
    if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())
        throw AssetError(file_, place + "/name", "every object needs a name");
    if (o.contains("components")) {
        const auto& comps = o["components"];
        if (!comps.is_array()) throw AssetError(file_, place + "/components", "expected a list");
        for (size_t i = 0; i < comps.size(); ++i) {
            const std::string cp = place + "/components/" + std::to_string(i);
            const auto& c = comps[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw AssetError(file_, cp, "a component needs a \"type\"");
            const std::string type = c["type"].get<std::string>();
            const TypeRecord* record = TypeRegistry::Find(type);
            if (!record) throw AssetError(file_, cp + "/type", "unknown component type \"" + type + "\"");
            // A type can be registered without a factory; BuildObject calls the factory without a
            // test.
            if (!record->factory) throw AssetError(file_, cp + "/type", "component type \"" + type + "\" cannot be made");
            // "type" and "enabled" belong to the file format and are not looked up among the
            // type's fields. Whether "enabled" suits the component is tested in BuildObject.
            for (auto& [key, _] : c.items())
                if (key != "type" && key != "enabled" && !record->fields.count(key))
                    throw AssetError(file_, cp + "/" + key, "unknown field \"" + key + "\" of " + type);
        }
    }
    if (o.contains("children")) {
        const auto& kids = o["children"];
        if (!kids.is_array()) throw AssetError(file_, place + "/children", "expected a list");
        for (size_t i = 0; i < kids.size(); ++i) Check(kids[i], place + "/children/" + std::to_string(i));
    }
}

// Builds an object, then its components, then its children by recursion. With `keep` set it also
// notes where each object and component sits and which fields hold references, which is what Copy
// needs later.
std::unique_ptr<GameObject> ObjectFile::BuildObject(const nlohmann::json& o, const std::string& place,
                                                    const std::string& parentPath, FieldContext& ctx, Prototype* keep) {
    auto made = std::unique_ptr<GameObject>(new GameObject(o["name"].get<std::string>()));
    GameObject* go = made.get();
    // The path joins the names from the root down: a child "Lamp" of "Room" is registered as
    // "Room/Lamp".
    const std::string path = parentPath.empty() ? go->name() : parentPath + "/" + go->name();
    ctx.AddObject(path, go);
    // Numbers run parent first, then each child's whole subtree, and go on across roots. A root
    // with children A (which has a child A1) and B gives 0, 1, 2 and 3. Copy uses them as indexes
    // into the list CopyTree fills, so both must go in the same order.
    const size_t index = keep ? keep->objects++ : 0;
    // Component -1 stands for the object itself.
    if (keep) keep->places.emplace(go, Prototype::Place{index, -1});
    // A missing key leaves the target at its default. The place is set before reading, so an error
    // can name the key at fault.
    auto read = [&](const char* key, auto& target) {
        if (!o.contains(key)) return;
        ctx.place = place + "/" + key;
        FieldReader<std::decay_t<decltype(target)>>::Read(target, o[key], ctx);
    };
    read("active", go->activeSelf_);
    read("tag", go->tag_);
    read("position", go->transform().localPosition);
    // A single number scales x and y alike and leaves z at 1: 2 becomes {2, 2, 1}. Other forms go
    // to the usual reader.
    if (o.contains("scale") && o["scale"].is_number()) {
        const float s = o["scale"].get<float>();
        go->transform().localScale = {s, s, 1.0f};
    } else {
        read("scale", go->transform().localScale);
    }
    read("rotation", go->transform().localRotationZ);
    // Assigned only when the key is there, so an object without one keeps its initial area.
    if (o.contains("area")) {
        Rect r;
        read("area", r);
        go->area = r;
    }
    if (o.contains("components")) {
        const auto& comps = o["components"];
        for (size_t i = 0; i < comps.size(); ++i) {
            const auto& c = comps[i];
            const TypeRecord* record = TypeRegistry::Find(c["type"].get<std::string>());
            Component* comp = keep ? go->AttachQuietly(record->factory(), *record) : go->Attach(record->factory(), *record);
            if (keep) {
                keep->copyable = keep->copyable && record->clone;  // kept only when every component can be copied
                keep->places.emplace(comp, Prototype::Place{index, static_cast<std::ptrdiff_t>(i)});
            }
            for (auto& [key, value] : c.items()) {
                if (key == "type") continue;
                ctx.place = place + "/components/" + std::to_string(i) + "/" + key;
                if (key == "enabled") {
                    // Set before the tree wakes, so no enable notice is due yet.
                    auto* behaviour = dynamic_cast<Behaviour*>(comp);
                    if (!behaviour || !value.is_boolean())
                        throw AssetError(ctx.file(), ctx.place, "\"enabled\" takes a bool, on a behaviour");
                    behaviour->enabled_ = value.get<bool>();
                    continue;
                }
                const FieldInfo& field = record->fields.at(key);
                // If the count grows during the read, the field put off part of its work until the
                // whole tree exists, which marks it as a reference. A copied component needs such
                // a field mapped to the copied objects, so a field without assignMapped rules out
                // the prototype.
                const size_t deferred = ctx.DeferredCount();
                field.read(*comp, value, ctx);
                if (keep && ctx.DeferredCount() > deferred) {
                    keep->copyable = keep->copyable && field.assignMapped;
                    keep->references.push_back({index, i, &field, comp});
                }
            }
        }
    }
    if (o.contains("children")) {
        const auto& kids = o["children"];
        for (size_t i = 0; i < kids.size(); ++i) {
            auto child = BuildObject(kids[i], place + "/children/" + std::to_string(i), path, ctx, keep);
            // The parent is a bare pointer while the parent owns its children. Moving the owning
            // pointers later does not move the objects, so it stays valid.
            child->parent_ = go;
            go->children_.push_back(std::move(child));
        }
    }
    return made;
}

// Each call returns new objects that the caller owns.
std::vector<std::unique_ptr<GameObject>> ObjectFile::Build() const {
    if (prototype_) return Copy(*prototype_);
    // The counter goes 0, 1, 2: only the second call sees 1 and records a prototype, so a file
    // built once never pays for one.
    auto keep = builds_++ == 1 ? std::make_unique<Prototype>() : nullptr;
    FieldContext ctx(file_);
    std::vector<std::unique_ptr<GameObject>> out;
    for (size_t i = 0; i < roots_.size(); ++i)
        out.push_back(BuildObject(*roots_[i], kind_ == Kind::Scene ? "/objects/" + std::to_string(i) : "/object", "", ctx,
                                  keep.get()));
    // Run after the last root, so a reference can point to an object further down the file or
    // under another root.
    ctx.RunDeferred();
    if (!keep) return out;
    // The recorded tree is dropped. The counter has passed 1, so the nested call builds plainly
    // and cannot recurse again.
    if (!keep->copyable) return Build();  // built as always from now on
    keep->roots = std::move(out);
    prototype_ = std::move(keep);
    // The prototype itself is never handed out: a caller's changes to it would show in later
    // copies.
    return Copy(*prototype_);
}

// Copies all the roots first, then points the reference fields at the new objects, since a
// reference may cross from one root to another.
std::vector<std::unique_ptr<GameObject>> ObjectFile::Copy(const Prototype& prototype) const {
    std::vector<GameObject*> made;
    made.reserve(prototype.objects);
    std::vector<std::unique_ptr<GameObject>> out;
    for (auto& root : prototype.roots) out.push_back(GameObject::CopyTree(*root, &made));
    // Finds the counterpart of a prototype's object or component by position: object 3, component
    // 1 of the prototype becomes component 1 of made[3].
    const ObjectMap map = [&](const Object* original) -> Object* {
        const auto at = prototype.places.find(original);
        if (at == prototype.places.end()) return nullptr;  // never: a file refers to its own objects
        GameObject* object = made[at->second.object];
        if (at->second.component < 0) return object;
        return object->components()[static_cast<size_t>(at->second.component)].get();
    };
    // Without this step the copied fields would not be tied to the objects of their own copy.
    // r.original is the prototype's component, from which the old reference is read.
    for (const Prototype::Reference& r : prototype.references)
        r.field->assignMapped(*made[r.object]->components()[r.component], *r.original, map);
    return out;
}

}  // namespace Engine
