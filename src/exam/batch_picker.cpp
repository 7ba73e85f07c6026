/*
 * Builds the condition row and fills its drop-down with the batches that the register holds when
 * start_with is called. A batch registered later is offered only after another call.
 */
#include "exam/batch_picker.h"

#include "data/variables.h"
#include "exam/definitions.h"

namespace exam {

w_examobjquery::w_examobjquery(Panel &window, const QString &name, Place place)
    : form(window.form(name, place)), batches(form.drop_down("考试对象名", {331, 0, 759, 100})) {
    form.label("考试对象名_t", "考试对象名:", {18, 0, 303, 100}).setBuddy(&batches);
}

void w_examobjquery::start_with(const QString &batch) {
    Grid stored(sqlca, d_newksdx());
    // Read into a grid of its own, which lasts only for this call.
    stored.retrieve();
    batches.offer(stored.texts("exam_dxm"));
    batches.choose(batch);
}

Field &w_examobjquery::add_room_field() {
    Field &room = form.field("考场号", {1339, 0, 256, 100});
    form.label("考场号_t", "考场号:", {1129, 0, 201, 100}).setBuddy(&room);
    return room;
}

} // namespace exam
