/*
 * Turns parsed JSON into game objects in two passes. BuildObject walks the object tree depth
 * first, creating objects with their transforms and components, recording ids in the shared
 * context and queuing component fields. ReadFields then fills those fields when the id table is
 * complete, so a field can refer to an object that comes later in the document. Build drives both
 * passes; an exception from either makes it destroy the roots made so far and rethrow with the
 * file name in front.
 */
#include "platform/engine/SceneBuilder.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/engine/Error.h"
#include "platform/engine/FieldTraitsMath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

// One component's authored values, held back for the second pass. The JSON pointer refers into the
// caller's document, which must outlive the queue; the text is the error prefix, e.g. "object
// 'Door' (id 7): Mover".
struct PendingFields {
    Component* component;
    const nlohmann::json* fields;
    std::string where;
};

class Builder {
public:
    Builder(World& world, const std::string& file, int scene, bool asTemplate)
        : m_world(world), m_scene(scene), m_template(asTemplate) {
        m_context.world = &world;
        m_context.file = file;
    }

    // Parents are created before their children, and components in list order. The path only
    // serves error messages: it is "root" at the top and the parent's label plus " >" below that.
    GameObject* BuildObject(const nlohmann::json& j, Transform* parent, const std::string& path) {
        if (!j.is_object()) throw Error(path + ": an object must be a JSON object");
        int64_t id = 0;
        if (j.contains("id")) {
            if (!j["id"].is_number_integer()) throw Error(path + ": \"id\" must be a whole number");
            id = j["id"].get<int64_t>();
        }
        // Checked before the label is put together, because the label contains the name; this
        // message can therefore show only the path and the id.
        if (j.contains("name") && !j["name"].is_string()) {
            throw Error(path + (j.contains("id") ? " (id " + std::to_string(id) + ")" : std::string()) +
                        ": \"name\" must be text");
        }
        const std::string name =
            j.contains("name") ? j["name"].get<std::string>() : std::string("GameObject");
        // An id replaces the path in the label. Under object 'A' (id 1), a child B with id 2 is
        // reported as "object 'B' (id 2)", one without an id as "object 'A' (id 1) > 'B'".
        const std::string where = j.contains("id") ? "object '" + name + "' (id " + std::to_string(id) + ")"
                                                   : path + " '" + name + "'";
        for (auto it = j.begin(); it != j.end(); ++it) {
            static const char* const KNOWN[] = {"id",  "name",      "active",     "layer",
                                                "tag", "transform", "components", "children"};
            if (std::find_if(std::begin(KNOWN), std::end(KNOWN),
                             [&](const char* k) { return it.key() == k; }) == std::end(KNOWN)) {
                throw Error(where + ": unknown member \"" + it.key() + "\"");
            }
        }
        bool active = true;
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) throw Error(where + ": \"active\" must be true or false");
            active = j["active"].get<bool>();
        }
        // From here on there is something to undo. A root is listed in m_roots and a child
        // attached to its parent before anything else is read, so that Abandon reaches both
        // through the roots when a later check throws.
        GameObject* object = m_world.CreateUnwokenObject(name, active, m_scene, m_template);
        if (!parent) {
            m_roots.push_back(object);
        } else {
            m_world.AttachUnwoken(object->GetTransform(), parent);
        }
        // Objects without an id stay out of the table, so any number of them may exist; the
        // default of 0 is never registered for them.
        if (j.contains("id")) {
            if (!m_context.objects.emplace(id, object).second) throw Error(where + ": duplicate id");
        }
        ReadLayerAndTag(j, object, where);
        ReadTransform(j, object, where);
        if (j.contains("components")) {
            const auto& components = j["components"];
            if (!components.is_array()) throw Error(where + ": \"components\" must be a list");
            for (const auto& entry : components) {
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                    throw Error(where + ": a component is {\"type\": \"<Type>\", \"fields\": {...}}");
                }
                const std::string typeName = entry["type"].get<std::string>();
                for (auto member = entry.begin(); member != entry.end(); ++member) {
                    // A misspelt "fields" would otherwise drop every authored value without a word.
                    if (member.key() != "type" && member.key() != "fields") {
                        throw Error(where + ": " + typeName + ": unknown member \"" + member.key() + "\"");
                    }
                }
                const TypeRecord* type = TypeRegistry::Find(typeName);
                // A registered type that has no create function cannot be added to an object and
                // is reported like an unregistered one.
                if (!type || !type->create)
                    throw Error(where + ": unknown component type '" + typeName + "'");
                Component* component = m_world.AddComponent(object, *type, false);
                if (entry.contains("fields")) {
                    if (!entry["fields"].is_object())
                        throw Error(where + ": " + typeName + ": \"fields\" must be an object");
                    // Only queued here: at this point the table lacks the ids of the objects that
                    // follow, this object's children among them.
                    m_fields.push_back({component, &entry["fields"], where + ": " + typeName});
                }
            }
        }
        if (j.contains("children")) {
            const auto& children = j["children"];
            if (!children.is_array()) throw Error(where + ": \"children\" must be a list");
            for (const auto& child : children) BuildObject(child, object->GetTransform(), where + " >");
        }
        return object;
    }

    // Relies on BuildObject having run for the whole document. Fields are applied in the order the
    // components were built; fields absent from the JSON are not touched.
    void ReadFields() {
        for (const PendingFields& pending : m_fields) {
            const TypeRecord& type = pending.component->GetTypeRecord();
            // Field readers take the untyped pointer that the type record derives from the
            // component, so the Component pointer itself must not be passed in its place.
            void* self = type.fromComponent(pending.component);
            for (auto it = pending.fields->begin(); it != pending.fields->end(); ++it) {
                const FieldRecord* field = type.FindField(it.key());
                if (!field) throw Error(pending.where + "." + it.key() + ": no such field");
                try {
                    field->read(self, it.value(), m_context);
                } catch (const std::exception& e) {
                    // Adds the field to whatever the reader reported, giving for instance "object
                    // 'Door' (id 7): Mover.speed: " and then the reader's message.
                    throw Error(pending.where + "." + it.key() + ": " + e.what());
                }
            }
        }
    }

    // Destroys what a failed build made, going through the roots alone. Roots that are no longer
    // alive are skipped, and the list is emptied so that no destroyed object can be returned from
    // it.
    void Abandon() {
        for (GameObject* root : m_roots) {
            if (root->IsAlive()) m_world.DestroyImmediate(root);
        }
        m_roots.clear();
    }

    std::vector<GameObject*>& Roots() { return m_roots; }

