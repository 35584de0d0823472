#include "vestrano/ui/text_prompt.h"

#include <optional>
#include <string>

#include "host/actions.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "host/window_manager.h"
#include "widgets/rich_text.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

namespace {

// A flying line is one label of one colour. Lines made by the texts' formatting carry colour
// marks (an attribute's gain in green, its loss in red): the label shows their text in the first
// colour they name, never the marks themselves.
struct PlainLine {
    std::string text;
    std::optional<host::Color3> color;
};

PlainLine plainLine(const std::string& line) {
    if (line.find("<font ") == std::string::npos) return {line, std::nullopt};
    PlainLine out;
    for (const host::RichRun& run : host::parseRichText(line)) {
        if (run.type == host::RichRun::Type::Break) out.text += ' ';
        if (run.type != host::RichRun::Type::Text) continue;
        out.text += run.text;
        if (!out.color) out.color = run.color;
    }
    return out;
}

void flyLine(const std::string& text, int i, int n) {
    using namespace host;
    using namespace host::actions;
    WidgetPtr made = windows().createWidgetByName(TextPrompt::kLayout);
    if (!made) return;  // the host logged the missing layout
    ui::Node line(made);
    line.setCascadeColorEnabled(false);
    ui::Label label = WidgetBinder(line.widget(), TextPrompt::kLayout).bind<ui::Label>("prompt_txt_tx");
    label.setFontSize(24);
    label.setAnchorPoint({0.5, 0.5});
    label.setPosition(0, -(n / 2.0) * TextPrompt::kLineSpacing);
    label.setOpacity(0);
    label.setScale(3, 1);
    const PlainLine plain = plainLine(text);
    label.setText(plain.text);
    if (plain.color) label.setColor(*plain.color);
    windows().AddToTopView(line.widget());
    // The widget holds nothing of the system; its last step takes the whole line away.
    Widget whole = line.widget();
    label.runAction(Sequence({
        FadeIn(0.1 * i),
        Spawn({ScaleTo(0.15, 1), MoveBy(0.15, {0, TextPrompt::kLineSpacing * i})}),
        DelayTime(1),
        FadeOut(0.15 * i),
        CallFunc([whole]() mutable { whole.removeFromParent(); }),
    }));
}

}  // namespace

void OpenTextPromptPanel(const std::vector<std::string>& lines) {
    const int n = static_cast<int>(lines.size());
    for (int i = 1; i <= n; ++i) flyLine(lines[i - 1], i, n);
}

}  // namespace vestrano
