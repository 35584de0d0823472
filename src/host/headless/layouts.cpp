/*
 * Turns JSON layout documents into widget trees and hands out copies of them by path. A Builder
 * walks one document recursively: it makes the widget for an object, applies its properties, then
 * builds and attaches its children. Wrong input is logged and then skipped or replaced by a
 * fallback, so one bad field does not cost the whole tree. Layouts keeps one built tree per path
 * in `templates_`, filled by `add` from a document in memory or by the first `create` of that
 * path, which searches `dirs_` and reads the file. Later calls of `create` clone the kept tree
 * without going back to the disk.
 */
#include "host/headless/layouts.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <sstream>

#include "host/console.h"
#include "host/host.h"

namespace host::headless {

namespace {

using host::Json;
using host::Widget;
using host::WidgetKind;

// Without an installed host or a console the line is dropped; building goes on, and a caller that
// passed an error list to the Builder still gets its messages there.
void log(const std::string& line) {
    if (host::installed() && host::services().console != nullptr) host::services().console->show(line);
}

// Layout paths stay inside the resource pack.
bool acceptable(const std::string& path) {
    // The backslash is refused outright, so the split at '/' below sees every folder step. A colon
    // is refused anywhere in the path, which covers drive prefixes such as "C:/x".
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos ||
        path.find('\\') != std::string::npos)
        return false;
    std::stringstream parts(path);
    // Whole parts are compared, not substrings: "a/../b" is refused, while "a..b/c" passes.
    for (std::string part; std::getline(parts, part, '/');)
        if (part == "..") return false;
    return true;
}

// Serves one document. The path is used in log lines alone; `errors_` may be null, is not owned,
// and must outlive the builder when given.
class Builder {
public:
    Builder(std::string path, std::vector<std::string>* errors) : path_(std::move(path)), errors_(errors) {}

    // `parent` is the path of the parent in messages ("/shop_bg/list"); unnamed widgets show
    // their index there.
    host::WidgetPtr node(const Json& j, const std::string& parent, int index) {
        // A null here makes the parent leave this child out and go on with the next; for the root
        // it means there is no tree at all.
        if (!j.is_object()) {
            error(parent + "[" + std::to_string(index) + "]: a widget must be an object");
            return nullptr;
        }
        // Read quietly, since the name is needed for messages before the properties are walked; a
        // name of the wrong type is reported later by `property`.
        const std::string name = text(j, "name");
        const std::string here = parent + "/" + (name.empty() ? std::string("[").append(std::to_string(index)).append("]") : name);
        // The kind has to be settled before the property loop, because the widget is created from
        // it and "text" is applied differently by kind. A missing or unknown kind keeps this
        // default.
        auto kind = WidgetKind::Widget;
        if (auto it = j.find("kind"); it == j.end() || !it->is_string()) {
            error(here + ": no kind; built as a plain Widget");
        } else if (auto k = host::kindFromName(it->get<std::string>())) {
            kind = *k;
        } else {
            error(here + ": unknown kind " + it->get<std::string>() + "; built as a plain Widget");
        }
        auto n = kind == WidgetKind::Legion ? Widget::createLegion(false) : Widget::create(kind);
        Widget w(n);
        // The object holds its keys in text order, so that is the order of application, whatever
        // the document's order: "atlas" comes before "text", and "texture" before "textures".
        for (auto it = j.begin(); it != j.end(); ++it) property(w, it.key(), it.value(), here);
        // Sizes first so that views lay out their content against them; the inner size of a
        // scroll view after its own size.
        if (j.contains("innerSize")) w.setInnerContainerSize(size(j["innerSize"], here));
        // Children come last, when the parent already has its own properties and inner size.
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                error(here + ": children must be a list");
            } else {
                int i = 0;
                for (const auto& c : *it) {
                    auto child = node(c, here, i);
                    if (child) attach(w, Widget(child), c, here + "[" + std::to_string(i) + "]");
                    // Counts skipped children too, so the index in a message is the entry's place
                    // in the document's list.
                    ++i;
                }
            }
        }
        return n;
    }

