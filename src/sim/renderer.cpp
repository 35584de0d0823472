#include "sim/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "sim/effect_box.h"
#include "sim/window_signature.h"
#include "widgets/host_access.h"
#include "widgets/node.h"
#include "widgets/rich_text.h"
#include "widgets/runtime.h"
#include "widgets/text_metrics.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESTRANO_SIM_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VESTRANO_SIM_ASAN)
// Fontconfig keeps its font cache until the process ends, by design; the leak checker of the
// sanitizer builds is told so, and still reports every other leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace sim {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kFont = "DejaVu Sans";

using host::WidgetKind;
using host::WidgetNode;

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// What a parent passes down: its opacity and colour when it cascades them.
struct Tint {
    double alpha = 1;
    double r = 1, g = 1, b = 1;
};

// The flat colour a missing picture is drawn in: dark enough for light text on it, and the
// same for a file every time (a hash of its name picks the hue).
struct PlaceholderColour {
    double r, g, b;
};

PlaceholderColour placeholderColour(const std::string& name) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    const double hue = double(h % 360) / 60.0;  // six sectors
    const double value = 0.30 + double((h >> 16) % 16) / 100.0, chroma = value * 0.45;
    const double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(hue)) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    const double m = value - chroma;
    return {r + m, g + m, b + m};
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The drawing font has no glyphs for the full-width punctuation and letters some texts are joined
// with ("EXP：0/0"): they are drawn as their narrow forms, and the ideographic space as a space.
std::string drawableText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 == 0xEF && i + 2 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            const unsigned cp = 0xF000u | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            if ((b1 & 0xC0u) == 0x80u && (b2 & 0xC0u) == 0x80u && cp >= 0xFF01u && cp <= 0xFF5Eu) {
                out.push_back(static_cast<char>(cp - 0xFEE0u));
                i += 2;
                continue;
            }
        }
        if (b0 == 0xE3 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            static_cast<unsigned char>(text[i + 2]) == 0x80) {
            out.push_back(' ');
            i += 2;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// The pack's pictures, each read once per renderer; a file the pack lacks (or that is no PNG)
// is noted once and then drawn as a labelled box in every picture.
struct Renderer::Images {
    explicit Images(host::headless::HeadlessHost& h) : host(h) {}

    cairo_surface_t* get(const std::string& path) {
        auto it = loaded.find(path);
        if (it != loaded.end()) return it->second.get();
        SurfacePtr s;
        const std::vector<std::string> copies = host.files().allCopies(path);  // the highest copy wins
        if (!copies.empty()) {
            s.reset(cairo_image_surface_create_from_png(copies.back().c_str()));
            if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) s.reset();
        }
        if (!s) host.console().show("pictures: no picture file " + path + ", drawn as a box with its name");
        return loaded.emplace(path, std::move(s)).first->second.get();
    }

    host::headless::HeadlessHost& host;
    std::map<std::string, SurfacePtr> loaded;
};

namespace {

class Painter {
public:
    Painter(Renderer::Images& images, cairo_t* cr) : images_(images), cr_(cr) {}

    void tree(const host::WidgetPtr& n, const Tint& from) {
        if (!n || !n->visible) return;
        // A node scaled to nothing (a pop-up at the start of its zoom) shows nothing, and a
        // transform that cannot be inverted would stop the whole picture.
        if (!(std::isfinite(n->scaleX) && std::isfinite(n->scaleY)) || n->scaleX == 0 || n->scaleY == 0) return;
        cairo_save(cr_);
        // A label's size comes from its text: the node's own field may not have caught up.
        const host::Size size = host::Widget(n).getSize();
        place(*n, size);
        Tint own{from.alpha * n->opacity / 255.0, from.r * n->color.r / 255.0, from.g * n->color.g / 255.0,
                 from.b * n->color.b / 255.0};
        if (n->grey) own.r = own.g = own.b = (own.r + own.g + own.b) / 3 * 0.6;
        content(*n, size, own);
        const Tint down{n->cascadeOpacity ? own.alpha : 1.0, n->cascadeColor ? own.r : 1.0,
                        n->cascadeColor ? own.g : 1.0, n->cascadeColor ? own.b : 1.0};
        if (n->inner) {
            if (n->clipping) {
                cairo_rectangle(cr_, 0, 0, size.width, size.height);
                cairo_clip(cr_);
            }
            cairo_save(cr_);
            place(*n->inner, n->inner->size);
            for (const auto& c : n->inner->children()) tree(c, down);
            cairo_restore(cr_);
        } else {
            for (const auto& c : n->children()) tree(c, down);
        }
        cairo_restore(cr_);
    }

