/*
 * Maps window names to functions that build the windows, so that code can ask for a window by a
 * string, as the batch steps do with "w_drdc". Building the table constructs no window; that
 * happens when an entry is called.
 */
#include "app/windows.h"

#include "app/login_window.h"
#include "app/main_window.h"
#include "app/spare_windows.h"
#include "app/subjects_window.h"
#include "app/users_window.h"
#include "app/version_window.h"
#include "batches/register_window.h"
#include "batches/subject_batches_window.h"
#include "distribution/conditions_window.h"
#include "exam/export_order_window.h"
#include "exam/list_window.h"
#include "exam/query_window.h"
#include "exam/register_window.h"
#include "results/export_order_window.h"
#include "results/results_window.h"
#include "roster/query_window.h"
#include "roster/roster_window.h"

namespace {

// Gives all entries one function type whatever the class. Kind must derive from Window and be
// constructible without arguments.
template <typename Kind>
std::unique_ptr<Window> make() {
    return std::make_unique<Kind>();
}

} // namespace

Desktop::WindowTable window_table() {
    // The keys are plain strings that the compiler does not compare with the classes, so a renamed
    // class needs its key and the callers that use it changed by hand.
    return {
        {"w_login", make<w_login>},
        {"w_main", make<w_main>},
        {"w_usermagage", make<w_usermagage>},
        {"w_kmdefine", make<w_kmdefine>},
        {"w_banbeninfo", make<w_banbeninfo>},

        {"w_newbbdx", make<w_newbbdx>},
        {"w_drdc", make<w_drdc>},
        {"w_allinfoquerytj", make<w_allinfoquerytj>},
        {"w_kephxz", make<w_kephxz>},
        {"w_vorq", make<w_vorq>},
        {"w_dcxx", make<w_dcxx>},
        {"w_exam", make<exam::w_exam>},
        {"w_newksdx", make<exam::w_newksdx>},
        {"w_queryexam", make<exam::w_queryexam>},
        {"w_ksdcxx", make<exam::w_ksdcxx>},

        // No command opens these.
        {"w_xkm", make<w_xkm>},
        {"w_vorqtemp", make<w_vorqtemp>},
        {"w_bjxxcx", make<w_bjxxcx>},
        {"w_gbttcx", make<w_gbttcx>},
        {"test", make<test>},
        {"w_1234", make<w_1234>},
    };
}