private:
    // The log line names the layout path; the caller's list gets the bare message, as that caller
    // knows which document it passed.
    void error(const std::string& message) {
        log("layouts: " + path_ + ": " + message);
        if (errors_ != nullptr) errors_->push_back(message);
    }

    static std::string text(const Json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    // The z value belongs to the child's object but is used by its parent, so it is read here and
    // passed over in `property`. Pages and list items are appended in document order and take no
    // z; for other parents a missing or unreadable z counts as 0.
    void attach(Widget& parent, const Widget& child, const Json& node, const std::string& where) {
        int z = 0;
        if (auto it = node.find("z"); it != node.end()) whole<int>(*it, where, "z", [&](int v) { z = v; });
        switch (parent.kind()) {
            case WidgetKind::PageView: parent.addPage(child); break;
            case WidgetKind::ListView: parent.pushBackCustomItem(child); break;
            default: parent.addChild(child, z); break;
        }
    }

    // A value of the wrong type is not skipped as in `whole`: the caller goes on with 0, so a
    // "rotation" of "90" in quotes is logged and sets 0.
    double number(const Json& v, const std::string& where, const std::string& key) {
        if (v.is_number()) return v.get<double>();
        error(where + ": " + key + " must be a number");
        return 0;
    }

    // A whole number the target type holds, handed to `set`; anything else (a fraction is cut
    // off, but a text, a value out of range or one that is not finite) is logged and skipped.
    template <class T, class Set>
    void whole(const Json& v, const std::string& where, const std::string& key, Set&& set,
               double low = static_cast<double>(std::numeric_limits<T>::min()),
               double high = static_cast<double>(std::numeric_limits<T>::max())) {
        if (!v.is_number()) return error(where + ": " + key + " must be a number");
        // Cut before the range test: an opacity of 255.9 passes as 255, while 256 is refused. The
        // test asks for what is allowed and negates it, so NaN, which fails every such comparison,
        // is refused before the cast.
        const double d = std::trunc(v.get<double>());
        // `high` of a 64-bit type rounds up to 2^63, which no longer fits: the test is strict there.
        if (!(d >= low && (sizeof(T) < 8 ? d <= high : d < high)))
            return error(where + ": " + key + " is out of range");
        set(static_cast<T>(d));
    }

    // An optional text field of an object property: absent is `fallback`, any other type is
    // logged and read as `fallback`.
    std::string textIn(const Json& object, const char* field, const std::string& where, const std::string& key,
                       const std::string& fallback = {}) {
        auto it = object.find(field);
        if (it == object.end()) return fallback;
        if (it->is_string()) return it->get<std::string>();
        error(where + ": " + key + " " + field + " must be a text");
        return fallback;
    }

    // Numbers are not taken as truth values: "visible": 1 is logged and hides the widget.
    bool flag(const Json& v, const std::string& where, const std::string& key) {
        if (v.is_boolean()) return v.get<bool>();
        error(where + ": " + key + " must be true or false");
        return false;
    }

    std::string string(const Json& v, const std::string& where, const std::string& key) {
        if (v.is_string()) return v.get<std::string>();
        error(where + ": " + key + " must be a text");
        return {};
    }

    // The result has `count` entries in every case, so callers index it without a check. A
    // non-number ends the loop early and leaves `out` short: [1, "2"] gives one entry of two,
    // which leads to the error and two zeros instead of a half-read pair.
    std::vector<double> numbers(const Json& v, std::size_t count, const std::string& where, const std::string& key) {
        if (v.is_array() && v.size() == count) {
            std::vector<double> out;
            for (const auto& x : v) {
                if (!x.is_number()) break;
                out.push_back(x.get<double>());
            }
            if (out.size() == count) return out;
        }
        error(where + ": " + key + " must be a list of " + std::to_string(count) + " numbers");
        return std::vector<double>(count, 0.0);
    }

    host::Point point(const Json& v, const std::string& where, const std::string& key = "point") {
        auto p = numbers(v, 2, where, key);
        return {p[0], p[1]};
    }

    host::Size size(const Json& v, const std::string& where, const std::string& key = "size") {
        auto p = numbers(v, 2, where, key);
        return {p[0], p[1]};
    }

    // Borrows the rich text parser by wrapping one letter in a font tag, so a layout color is read
    // by the same rules as a color in rich text. One run carrying a color means the text was
    // understood; anything else is logged and gives a default color.
    host::Color3 color(const Json& v, const std::string& where) {
        const auto s = string(v, where, "color");
        auto runs = host::parseRichText("<font color=\"" + s + "\">x</font>");
        if (runs.size() == 1 && runs[0].color) return *runs[0].color;
        error(where + ": color must be #rrggbb");
        return {};
    }

    template <class E>
    E choice(const Json& v, std::initializer_list<std::pair<const char*, E>> options, const std::string& where,
             const std::string& key) {
        // The first option doubles as the fallback, so the order of each list matters and the list
        // must not be empty: an unknown "hAlign" becomes left, an unknown "direction" vertical.
        const auto s = string(v, where, key);
        for (const auto& [name, value] : options)
            if (s == name) return value;
        error(where + ": " + key + " '" + s + "' is not one of the allowed values");
        return options.begin()->second;
    }

    void property(Widget& w, const std::string& key, const Json& v, const std::string& where) {
        // These four are handled elsewhere: the kind before the widget exists, z when the parent
        // attaches it, the inner size and the children after this walk.
        if (key == "kind" || key == "children" || key == "z" || key == "innerSize") return;
        if (key == "name") return w.setName(string(v, where, key));
        if (key == "tag") return whole<int>(v, where, key, [&](int t) { w.setTag(t); });
        if (key == "actionTag") return whole<std::int64_t>(v, where, key, [&](std::int64_t t) { w.setActionTag(t); });
        if (key == "visible") return w.setVisible(flag(v, where, key));
        if (key == "touchEnabled") return w.setTouchEnabled(flag(v, where, key));
        if (key == "enabled") return w.setEnabled(flag(v, where, key));
        if (key == "position") return w.setPosition(point(v, where, key));
        if (key == "anchor") return w.setAnchorPoint(point(v, where, key));
        if (key == "size") return w.setSize(size(v, where, key));
        if (key == "scale") {
            // A pair scales the axes separately, [2, 1] doubling the x scale alone; a single
            // number is handed on as one scale.
            if (v.is_array()) {
                auto s = point(v, where, key);
                return w.setScale(s.x, s.y);
            }
            return w.setScale(number(v, where, key));
        }
        if (key == "rotation") return w.setRotation(number(v, where, key));
        if (key == "skew") {
            auto s = point(v, where, key);
            w.setSkewX(s.x);
            return w.setSkewY(s.y);
        }
        if (key == "flipX") return w.setFlipX(flag(v, where, key));
        if (key == "flipY") return w.setFlipY(flag(v, where, key));
        // Narrower limits than the int type: a value outside 0 to 255 is logged and the widget
        // keeps the opacity it had.
        if (key == "opacity") return whole<int>(v, where, key, [&](int o) { w.setOpacity(o); }, 0, 255);
        if (key == "color") return w.setColor(color(v, where));
        if (key == "cascadeColor") return w.setCascadeColorEnabled(flag(v, where, key));
        if (key == "cascadeOpacity") return w.setCascadeOpacityEnabled(flag(v, where, key));
        if (key == "grey") return w.setGrey(flag(v, where, key));
        if (key == "texture") return w.loadTexture(string(v, where, key));
        if (key == "textures") return textures(w, v, where);
        if (key == "scale9") return w.setScale9Enabled(flag(v, where, key));
        if (key == "capInsets") {
            auto r = numbers(v, 4, where, key);
            return w.setCapInsets({r[0], r[1], r[2], r[3]});
        }
        if (key == "bright") return w.setBright(flag(v, where, key));
        if (key == "selectEffect") return whole<int>(v, where, key, [&](int m) { w.selectEffect(m); });
        if (key == "text") {
            if (w.kind() == WidgetKind::LabelAtlas) return w.setStringValue(string(v, where, key));
            return w.setText(string(v, where, key));
        }
        if (key == "fontSize") return w.setFontSize(number(v, where, key));
        if (key == "fontName") return w.setFontName(string(v, where, key));
        if (key == "textArea") return w.setTextAreaSize(size(v, where, key));
        if (key == "hAlign")
            return w.setTextHorizontalAlignment(choice<host::HAlign>(
                v, {{"left", host::HAlign::Left}, {"center", host::HAlign::Center}, {"right", host::HAlign::Right}},
                where, key));
        if (key == "vAlign")
            return w.setTextVerticalAlignment(choice<host::VAlign>(
                v, {{"top", host::VAlign::Top}, {"center", host::VAlign::Center}, {"bottom", host::VAlign::Bottom}},
                where, key));
        if (key == "atlas") return atlas(w, v, where);
        if (key == "percent") return w.setPercent(number(v, where, key));
        if (key == "barDirection")
            return w.setBarDirection(choice<host::BarDirection>(
                v, {{"left", host::BarDirection::Left}, {"right", host::BarDirection::Right}}, where, key));
        if (key == "direction")
            return w.setDirection(choice<host::ScrollDirection>(v,
                                                                {{"vertical", host::ScrollDirection::Vertical},
                                                                 {"horizontal", host::ScrollDirection::Horizontal},
                                                                 {"both", host::ScrollDirection::Both},
                                                                 {"none", host::ScrollDirection::None}},
                                                                where, key));
        if (key == "clipping") return w.setClippingEnabled(flag(v, where, key));
        if (key == "itemsMargin") return w.setItemsMargin(number(v, where, key));
        // Attribute values are passed on as raw JSON of any type, with no check of names or types
        // here.
        if (key == "attributes") {
            if (!v.is_object()) return error(where + ": attributes must be an object");
            for (auto it = v.begin(); it != v.end(); ++it) w.setAttribute(it.key(), it.value());
            return;
        }
        // Reached when no key above matched, so a misspelt property shows up in the log while the
        // rest of the widget is still built.
        error(where + ": unknown property " + key);
    }

    void textures(Widget& w, const Json& v, const std::string& where) {
        if (!v.is_object()) return error(where + ": textures must be an object");
        // All three states are passed in one call; a state the object leaves out goes in as an
        // empty text.
        const auto normal = textIn(v, "normal", where, "textures");
        const auto pressed = textIn(v, "pressed", where, "textures");
        const auto disabled = textIn(v, "disabled", where, "textures");
        w.loadTextures(normal, pressed, disabled);
    }

    void atlas(Widget& w, const Json& v, const std::string& where) {
        if (!v.is_object()) return error(where + ": atlas must be an object");
        const auto glyph = v.contains("glyph") ? size(v["glyph"], where, "atlas glyph") : host::Size{};
        const auto image = textIn(v, "image", where, "atlas");
        const auto start = textIn(v, "start", where, "atlas", "0");
        // `setProperty` takes the string along with the glyph settings, so the widget's present
        // one is handed back to it. The "text" key, applied after "atlas", then sets the wanted
        // string.
        w.setProperty(w.getStringValue(), image, glyph.width, glyph.height, start);
    }

    std::string path_;
    std::vector<std::string>* errors_;
};

}  // namespace

