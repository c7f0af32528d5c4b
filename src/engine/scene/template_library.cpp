/*
 * Keeps the authored templates and scenes by path and turns them into blueprints and prototypes.
 * Each stage is made on first demand and cached: Merged applies the contents with their bases,
 * Finished forwards a copy of that, and Prototype builds an inert object from it. AnyTemplate
 * points at an entry and draws on these stages. CheckAll runs through every file, so faults in the
 * data show before a template is used.
 */
#include "engine/scene/template_library.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/core/run_state.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/template.h"

struct TemplateFile {
    const Blueprint& Merged(const DataNode& askedBy);
    const Blueprint& Finished();
    const Object& Prototype();
    bool IsAbstract() const;

    std::string name;
    DataNode contents;
    // Set when merging begins and not cleared afterwards; Merged looks at the finished result
    // first, so it matters only while there is none.
    bool isMerging = false;
    // Kept apart from the finished blueprint because templates that build on this one must start
    // from the state before Forward.
    std::optional<Blueprint> merged;
    std::optional<Blueprint> finished;
    std::unique_ptr<Object> prototype;
};

namespace {

struct TemplateFiles {
    // A map keeps its entries in place as others are added, which the pointers held by AnyTemplate
    // rely on. Keys include the folder, as in "templates/ui/popup".
    std::map<std::string, TemplateFile, std::less<>> byPath;
};

TemplateFile* FindFile(std::string_view folder, std::string_view name) {
    auto& files = RunState<TemplateFiles>().byPath;
    const auto found = files.find(std::string(folder).append(name));
    return found == files.end() ? nullptr : &found->second;
}

TemplateFile& TemplateNamedBy(const DataNode& node) {
    TemplateFile* file = node.IsScalar() ? FindFile("templates/", node.text) : nullptr;
    if (!file) node.Expected("the name of a template");
    return *file;
}

}  // namespace

const Blueprint& TemplateFile::Merged(const DataNode& askedBy) {
    if (merged) return *merged;
    // If a extends b and b extends a, merging a asks for b, which asks for a again while the flag
    // is set, and the error lands on the node in b.
    if (std::exchange(isMerging, true)) askedBy.Expected("a template that does not extend or contain itself");
    // "ui/popup" gives "popup". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    Blueprint blueprint{.name = name.substr(name.rfind('/') + 1)};
    blueprint.Apply(contents,
                    [](const DataNode& base) -> const Blueprint& { return TemplateNamedBy(base).Merged(base); });
    return merged.emplace(std::move(blueprint));
}

const Blueprint& TemplateFile::Finished() {
    if (!finished) finished.emplace(Merged(contents)).Forward();
    return *finished;
}

const Object& TemplateFile::Prototype() {
    if (!prototype) Finished().BuildInert(prototype);
    return *prototype;
}

bool TemplateFile::IsAbstract() const {
    // Looks at the file's own contents, not the merged ones, so a template does not become
    // abstract by extending an abstract one.
    const DataNode* flag = contents.Find("abstract");
    return flag && ReadAs<bool>(*flag);
}

void TemplateLibrary::Load(const std::filesystem::path& dataFolder) {
    for (const char* folder : {"templates", "scenes"}) {
        if (!std::filesystem::is_directory(dataFolder / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder / folder)) {
            if (entry.path().extension() != ".yaml") continue;
            std::filesystem::path path = entry.path().lexically_relative(dataFolder);
            // Takes the relative path with its extension, so it must run before replace_extension
            // changes that path in place.
            DataNode contents = DataNode::Load(entry.path(), path.generic_string());
            Add(path.replace_extension().generic_string(), std::move(contents));
        }
    }
}

void TemplateLibrary::Add(const std::string& path, DataNode contents) {
    // Adding a path again replaces the entry, and its cached stages start empty.
    RunState<TemplateFiles>().byPath[path] = {.name = path.substr(path.find('/') + 1), .contents = std::move(contents)};
}

void TemplateLibrary::CheckAll() {
    for (auto& [path, file] : RunState<TemplateFiles>().byPath) {
        if (file.IsAbstract()) {
            // An abstract template is merged but never built. Below, a scene is built and thrown
            // away, while a template keeps its prototype for later use.
            file.Merged(file.contents);
        } else if (path.starts_with("scenes/")) {
            file.Finished().BuildInert();
        } else {
            file.Prototype();
        }
    }
}

const Blueprint* TemplateLibrary::FindScene(std::string_view name) {
    TemplateFile* file = FindFile("scenes/", name);
    return file ? &file->Finished() : nullptr;
}

AnyTemplate::AnyTemplate(std::string_view name) : file(FindFile("templates/", name)) {
    if (!file) throw std::invalid_argument("there is no template called " + std::string(name));
}

void AnyTemplate::Read(const DataNode& node) {
    file = node.IsNull() ? nullptr : &TemplateNamedBy(node);
    if (file && file->IsAbstract()) node.Expected("a template that is not abstract");
}

const std::string& AnyTemplate::Name() const { return File().name; }

const Object& AnyTemplate::PrototypeObject() const { return File().Prototype(); }

const DataNode* AnyTemplate::AuthoredField(std::string_view name) const { return File().Finished().fields.Find(name); }

Object& AnyTemplate::CreateObject(Object* parent, const std::function<void(Object&)>& prepare) const {
    return File().Finished().Instantiate(parent, prepare);
}

TemplateFile& AnyTemplate::File() const {
    // The accessors all reach the file through here, so an empty template throws instead of
    // following a null pointer.
    if (!file) throw std::logic_error("used a template field that is empty");
    return *file;
}
