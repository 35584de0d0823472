#pragma once
// A quantity box between a minus and a plus button, stepped by the host's number editor: a tap
// steps once within the bounds, a long press steps again and again until the finger lifts. The
// editor keeps the buttons enabled or disabled at the bounds; `onStep` (already tied to its
// screen by the caller) runs after every step, repeated ones included.
#include <cstdint>
#include <functional>

#include "host/typed_widget.h"
#include "host/ui_services.h"

namespace vestrano {

// The quantity box the host puts in the place of `image`: centred, a decimal pad, font size 24.
// A layout the box cannot be made in is an error naming `layout`.
host::EditBox quantityBox(const host::Widget& image, const char* layout);

class NumberStepper {
public:
    NumberStepper() = default;
    NumberStepper(host::ui::Button minus, host::EditBox box, host::ui::Button plus, std::function<std::int64_t()> highest,
                  std::function<void()> onStep)
        : minus_(std::move(minus)), box_(std::move(box)), plus_(std::move(plus)), highest_(std::move(highest)),
          onStep_(std::move(onStep)) {}

    // One step down (`direction` -1) or up (+1).
    void once(int direction) const;
    // A long press of the button of `direction` began or ended.
    void held(int direction, host::LongPressEvent event) const;

private:
    host::ui::Button minus_;
    host::EditBox box_;
    host::ui::Button plus_;
    std::function<std::int64_t()> highest_;
    std::function<void()> onStep_;
};

}  // namespace vestrano
