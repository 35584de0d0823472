/*
 * Describes a screen as a digest of its whole widget tree plus a list of the texts and images it
 * shows, keyed by widget path. contentDifference lets the digest alone decide whether two
 * descriptions match and uses the list to say where they part. Both halves are masked through the
 * console before they are returned.
 */
#include "sim/screen_content.h"

#include <map>
#include <vector>

#include "host/headless/tree_dump.h"
#include "host/recorder.h"
#include "host/session_record.h"
#include "host/widget_path.h"
#include "widgets/host_access.h"
#include "widgets/node.h"

namespace sim {

using host::Json;
using host::WidgetKind;

namespace {

// The key of each child under its parent's key: its name when no sibling has it too, else its
// row ("#N", the cell list's number where it has one, else its place among its siblings).
void walk(const host::Widget& w, const std::string& key, Json& shows) {
    const host::WidgetPtr n = host::WidgetAccess::node(w);
    // A hidden widget ends its branch: its children are not visited, even those marked visible
    // themselves.
    if (!n || !n->visible) return;
    Json what = Json::object();
    const std::string& text = n->words.get().text;
    switch (n->kind) {
        case WidgetKind::Label:
        case WidgetKind::TextArea:
        case WidgetKind::RichText:
        case WidgetKind::LabelAtlas:
        case WidgetKind::EditBox:
        case WidgetKind::CountdownLabel:
            if (!text.empty()) what["text"] = text;
            break;
        case WidgetKind::Button:
            if (!text.empty()) what["text"] = text;
            if (!n->button.get().normal.empty()) what["image"] = n->button.get().normal.str();
            break;
        default:
            if (!n->texture.empty()) what["image"] = n->texture;
            break;
    }
    // Widgets with nothing to show get no entry, but their children are still walked. The root has
    // an empty key and goes in under its own name, which does not appear in its children's keys.
    if (!what.empty()) shows[key.empty() ? n->name : key] = std::move(what);
    const std::vector<host::Widget> children = w.getChildren();
    std::map<std::string, int> names;
    // Names are counted before any key is chosen, so the first of two namesakes gets a number too.
    // Without row marks, children ok, row, row become ok, #2, #3.
    for (const host::Widget& c : children) ++names[c.getName()];
    for (std::size_t i = 0; i < children.size(); ++i) {
        const host::Widget& c = children[i];
        std::string step = c.getName();
        if (step.empty() || names[step] > 1) {
            const Json row = c.getAttribute(host::RowMarks::kRow);
            step = "#" + std::to_string(row.is_number_integer() ? row.get<long>() : static_cast<long>(i + 1));
        }
        walk(c, key.empty() ? step : key + "/" + step, shows);
    }
}

std::string quoted(const std::string& s) {
    constexpr std::size_t kLongest = 80;
    if (s.size() <= kLongest) return "\"" + s + "\"";
    // The limit is in bytes, and the loop backs off UTF-8 continuation bytes so no character is
    // split: a three-byte character on bytes 79 to 81 moves the cut from 80 to 79.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + s.substr(0, cut) + "...\"";
}

std::string shown(const Json& what) {
    std::string out;
    if (what.contains("text")) out += "text " + quoted(what["text"].get<std::string>());
    if (what.contains("image")) out += std::string(out.empty() ? "" : ", ") + "image " + what["image"].get<std::string>();
    return out;
}

}  // namespace

Json screenContent(const host::SceneObject& screen, const host::Console& console) {
    const host::Widget root = screen.getPanelObj().GetRawPanel();
    Json shows = Json::object();
    walk(root, "", shows);
    // The dump is redacted before the digest is taken, so the digest rests on the masked text.
    return {{"name", screen.name()},
            {"digest", host::record::digestText(console.redact(host::headless::dumpTree(root)))},
            {"shows", host::maskSecrets(std::move(shows), console)}};
}

std::string contentDifference(const Json& recorded, const Json& reached) {
    // Equal digests end the comparison without a look at the lists. A missing digest reads as an
    // empty text.
    if (recorded.value("digest", "") == reached.value("digest", "")) return {};
    const Json& was = recorded["shows"];
    const Json& now = reached["shows"];
    std::vector<std::string> lines;
    // Goes through the recorded entries first, which finds lost and changed ones; the second loop
    // adds those that are new.
    for (auto it = was.begin(); it != was.end(); ++it) {
        const auto found = now.find(it.key());
        if (found == now.end())
            lines.push_back(it.key() + ": shows nothing now; the record has " + shown(*it));
        else if (*found != *it)
            lines.push_back(it.key() + ": " + shown(*found) + "; the record has " + shown(*it));
    }
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!was.contains(it.key())) lines.push_back(it.key() + ": " + shown(*it) + "; the record has nothing there");
    // The digests differ although the lists agree, so the cause lies in something the lists do not
    // hold.
    if (lines.empty()) return "its widgets' places, sizes, colours or visibility differ (its texts and images are as recorded)";
    constexpr std::size_t kShown = 6;
    std::string out = "shows otherwise:";
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) out += "\n  " + lines[i];
    // With nine differences, six are printed and the last line says "... and 3 more".
    if (lines.size() > kShown) out += "\n  ... and " + std::to_string(lines.size() - kShown) + " more";
    return out;
}

}  // namespace sim
