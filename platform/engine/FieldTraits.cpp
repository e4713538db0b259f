/*
 * Holds the parts of field reading and writing that need the world, the maths types or event
 * bindings, so that the header can do without them. Paths are resolved through the world of the
 * read context. Fixed groups of floats share the list and named-member helpers in detail, which
 * quaternions and colours build on. Bindings are resolved completely while reading: target, method
 * and argument are looked up and checked then, so invoking one needs no JSON or name lookup.
 */
#include "platform/engine/FieldTraits.h"

#include <charconv>
#include <cstdlib>

#include "platform/engine/FieldTraitsMath.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/World.h"

namespace engine {

// Prints the float in its shortest round-trip form and parses that text as a double. 0.1f widened
// directly would be 0.10000000149011612; by way of the text "0.1" it becomes the double 0.1.
// Infinities and NaN have no decimal form and are passed through.
double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = 0.0;
    // to_chars writes no terminating zero, so result.ptr marks where the text ends.
    std::from_chars(buffer, result.ptr, out);
    return out;
}

std::string JsonKind(const nlohmann::json& value) {
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

// The context's own world comes before the current one, so a read can be aimed at a world that is
// not current. With neither, the result is null, which the callers in the header turn into an
// error naming the path.
std::shared_ptr<Asset> LoadAssetByPath(ReadContext& context, const std::string& path) {
    World* world = context.world ? context.world : World::Current();
    return world ? world->Resources().LoadAsset(path) : nullptr;
}

GameObject* LoadTemplateByPath(ReadContext& context, const std::string& path) {
    World* world = context.world ? context.world : World::Current();
    return world ? world->Resources().LoadTemplate(path) : nullptr;
}

namespace detail {

// Needs exactly count elements. Writes into out as it goes, so a bad element leaves the earlier
// ones already replaced; pass a local buffer if the target must survive a failure.
void ReadFloats(const nlohmann::json& j, float* out, size_t count, const char* what) {
    if (!j.is_array() || j.size() != count) {
        // Appended piece by piece: GCC 12 misreads a chain of + on temporaries here (-Wrestrict).
        std::string message = "expected a list of ";
        message += std::to_string(count);
        message += ' ';
        message += what;
        message += ", found ";
        message += JsonKind(j);
        throw Error(message);
    }
    for (size_t i = 0; i < count; ++i) out[i] = ReadNumber<float>(j[i]);
}

// names[i] belongs to out[i]. A name that is absent leaves its float as it was, and other keys are
// ignored.
void ReadNamedFloats(const nlohmann::json& j, float* out, const char* const* names, size_t count) {
    if (!j.is_object()) throw Error("expected an object, found " + JsonKind(j));
    for (size_t i = 0; i < count; ++i) {
        const auto it = j.find(names[i]);
        if (it != j.end()) out[i] = ReadNumber<float>(*it);
    }
}

// Replaces whatever out held. The ordered object keeps the members in the order of names.
void WriteNamedFloats(nlohmann::ordered_json& out, const float* values, const char* const* names,
                      size_t count) {
    out = nlohmann::ordered_json::object();
    for (size_t i = 0; i < count; ++i) out[names[i]] = FloatForJson(values[i]);
}

}  // namespace detail

// The length decides the meaning: three numbers are Euler angles, four are the components
// themselves. Any other shape falls through to the four-number read, whose error mentions both
// forms.
void FieldTraits<Quaternion>::Read(Quaternion& out, const nlohmann::json& j, ReadContext&) {
    if (j.is_array() && j.size() == 3) {
        float euler[3];
        detail::ReadFloats(j, euler, 3, "numbers");
        out = Quaternion::Euler(euler[0], euler[1], euler[2]);
        return;
    }
    float q[4];
    detail::ReadFloats(j, q, 4, "numbers (or 3 Euler angles)");
    // Normalised so that authored components need not have unit length: [0, 0, 0, 2] becomes [0,
    // 0, 0, 1].
    out = Quaternion{q[0], q[1], q[2], q[3]}.Normalized();
}

void FieldTraits<Color>::Read(Color& out, const nlohmann::json& j, ReadContext&) {
    if (j.is_string()) {
        Color parsed;
        if (!ColorUtility::TryParseHtmlString(j.get<std::string>(), parsed)) {
            throw Error("'" + j.get<std::string>() + "' is not a colour");
        }
        out = parsed;
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        throw Error("expected [r, g, b, a] or a colour text, found " + JsonKind(j));
    }
    // Alpha starts at 1, so a three-number list gives an opaque colour: [1, 0.5, 0] is read as (1,
    // 0.5, 0, 1).
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) c[i] = detail::ReadNumber<float>(j[i]);
    out = Color(c[0], c[1], c[2], c[3]);
}

