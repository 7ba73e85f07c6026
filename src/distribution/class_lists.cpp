#include "distribution/class_lists.h"

#include <algorithm>
#include <tuple>

namespace {

// Equals keep the order in which they are stored, which is that of their addresses.
bool stands_before(const Student *left, const Student *right) {
    if (const int order = left->gender.compare(right->gender)) return order < 0;
    return std::tuple(right->total.value_or(0), left) < std::tuple(left->total.value_or(0), right);
}

// The finaliser of SplitMix64.
quint64 scramble(quint64 bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace

ClassLists::ClassLists(std::vector<Student> &students) : first(students.data()) {
    for (Student &student : students) {
        if (!student.class_number) continue;
        count(student, +1);
        lists[*student.class_number].push_back(&student);
    }
    for (auto &[number, members] : lists) std::ranges::sort(members, stands_before);
}

void ClassLists::count(const Student &student, int sign) {
    classes[student.class_number].add(student, sign);
    assignment ^= scramble(scramble(&student - first + 1) + *student.class_number);
}

void ClassLists::exchange(Student &one, Student &other) {
    for (const Student *student : {&one, &other}) count(*student, -1);
    std::swap(one.class_number, other.class_number);
    for (const Student *student : {&one, &other}) count(*student, +1);
}

void ClassLists::settle(Student &one, Student &other) {
    for (const auto &[arrived, left] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        auto &members = lists[*arrived->class_number];
        members.erase(std::ranges::lower_bound(members, left, stands_before));
        members.insert(std::ranges::lower_bound(members, arrived, stands_before), arrived);
    }
}