    // A floating prompt line or a message box: text on a dark band, in window points.
    void band(double cx, double cy, double w, double h, double alpha) {
        cairo_set_source_rgba(cr_, 0.1, 0.1, 0.12, alpha);
        cairo_rectangle(cr_, cx - w / 2, cy - h / 2, w, h);
        cairo_fill(cr_);
    }

    void centredText(const std::string& text, double cx, double cy, double fontSize, host::Color3 c) {
        cairo_save(cr_);
        cairo_translate(cr_, cx, cy);
        cairo_scale(cr_, 1, -1);
        setFont(fontSize);
        const std::string shown = drawableText(text);
        cairo_text_extents_t ext;
        cairo_text_extents(cr_, shown.c_str(), &ext);
        cairo_font_extents_t fe;
        cairo_font_extents(cr_, &fe);
        cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        cairo_move_to(cr_, -ext.x_advance / 2, (fe.ascent - fe.descent) / 2);
        cairo_show_text(cr_, shown.c_str());
        cairo_restore(cr_);
    }

    // A message box's text, which may carry colour marks: its runs side by side in their
    // colours (the rest in `c`), centred as one line; breaks and images stand as a space.
    void centredRichText(const std::string& text, double cx, double cy, double fontSize, host::Color3 c) {
        std::vector<std::pair<std::string, host::Color3>> parts;
        for (const host::RichRun& run : host::parseRichText(text)) {
            if (run.type == host::RichRun::Type::Text) parts.emplace_back(run.text, run.color.value_or(c));
            else parts.emplace_back(" ", c);
        }
        double width = 0;
        for (const auto& part : parts) width += textWidth(part.first, fontSize);
        double x = cx - width / 2;
        for (const auto& [words, colour] : parts) {
            const double w = textWidth(words, fontSize);
            centredText(words, x + w / 2, cy, fontSize, colour);
            x += w;
        }
    }

    [[nodiscard]] double textWidth(const std::string& text, double fontSize) {
        setFont(fontSize);
        cairo_text_extents_t ext;
        cairo_text_extents(cr_, drawableText(text).c_str(), &ext);
        return ext.x_advance;
    }

private:
    // The node's own place in its parent: position, rotation (clockwise), scale, anchor.
    void place(const WidgetNode& n, host::Size size) {
        cairo_translate(cr_, n.position.x, n.position.y);
        if (n.rotation != 0) cairo_rotate(cr_, -n.rotation * kPi / 180.0);
        cairo_scale(cr_, n.scaleX, n.scaleY);
        cairo_translate(cr_, -n.anchor.x * size.width, -n.anchor.y * size.height);
    }

