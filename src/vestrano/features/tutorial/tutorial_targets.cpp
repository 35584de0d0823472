// The target dispatcher: turns a target id of the current step into a pointer. Most targets
// go out as a bus message with the step's show-place record, answered by the screen that owns
// the widget; for the city's trays and the widgets other modules hand out, the dispatcher
// fetches the widget and opens the pointer itself.
#include <variant>

#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/tutorial/tutorial_state.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/features/city/city.h"
#include "vestrano/features/events/events.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

using MSG = UiMan::MSG;
using Source = host::Widget (*)();
// What a target id does: a message to the owning screen, or a widget fetched here.
using Route = std::variant<UiMan::Msg, Source>;

// getActivityBtn needs a name, while a Source takes no argument, so each activity button gets a
// small function of its own.
host::Widget activityOneRide() { return getActivityBtn("oneride"); }
host::Widget activityProtect() { return getActivityBtn("protect"); }

// The keys must agree with the numbers of GuideWidget, because runCheckSequence casts that enum to
// reach a row here. Function rows store the getter, not the widget, so the widget is looked up
// each time a pointer is shown. Two targets may share a message: 49 and 73 send the same one, as
// do 61 and 94. A number without a row makes showPanel do nothing, so a new target needs a row as
// well as a show place in its step.
const std::map<int, Route>& routes() {
    static const std::map<int, Route> kRoutes = {
        {1, MSG::PLAYERGUIDE_DUPLICATE_CLOSEBTN},
        {2, MSG::PLAYERGUIDE_CITY_SHOPBTN},
        {3, &getRightBottomDuplicateBtn},
        {4, MSG::PLAYERGUIDE_CITY_SMELTBTN},
        {5, MSG::PLAYERGUIDE_CITY_TAVERNBTN},
        {6, MSG::PLAYERGUIDE_CITY_TRAINBTN},
        {7, MSG::PLAYERGUIDE_CITY_RANKBTN},
        {8, &getLeftBottomHeroBtn},
        {10, MSG::PLAYERGUIDE_SHOP_BUYBTN},
        {11, MSG::PLAYERGUIDE_SHOP_CLOSEBTN},
        {12, MSG::PLAYERGUIDE_RONGLIAN_AUTOBTN},
        {13, MSG::PLAYERGUIDE_RONGLIAN_RONGLIANBTN},
        {14, MSG::PLAYERGUIDE_RONGLIAN_CLOSEBTN},
        {15, MSG::PLAYERGUIDE_TAVERN_GOLDBTN},
        {16, MSG::PLAYERGUIDE_TAVERN_CASHBTN},
        {17, MSG::PLAYERGUIDE_TAVERN_CLOSEBTN},
        {18, MSG::PLAYERGUIDE_GAINROLE_CLOSEBTN},
        {19, MSG::PLAYERGUIDE_EMBATTLE_FIFTHBTN},
        {20, MSG::PLAYERGUIDE_EMBATTLE_CLOSEBTN},
        {21, MSG::PLAYERGUIDE_TRAINING_TRAINBTN},
        {22, MSG::PLAYERGUIDE_TRAINING_CLOSEBTN},
        {23, MSG::PLAYERGUIDE_TRAINING_SELECTROLEBTN},
        {24, MSG::PLAYERGUIDE_ROLELIST_FIRSTROLEBTN},
        {25, MSG::PLAYERGUIDE_ROLEMAIN_FIRSTBTN},
        {27, MSG::PLAYERGUIDE_ROLEEQUIP_XILIANBTN},
        {28, MSG::PLAYERGUIDE_ROLEEQUIP_GEMBTN},
        {29, MSG::PLAYERGUIDE_ROLEMAIN_BRINGUPBTN},
        {30, MSG::PLAYERGUIDE_ROLEBU_BRINGUPTENBTN},
        {31, MSG::PLAYERGUIDE_ROLEMAIN_ADVANCEBTN},
        {32, MSG::PLAYERGUIDE_ROLEAD_DOADVANCEBTN},
        {33, MSG::PLAYERGUIDE_EQUIPSECLECT_FIRSTBTN},
        {34, MSG::PLAYERGUIDE_STRENGTHEN_DOSTRENGTHBTN},
        {35, MSG::PLAYERGUIDE_STRENGTHEN_CLOSEBTN},
        {36, MSG::PLAYERGUIDE_XILIAN_DOXILIANEBTN},
        {37, MSG::PLAYERGUIDE_XILIAN_CLOSEBTN},
        {38, MSG::PLAYERGUIDE_GEM_FIRSTHOLEBTN},
        {39, MSG::PLAYERGUIDE_GEM_CLOSEBTN},
        {40, MSG::PLAYERGUIDE_GEMSELECT_FIRSTBTN},
        {41, MSG::PLAYERGUIDE_DUPLICATE_FIRSTPOSBTN},
        {42, MSG::PLAYERGUIDE_WIN_OKBTN},
        {43, &getLeftBottomFuncBtn},
        {44, MSG::PLAYERGUIDE_ROLEMAIN_CLOSEBTN},
        {45, MSG::PLAYERGUIDE_ROLELIST_CLOSEBTN},
        {46, MSG::PLAYERGUIDE_DUPLICATE_FUNCBTN},
        {47, MSG::PLAYERGUIDE_DUPLICATE_HEROBTN},
        {48, MSG::PLAYERGUIDE_DUPLICATE_BAGBTN},
        {49, MSG::PLAYERGUIDE_DUPLICATE_BEAUTYBTN},
        {50, MSG::PLAYERGUIDE_ROLELIST_SECROLEBTN},
        {51, MSG::PLAYERGUIDE_RANK_FIRSTPLRBTN},
        {52, MSG::PLAYERGUIDE_RANK_CLOSEBTN},
        {53, MSG::PLAYERGUIDE_RANK_DORANKBTN},
        {55, MSG::PLAYERGUIDE_HOOKMAIN_GETBTN},
        {56, MSG::PLAYERGUIDE_HOOKMAIN_FORCEBTN},
        {57, MSG::PLAYERGUIDE_HOOKMAIN_CLOSEBTN},
        {58, MSG::PLAYERGUIDE_CHALLENGE_EMBATTLEBTN},
        {60, MSG::PLAYERGUIDE_ROLEMAIN_STRENGTHENBTN},
        {61, MSG::PLAYERGUIDE_EXCHANGE_ROLELIST_FIRSTBTN},
        {62, MSG::PLAYERGUIDE_CHALLENGE_DOBALLTEBTN},
        {63, MSG::PLAYERGUIDE_CHAPTERSELECT_CLOSEBTN},
        {64, &getLeftBottomDragonBtn},
        {65, MSG::PLAYERGUIDE_DRAGONMAIN_ACTIVEBTN},
        {66, MSG::PLAYERGUIDE_DRAGONMAIN_CLOSEBTN},
        {67, MSG::PLAYERGUIDE_CITY_FARMBTN},
        {68, MSG::PLAYERGUIDE_HOOKREWARD_OKBTN},
        {70, MSG::PLAYERGUIDE_ROLEMAIN_SECEQUIPBTN},
        {72, &getLeftBottomHookBtn},
        {73, MSG::PLAYERGUIDE_DUPLICATE_BEAUTYBTN},
        {74, MSG::PLAYERGUIDE_DUPLICATE_SECPOSBTN},
        {75, MSG::PLAYERGUIDE_DUPLICATE_FOURTHPOSBTN},
        {76, MSG::PLAYERGUIDE_EMBATTLE_FIGHTBTN},
        {77, MSG::PLAYERGUIDE_DUPLICATE_NINETEENPOSBTN},
        {78, MSG::PLAYERGUIDE_EMBATTLE_FOURTHBTN},
        {79, MSG::PLAYERGUIDE_CITY_ACTIVITYBTN},
        {80, &activityOneRide},
        {81, &OneRide::challengeBtn},
        {82, &activityProtect},
        {83, &ProtectPrincePanel::protectBtn},
        {84, MSG::PLAYERGUIDE_PROTECTSELECT_TYPE1BTN},
        {85, MSG::PLAYERGUIDE_PROTECT_DOBATTLEBTN},
        {86, MSG::PLAYERGUIDE_DUPLICATE_THIRDPOSBTN},
        {87, MSG::PLAYERGUIDE_DUPLICATE_FIFTHPOSBTN},
        {88, MSG::PLAYERGUIDE_ROLELIST_PAGEPIECEBTN},
        {89, MSG::PLAYERGUIDE_ROLELIST_FIRSTPIECEBTN},
        {90, MSG::PLAYERGUIDE_ROLEMAIN_EXCHANGEBTN},
        {91, &getLeftBottomGodRoleBtn},
        {92, MSG::PLAYERGUIDE_DUPLICATE_GODROLEBTN},
        {93, MSG::PLAYERGUIDE_GODROLE_FIRSTPOSBTN},
        {94, MSG::PLAYERGUIDE_EXCHANGE_ROLELIST_FIRSTBTN},
        {95, MSG::PLAYERGUIDE_DUPLICATE_DRAGONBTN},
        {96, MSG::PLAYERGUIDE_CITY_LEGIONBTN},
        {97, MSG::PLAYERGUIDE_ROLELIST_THIRDROLEBTN},
        {98, MSG::PLAYERGUIDE_RANK_EXCHANGEBTN},
    };
    return kRoutes;
}

