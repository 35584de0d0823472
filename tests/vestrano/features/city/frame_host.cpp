/*
 * Builds the bare test scene and picks its frames at compile time through a template number.
 * openFrameHost turns a name into one HostScreen instantiation, whose onInit binds the overlay
 * panel and creates the chosen frames on it.
 */
#include "vestrano/features/city/frame_host.h"

#include "vestrano/features/city/currency_frame.h"
#include "vestrano/features/city/left_bottom_frame.h"
#include "vestrano/features/city/right_bottom_frame.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace frame_host {}
using namespace frame_host;
namespace frame_host {

enum Which : int { kAll, kLeft, kRight, kCurrency };
// Indexed by Which, so both lists must keep the same order.
constexpr const char* kNames[] = {"mainscene-frames", "leftbottomframe", "rightbottomframe", "currencyframe"};

template <int W>
class HostScreen : public Screen<HostScreen<W>, FrameHost> {
public:
    static constexpr ScreenDecl kScreen{kNames[W], FrameHost::kLayout, "", "", ZUQ_SHOW::NORMAL};

private:
    void onInit() override {
        // The word template is needed because the base class depends on W.
        const host::Widget overlay = this->template bind<host::ui::Node>("city_pl").widget();
        // Creation order here is left, right, currency, the child order the scene's test expects.
        if (W == kAll || W == kLeft) createLeftBottomFrame(overlay, "leftbottomframe");
        if (W == kAll || W == kRight) createRightBottomFrame(overlay, "rightbottomframe");
        if (W == kAll || W == kCurrency) createCurrencyFrame(overlay, "currencyframe", true);
    }
};

}  // namespace

void FrameHost::load() { ModuleState<FrameHost>::create(); }
void FrameHost::destroy() { ModuleState<FrameHost>::destroy(); }
FrameHost& FrameHost::instance() { return ModuleState<FrameHost>::instance(); }

void openFrameHost(const std::string& frame) {
    FrameHost::instance();
    // A name matching none of the three single frames falls through to the full scene.
    if (frame == kNames[kLeft]) HostScreen<kLeft>::open();
    else if (frame == kNames[kRight]) HostScreen<kRight>::open();
    else if (frame == kNames[kCurrency]) HostScreen<kCurrency>::open();
    else HostScreen<kAll>::open();
}

}  // namespace vestrano
