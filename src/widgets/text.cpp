/*
 * Stores the words, font, alignment and atlas settings of text widgets, and works out the lines
 * and size a text takes. Each setter asks typed() for the node and changes nothing when it yields
 * none. Values sit in the node's `words` and `atlas` fields; sizes are not kept here but computed
 * on request through the installed TextMeasure. Rich text holds both its source and its parsed
 * runs, and setText keeps the two in step.
 */
#include "widgets/widget.h"

#include <algorithm>
#include <utility>

#include "host/actions.h"
#include "widgets/rich_text.h"
#include "widgets/text_metrics.h"

#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

namespace widget_detail {

// The text labels measure: rich text without its marks, an image as one full-width character.
std::string measuredText(const WidgetNode& n) {
    if (n.kind != WidgetKind::RichText) return n.words.get().text;
    std::string out;
    for (const auto& r : n.words.get().runs) {
        if (r.type == RichRun::Type::Text) out += r.text;
        if (r.type == RichRun::Type::Break) out += '\n';
        // Three bytes but one character: the headless measure adds the full font size once for it,
        // so at font size 20 an image counts as 20 wide whatever picture it names.
        if (r.type == RichRun::Type::Image) out += "\xE2\x96\xA1";
    }
    return out;
}

Size textSize(const WidgetNode& n) {
    const TextMeasure& measure = textMeasure();
    const TextFields& w = n.words.get();
    const auto lines = measure.lines(measuredText(n), w.fontSize, w.fontName, w.textArea.width);
    double widest = 0;
    for (const auto& l : lines) widest = std::max(widest, measure.width(l, w.fontSize, w.fontName));
    return {w.textArea.width > 0 ? w.textArea.width : widest,
            w.textArea.height > 0 ? w.textArea.height : double(lines.size()) * measure.lineHeight(w.fontSize, w.fontName)};
}

}  // namespace widget_detail

// ---- text ----

void Widget::setText(std::string text) {
    auto n = typed(node_, "setText", kTextKinds, "a text widget");
    if (!n) return;
    TextFields& w = n->words.edit();
    w.text = std::move(text);
    // Goes up on each successful call, even when the text is the same as before.
    ++n->textVersion;
    if (n->kind == WidgetKind::RichText) {
        std::vector<std::string> errors;
        // The old runs are replaced whole. Parse errors are only logged; whatever runs the parser
        // returned are used.
        w.runs = parseRichText(w.text, &errors);
        for (const auto& e : errors) log("widget: rich text " + label(*n) + ": " + e);
    }
}
// For rich text this is the source with its marks; getRichRuns has the parsed form.
std::string Widget::getText() const {
    return wordOf<std::string>(node_, "getText", kTextKinds, "a text widget", &TextFields::text, std::string());
}
void Widget::setFontSize(double size) {
    if (auto n = typed(node_, "setFontSize", kTextKinds, "a text widget")) n->words.edit().fontSize = size;
}
double Widget::getFontSize() const {
    return wordOf<double>(node_, "getFontSize", kTextKinds, "a text widget", &TextFields::fontSize, 0.0);
}
void Widget::setFontName(std::string name) {
    if (auto n = typed(node_, "setFontName", kTextKinds, "a text widget")) n->words.edit().fontName = std::move(name);
}
std::string Widget::getFontName() const {
    return wordOf<std::string>(node_, "getFontName", kTextKinds, "a text widget",
                  &TextFields::fontName, std::string());
}
// A positive width is also the wrap width for textSize and getLines; zero leaves lines broken only
// at '\n' in the headless measure.
void Widget::setTextAreaSize(Size size) {
    if (auto n = typed(node_, "setTextAreaSize", kLabelKinds, "a label")) n->words.edit().textArea = size;
}
Size Widget::getTextAreaSize() const {
    return wordOf<Size>(node_, "getTextAreaSize", kLabelKinds, "a label", &TextFields::textArea, Size{});
}
void Widget::setTextHorizontalAlignment(HAlign align) {
    if (auto n = typed(node_, "setTextHorizontalAlignment", kTextKinds, "a text widget")) n->words.edit().hAlign = align;
}
void Widget::setTextVerticalAlignment(VAlign align) {
    if (auto n = typed(node_, "setTextVerticalAlignment", kTextKinds, "a text widget")) n->words.edit().vAlign = align;
}
HAlign Widget::getTextHorizontalAlignment() const {
    return wordOf<HAlign>(node_, "getTextHorizontalAlignment", kTextKinds, "a text widget",
                  &TextFields::hAlign, HAlign::Left);
}
VAlign Widget::getTextVerticalAlignment() const {
    return wordOf<VAlign>(node_, "getTextVerticalAlignment", kTextKinds, "a text widget",
                  &TextFields::vAlign, VAlign::Top);
}
// Uses the same text, font and wrap width as textSize, so the number of lines here matches the
// height computed there.
std::vector<std::string> Widget::getLines() const {
    auto n = typed(node_, "getLines", kLabelKinds, "a label");
    if (!n) return {};
    const TextFields& w = n->words.get();
    return textMeasure().lines(measuredText(*n), w.fontSize, w.fontName, w.textArea.width);
}
std::vector<RichRun> Widget::getRichRuns() const {
    auto n = typed(node_, "getRichRuns", {WidgetKind::RichText}, "a rich text");
    return n ? n->words.get().runs : std::vector<RichRun>{};
}
void Widget::runNumber(std::int64_t from, std::int64_t to, double seconds, std::string suffix) {
    // The node is looked up only to check its kind; the action itself starts through runAction.
    if (!typed(node_, "runNumber", kNumberKinds, "a label")) return;
    // NumberRun takes the duration first, unlike this method's own parameter order.
    runAction(actions::NumberRun(seconds, from, to, std::move(suffix)));
}

