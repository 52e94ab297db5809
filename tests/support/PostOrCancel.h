#pragma once
// Posts the record as a window's save does; a refusal (a check's message already shown)
// cancels the edit. True when the record was stored.

#include "db/Abort.h"
#include "db/DataSet.h"

namespace testsupport {

inline bool postOrCancel(db::DataSet& d) {
    try {
        d.post();
        return true;
    } catch (const db::Abort&) {
        d.cancel();
        return false;
    }
}

}  // namespace testsupport
