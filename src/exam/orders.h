#pragma once

#include <array>
#include <optional>

namespace exam {

// An order in which an arrangement is listed and exported.
struct Order {
    int flag;                // its number in ksdcflag
    const char *sort;        // for a grid
    const char *file_suffix; // follows the batch in the name of the workbook
};

inline constexpr Order by_room{1, "考场号 A,座号 A", "(考场号小到大)"};
inline constexpr Order by_exam_number{2, "考号 A", "(考号小到大)"};
inline constexpr Order by_student_number{3, "学号 A", "(学号小到大)"};

// Within one room.
inline constexpr auto seat_order = "座号 A";

constexpr std::optional<Order> order_of(int flag) {
    for (const Order &order : std::array{by_room, by_exam_number, by_student_number})
        if (order.flag == flag) return order;
    return {};
}

} // namespace exam