    void content(const WidgetNode& n, host::Size size, const Tint& t) {
        switch (n.kind) {
        case WidgetKind::ImageView:
        case WidgetKind::Sprite:
            image(n, n.texture, size, t);
            break;
        case WidgetKind::Button:
            image(n, !n.enabled && !n.button.get().disabled.empty() ? n.button.get().disabled.str() : n.button.get().normal.str(),
                  size, t);
            if (!n.words.get().text.empty())
                textBox(n, {n.words.get().text}, size, t, host::HAlign::Center, host::VAlign::Center);
            break;
        case WidgetKind::Label:
        case WidgetKind::TextArea:
        case WidgetKind::CountdownLabel: {  // the host's countdown shows its time as a label does
            const host::TextFields& w = n.words.get();
            textBox(n, host::textMeasure().lines(w.text, w.fontSize, w.fontName, w.textArea.width), size, t, w.hAlign,
                    w.vAlign);
            break;
        }
        case WidgetKind::LabelAtlas: {
            WidgetNode atlas(WidgetKind::Label);
            atlas.words.edit().fontSize = n.atlas.get().height > 0 ? n.atlas.get().height : n.words.get().fontSize;
            textBox(atlas, {n.words.get().text}, size, t, host::HAlign::Left, host::VAlign::Center);
            break;
        }
        case WidgetKind::RichText:
            richText(n, size, t);
            break;
        case WidgetKind::EditBox:
            editBox(n, size, t);
            break;
        case WidgetKind::LoadingBar:
            bar(n, size, t);
            break;
        case WidgetKind::Legion:
            missing(size, "role " + std::to_string(n.legion.get().roleId), t);
            break;
        case WidgetKind::Effect:
            if (auto box = effectBox(n)) effect(*box, t);
            break;
        default:
            if (!n.texture.empty()) image(n, n.texture, size, t);
            break;
        }
    }

    // A pack PNG; null when the file is missing or is no PNG.
    cairo_surface_t* load(const std::string& path) { return images_.get(path); }

    void image(const WidgetNode& n, const std::string& path, host::Size size, const Tint& t) {
        if (path.empty()) return;
        cairo_surface_t* s = load(path);
        if (!s) {
            missing(size, baseName(path), t);
            return;
        }
        const int iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
        const double w = size.width > 0 ? size.width : iw, h = size.height > 0 ? size.height : ih;
        cairo_save(cr_);
        cairo_rectangle(cr_, 0, 0, w, h);
        cairo_clip(cr_);
        // Images are stored top row first; the window's y grows upwards.
        cairo_translate(cr_, n.flipX ? w : 0, n.flipY ? 0 : h);
        cairo_scale(cr_, (n.flipX ? -w : w) / iw, (n.flipY ? h : -h) / ih);
        cairo_push_group(cr_);
        cairo_set_source_surface(cr_, s, 0, 0);
        cairo_paint(cr_);
        if (t.r < 1 || t.g < 1 || t.b < 1) {
            // The node's colour multiplies the texture; the texture's own alpha is kept.
            cairo_set_operator(cr_, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(cr_, t.r, t.g, t.b);
            cairo_paint(cr_);
            cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
            cairo_set_source_surface(cr_, s, 0, 0);
            cairo_paint(cr_);
        }
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, t.alpha);
        cairo_restore(cr_);
    }

    // An image the pack lacks: an opaque box of its size in a flat colour of its own (the same
    // file, the same colour), with the file's name in it. It covers what the picture it stands
    // for would cover: a full-window background hides the screen under it, a pop-up's frame the
    // texts behind it.
    void missing(host::Size size, const std::string& name, const Tint& t) {
        const PlaceholderColour c = placeholderColour(name);
        labelledBox(size, name, t, c.r, c.g, c.b);
    }

    // An opaque box of the given colour with its name in the top left corner.
    void labelledBox(host::Size size, const std::string& name, const Tint& t, double r, double g, double b) {
        if (size.width <= 0 || size.height <= 0) return;
        cairo_set_source_rgba(cr_, r * t.r, g * t.g, b * t.b, t.alpha);
        cairo_rectangle(cr_, 0, 0, size.width, size.height);
        cairo_fill_preserve(cr_);
        cairo_set_source_rgba(cr_, 0.8, 0.8, 0.85, t.alpha);
        cairo_set_line_width(cr_, 1);
        cairo_stroke(cr_);
        // The name goes in the top left corner, small, so a button's title in the middle stays readable.
        WidgetNode label(WidgetKind::Label);
        label.words.edit().fontSize = std::clamp(size.height / 4, 6.0, 11.0);
        cairo_save(cr_);
        cairo_translate(cr_, 3, -2);
        textBox(label, {name}, {size.width - 6, size.height}, Tint{t.alpha, 0.85, 0.85, 0.85}, host::HAlign::Left,
                host::VAlign::Top);
        cairo_restore(cr_);
    }

