#pragma once
// Internal to engine/scene. Loads one scene or template file in three steps, so an asynchronous
// load can spread them over frames: Read (the file and its structure), Check (every field value,
// reference and binding, against the whole tree) and Build. Nothing exists until Build, and Build
// runs only after Check has passed, so a file with any error loads nothing.

#include <filesystem>
#include <memory>

#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneFile.h"

namespace ak {

class GameObject;
class Object;
class PathResolver;
class Scene;
class TemplateLibrary;
class Transform;
class TypeDescriptor;
class ValueReader;

class SceneLoader {
public:
    SceneLoader(std::filesystem::path file, FileKind kind, TemplateLibrary& templates);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Each writes its errors (file, JSON path, expectation) and a closing line when it fails.
    bool Read();
    bool Check();
    // After Read: the scenes this one needs loaded first.
    const std::vector<std::string>& required() const { return file_.required(); }
    // After Check: the file's root objects become roots of `scene`; every component is created
    // before any is enabled, once the whole tree exists.
    void BuildInto(Scene& scene);
    // After Check, for a template: its root object goes under `parent`.
    GameObject& BuildUnder(Transform& parent);

private:
    void CreateObjects(Transform* parent);
    // Gives the nodes that stand for a template's clone the clone's objects.
    void TakeClone(std::size_t node);
    bool ReadFields(bool write);
    bool ReadOverride(ValueReader& reader, const FieldOverride& o, bool write);
    bool Inside(int node, int ancestor) const;
    bool ReadValues(ValueReader& reader, const TypeDescriptor& type, const nlohmann::json& fields, Object* target,
                    int self);
    bool Finish(bool ok);

    FileKind kind_;
    TemplateLibrary& templates_;
    std::filesystem::path path_;
    LoadContext context_;
    SceneFile file_;
    std::unique_ptr<PathResolver> paths_;
};

}  // namespace ak
