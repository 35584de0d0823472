/*
 * Fetches the guild's journal and shows it as one list that mixes day headers with entries.
 * Initialisation prepares the list with two cell templates, then sends the request; the reply's
 * entries are turned into rows by `logRows`, and each row picks its template by its header flag.
 */
#include "vestrano/features/guild/guild_log_screen.h"

#include <utility>
#include <vector>

#include "vestrano/features/guild/guild_manage_commands.h"
#include "vestrano/features/guild/guild_members.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// Positions in the list of cell sources given to `lines_`: the header template must stay first and
// the entry template second, or rows would be filled into the wrong kind of cell.
constexpr std::size_t kHeaderSource = 0;
constexpr std::size_t kEntrySource = 1;

class GuildLogScreen : public Screen<GuildLogScreen, LegionLogPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionLogPanel::kScreenName, LegionLogPanel::kLayout, "log_bg_img", "log_bg_img"};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        auto list = bind<host::ui::ListView>("info_sv");
        list.setClippingEnabled(true);
        // A day's header and an entry differ in height: every row has a cell of its own.
        CellList<LogRow>::Options rows;
        rows.choose = [](const LogRow& row) { return row.header ? kHeaderSource : kEntrySource; };
        rows.everyRow = true;
        // Both templates are widgets of the screen's own layout, cloned for the rows.
        lines_ = CellList<LogRow>(*this, list,
                                  {CellSource::clone(bind<host::ui::ImageView>("day_header_img")),
                                   CellSource::clone(bind<host::ui::Node>("entry_pl"))},
                                  [](Cell& cell, const LogRow& row, std::size_t) { fill(cell, row); }, rows);
        // Sent after `lines_` is set up, because the reply's handler puts its rows there.
        request(LegionGetLog(), {.redraw = [this](const GuildLog& log) { lines_.setRows(logRows(log.entries)); }});
    }

    static void fill(Cell& cell, const LogRow& row) {
        // Returns early because the two templates have different labels: a header has the date, an
        // entry the time and the content.
        if (row.header) {
            cell.bind<host::ui::Label>("date_tx").setText(row.when);
            return;
        }
        cell.bind<host::ui::Label>("time_tx").setText(row.when);
        cell.bind<host::ui::Label>("content_tx").setText(row.content);
    }

    // A member, as it has to outlive `onInit` to receive the reply's rows.
    CellList<LogRow> lines_;
};

}  // namespace

void LegionLogPanel::load() { ModuleState<LegionLogPanel>::create(); }
LegionLogPanel& LegionLogPanel::instance() { return ModuleState<LegionLogPanel>::instance(); }

void LegionLogPanel::open() {
    instance();
    GuildLogScreen::open();
}

void LegionLogPanel::close() { GuildLogScreen::closeAll(); }

}  // namespace vestrano
