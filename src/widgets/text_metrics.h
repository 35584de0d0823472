#pragma once
// How big a text is. Labels size themselves from their text through the installed
// `TextMeasure`: a native renderer fills it from its fonts; without one the headless metrics
// below serve (documented in docs/layout-format.md): each byte below 0x80 is half the font size
// wide, every other character the full font size; a line is 1.25 x the font size high.
#include <string>
#include <string_view>
#include <vector>

namespace host {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The lines `text` shows in: broken at '\n' and, when `wrapWidth` > 0, before the word that
    // would pass it (the blanks where it breaks are not shown); a word wider than the width, or
    // text without blanks, breaks before the character that would pass it (a line keeps at least
    // one character).
    [[nodiscard]] virtual std::vector<std::string> lines(std::string_view text, double fontSize,
                                                         std::string_view fontName, double wrapWidth) const = 0;
    // The width of one line.
    [[nodiscard]] virtual double width(std::string_view line, double fontSize, std::string_view fontName) const = 0;
    // The height of one line.
    [[nodiscard]] virtual double lineHeight(double fontSize, std::string_view fontName) const = 0;
};

// The headless measurement (the functions below); font names do not change it.
class HeadlessTextMeasure : public TextMeasure {
public:
    [[nodiscard]] std::vector<std::string> lines(std::string_view text, double fontSize, std::string_view fontName,
                                                 double wrapWidth) const override;
    [[nodiscard]] double width(std::string_view line, double fontSize, std::string_view fontName) const override;
    [[nodiscard]] double lineHeight(double fontSize, std::string_view fontName) const override;
};

// The host installs its measure; nullptr goes back to the headless one. The measure must
// outlive its installation.
void setTextMeasure(const TextMeasure* measure);
[[nodiscard]] const TextMeasure& textMeasure();

[[nodiscard]] double textWidth(std::string_view text, double fontSize);
[[nodiscard]] std::vector<std::string> wrapText(std::string_view text, double fontSize, double width);
[[nodiscard]] double lineHeight(double fontSize);

}  // namespace host
