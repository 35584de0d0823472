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
    if (n.kind != WidgetKind::RichText) return n.text;
    std::string out;
    for (const auto& r : n.runs) {
        if (r.type == RichRun::Type::Text) out += r.text;
        if (r.type == RichRun::Type::Break) out += '\n';
        if (r.type == RichRun::Type::Image) out += "\xE2\x96\xA1";
    }
    return out;
}

Size textSize(const WidgetNode& n) {
    const TextMeasure& measure = textMeasure();
    const auto lines = measure.lines(measuredText(n), n.fontSize, n.fontName, n.textArea.width);
    double widest = 0;
    for (const auto& l : lines) widest = std::max(widest, measure.width(l, n.fontSize, n.fontName));
    return {n.textArea.width > 0 ? n.textArea.width : widest,
            n.textArea.height > 0 ? n.textArea.height
                                  : double(lines.size()) * measure.lineHeight(n.fontSize, n.fontName)};
}

}  // namespace widget_detail

// ---- text ----

void Widget::setText(std::string text) {
    auto n = typed(node_, "setText", kTextKinds, "a text widget");
    if (!n) return;
    n->text = std::move(text);
    ++n->textVersion;
    if (n->kind == WidgetKind::RichText) {
        std::vector<std::string> errors;
        n->runs = parseRichText(n->text, &errors);
        for (const auto& e : errors) log("widget: rich text " + label(*n) + ": " + e);
    }
}
std::string Widget::getText() const {
    return fieldOf<std::string>(node_, "getText", kTextKinds, "a text widget", &WidgetNode::text, std::string());
}
void Widget::setFontSize(double size) {
    if (auto n = typed(node_, "setFontSize", kTextKinds, "a text widget")) n->fontSize = size;
}
double Widget::getFontSize() const {
    return fieldOf<double>(node_, "getFontSize", kTextKinds, "a text widget", &WidgetNode::fontSize, 0.0);
}
void Widget::setFontName(std::string name) {
    if (auto n = typed(node_, "setFontName", kTextKinds, "a text widget")) n->fontName = std::move(name);
}
std::string Widget::getFontName() const {
    return fieldOf<std::string>(node_, "getFontName", kTextKinds, "a text widget",
                  &WidgetNode::fontName, std::string());
}
void Widget::setTextAreaSize(Size size) {
    if (auto n = typed(node_, "setTextAreaSize", kLabelKinds, "a label")) n->textArea = size;
}
Size Widget::getTextAreaSize() const {
    return fieldOf<Size>(node_, "getTextAreaSize", kLabelKinds, "a label", &WidgetNode::textArea, Size{});
}
void Widget::setTextHorizontalAlignment(HAlign align) {
    if (auto n = typed(node_, "setTextHorizontalAlignment", kTextKinds, "a text widget")) n->hAlign = align;
}
void Widget::setTextVerticalAlignment(VAlign align) {
    if (auto n = typed(node_, "setTextVerticalAlignment", kTextKinds, "a text widget")) n->vAlign = align;
}
HAlign Widget::getTextHorizontalAlignment() const {
    return fieldOf<HAlign>(node_, "getTextHorizontalAlignment", kTextKinds, "a text widget",
                  &WidgetNode::hAlign, HAlign::Left);
}
VAlign Widget::getTextVerticalAlignment() const {
    return fieldOf<VAlign>(node_, "getTextVerticalAlignment", kTextKinds, "a text widget",
                  &WidgetNode::vAlign, VAlign::Top);
}
std::vector<std::string> Widget::getLines() const {
    auto n = typed(node_, "getLines", kLabelKinds, "a label");
    if (!n) return {};
    return textMeasure().lines(measuredText(*n), n->fontSize, n->fontName, n->textArea.width);
}
std::vector<RichRun> Widget::getRichRuns() const {
    auto n = typed(node_, "getRichRuns", {WidgetKind::RichText}, "a rich text");
    return n ? n->runs : std::vector<RichRun>{};
}
void Widget::runNumber(std::int64_t from, std::int64_t to, double seconds, std::string suffix) {
    if (!typed(node_, "runNumber", kNumberKinds, "a label")) return;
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
    glyphs.startChar = std::move(startChar);
    n->text = std::move(text);
    ++n->textVersion;
}
void Widget::setStringValue(std::string text) {
    if (auto n = typed(node_, "setStringValue", {WidgetKind::LabelAtlas}, "a label atlas")) {
        n->text = std::move(text);
        ++n->textVersion;
    }
}
std::string Widget::getStringValue() const {
    auto n = typed(node_, "getStringValue", {WidgetKind::LabelAtlas}, "a label atlas");
    return n ? n->text : std::string();
}
std::vector<int> Widget::getAtlasGlyphs() const {
    auto n = typed(node_, "getAtlasGlyphs", {WidgetKind::LabelAtlas}, "a label atlas");
    std::vector<int> out;
    if (!n) return out;
    const int start = static_cast<unsigned char>(n->atlas.get().startChar[0]);
    for (unsigned char c : n->text) out.push_back(int(c) < start ? -1 : int(c) - start);
    return out;
}

}  // namespace host