void FieldTraits<Color>::ToRecord(const Color& value, nlohmann::ordered_json& out) {
    static constexpr const char* NAMES[4] = {"r", "g", "b", "a"};
    // The channels are addressed as an array starting at r, so NAMES must follow their order in
    // Color; FromRecord relies on the same order.
    detail::WriteNamedFloats(out, &value.r, NAMES, 4);
}

void FieldTraits<Color>::FromRecord(Color& value, const nlohmann::json& j) {
    static constexpr const char* NAMES[4] = {"r", "g", "b", "a"};
    detail::ReadNamedFloats(j, &value.r, NAMES, 4);
}

// Builds a separate binding and moves it into out at the end, so an error in any call leaves out
// unchanged. On success the whole binding is replaced, including listeners added earlier. Messages
// start with the position of the call, as in "[0].target: object 7 has no Door".
void FieldTraits<EventBinding>::Read(EventBinding& out, const nlohmann::json& j, ReadContext& context) {
    if (!j.is_array()) throw Error("expected a list of calls, found " + JsonKind(j));
    EventBinding binding;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& entry = j[i];
        std::string at = "[";
        at += std::to_string(i);
        at += ']';
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
            !entry["method"].is_string()) {
            throw Error(at + ": expected {\"target\": {...}, \"method\": \"<name>\"}");
        }
        // The component name is required because the lookup below asks for the base type
        // Component, which would not say which of the object's components is meant.
        if (!entry["target"].is_object() || !entry["target"].contains("component")) {
            throw Error(at +
                        ".target: a binding names its component: {\"ref\": <id>, \"component\": \"<type>\"}");
        }
        Component* target;
        try {
            target = detail::ResolveObjectRef<Component>(entry["target"], context);
        } catch (const Error& e) {
            throw Error(at + ".target: " + e.what());
        }
        if (!target) throw Error(at + ".target: no target");
        const std::string methodName = entry["method"].get<std::string>();
        // Searched in the record of the target's actual type, not of Component. The binding keeps
        // this pointer, so the record must outlive it.
        const MethodRecord* method = target->GetTypeRecord().FindMethod(methodName);
        if (!method)
            throw Error(at + ": " + target->GetTypeRecord().name + " has no bindable method '" + methodName +
                        "'");
        EventBinding::Call call;
        call.target = target;
        call.method = method;
        if (entry.contains("arg")) {
            if (!method->takesArgument) throw Error(at + ": " + methodName + " takes no argument");
            if (!method->readArgument)
                throw Error(at + ": the argument of " + methodName + " cannot be authored");
            try {
                // Converted once at load into the std::any that Invoke later hands to the method.
                call.argument = method->readArgument(entry["arg"], context);
            } catch (const Error& e) {
                throw Error(at + ".arg: " + e.what());
            }
        }
        binding.AddCall(std::move(call));
    }
    out = std::move(binding);
}

// Copies the authored calls with their targets remapped; run-time listeners are not carried over.
// A call whose target is already gone is kept as it is, and Invoke skips it.
void FieldTraits<EventBinding>::Copy(const EventBinding& source, EventBinding& target, RemapContext& remap) {
    EventBinding copy;
    for (const EventBinding::Call& call : source.Calls()) {
        EventBinding::Call c = call;
        if (Component* original = call.target.Get()) c.target = dynamic_cast<Component*>(remap.Map(original));
        copy.AddCall(std::move(c));
    }
    target = std::move(copy);
}

}  // namespace engine