    // A figure or skill effect: its box centred on the node's place, its name inside.
    void effect(const EffectBox& box, const Tint& t) {
        cairo_save(cr_);
        cairo_translate(cr_, -box.size.width / 2, -box.size.height / 2);
        labelledBox(box.size, box.label, t, box.r, box.g, box.b);
        cairo_restore(cr_);
    }

    void bar(const WidgetNode& n, host::Size size, const Tint& t) {
        const double part = std::clamp(n.percent, 0.0, 100.0) / 100.0;
        cairo_save(cr_);
        const double x0 = n.barDirection == host::BarDirection::Left ? 0 : size.width * (1 - part);
        cairo_rectangle(cr_, x0, 0, size.width * part, size.height);
        cairo_clip(cr_);
        if (!n.texture.empty() && load(n.texture)) {
            image(n, n.texture, size, t);
        } else {
            cairo_set_source_rgba(cr_, 0.3 * t.r, 0.8 * t.g, 0.3 * t.b, t.alpha);
            cairo_paint(cr_);
        }
        cairo_restore(cr_);
        if (n.texture.empty() || !load(n.texture)) {
            cairo_set_source_rgba(cr_, 0.8, 0.8, 0.8, t.alpha);
            cairo_set_line_width(cr_, 1);
            cairo_rectangle(cr_, 0, 0, size.width, size.height);
            cairo_stroke(cr_);
        }
    }

    void setFont(double fontSize) {
        cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, fontSize > 0 ? fontSize : 1);
    }

    // Saves the state and turns the box upside down for text (y down from the box's top, as
    // fonts draw), in the font at `fontSize`; the caller restores.
    cairo_font_extents_t beginText(double boxHeight, double fontSize) {
        cairo_save(cr_);
        cairo_translate(cr_, 0, boxHeight);
        cairo_scale(cr_, 1, -1);
        setFont(fontSize);
        cairo_font_extents_t fe;
        cairo_font_extents(cr_, &fe);
        return fe;
    }

