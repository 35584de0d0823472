/*
 * Shows a refused conversion as one console line with both kinds and the widget's name, or returns
 * silently without a console.
 */
#include "host/typed_widget.h"

#include "host/console.h"
#include "host/host.h"

namespace host::ui {

void reportWrongKind(const Widget& w, WidgetKind asked) {
    if (!installed() || services().console == nullptr) return;
    std::string line = "as: ";
    line.append(kindName(w.kind())).append(" '").append(w.getName()).append("' is not a ").append(kindName(asked));
    console().show(line);
}

}  // namespace host::ui
