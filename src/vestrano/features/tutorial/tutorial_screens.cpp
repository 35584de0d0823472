/*
 * Supplies the screen table with a row for each tutorial screen, holding its name, its module
 * path, a function that opens it and sample arguments. The openers take JSON, so a screen can be
 * shown without the step machine reaching it. Most call loaded for their panel class before the
 * static open. The pointer's opener differs: it needs a widget to point at, so it looks one up
 * among the open screens first.
 */
#include "vestrano/features/tutorial/tutorial_screens.h"

#include "host/widget_path.h"
#include "host/window_manager.h"

#include "vestrano/features/tutorial/cartoon_screen.h"
#include "vestrano/features/tutorial/dialogue_screen.h"
#include "vestrano/features/tutorial/first_login_screen.h"
#include "vestrano/features/tutorial/new_function_popup.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/features/tutorial/rob_material_screen.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// The widget at `path` of the open screen named `screen`; the top view when there is none.
host::Widget shownWidget(const ScreenArgs& arg) {
    const std::string screen = arg["screen"].text();
    for (const auto& s : UiMan::openScreens()) {
        if (screen != s->decl().name) continue;
        // A path that leads to no live widget does not end the search: other open screens of the
        // same name are tried before the top view is used.
        const host::Widget w = host::findPath(s->sceneObject().getPanelObj().GetRawPanel(), arg["path"].text());
        if (w.alive()) return w;
    }
    return host::windows().getTopView();
}

}  // namespace

void addTutorialScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {PlayerGuidePanel::kScreenName, PlayerGuidePanel::kModulePath,
         [](const Json& args) {
             // The place record goes to the pointer as given; the sample below has the fields of a
             // step's show place, with numbers written as text.
             const ScreenArgs arg(args);
             openGuidePointer(shownWidget(arg), arg["place"].json());
         },
         Json{{"place", {{"widgetID", "2"}, {"width", "200"}, {"height", "80"}, {"word", "Tap here to begin"}, {"x", "300"},
                         {"y", "420"}, {"direction", "1"}, {"ifFixed", true}}}},
         "PlayerGuidePanelScreen"},
        {DialogueGuidePanel::kScreenName, DialogueGuidePanel::kModulePath,
         [](const Json& args) {
             loaded<DialogueGuidePanel>();
             // The dialogue id is text, as it is when a Script action opens the panel; null
             // arguments show dialogue \"1\".
             DialogueGuidePanel::open(args.is_null() ? Json("1") : args);
         },
         "1", "DialogueGuidePanelScreen"},
        {FirstLoginPanel::kScreenName, FirstLoginPanel::kModulePath,
         [](const Json&) {
             loaded<FirstLoginPanel>();
             FirstLoginPanel::open();
         },
         nullptr, "FirstLoginPanelScreen"},
        {OpenNewFunctionPanel::kScreenName, OpenNewFunctionPanel::kModulePath,
         [](const Json& args) {
             loaded<OpenNewFunctionPanel>();
             // The step machine opens this popup for OpenSystem ids 1 to 10 except 2 and 10, so
             // the sample id 4 is one it also uses.
             OpenNewFunctionPanel::open(ScreenArgs(args).small(4));
         },
         4, "OpenNewFunctionPanelScreen"},
        {RobMaterialPanel::kScreenName, RobMaterialPanel::kModulePath,
         [](const Json&) {
             loaded<RobMaterialPanel>();
             // The same call that an OpenSystem action with id 10 makes.
             ShowRobMaterialPanel();
         },
         nullptr, "RobMaterialPanelScreen"},
        {CartoonPanel::kScreenName, CartoonPanel::kModulePath,
         [](const Json&) {
             loaded<CartoonPanel>();
             CartoonPanel::open();
         },
         nullptr, "CartoonPanelScreen"},
    });
}

}  // namespace vestrano