    // Lines of text in the node's box, aligned as the node says, in its font size and colour.
    void textBox(const WidgetNode& n, const std::vector<std::string>& lines, host::Size size, const Tint& t,
                 host::HAlign h, host::VAlign v) {
        const double lh = host::textMeasure().lineHeight(n.words.get().fontSize, n.words.get().fontName);
        const double total = lh * double(lines.size());
        double top = 0;  // from the top of the box, downwards
        if (v == host::VAlign::Center) top = (size.height - total) / 2;
        if (v == host::VAlign::Bottom) top = size.height - total;
        const cairo_font_extents_t fe = beginText(size.height, n.words.get().fontSize);
        cairo_set_source_rgba(cr_, t.r, t.g, t.b, t.alpha);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string line = drawableText(lines[i]);
            cairo_text_extents_t ext;
            cairo_text_extents(cr_, line.c_str(), &ext);
            // The layout placed the widget by the headless text metrics: a line the font draws
            // wider than its box is narrowed to it, so the picture keeps the layout's geometry.
            const double squeeze = size.width > 0 && ext.x_advance > size.width ? size.width / ext.x_advance : 1;
            const double drawn = ext.x_advance * squeeze;
            double x = 0;
            if (h == host::HAlign::Center) x = (size.width - drawn) / 2;
            if (h == host::HAlign::Right) x = size.width - drawn;
            const double baseline = top + lh * double(i) + (lh - fe.ascent - fe.descent) / 2 + fe.ascent;
            cairo_save(cr_);
            cairo_translate(cr_, x, baseline);
            cairo_scale(cr_, squeeze, 1);
            cairo_move_to(cr_, 0, 0);
            cairo_show_text(cr_, line.c_str());
            cairo_restore(cr_);
        }
        cairo_restore(cr_);
    }

    // An edit box draws its frame (the picture of the image it took the place of, else a dark
    // field with a light edge), then what was typed in its font size and colour, or its
    // placeholder in grey when empty, on one line centred in the box's height (narrowed to its
    // width, as labels are).
    void editBox(const WidgetNode& n, host::Size size, const Tint& t) {
        const auto text = [&](const char* key) {
            const auto it = n.attributes.find(key);
            return it != n.attributes.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        const std::string frame = text(host::headless::kEditBoxFrame);
        if (!frame.empty() && load(frame) != nullptr) {
            image(n, frame, size, t);
        } else if (size.width > 0 && size.height > 0) {
            cairo_set_source_rgba(cr_, 0.06 * t.r, 0.06 * t.g, 0.08 * t.b, 0.85 * t.alpha);
            cairo_rectangle(cr_, 0, 0, size.width, size.height);
            cairo_fill_preserve(cr_);
            cairo_set_source_rgba(cr_, 0.75, 0.75, 0.8, t.alpha);
            cairo_set_line_width(cr_, 1.5);
            cairo_stroke(cr_);
        }
        const std::string placeholder = text("placeholder");
        const bool empty = n.words.get().text.empty();
        if (empty && placeholder.empty()) return;
        cairo_save(cr_);
        cairo_rectangle(cr_, 0, 0, size.width, size.height);
        cairo_clip(cr_);
        const Tint ink = empty ? Tint{t.alpha, 0.6, 0.6, 0.6} : t;
        textBox(n, {empty ? placeholder : n.words.get().text}, size, ink, n.words.get().hAlign, host::VAlign::Center);
        cairo_restore(cr_);
    }

    // Rich text: runs flow left to right in their colours and break at breaks and, when the
    // node has a width, before a word that would pass it.
    void richText(const WidgetNode& n, host::Size size, const Tint& t) {
        const double lh = host::textMeasure().lineHeight(n.words.get().fontSize, n.words.get().fontName);
        const double wrap = n.words.get().textArea.width > 0 ? n.words.get().textArea.width : 0;
        const cairo_font_extents_t fe = beginText(size.height, n.words.get().fontSize);
        double x = 0, line = 0;
        auto newline = [&] {
            x = 0;
            line += 1;
        };
        for (const auto& run : n.words.get().runs) {
            if (run.type == host::RichRun::Type::Break) {
                newline();
                continue;
            }
            if (run.type == host::RichRun::Type::Image) {
                if (wrap > 0 && x > 0 && x + lh > wrap) newline();
                cairo_set_source_rgba(cr_, 0.7, 0.7, 0.7, 0.5 * t.alpha);
                cairo_rectangle(cr_, x, line * lh, lh, lh);
                cairo_fill(cr_);
                x += lh;
                continue;
            }
            const host::Color3 c = run.color.value_or(host::Color3{});
            cairo_set_source_rgba(cr_, t.r * c.r / 255.0, t.g * c.g / 255.0, t.b * c.b / 255.0, t.alpha);
            std::size_t from = 0;
            while (from < run.text.size()) {
                std::size_t to = run.text.find(' ', from);
                to = to == std::string::npos ? run.text.size() : to + 1;
                const std::string word = drawableText(run.text.substr(from, to - from));
                from = to;
                cairo_text_extents_t ext;
                cairo_text_extents(cr_, word.c_str(), &ext);
                if (wrap > 0 && x > 0 && x + ext.x_advance > wrap) newline();
                cairo_move_to(cr_, x, line * lh + (lh - fe.ascent - fe.descent) / 2 + fe.ascent);
                cairo_show_text(cr_, word.c_str());
                x += ext.x_advance;
            }
        }
        cairo_restore(cr_);
    }

    Renderer::Images& images_;
    cairo_t* cr_;
};

