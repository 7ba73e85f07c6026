#include "exam/query_window.h"

#include "data/variables.h"
#include "platform/value/text.h"

namespace exam {

w_queryexam::w_queryexam() : Window("考场安排查询界面", {3899, 2348}, Border::resizable) {
    lists.on_show = [this] { room_exchange.end(); };
    // The query looks at the entry itself: a box while its button is down would swallow the click.
    room.on_leave = [this] {
        if (!cb_1.isDown()) accept_room();
    };
}

void w_queryexam::show_current_batch() {
    dw_2.start_with(vorq.ksdx);
    room.clear();
    seat_swap.close();
    lists.show_room(0);
}

void w_queryexam::accept_room() {
    if (room.text().trimmed().isEmpty() || parse_whole(room.text())) return;
    room.clear();
    notify("提示", "当对考场号没要求或要查询全部考场号时请输入0！");
}

void w_queryexam::query() {
    accept_room();
    vorq.ksdx = dw_2.batch();
    if (vorq.ksdx.isEmpty()) return notify("提示", "请选择考试对象！");
    lists.show_room(room.whole());
}

} // namespace exam
