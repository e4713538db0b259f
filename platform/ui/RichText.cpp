/*
 * Splits marked-up text into runs of uniform style in one pass from left to right. Parse hands
 * each candidate between angle brackets to ParseTag, which checks its form, and then to Apply,
 * which updates the open styles or refuses a close with nothing open. An accepted tag ends the
 * current run and starts one with the new style; a refused one remains as text. Strip joins the
 * runs of the same parse, so it removes exactly the tags that Parse accepts.
 */
#include "platform/ui/RichText.h"

#include <charconv>

#include "platform/math/ColorUtility.h"

namespace engine {

namespace {
enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0.0f;
};

std::string_view Unquote(std::string_view value) {
    // Both ends must carry the same quote, and the length check keeps a lone quote from matching
    // itself.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The tag in `body` (between '<' and '>'), or false when it is not one we understand.
bool ParseTag(std::string_view body, Tag& tag) {
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    const size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : Unquote(body.substr(equals + 1));
    if (name == "b" || name == "i") {
        // Bold and italic take no value, so "b=1" is refused and stays in the text.
        if (equals != std::string_view::npos) return false;
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (name == "color") {
        tag.kind = TagKind::Color;
        if (tag.closing) return equals == std::string_view::npos;
        return ColorUtility::TryParseHtmlString(value, tag.color);
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return equals == std::string_view::npos;
        float size = 0.0f;
        const auto result = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value, so "20px" is refused; the negated comparison
        // rejects NaN along with zero and negative sizes.
        if (result.ec != std::errc() || result.ptr != value.data() + value.size() || !(size > 0.0f))
            return false;
        tag.size = size;
        return true;
    }
    return false;
}

// The styles open at one point in the text. Bold and italic need only a nesting count, while
// colours and sizes are stacks, so closing an inner one brings back the outer. The kinds are
// independent: in "<b><i>x</b>y" the y is still italic.
struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies `tag`; false for a closing tag with nothing open to close (left as text).
bool Apply(Style& style, const Tag& tag) {
    switch (tag.kind) {
        case TagKind::Bold:
            if (tag.closing && style.bold == 0) return false;
            style.bold += tag.closing ? -1 : 1;
            return true;
        case TagKind::Italic:
            if (tag.closing && style.italic == 0) return false;
            style.italic += tag.closing ? -1 : 1;
            return true;
        case TagKind::Color:
            if (tag.closing) {
                if (style.colors.empty()) return false;
                style.colors.pop_back();
            } else {
                style.colors.push_back(tag.color);
            }
            return true;
        case TagKind::Size:
            if (tag.closing) {
                if (style.sizes.empty()) return false;
                style.sizes.pop_back();
            } else {
                style.sizes.push_back(tag.size);
            }
            return true;
    }
    return false;
}

RichText::Run RunOf(const Style& style) {
    RichText::Run run;
    run.bold = style.bold > 0;
    run.italic = style.italic > 0;
    run.hasColor = !style.colors.empty();
    if (run.hasColor) run.color = style.colors.back();
    // The innermost size wins; zero means that no size tag is open.
    run.size = style.sizes.empty() ? 0.0f : style.sizes.back();
    return run;
}
}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, bool rich) {
    std::vector<Run> runs;
    if (!rich) {
        // Empty text yields no runs at all, as it does in rich mode.
        if (!text.empty()) {
            Run run;
            run.text = std::string(text);
            runs.push_back(std::move(run));
        }
        return runs;
    }
    Style style;
    Run current = RunOf(style);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i + 1);
            Tag tag;
            if (end != std::string_view::npos && ParseTag(text.substr(i + 1, end - i - 1), tag)) {
                Style next = style;
                if (Apply(next, tag)) {
                    // The gathered text belongs to the old style, so it is stored before the
                    // switch. Empty runs are skipped, which makes "<b><i>x" a single run.
                    if (!current.text.empty()) runs.push_back(current);
                    style = std::move(next);
                    current = RunOf(style);
                    i = end + 1;
                    continue;
                }
            }
        }
        // Only one character is taken as text, so a tag inside a refused one is still found: in
        // "<x<b>y" the "<x" stays and the y becomes bold.
        current.text += text[i];
        ++i;
    }
    // Stores the tail; a tag left open simply applies up to the end of the text.
    if (!current.text.empty()) runs.push_back(current);
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const Run& run : Parse(text, true)) out += run.text;
    return out;
}

}  // namespace engine
