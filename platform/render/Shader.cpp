/*
 * Parses shader text into a vertex source, a fragment source and default property values, and maps
 * property names to integer ids. FromSource reads line by line: #property lines go to
 * ReadProperty, #vertex and #fragment switch the section that the following lines are appended to,
 * and malformed input throws an Error. The id table is shared by the whole process and guarded by
 * a mutex. A fixed placeholder shader can be made without parsing.
 */
#include "platform/render/Shader.h"

#include <atomic>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/engine/Error.h"
#include "platform/engine/Resources.h"

namespace engine {

namespace {
// Ids are handed out for the life of the process; game code keeps them in statics.
struct PropertyIds {
    // Guards both containers, which must change together: names[id] is the text, and byName maps
    // that text back to id.
    std::mutex mutex;
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};
PropertyIds& Ids() {
    // Created on first use, so ids can be requested even while other statics are being
    // initialised.
    static PropertyIds ids;
    return ids;
}

// Splits on any whitespace, so a blank line gives an empty list and a carriage return at the line
// end is dropped.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

float Number(const std::string& text, const std::string& where) {
    try {
        size_t used = 0;
        const float value = std::stof(text, &used);
        // stof stops at the first character it cannot use; "1.5x" reads 3 of 4 characters and is
        // refused instead of passing as 1.5.
        if (used != text.size()) throw Error("");
        return value;
    } catch (const std::exception&) {
        throw Error(where + ": '" + text + "' is not a number");
    }
}

void ReadProperty(PropertySheet& defaults, const std::vector<std::string>& words, const std::string& where) {
    // Three words are enough only for a texture, whose default may be left out; the other kinds
    // check their exact count below.
    if (words.size() < 3) throw Error(where + ": #property <name> <kind> <default>");
    const int id = Shader::PropertyToID(words[1]);
    const std::string& kind = words[2];
    if (kind == "float") {
        if (words.size() != 4) throw Error(where + ": a float property has one default");
        defaults.SetFloat(id, Number(words[3], where));
    } else if (kind == "vector" || kind == "color") {
        // The directive, name and kind plus four numbers make seven words, as in "#property _Tint
        // color 1 0 0 1".
        if (words.size() != 7) throw Error(where + ": a " + kind + " property has four defaults");
        defaults.SetVector(id, Vector4(Number(words[3], where), Number(words[4], where),
                                       Number(words[5], where), Number(words[6], where)));
    } else if (kind == "texture") {
        const std::string which = words.size() > 3 ? words[3] : "white";
        Vector4 colour;
        if (which == "white") {
            colour = Vector4(1, 1, 1, 1);
        } else if (which == "black") {
            colour = Vector4(0, 0, 0, 1);
        } else if (which == "gray" || which == "grey") {
            colour = Vector4(0.5f, 0.5f, 0.5f, 1);
        } else {
            throw Error(where + ": a texture default is white, black or gray");
        }
        // No texture object is attached, only the plain colour that stands for it.
        defaults.SetTexture(id, nullptr, colour);
    } else {
        throw Error(where + ": unknown property kind '" + kind + "'");
    }
}

// Needs nothing beyond positions, the model matrix and the camera matrix, so it does not depend on
// any material property.
constexpr const char* PLACEHOLDER_VERTEX = R"(
in vec3 a_position;
in mat4 a_model;
uniform mat4 u_viewProjection;
void main() { gl_Position = u_viewProjection * (a_model * vec4(a_position, 1.0)); }
)";
constexpr const char* PLACEHOLDER_FRAGMENT = R"(
out vec4 o_color;
void main() { o_color = vec4(1.0, 0.0, 1.0, 1.0); }
)";
}  // namespace

std::uint64_t NextRenderUid() {
    // Starts at 1, so 0 is not among the first ids given out, and the atomic increment keeps ids
    // distinct across threads.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

// Returns the known id or assigns the next index: the first name gets 0, the second 1, and asking
// for the first again gives 0. Names are matched exactly, including case.
int Shader::PropertyToID(std::string_view name) {
    PropertyIds& ids = Ids();
    std::lock_guard lock(ids.mutex);
    const auto it = ids.byName.find(std::string(name));
    if (it != ids.byName.end()) return it->second;
    const int id = static_cast<int>(ids.names.size());
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    PropertyIds& ids = Ids();
    std::lock_guard lock(ids.mutex);
    // Returns a copy made under the lock, since another thread may grow the list afterwards. An id
    // that was not handed out gives an empty string.
    return id >= 0 && id < static_cast<int>(ids.names.size()) ? ids.names[static_cast<size_t>(id)]
                                                              : std::string();
}

// Each object gets its own uid, so two shaders built from the same text can still be told apart.
Shader::Shader() : m_uid(NextRenderUid()) {}

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string_view text) {
    auto shader = std::make_shared<Shader>();
    shader->m_name = std::move(name);
    enum class Section { None, Vertex, Fragment } section = Section::None;
    bool sawVertex = false, sawFragment = false;
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber);
        const auto words = Words(line);
        if (!words.empty() && words[0] == "#property") {
            ReadProperty(shader->m_defaults, words, where);
            continue;
        }
        if (!words.empty() && (words[0] == "#vertex" || words[0] == "#fragment")) {
            if (words.size() != 1) throw Error(where + ": " + words[0] + " stands alone on its line");
            const bool vertex = words[0] == "#vertex";
            // Each section may appear once; the two may come in either order.
            if (vertex ? sawVertex : sawFragment) throw Error(where + ": a second " + words[0] + " section");
            (vertex ? sawVertex : sawFragment) = true;
            section = vertex ? Section::Vertex : Section::Fragment;
            // Compiler messages then name the file's own line numbers.
            (vertex ? shader->m_vertex : shader->m_fragment) =
                "#line " + std::to_string(lineNumber + 1) + "\n";
            continue;
        }
        // GLSL wants #version ahead of everything but comments and blank space, while the section
        // text here already begins with #line.
        if (!words.empty() && words[0] == "#version")
            throw Error(where + ": leave #version out (it is 330 core)");
        // Lines are kept whole, with their indentation. Before the first section only blank lines
        // and lines starting with // are accepted; rfind at position 0 tests just the start of the
        // word.
        if (section == Section::Vertex) {
            shader->m_vertex += line + "\n";
        } else if (section == Section::Fragment) {
            shader->m_fragment += line + "\n";
        } else if (!words.empty() && words[0].rfind("//", 0) != 0) {
            throw Error(where + ": code before the #vertex section");
        }
    }
    // The flags record the headers, not their contents, so a section with no lines under it passes
    // here.
    if (!sawVertex) throw Error("no #vertex section");
    if (!sawFragment) throw Error("no #fragment section");
    return shader;
}

// Gives a new object with its own uid and no property defaults; the flag lets callers tell it from
// a parsed shader.
std::shared_ptr<Shader> Shader::MakePlaceholder(std::string name) {
    auto shader = std::make_shared<Shader>();
    shader->m_name = std::move(name);
    shader->m_vertex = PLACEHOLDER_VERTEX;
    shader->m_fragment = PLACEHOLDER_FRAGMENT;
    shader->m_placeholder = true;
    return shader;
}

// One shared instance for the whole process, made on the first call.
std::shared_ptr<Shader> Shader::Placeholder() {
    static const std::shared_ptr<Shader> placeholder = MakePlaceholder("Placeholder");
    return placeholder;
}

std::shared_ptr<Shader> Shader::Find(const std::string& path) {
    return Resources::Load<Shader>(path);
}

}  // namespace engine
