#pragma once
// The text prompt: a few lines of floating text above every screen that stretch in, rise,
// hold and fade, with no panel behind them. Nothing blocks input and nothing remains once the
// lines are gone.
#include <string>
#include <vector>

namespace vestrano {

struct TextPrompt {
    static constexpr const char* kModulePath = "vestrano/panel/prompt/textprompt";
    static constexpr const char* kLayout = "panel/prompt.json";
    static constexpr double kLineSpacing = 35;
    static void load() {}  // functions only
};

// Shows `lines` together, the first lowest.
void OpenTextPromptPanel(const std::vector<std::string>& lines);

}  // namespace vestrano
