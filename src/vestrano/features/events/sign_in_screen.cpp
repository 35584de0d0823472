/*
 * Runs the sign-in panel, from the level check and the calendar request in enter() to the taps
 * that sign, claim the VIP double or make up a day. The screen builds its cells once from the
 * table; after that refresh() derives the marks and both buttons from calendar_ and the player's
 * VIP level. Each successful reply goes through afterSign(), which copies the new masks into
 * calendar_ before it calls refresh(). The day of today stays as fetched while the screen is open.
 * A second small screen shows the help.
 */
#include "vestrano/features/events/sign_in_screen.h"

#include <string>
#include <utility>
#include <vector>

#include "host/effects.h"
#include "host/host.h"
#include "vestrano/features/events/sign_in_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/award_cell.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using sign_in::Calendar;
using sign_in::NewSign;
using sign_in::NewSignReward;
using sign_in::SignOutcome;

constexpr const char* kCalendar = "sign_in_img/calendar_img";
constexpr const char* kSignCaption = "uires/ui_3rd/common/font/jinriqiandao.png";
constexpr const char* kMark = "uires/ui_3rd/common/image/check_mark_2.png";
constexpr int kMarkZ = 20;

void showSignInGains(const AwardList& awards) {
    const std::vector<std::string> lines = sign_in::gainLines(awards);
    // A reply without awards shows no prompt at all.
    if (!lines.empty()) GameController::showPrompts(lines);
}

class SignInScreen : public Screen<SignInScreen, New_SignIn> {
public:
    static constexpr ScreenDecl kScreen{New_SignIn::kScreenName, "panel/sign_in_panel.json", "sign_in_bg_img",
                                      "sign_in_bg_img"};

