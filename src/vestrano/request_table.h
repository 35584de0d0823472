#pragma once
// Every request the system sends, by module and action, with the module that sends it: written
// out like the module and screen tables, so that a scenario or a test that names a request no
// code sends (a typo) is told so instead of passing for the wrong reason. A module that sends
// a new request adds its line here; the screen tests fail on a request sent that is not listed.
#include <string_view>
#include <vector>

namespace vestrano {

struct RequestName {
    const char* module;  // the server module ("user")
    const char* action;  // the action ("set_name")
    const char* sender;  // the module path of the system that sends it
};

[[nodiscard]] const std::vector<RequestName>& requestTable();
[[nodiscard]] bool isListedRequest(std::string_view module, std::string_view action);

}  // namespace vestrano
