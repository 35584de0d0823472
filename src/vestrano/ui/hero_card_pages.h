#pragma once
// A player's heroes as cards on a page view laid over a list background: six cards a page in
// two rows of three, the top row first, and a row of page dots under them. The opponent views
// (the arena's, the guild war's challenge) show a team this way.
//
//   pages_.make(listBg_, template_, {.dotY = 20, .dots = HeroCardPages::Dots::LeftOfMiddle},
//               guard<host::Widget, host::WidgetEvent>([this](host::Widget, host::WidgetEvent e) {
//                   if (e == host::WidgetEvent::PageTurning) pages_.placeDots();
//               }));
//   pages_.fill(heroes, [this](const host::ui::Node& card, const Json& hero) { ... });
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/typed_widget.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class HeroCardPages {
public:
    static constexpr std::size_t kPerPage = 6;

    enum class Dots {
        LeftOfMiddle,  // each dot a step right of a row that starts a little left of the middle
        Centred,       // the row centred on the middle
    };
    struct Style {
        double dotY = 20;
        Dots dots = Dots::Centred;
    };
    using Listener = std::function<void(host::Widget, host::WidgetEvent)>;
    using FillCard = std::function<void(const host::ui::Node& card, const Json& hero)>;

    // The page view made over `background`, its cards copied from `cardTemplate`; `listener`
    // hears the view's events (the screen guards it).
    void make(host::ui::ImageView background, host::ui::ImageView cardTemplate, Style style, Listener listener);
    // A card a hero, placed in page order; `fillCard` draws each shown copy.
    void fill(const std::vector<Json>& heroes, const FillCard& fillCard);
    // One page back (-1) or on (1), held at the ends.
    void turn(int by);
    // The dots drawn for the pages there are, the shown one lit.
    void placeDots();
    // The view and its dots taken off the background (the screen is going).
    void clear();

private:
    host::ui::ImageView background_, template_;
    Style style_;
    host::ui::PageView view_;
    std::vector<host::ui::ImageView> dots_;
};

// What a hero card shows of a team's hero (`id`, `monster`): none when its table has no row,
// with a log line naming `who`.
struct HeroCardLook {
    std::string frame, name, head;
};
[[nodiscard]] std::optional<HeroCardLook> heroCardLook(const Json& hero, std::string_view who);

// A card's widgets, drawn from the look (or emptied without one); `force` is the fight force line.
struct HeroCardWidgets {
    host::ui::Label force, name;
    host::ui::ImageView frame, photo;
};
void drawHeroCard(HeroCardWidgets& card, const std::optional<HeroCardLook>& look, const std::string& force);

}  // namespace vestrano
