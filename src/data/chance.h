#pragma once

#include <functional>
#include <vector>

// Draws a whole number from 1 to n. Rules take it as an argument, so that tests can fix the outcome.
using Draw = std::function<int(int n)>;

// Seeds the generator from the clock before each draw.
int draw_by_clock(int n);
// Goes on with the generator as it stands.
int draw_next(int n);

// The numbers 1 to n in the order in which they come up; a number that has come up already is drawn again.
std::vector<int> draw_order(int n, const Draw &draw);
