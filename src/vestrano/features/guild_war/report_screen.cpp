/*
 * Draws the war report as a scrolling list from the reply given to show. The screen keeps the
 * reply, and onInit has warReportRows turn its `record` part into rows, which fill then writes
 * into the cells one at a time. Nothing is requested or changed from here.
 */
#include "vestrano/runtime/amounts.h"
#include "vestrano/features/guild_war/report_screen.h"

#include <string>

#include "vestrano/features/guild_war/war_report_rows.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
using guild_war::WarReportRow;

const std::string kReportPics = "uires/ui_3rd/common/function/legion_war/";
constexpr double kRowX = 343;

class ReportScreen : public WarScreen<ReportScreen, LegionWarReportPanel> {
public:
    static constexpr ScreenDecl kScreen = warScreenDecl(LegionWarReportPanel::kScreenName, LegionWarReportPanel::kLayout, "report_bg_img");

    // Takes the reply by value and moves it into the member, where onInit reads it.
    explicit ReportScreen(Json data) : reportData_(std::move(data)) {}

private:
    void onInit() override {
        closeButton(bind<ui::Button>("close_btn"));
        listSv_ = bind<ui::ScrollView>("report_bg_img/list_sv");
        listSv_.setDirection(host::ScrollDirection::Vertical);
        listSv_.setClippingEnabled(true);
        auto templ = bind<ui::Node>("clone_item");
        templ.setVisible(false);
        const host::Size view = listSv_.getSize();
        const double step = LegionWarReportPanel::kRowStep;
        CellList<WarReportRow>::Options options;
        // One column, the first row's centre half a step below the top edge. A view 330 high with
        // the step of 55 puts it at 302.5 and has room for 6 rows.
        options.grid = CellGrid{1, view.width, step, kRowX, view.height - step / 2, clampedInt(view.height / step)};
        rows_ = CellList<WarReportRow>(*this, listSv_, {CellSource::clone(templ)},
                                       [](Cell& cell, const WarReportRow& row, std::size_t) { fill(cell, row); }, options);
        rows_.setRows(guild_war::warReportRows(field(reportData_, "record")));
    }

    // Static, because a cell depends on its row alone. Each label is written whether or not there
    // is an attack, so a cell filled again keeps nothing of its earlier row.
    static void fill(Cell& cell, const WarReportRow& row) {
        cell.bind<ui::Label>("name_tx").setText(row.name);
        cell.bind<ui::Label>("strike_tx").setText(row.strike);
        cell.bind<ui::Label>("defence_tx").setText(row.defence);
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            auto target = cell.bind<ui::Label>("attack_" + n + "_tx");
            auto mark = cell.bind<ui::ImageView>("result_" + n + "_ico");
            const auto& attack = row.attacks[i];
            target.setText(attack ? attack->target : "");
            // No attack, or an outcome that is no whole number, leaves this empty, and an empty
            // optional equals neither 0 nor 1. So `shown` also guarantees a value for the
            // dereference below; any other number hides the mark too.
            const std::optional<std::int64_t> outcome = attack ? wholeNumber(attack->outcome) : std::nullopt;
            const bool shown = outcome == 0 || outcome == 1;
            mark.setVisible(shown);
            if (shown) mark.loadTexture(kReportPics + (*outcome == 1 ? "win_ico.png" : "failed_ico.png"));
        }
    }

    Json reportData_;
    ui::ScrollView listSv_;
    CellList<WarReportRow> rows_;
};

}  // namespace

void LegionWarReportPanel::load() { ModuleState<LegionWarReportPanel>::create(); }

void LegionWarReportPanel::show(const Json& data) {
    ModuleState<LegionWarReportPanel>::instance();  // raises when the module is not loaded
    ReportScreen::show(data);
}

bool LegionWarReportPanel::isPanelOpening() { return ReportScreen::isPanelOpening(); }

void LegionWarReportPanel::close(ZUQ_HIDE mode) { ReportScreen::closePanel(mode); }

}  // namespace vestrano
