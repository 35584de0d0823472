#include "widgets/text_metrics.h"

#include <algorithm>
#include <cstddef>

namespace host {

namespace {

const TextMeasure* g_measure = nullptr;

std::size_t charLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte counts on its own
}

double charWidth(unsigned char lead, double fontSize) { return lead < 0x80 ? fontSize / 2 : fontSize; }

}  // namespace

double lineHeight(double fontSize) { return fontSize * 1.25; }

double textWidth(std::string_view text, double fontSize) {
    double w = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        w += charWidth(lead, fontSize);
        i += charLength(lead);
    }
    return w;
}

std::vector<std::string> wrapText(std::string_view text, double fontSize, double width) {
    std::vector<std::string> lines(1);
    double lineWidth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto len = std::min(charLength(lead), text.size() - i);
        if (lead == '\n') {
            lines.emplace_back();
            lineWidth = 0;
            ++i;
            continue;
        }
        const double w = charWidth(lead, fontSize);
        if (width > 0 && !lines.back().empty() && lineWidth + w > width + 1e-9) {
            lines.emplace_back();
            lineWidth = 0;
        }
        lines.back().append(text.substr(i, len));
        lineWidth += w;
        i += len;
    }
    return lines;
}

std::vector<std::string> HeadlessTextMeasure::lines(std::string_view text, double fontSize, std::string_view,
                                                    double wrapWidth) const {
    return wrapText(text, fontSize, wrapWidth);
}

double HeadlessTextMeasure::width(std::string_view line, double fontSize, std::string_view) const {
    return textWidth(line, fontSize);
}

double HeadlessTextMeasure::lineHeight(double fontSize, std::string_view) const { return host::lineHeight(fontSize); }

void setTextMeasure(const TextMeasure* measure) { g_measure = measure; }

const TextMeasure& textMeasure() {
    static const HeadlessTextMeasure headless;
    return g_measure != nullptr ? *g_measure : headless;
}

}  // namespace host
