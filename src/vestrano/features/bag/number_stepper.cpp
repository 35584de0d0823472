/*
 * Passes taps and long presses on to the host's number editor, with 1 as the lower bound and
 * `highest_()` as the upper one, asked anew at each press of plus.
 */
#include "vestrano/features/bag/number_stepper.h"

#include <string>

#include "host/host.h"

namespace vestrano {

host::EditBox quantityBox(const host::Widget& image, const char* layout) {
    host::EditBox box = host::uiSvr().replaceUIImageViewByCCEditBox(image);
    if (!box) throw host::WidgetError(std::string("layout '") + layout + "': the quantity box cannot be made");
    box.setHorizontalAlignment(host::HAlign::Center);
    box.setInputMode(host::EditInputMode::Decimal);
    box.setFontSize(24);
    return box;
}

// Runs `onStep_` itself after the single step, whereas `held` hands it to the editor. An empty
// `onStep_` is skipped here, but a step up needs `highest_` set, as calling an empty std::function
// throws.
void NumberStepper::once(int direction) const {
    auto& editor = host::uiSvr().numEditor();
    if (direction < 0) editor.numDecOnce(minus_.widget(), box_, plus_.widget(), 1);
    else editor.numAddOnce(minus_.widget(), box_, plus_.widget(), highest_());
    if (onStep_) onStep_();
}

void NumberStepper::held(int direction, host::LongPressEvent event) const {
    auto& editor = host::uiSvr().numEditor();
    if (event == host::LongPressEvent::Released) return editor.stop();
    if (direction < 0) {
        // Registered before the repeat starts, so that its first step is reported too.
        editor.registerScriptNumDecHandler(onStep_);
        editor.numDec(minus_.widget(), box_, plus_.widget(), 1);
    } else {
        editor.registerScriptNumAddHandler(onStep_);
        editor.numAdd(minus_.widget(), box_, plus_.widget(), highest_());
    }
}

}  // namespace vestrano
