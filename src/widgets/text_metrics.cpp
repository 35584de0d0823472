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
    // Where the line may break: just after its last blank, and the width of the word laid since.
    // None: the line holds one word so far.
    std::size_t breakAt = std::string::npos;
    double wordWidth = 0;
    bool wrapped = false;  // the line began where a long line broke (not at a '\n')
    const auto newLine = [&](bool byWrap) {
        lines.emplace_back();
        lineWidth = 0;
        breakAt = std::string::npos;
        wordWidth = 0;
        wrapped = byWrap;
    };
    const auto passes = [&](double w) { return width > 0 && !lines.back().empty() && lineWidth + w > width + 1e-9; };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto len = std::min(charLength(lead), text.size() - i);
        i += len;
        if (lead == '\n') {
            newLine(false);
            continue;
        }
        const double w = charWidth(lead, fontSize);
        if (lead == ' ') {
            // A blank never starts a wrapped line, nor pushes a line past the width: the line
            // may break here instead.
            if ((wrapped && lines.back().empty()) || passes(w)) {
                breakAt = lines.back().size();
                wordWidth = 0;
                continue;
            }
            lines.back().push_back(' ');
            lineWidth += w;
            breakAt = lines.back().size();
            wordWidth = 0;
            continue;
        }
        if (passes(w)) {
            if (breakAt != std::string::npos) {
                // The word moves down whole; the blanks before it end the line and are not shown.
                std::string word = lines.back().substr(breakAt);
                std::string& line = lines.back();
                line.erase(breakAt);
                while (!line.empty() && line.back() == ' ') line.pop_back();
                const double carried = wordWidth;
                newLine(true);
                lines.back() = std::move(word);
                lineWidth = carried;
                wordWidth = carried;
            }
            // A word longer than the width, or text without blanks, breaks before this character.
            if (passes(w)) newLine(true);
        }
        lines.back().append(text.substr(i - len, len));
        lineWidth += w;
        wordWidth += w;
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
