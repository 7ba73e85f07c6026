#include "data/chance.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64 generator{std::random_device()()};

} // namespace

int draw_by_clock(int n) {
    // Some of the old state goes in as well, so that two draws within one tick of a coarse clock differ.
    generator.seed(std::chrono::high_resolution_clock::now().time_since_epoch().count() ^ generator());
    return draw_next(n);
}

int draw_next(int n) {
    return std::uniform_int_distribution(1, n)(generator);
}

std::vector<int> draw_order(int n, const Draw &draw) {
    std::vector<int> order;
    std::vector<bool> used(n + 1);
    while (std::ssize(order) < n) {
        const int number = draw(n);
        if (!used[number]) order.push_back(number);
        used[number] = true;
    }
    return order;
}
