/*
 * Turns the JSON text of a clip into an AnimationClip: Load parses the bytes and hands the
 * document to Read, which fills a fresh clip with the length, the loop flag, the curves and the
 * events. The helpers take a `where` string that grows on the way down, as in
 * "curves[2].keys[0].time", so that an Error can name the exact field. The clip is returned only
 * after the last section has been read, so a caller gets either a complete clip or an exception.
 */
#include "platform/anim/AnimationClipReader.h"

#include <nlohmann/json.hpp>

#include "platform/anim/AnimJson.h"
#include "platform/anim/AnimationClip.h"
#include "platform/engine/Error.h"

namespace engine {

using namespace animjson;

namespace {
// Curve keys hold floats, so true and false become 1 and 0 for the active flag. A number goes
// through ReadFloat, for the active flag too.
float ReadChannelValue(const nlohmann::json& j, AnimatedProperty property, const std::string& where) {
    if (property == AnimatedProperty::Active && j.is_boolean()) return j.get<bool>() ? 1.0f : 0.0f;
    return ReadFloat(j, where);
}

// One entry becomes one ClipCurve per channel it drives. The curves are filled side by side in a
// local list and reach the clip only once every key has been read.
void ReadCurves(const nlohmann::json& entry, const std::string& where, AnimationClip& clip) {
    CheckKeys(entry, {"path", "property", "stepped", "keys"}, where);
    if (!entry.contains("property")) throw Error(where + ": needs a \"property\"");
    if (!entry.contains("keys")) throw Error(where + ": needs \"keys\"");
    const std::string propertyName = ReadString(entry["property"], where + ".property");
    PropertyChannel target;
    try {
        target = ParsePropertyName(propertyName);
    } catch (const Error& e) {
        throw Error(where + ".property: " + e.what());
    }
    // A negative target.channel means that the name stands for the whole property.
    // "localPosition.y" gives one curve, "localPosition" gives three.
    const int channels = target.channel >= 0 ? 1 : ChannelCount(target.property);
    std::vector<ClipCurve> curves(static_cast<size_t>(channels));
    for (int c = 0; c < channels; ++c) {
        ClipCurve& curve = curves[static_cast<size_t>(c)];
        curve.path = entry.contains("path") ? ReadString(entry["path"], where + ".path") : "";
        curve.property = target.property;
        // For a whole property the channel equals the curve's index, which the value lists below
        // rely on. A single named channel keeps its own number, so "localPosition.y" sits in
        // curves[0] but still drives y.
        curve.channel = target.channel >= 0 ? target.channel : c;
        curve.stepped = entry.contains("stepped") && ReadBool(entry["stepped"], where + ".stepped");
    }
    const auto& keys = ReadArray(entry["keys"], where + ".keys");
    if (keys.empty()) throw Error(where + ".keys: needs at least one key");
    // Keys may be written in any order, since AddCurve sorts them by time.
    for (size_t k = 0; k < keys.size(); ++k) {
        const std::string at = where + ".keys[" + std::to_string(k) + "]";
        CheckKeys(keys[k], {"time", "value"}, at);
        if (!keys[k].contains("time") || !keys[k].contains("value"))
            throw Error(at + ": needs \"time\" and \"value\"");
        const float time = ReadFloat(keys[k]["time"], at + ".time");
        if (time < 0.0f) throw Error(at + ".time: must not be negative");
        const auto& value = keys[k]["value"];
        // A single channel takes a bare value instead of a list. This is also the way for the
        // active flag, the one case where a boolean is accepted.
        if (channels == 1) {
            curves[0].keys.push_back({time, ReadChannelValue(value, target.property, at + ".value")});
            continue;
        }
        // The list must cover the channels exactly. For a vector, a key at 0.5 with [1, 2, 3] adds
        // {0.5, 1}, {0.5, 2} and {0.5, 3} to curves 0, 1 and 2.
        if (!value.is_array() || value.size() != static_cast<size_t>(channels)) {
            throw Error(at + ".value: expected a list of " + std::to_string(channels) + " numbers");
        }
        for (int c = 0; c < channels; ++c) {
            curves[static_cast<size_t>(c)].keys.push_back(
                {time, ReadFloat(value[static_cast<size_t>(c)], at + ".value[" + std::to_string(c) + "]")});
        }
    }
    for (ClipCurve& curve : curves) clip.AddCurve(std::move(curve));
}

// Parameters left out keep the defaults of AnimationEvent: empty text and zeros. Whether a
// component has the named method shows only when the event is dispatched.
void ReadEvent(const nlohmann::json& entry, const std::string& where, AnimationClip& clip) {
    CheckKeys(entry, {"time", "function", "string", "int", "float"}, where);
    if (!entry.contains("time") || !entry.contains("function"))
        throw Error(where + ": needs \"time\" and \"function\"");
    AnimationEvent event;
    event.time = ReadFloat(entry["time"], where + ".time");
    if (event.time < 0.0f) throw Error(where + ".time: must not be negative");
    event.functionName = ReadString(entry["function"], where + ".function");
    if (event.functionName.empty()) throw Error(where + ".function: must name a method");
    if (entry.contains("string")) event.stringParameter = ReadString(entry["string"], where + ".string");
    if (entry.contains("int")) event.intParameter = ReadInt(entry["int"], where + ".int");
    if (entry.contains("float")) event.floatParameter = ReadFloat(entry["float"], where + ".float");
    clip.AddEvent(std::move(event));
}
}  // namespace

std::shared_ptr<AnimationClip> AnimationClipReader::Read(const nlohmann::json& document) {
    CheckKeys(document, {"length", "loop", "curves", "events"}, "clip");
    auto clip = std::make_shared<AnimationClip>();
    // Without a "length" the clip derives it from its last key or event. An authored 0 is accepted
    // and is not the same as leaving it out.
    if (document.contains("length")) {
        const float length = ReadFloat(document["length"], "length");
        if (length < 0.0f) throw Error("length: must not be negative");
        clip->SetLength(length);
    }
    if (document.contains("loop")) clip->SetLooping(ReadBool(document["loop"], "loop"));
    if (document.contains("curves")) {
        const auto& curves = ReadArray(document["curves"], "curves");
        for (size_t i = 0; i < curves.size(); ++i)
            ReadCurves(curves[i], "curves[" + std::to_string(i) + "]", *clip);
    }
    if (document.contains("events")) {
        const auto& events = ReadArray(document["events"], "events");
        for (size_t i = 0; i < events.size(); ++i)
            ReadEvent(events[i], "events[" + std::to_string(i) + "]", *clip);
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClipReader::Load(const std::string& /*file*/,
                                                         const std::vector<uint8_t>& bytes) {
    // The file name plays no part here, so the errors thrown by Read name the field but not the
    // file.
    return Read(Parse(std::string(bytes.begin(), bytes.end())));
}

}  // namespace engine