private:
    void ReadLayerAndTag(const nlohmann::json& j, GameObject* object, const std::string& where) {
        if (j.contains("layer")) {
            const auto& layer = j["layer"];
            // Stays -1 for a whole number out of range, for a fraction such as 2.0 and for any
            // other JSON type, so the one validity check below rejects them all.
            int index = -1;
            if (layer.is_number_integer()) {
                const auto value = layer.get<int64_t>();
                // The range is tested on the 64-bit value, before narrowing: 4294967296 is refused
                // here, whereas cast to int first it could turn into layer 0.
                if (value >= 0 && value < Layers::COUNT) index = static_cast<int>(value);
            }
            if (layer.is_string()) index = Layers::NameToLayer(layer.get<std::string>());
            if (!Layers::IsValid(index)) throw Error(where + ": unknown layer " + layer.dump());
            object->SetLayer(index);
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) throw Error(where + ": \"tag\" must be text");
            object->SetTag(j["tag"].get<std::string>());
        }
    }

    // Called after the object has been attached, so the values are local to its parent. Members
    // that are left out keep what the new object already had.
    void ReadTransform(const nlohmann::json& j, GameObject* object, const std::string& where) {
        if (!j.contains("transform")) return;
        const auto& t = j["transform"];
        if (!t.is_object()) throw Error(where + ": \"transform\" must be an object");
        Transform* transform = object->GetTransform();
        try {
            for (auto it = t.begin(); it != t.end(); ++it) {
                if (it.key() == "position") {
                    Vector3 v;
                    FieldTraits<Vector3>::Read(v, it.value(), m_context);
                    transform->SetLocalPosition(v);
                } else if (it.key() == "rotation") {
                    Quaternion q;
                    FieldTraits<Quaternion>::Read(q, it.value(), m_context);
                    transform->SetLocalRotation(q);
                } else if (it.key() == "scale") {
                    Vector3 v;
                    FieldTraits<Vector3>::Read(v, it.value(), m_context);
                    transform->SetLocalScale(v);
                } else {
                    // Caught just below, where the label is added: "object 'Door' (id 7):
                    // transform.size: unknown transform member".
                    throw Error(it.key() + ": unknown transform member");
                }
            }
        } catch (const Error& e) {
            throw Error(where + ": transform." + e.what());
        }
    }

    World& m_world;
    int m_scene;
    bool m_template;
    ReadContext m_context;
    std::vector<GameObject*> m_roots;
    std::vector<PendingFields> m_fields;
};

}  // namespace

std::vector<GameObject*> SceneBuilder::Build(World& world, const nlohmann::json& document,
                                             const std::string& file, int sceneHandle, bool asTemplate) {
    Builder builder(world, file, sceneHandle, asTemplate);
    try {
        // A template document is itself the one root object; a scene document wraps a list of
        // roots, which may be empty.
        if (asTemplate) {
            builder.BuildObject(document, nullptr, "root");
        } else {
            if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
                throw Error("a scene is {\"objects\": [...]}");
            }
            for (const auto& object : document["objects"]) builder.BuildObject(object, nullptr, "root");
        }
        builder.ReadFields();
    } catch (const std::exception& e) {
        builder.Abandon();
        throw Error(file + ": " + e.what());
    }
    // Roots returns a reference to a member, so the vector is copied out here before the local
    // builder goes away.
    return builder.Roots();
}

}  // namespace engine