// Builds without touching `templates_`; the root alone is marked with the layout path. The result
// is null when the document's top is not an object.
host::WidgetPtr Layouts::build(const Json& document, const std::string& layoutPath, std::vector<std::string>* errors) {
    Builder builder(layoutPath, errors);
    auto root = builder.node(document, "", 0);
    if (root) Widget(root).setLayoutPath(layoutPath);
    return root;
}

// Adding a path again replaces its tree but keeps its counts. An unacceptable path is built too,
// so its errors are logged, but the stored flag makes `create` refuse it.
void Layouts::add(const std::string& layoutPath, const Json& document) {
    Template& t = templates_[layoutPath];
    t.root = build(document, layoutPath);
    t.refused = !acceptable(layoutPath);
}

// Set to 1 when `create` finds a file, even if its text does not parse. A document that came
// through `add` alone has no load.
int Layouts::loads(const std::string& layoutPath) const {
    auto it = templates_.find(layoutPath);
    return it == templates_.end() ? 0 : it->second.loads;
}

// Counts the clones handed out by `create`; refused paths and paths without a tree add nothing.
int Layouts::made(const std::string& layoutPath) const {
    auto it = templates_.find(layoutPath);
    return it == templates_.end() ? 0 : it->second.made;
}

std::optional<std::string> Layouts::locate(const std::string& layoutPath) const {
    // Searched from the back, so the last folder wins: with "base" then "patch", a file in both is
    // taken from "patch". The path must have passed `acceptable` first, because joining an
    // absolute path would discard the folder.
    for (auto it = dirs_.rbegin(); it != dirs_.rend(); ++it) {
        const auto full = std::filesystem::path(*it) / layoutPath;
        // With the error code a folder that cannot be examined counts as not holding the file, and
        // the search goes on instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(full, ec)) return full.string();
    }
    return std::nullopt;
}

