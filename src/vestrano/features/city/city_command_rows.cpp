/*
 * Appends the notice board's two commands to the end of a command table, each with a factory for a
 * sample request and a sample reply in the server's JSON form.
 */
#include "vestrano/features/city/city_command_rows.h"

#include "vestrano/features/city/notice_board.h"

namespace vestrano {

// The samples belong together: the claim asks for notice 2, and its awards repeat that notice's
// Award1 and Award2.
void addCityCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        // ---- notices ----
        commandRow<NoticeList>([] { return NoticeList(0, 0); },
                               R"({"code": 0, "serverTime": 1767243600, "data": {"has_new": 1, "rewards": [
                                   {"Id": 2, "Version": 1, "Button": "Gift", "Content": "A gift.|Claim it.", "Reward": 1,
                                    "Award1": ["user", "gold", 5000], "Award2": ["user", "cash", 50],
                                    "StartTime": 1767200000, "EndTime": 1769900000, "Forever": 0, "Displayable": 1}]}})"),
        commandRow<NoticeClaim>([] { return NoticeClaim(2); },
                                R"({"code": 0, "data": {"awards": [["user", "gold", 5000], ["user", "cash", 50]]}})"),
    });
}

}  // namespace vestrano