// ---- LabelAtlas ----

void Widget::setProperty(std::string text, std::string image, double glyphWidth, double glyphHeight,
                         std::string startChar) {
    auto n = typed(node_, "setProperty", {WidgetKind::LabelAtlas}, "a label atlas");
    if (!n) return;
    n->texture = std::move(image);
    AtlasGlyphs& glyphs = n->atlas.edit();
    glyphs.width = glyphWidth;
    glyphs.height = glyphHeight;
    if (startChar.empty()) {
        log("widget: setProperty: " + label(*n) + " has no start character; \"0\" kept");
        startChar = std::string(1, '0');  // not from a literal: GCC 12 then warns of a bogus overflow
    }
    // getAtlasGlyphs counts from the first byte of this string, so with "0" the digits map to
    // glyphs 0 to 9.
    glyphs.startChar = std::move(startChar);
    n->words.edit().text = std::move(text);
    ++n->textVersion;
}
void Widget::setStringValue(std::string text) {
    if (auto n = typed(node_, "setStringValue", {WidgetKind::LabelAtlas}, "a label atlas")) {
        n->words.edit().text = std::move(text);
        ++n->textVersion;
    }
}
std::string Widget::getStringValue() const {
    auto n = typed(node_, "getStringValue", {WidgetKind::LabelAtlas}, "a label atlas");
    return n ? n->words.get().text : std::string();
}
// Works byte by byte, not by character. With start "0" (code 48), the text "12/" gives 1, 2 and
// -1, since '/' is 47 and lies before the start. There is no upper check: an index may be past the
// last glyph of the image.
std::vector<int> Widget::getAtlasGlyphs() const {
    auto n = typed(node_, "getAtlasGlyphs", {WidgetKind::LabelAtlas}, "a label atlas");
    std::vector<int> out;
    if (!n) return out;
    const int start = static_cast<unsigned char>(n->atlas.get().startChar[0]);
    for (unsigned char c : n->words.get().text) out.push_back(int(c) < start ? -1 : int(c) - start);
    return out;
}

}  // namespace host