    explicit SignInScreen(Calendar calendar) : calendar_(calendar) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        onTap(bind<host::ui::Button>("help_btn"), [] { New_SignIn_Help(); }, click);
        sign_ = bind<host::ui::Button>("sign_in_btn");
        signCaption_ = bind<host::ui::ImageView>("sign_in_ico");
        makeUp_ = bind<host::ui::Button>("add_sign_btn");
        onTap(sign_, [this] { tapSign(); }, click);
        onTap(makeUp_, [this] { tapMakeUp(); }, click);
        calendarImg_ = bind<host::ui::ImageView>(kCalendar);
        // buildCells() has to run first: it sets days_, which noteMissingToday() logs and
        // refresh() uses to make the marks.
        buildCells();
        noteMissingToday();
        refresh();
    }

    // One cell a row of the table, award cells and chest cells counted apart.
    void buildCells() {
        const Rows& rows = GameData::instance().getArrayData(sign_in::kTable);
        // This is the number of check marks, at most 30 and fewer for a shorter table. It counts
        // rows, so a row that fills no cell still has its day and its mark.
        days_ = static_cast<int>(std::min<std::size_t>(rows.size(), sign_in::kDays));
        int awards = 0, chests = 0;
        for (const RowPtr& row : rows) {
            // The numbers in the widget names follow the order within each kind: rows of kinds 1,
            // 2, 1 fill photo_1, box_1 and photo_2. A row whose Displayable is something else, or
            // absent, fills no cell and uses up no number.
            const std::optional<double> kind = row->number("Displayable");
            if (kind == 1.0) fillAwardCell(row, ++awards);
            else if (kind == 2.0) fillChestCell(row, ++chests);
        }
    }

    // The cell's VIP text, shown where the day has a VIP double.
    void fillVip(const host::ui::Node& cell, const RowPtr& row) {
        const std::int64_t level = sign_in::vipLevelOf(row);
        bind<host::ui::Label>(cell, "vip_lv_tx")
            .setText(formatText(getLocalString("E_STR_NEW_SIGN_VIP_DOUBLE"), {FormatArg(level)}));
        bind<host::ui::Node>(cell, "vip_bg_ico").setVisible(level != 0);
    }

    void fillAwardCell(const RowPtr& row, int n) {
        const std::string name = "photo_" + std::to_string(n) + "_ico";
        auto cell = bindOptional<host::ui::ImageView>(std::string(kCalendar) + "/" + name);
        // A layout with fewer cells than the table has rows is tolerated. The number is already
        // used up at this point, so the rows after a missing cell still go to their own cells.
        if (!cell.alive()) {
            cclog("New_SignIn: the calendar has no award cell " + name + "; the row is not shown");
            return;
        }
        const std::string awardStr = row->get("Award1");
        const Award award = UserData::getAward(awardStr);
        bind<host::ui::ImageView>(cell, "award_ico").loadTexture(award.icon);
        // An award without a count leaves the text empty instead of showing 0.
        bind<host::ui::Label>(cell, "award_num_tx").setText(award.count ? std::to_string(*award.count) : std::string());
        fillVip(cell, row);
        cell.setTouchEnabled(true);
        onTap(cell, awardTipAction(awardStr));
        if (award.type == "card") markRedCard(cell, award);
    }

    // A red hero's card takes its own frame and the yellow light.
    static void markRedCard(host::ui::ImageView& cell, const Award& award) {
        const std::optional<std::int64_t> id = wholeNumberOfText(award.id);
        const std::optional<RoleCard> card = id ? RoleCard::findById(*id) : std::nullopt;
        // The id is a text that may be no number or match no card. In those cases, and for a card
        // of another quality, the cell keeps its ordinary frame and gets no light.
        if (!card || card->card->GetRoleQuality() != static_cast<int>(ROLE_QUALITY::RED)) return;
        cell.loadTexture(card->card->GetIconFrame());
        const host::WidgetPtr made = host::effects().createUIEffect();
        host::EffectNode light{host::Widget(made)};
        light.Show("yellow_light", 0);
        host::Widget node = light.widget();
        node.setScale(0.8);
        const host::Size size = cell.getSize();
        // Half the width and half the height put the light in the middle of the cell: a cell of
        // 100 x 80 gives (50, 40).
        node.setPosition(size.width / 2, size.height / 2);
        host::Widget(cell.widget()).addChild(node);
    }

    void fillChestCell(const RowPtr& row, int n) {
        const std::string name = "box_" + std::to_string(n) + "_ico";
        auto cell = bindOptional<host::ui::ImageView>(std::string(kCalendar) + "/" + name);
        if (!cell.alive()) {
            cclog("New_SignIn: the calendar has no chest cell " + name + "; the row is not shown");
            return;
        }
        fillVip(cell, row);
        cell.setTouchEnabled(true);
        // A chest's tip comes from the Tips column, whereas an award cell uses Award1 for both its
        // picture and its tip.
        onTap(cell, awardTipAction(row->get("Tips")));
    }

    void noteMissingToday() {
        if (sign_in::todayRow(calendar_)) return;
        cclog("New_SignIn: today (" + std::to_string(calendar_.current) + ") has no row of " + sign_in::kTable +
              " (" + std::to_string(days_) + " days): no VIP double today");
    }

    void refresh() {
        drawMarks();
        // Both buttons are switched off before either is judged, so one lit for the earlier
        // calendar cannot stay lit once its reason is gone.
        for (host::ui::Button* b : {&sign_, &makeUp_}) {
            b->setEnabled(false);
            b->setBright(false);
        }
        const SIGN_MODE mode = sign_in::signMode(calendar_);
        // The sign button has two uses, signing today and then taking the VIP double. It can be
        // lit together with the make-up button: today is signed, the double is still open and an
        // earlier day was missed.
        if (mode == SIGN_MODE::NORMAL || sign_in::canClaimVipDouble(calendar_, PlayerCoreData::getPlayerVIP())) {
            sign_.setEnabled(true);
            sign_.setBright(true);
            signCaption_.loadTexture(kSignCaption);
        }
        if (mode == SIGN_MODE::MAKE_UP) {
            makeUp_.setEnabled(true);
            makeUp_.setBright(true);
        }
    }

    // One mark a signed day of the table's, made once and shown while its bit is set.
    void drawMarks() {
        const double height = calendarImg_.getSize().height;
        // The marks are made on the first draw; later calls change only their visibility. With
        // days_ at 0 the vector stays empty and both loops do nothing.
        if (marks_.empty()) {
            for (int day = 1; day <= days_; ++day) {
                const host::WidgetPtr made = host::Widget::create(host::WidgetKind::ImageView, "mark_" + std::to_string(day));
                auto mark = host::ui::as<host::ui::ImageView>(host::Widget(made));
                mark.loadTexture(kMark);
                mark.setSize({70, 70});
                mark.setScale(0.8);
                const host::Point at = sign_in::markCentre(day, height);
                mark.setPosition(at.x, at.y);
                mark.setTouchEnabled(true);
                calendarImg_.addChild(mark, kMarkZ);
                marks_.push_back(mark);
            }
        }
        // Day 1 is bit 0 of the mask and entry 0 of marks_. Each mark is set either way, so the
        // picture follows the mask as it is now.
        for (int day = 1; day <= days_; ++day)
            marks_[static_cast<std::size_t>(day - 1)].setVisible(sign_in::bitSet(calendar_.records, day - 1));
    }

    void tapSign() {
        // Signing comes before the VIP double, as in refresh(). The VIP level is not tested here:
        // on a signed day refresh() enables this button only if canClaimVipDouble() holds. With
        // nothing left to take, the tap just brings the buttons up to date.
        if (!sign_in::todaySigned(calendar_)) {
            request(NewSign(false), {.redraw = [this](const SignOutcome& out) { afterSign(out, true); }});
        } else if (!sign_in::todayVipGot(calendar_)) {
            request(NewSignReward(), {.redraw = [this](const SignOutcome& out) { afterSign(out, false); }});
        } else {
            refresh();
        }
    }

    void tapMakeUp() {
        // hasGap() also counts an unsigned today; it is refresh() that lights this button only
        // after today is signed.
        if (!sign_in::hasGap(calendar_)) {
            refresh();
            return;
        }
        const std::int64_t cost = NewSign::makeUpCost();
        // A NewSign made just for its check() runs before the question, so a player short of cash
        // sees the refusal and is not asked to confirm. Cash can still drop while the box is open,
        // which is why the request below has its own `refused` handler.
        if (const std::optional<Refusal> no = NewSign(true).check()) {
            GameController::showMessageBox(no->text);
            return;
        }
        GameController::showMessageBox(formatText(getLocalString("5104"), {FormatArg(cost)}), MESSAGE_BOX_TYPE::OK_CANCEL,
                                       guard([this] {
                                           request(NewSign(true),
                                                   {.redraw = [this](const SignOutcome& out) { afterSign(out, true); },
                                                    .refused = [](const Refusal& no) { GameController::showMessageBox(no.text); }});
                                       }));
    }

    void afterSign(const SignOutcome& out, bool withRecords) {
        // The outcome of a VIP claim leaves `records` at its default 0. Copying that would clear
        // every mark and make today look unsigned, so the caller passes false.
        if (withRecords) calendar_.records = out.records;
        calendar_.vipGot = out.vipGot;
        showSignInGains(out.awards);
        refresh();
    }

    Calendar calendar_;
    int days_ = 0;
    host::ui::Button sign_, makeUp_;
    host::ui::ImageView signCaption_, calendarImg_;
    std::vector<host::ui::ImageView> marks_;
};

