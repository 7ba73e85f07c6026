#include "app/windows.h"

#include "app/login_window.h"
#include "app/main_window.h"
#include "app/spare_windows.h"
#include "app/subjects_window.h"
#include "app/users_window.h"
#include "app/version_window.h"

namespace {

template <typename Kind>
std::unique_ptr<Window> make() {
    return std::make_unique<Kind>();
}

} // namespace

Desktop::WindowTable window_table() {
    return {
        {"w_login", make<w_login>},
        {"w_main", make<w_main>},
        {"w_usermagage", make<w_usermagage>},
        {"w_kmdefine", make<w_kmdefine>},
        {"w_banbeninfo", make<w_banbeninfo>},

        // No command opens these.
        {"w_bjxxcx", make<w_bjxxcx>},
        {"w_gbttcx", make<w_gbttcx>},
        {"test", make<test>},
        {"w_1234", make<w_1234>},
    };
}
