#pragma once
// The store fixture, with tables given as one text of header and rows.
#include <string>

#include "vestrano/state/store_fixture.h"

namespace vestrano::testing {

class ObjectTest : public StoreTest {
protected:
    // A table from its header and rows, tab-separated, after a title line.
    void table(const std::string& name, const std::string& headerAndRows) {
        files.put(name, name + "\n" + headerAndRows);
    }
};

}  // namespace vestrano::testing