class SignInHelpScreen : public Screen<SignInHelpScreen, New_SignIn> {
public:
    static constexpr ScreenDecl kScreen{New_SignIn::kHelpScreenName, "panel/new_sign_in_help_panel.json", "sign_bg_img",
                                      "sign_img", ZUQ_SHOW::ZOOM_IN};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        closeButton(bind<host::ui::Button>("know_btn"));
        auto background = bind<host::ui::ImageView>("sign_bg_img");
        background.setTouchEnabled(true);
        // A tap on the background closes the help just as the two buttons do.
        onTap(background, [this] { close(); });
    }
};

}  // namespace

void New_SignIn::load() { ModuleState<New_SignIn>::create(); }
New_SignIn& New_SignIn::instance() { return ModuleState<New_SignIn>::instance(); }

void New_SignIn::enter() {
    instance();  // raises when the module is not loaded, before anything is sent
    RowPtr row = GameData::instance().getMapData("activities.dat").find("signin");
    // Without the row or its OpenLevel the required level is 0, so the test holds back no player
    // of level 0 or more.
    const auto openLevel = row ? row->whole("OpenLevel").value_or(0) : 0;
    if (PlayerCoreData::getPlayerLevel() < openLevel) {
        GameController::showMessageBox(formatText(getLocalString("E_STR_TRAIN_LIMIT"), {FormatArg(openLevel)}));
        return;
    }
    const char* key = sign_in::GetNewSign::kInfo.inFlightKey;
    // While one calendar request is under way, another tap ends here and no second request is
    // sent.
    if (!UiMan::markInFlight(kModulePath, key)) return;
    const LifeRef load = ModuleState<New_SignIn>::loadRef();
    sendCommand(sign_in::GetNewSign(), UiMan::systemRef(), [key, load](const SettledOf<sign_in::GetNewSign>& settled) {
        // The mark is cleared before the outcome is looked at. If only an applied reply cleared
        // it, one failed request would keep enter() from sending again.
        UiMan::clearInFlight(kModulePath, key);
        // `load` was taken when the request was sent; if that module state is gone by now, the
        // late reply opens nothing.
        if (settled.applied() && load.alive()) open(*settled.result);
    });
}

void New_SignIn::open(const Calendar& calendar) { SignInScreen::open(calendar); }

void New_SignIn_Help() { SignInHelpScreen::open(); }

}  // namespace vestrano