// The current step's show place for the target, with the step's fixed flag written in.
GuideShowPlace* placeOf(const std::string& target) {
    // The pointer returned leads into the step's own record, not to a copy, so it should be used
    // before anything moves or reloads the steps.
    GuideStep* step = guide::currentStep();
    if (step == nullptr || !step->showPlace) return nullptr;
    for (GuideShowPlace& place : *step->showPlace) {
        // Compared as text, so \"43\" matches but \"043\" would not. If two places name the same
        // target, the first is used.
        if (place.widgetID != target) continue;
        // The flag belongs to the step, but the pointer reads it from the place record, so it has
        // to be written before showPanel turns the record into JSON.
        place.ifFixed = step->ifFixed;
        return &place;
    }
    return nullptr;
}

}  // namespace

// Can be called for targets the step does not use: without a show place nothing is sent or opened.
// That lets runCheckSequence offer a whole list of targets and have only the step's own ones
// appear. Once the tutorial is finished it does nothing.
void PlayerGuideData::showPanel(const Json& widgetID) {
    if (isFinished()) return;
    // Number and text ids end up alike: 43 becomes \"43\", the form in which show places keep
    // their widgetID.
    const std::string target = textOf(widgetID);
    const GuideShowPlace* place = placeOf(target);
    if (place == nullptr) return;
    // The place is matched by text, but the routes are keyed by number. Text that is no whole
    // number gets the end iterator and leaves by the same check as a number without a row.
    const std::optional<std::int64_t> id = wholeNumberOfText(target);
    const auto route = id ? routes().find(static_cast<int>(*id)) : routes().end();
    if (route == routes().end()) return;  // 9 and the numbers no target has
    // Made after placeOf, so it carries the step's fixed flag. Both kinds of route hand on this
    // same record.
    const Json record = place->toJson();
    // With a message route the work ends here: the screen that owns the widget finds it and opens
    // the pointer. For target 15, the record goes out with the tavern's gold button message.
    if (const auto* msg = std::get_if<UiMan::Msg>(&route->second)) {
        UiMan::sendMessage(*msg, record);
        return;
    }
    // The variant has just two alternatives, so a route that is no message holds a getter and
    // std::get cannot throw. Target 43, for instance, calls getLeftBottomFuncBtn.
    const host::Widget widget = std::get<Source>(route->second)();
    // If the widget is not alive, for example because its screen is not built, no pointer opens
    // and nothing is kept for later; another check sequence has to offer the target again.
    if (widget.alive()) openGuidePointer(widget, record);
}

}  // namespace vestrano