void drawPrompts(host::headless::HeadlessHost& host, Painter& p, host::Size win) {
    double y = win.height * 0.7;
    for (const auto& batch : host.prompts().onScreen())
        for (const auto& line : batch.lines) {
            const double w = std::min(win.width, p.textWidth(line.text, 20) + 40);
            p.band(win.width / 2, y, w, 32, 0.75);
            p.centredText(line.text, win.width / 2, y, 20, line.colour);
            y -= 36;
        }
}

void drawBox(host::headless::HeadlessHost& host, Painter& p, cairo_t* cr, host::Size win) {
    const auto* box = host.messageBoxes().top();
    if (!box || !box->open) return;
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_paint(cr);
    const double w = std::min(win.width * 0.8, 600.0), h = std::min(win.height * 0.5, 260.0);
    const double cx = win.width / 2, cy = win.height / 2;
    p.band(cx, cy, w, h, 0.95);
    p.centredRichText(box->text, cx, cy + h / 6, 22, host::Color3{});
    const double by = cy - h / 3;
    auto button = [&](const std::string& label, double bx, host::Color3 c) {
        p.band(bx, by, w / 3, 40, 1);
        p.centredText(label.empty() ? "OK" : label, bx, by, 20, c);
    };
    if (box->hasConfirm() && box->hasCancel()) {
        button(box->yes, cx - w / 4, host::Color3{120, 230, 120});
        button(box->no, cx + w / 4, host::Color3{230, 150, 120});
    } else if (box->hasConfirm()) {
        button(box->yes, cx, host::Color3{120, 230, 120});
    } else {
        button(box->no, cx, host::Color3{230, 150, 120});
    }
}

}  // namespace

Pixel Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the picture");
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

Pixel Picture::atWindow(double x, double y) const {
    return at(int(std::floor(x * scale_)), int(std::floor(double(height_) - y * scale_)));
}

void Picture::savePng(const std::string& path) const {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const Pixel p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
            row[x] = std::uint32_t(p.a) << 24 | std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b;
        }
    }
    cairo_surface_mark_dirty(s.get());
    if (cairo_surface_write_to_png(s.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write picture " + path);
}

Renderer::Renderer(host::headless::HeadlessHost& host) : host_(host), images_(std::make_unique<Images>(host)) {}

Renderer::~Renderer() = default;

Picture renderWindow(host::headless::HeadlessHost& host, double scale) { return Renderer(host).draw(scale); }

Picture Renderer::draw(double scale) {
    host::headless::HeadlessHost& host = host_;
    if (!(scale > 0) || scale > 8) throw std::invalid_argument("picture scale must be above 0 and at most 8");
    host::settleWidgetLayouts();
    const host::Size win = host.director().getWinSize();
    const int w = std::max(1, int(std::lround(win.width * scale)));
    const int h = std::max(1, int(std::lround(win.height * scale)));
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // Window points, origin at the bottom left, y upwards.
    cairo_translate(cr, 0, h);
    cairo_scale(cr, scale, -scale);
    {
        Painter painter(*images_, cr);
        for (const auto& screen : screensInDrawingOrder(host)) painter.tree(screen->root, Tint{});
        painter.tree(host::WidgetAccess::node(host.windows().getTopView()), Tint{});
        drawPrompts(host, painter, win);
        drawBox(host, painter, cr, win);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<Pixel> pixels(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = row[x];
            pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                Pixel{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), 255};
        }
    }
    return Picture(w, h, std::move(pixels), scale);
}

}  // namespace sim
