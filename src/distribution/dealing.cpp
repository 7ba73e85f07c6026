#include "distribution/dealing.h"

#include <algorithm>

namespace {

// A class, and the total of the student whom it got in the first block.
struct bjstru {
    int bj;
    double zf = 0;
};

std::vector<Student *> best_first(std::vector<Student> &students, const QString &gender) {
    std::vector<Student *> line;
    for (Student &student : students)
        if (student.gender == gender) line.push_back(&student);
    std::ranges::stable_sort(line, std::greater(), [](const Student *student) { return student->total.value_or(0); });
    return line;
}

void deal_gender(std::vector<Student> &students, const QString &gender, const std::vector<int> &drawn_order) {
    const auto line = best_first(students, gender);
    const int classes = static_cast<int>(drawn_order.size()), count = static_cast<int>(line.size());
    const int in_blocks = count - count % classes;

    std::vector<bjstru> order;
    for (const int number : drawn_order) order.push_back({number});
    for (int i = 0; i < in_blocks; ++i) {
        if (i == classes) std::ranges::stable_sort(order, {}, &bjstru::zf);
        line[i]->class_number = order[i % classes].bj;
        if (i < classes) order[i].zf = line[i]->total.value_or(0);
    }
    for (int i = in_blocks; i < count; ++i) {
        const int behind = count - 1 - i;
        line[i]->class_number = gender == boy_gender ? 1 + behind : classes - behind;
    }
}

} // namespace

void deal(std::vector<Student> &students, int classes, const Draw &draw) {
    for (const QString &gender : {boy_gender, girl_gender}) deal_gender(students, gender, draw_order(classes, draw));
}