host::WidgetPtr Layouts::create(const std::string& layoutPath) {
    // A path seen before was checked then: one lookup, then the clone (a pool's every cell).
    auto it = templates_.find(layoutPath);
    // An unknown path is tested by its text, a known one by its stored flag. A path refused here
    // is not stored, so it is tested and logged again at the next call.
    if (it == templates_.end() ? !acceptable(layoutPath) : it->second.refused) {
        log("layouts: refused layout path " + layoutPath);
        return nullptr;
    }
    if (it == templates_.end()) {
        Template made;
        if (auto file = locate(layoutPath)) {
            made.loads = 1;
            std::ifstream in(*file, std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            auto doc = host::parseJsonText(content.str());
            if (doc.is_discarded())
                log("layouts: " + layoutPath + " is not valid JSON");
            else
                made.root = build(doc, layoutPath);
        }
        // Stored even without a root: a missing or invalid file is remembered, and later calls
        // neither search nor parse again. `add` can still give such a path a tree.
        it = templates_.emplace(layoutPath, std::move(made)).first;
    }
    // A missing file, invalid JSON and a top that is no object all end here, and this line is
    // logged at every call.
    if (!it->second.root) {
        log("layouts: no layout " + layoutPath);
        return nullptr;
    }
    ++it->second.made;
    // The kept root stays behind as the pattern and the caller gets a clone, so the next call
    // starts from the tree as it was built.
    return Widget(it->second.root).clone();
}

}  // namespace host::headless
