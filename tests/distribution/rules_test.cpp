/*
 * Checks the rules that put students into classes on lists built in memory: dealing, averages and
 * spreads, the exchange pass, and the balancing by chosen subjects. Draws come from fixed lists or
 * seeds, so the results can be repeated. For the random rosters the expected classes come from a
 * second, slower pass written here, which has to follow the same rules as the one it checks.
 */
#include "distribution/dealing.h"
#include "distribution/subject_priority.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

using testing::ElementsAre;

namespace {

using Students = std::vector<Student>;

// Replays the numbers in a circle and ignores the limit it is called with. The list must not be
// empty, as the position is taken modulo its size.
Draw draws(std::vector<int> numbers) {
    return [numbers, next = 0](int) mutable { return numbers[next++ % numbers.size()]; };
}

// Students of one subject, each given as class and score.
Students scoring(const std::vector<std::pair<int, double>> &rows, const QString &gender = boy_gender) {
    Students students;
    for (const auto &[number, score] : rows) students.push_back({number, gender, score, {score}});
    return students;
}

std::vector<qint64> classes_of(const Students &students) {
    std::vector<qint64> numbers;
    for (const Student &student : students) numbers.push_back(student.class_number.value_or(0));
    return numbers;
}

TEST(Dealing, LaterBlocksFollowTheFirstAndLeftoversDependOnTheGender) {
    const std::vector<std::pair<int, double>> totals = {{0, 530}, {0, 600}, {0, 590}, {0, 580},
                                                        {0, 570}, {0, 560}, {0, 550}, {0, 540}};
    Students boys = scoring(totals), girls = scoring(totals, girl_gender);
    deal(boys, 3, draws({2, 2, 3, 2, 1}));
    deal(girls, 3, draws({1, 2, 3, 2, 3, 1}));
    // By falling total the first block goes to 2, 3, 1. The next begins with the class that got
    // the lowest total there and goes 1, 3, 2. The two leftover boys get 2 and 1, the girls 2 and
    // 3.
    EXPECT_THAT(classes_of(boys), ElementsAre(1, 2, 3, 1, 1, 3, 2, 2));
    EXPECT_THAT(classes_of(girls), ElementsAre(3, 2, 3, 1, 1, 3, 2, 2));
}

TEST(Dealing, EqualTotalsKeepTheDrawnOrderInEveryBlockAndAMissingOneIsZero) {
    Students boys = scoring({{0, 0}, {0, 9}, {0, 9}, {0, 8}, {0, 1}, {0, -1}});
    boys[0].total.reset();
    deal(boys, 2, draws({2, 1}));
    // The two 9s give neither class the lower total, so the drawn order 2, 1 returns in the later
    // blocks. The missing total ranks after 1 and before -1.
    EXPECT_THAT(classes_of(boys), ElementsAre(2, 2, 1, 2, 1, 1));
}

TEST(Statistics, TheCutDropsOnlyTheTrueFraction) {
    for (int hundredths = 0; hundredths < 15'000; ++hundredths) {
        ScoreSum sum;
        // The three scores sum to 2 hundredths more than three times the value, which leaves two
        // thirds of a hundredth to cut. Without the 0.02 the average is exact, and a rounding
        // error must not push it down.
        for (const int off : {-7, 0, 9}) sum.add((hundredths + off) / 100.0, +1);
        ASSERT_EQ(sum.cut_average(3), hundredths / 100.0);
        sum.add(0.02, -1);
        ASSERT_EQ(sum.cut_average(3), hundredths / 100.0);
    }
}

TEST(Statistics, TheWidestSpreadTakesTheTrueEndsAndTheFirstOfEquals) {
    // Subjects 1 and 2 both spread by 0.2, and the first wins; among equal classes the first is
    // named too. In doubles 250.3 - 250.1 is not exactly 0.2, so the width cannot be the bare
    // difference.
    const auto spread = widest_spread(Averages{{1, 250.1, 0.1}, {{}, 250.3, 0.3}, {1.1, 250.3, 0.2}, {1, 250.1, 0.2}});
    EXPECT_EQ(std::tuple(spread->width, spread->subject, spread->high, spread->low), std::tuple(0.2, 1, 2, 1));
    EXPECT_FALSE(widest_spread(Averages{{5, {}}, {5, {}}}));
}

TEST(ExchangePass, WorkedExamples) {
    // In the first case the averages are 70 and 65. Exchanging 90 and 70 would make them 60 and
    // 75, which is wider, so both go back.
    const std::pair<Students, std::vector<qint64>> cases[] = {
        {scoring({{1, 90}, {2, 70}, {2, 60}, {1, 50}}), {1, 2, 2, 1}},     // widens, and is undone
        {scoring({{1, 90}, {2, 80}, {1, 70}, {2, 60}}), {2, 1, 1, 2}},     // leaves no spread
        {scoring({{1, 90}, {2, 90}, {1, 70}, {2, 10}}), {1, 2, 1, 2}},     // the last position is never compared
        {scoring({{1, 200}, {2, 50}, {1, 190}, {2, 40}}), {2, 1, 1, 2}},   // a first spread of 150
        {scoring({{1, 200.1}, {2, 50}, {1, 190}, {2, 40}}), {1, 2, 1, 2}}, // and one beyond
    };
    for (auto [students, expected] : cases) {
        exchange_pass(students);
        EXPECT_EQ(classes_of(students), expected);
    }
}

// The pass the slow way, with everything worked out afresh for each trial. False if it is still going after `limit`.
bool slow_exchange_pass(Students &students, bool refuse_repeats, int limit) {
    const auto list = [&](qint64 number) {
        std::vector<Student *> members;
        for (Student &student : students)
            if (student.class_number == number) members.push_back(&student);
        std::ranges::stable_sort(members, {}, [](const Student *s) { return std::pair(s->gender, -*s->total); });
        return members;
    };
    const auto measure = [&] { return widest_spread(sum_up_classes(students)).value_or(Spread{}); };
    std::set<std::vector<qint64>> accepted{classes_of(students)};
    for (bool exchanged = true; exchanged;) {
        if (--limit < 0) return false;
        exchanged = false;
        const Spread spread = measure();
        const auto high = list(spread.high), low = list(spread.low);
        // Starts at 1 and reads at i - 1, so the last position of the shorter class is never
        // compared.
        for (size_t i = 1; !exchanged && i < std::min(high.size(), low.size()); ++i) {
            Student &a = *high[i - 1], &b = *low[i - 1];
            if (a.gender != b.gender || a.scores[spread.subject] <= b.scores[spread.subject]) continue;
            std::swap(a.class_number, b.class_number);
            // A trial stays if the widest spread has not grown and, with refuse_repeats, the
            // arrangement is new. A widening trial is not recorded, as && stops before the insert.
            // There are finitely many arrangements, so refusing repeats makes the loop end.
            exchanged =
                measure().width <= spread.width && (accepted.insert(classes_of(students)).second || !refuse_repeats);
            if (!exchanged) std::swap(a.class_number, b.class_number);
        }
    }
    return true;
}

Students dealt_roster(int seed, int classes) {
    std::mt19937 random(seed);
    // At least as many students as classes, which the check of the class count needs. Scores from
    // 50 to 99 keep spreads below 150, a limit that the slow pass does not apply.
    Students students(classes + random() % 90);
    for (Student &student : students) {
        student = {{}, random() % 2 ? boy_gender : girl_gender, 0};
        for (int subject = 0; subject <= seed % 3; ++subject)
            *student.total += *student.scores.emplace_back(50 + random() % 50);
    }
    deal(students, classes, [&](int n) { return 1 + static_cast<int>(random() % n); });
    return students;
}

TEST(ExchangePass, KeepsHeadCountsNeverWidensAndEndsWhereTheSlowWayDoes) {
    int endless_without_the_rule = 0;
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        const int class_count = 1 + seed % 7;
        Students students = dealt_roster(seed, class_count), slow = students, endless = students;
        const Classes before = sum_up_classes(students);
        ASSERT_EQ(before.size(), class_count);
        ASSERT_EQ(before.begin()->first, 1);

        exchange_pass(students);
        const Classes after = sum_up_classes(students);
        for (const auto &[number, sums] : before)
            EXPECT_EQ(std::pair(sums.size, sums.boys), std::pair(after.at(number).size, after.at(number).boys));
        EXPECT_LE(widest_spread(after).value_or(Spread{}).width, widest_spread(before).value_or(Spread{}).width);
        ASSERT_TRUE(slow_exchange_pass(slow, true, 5000));
        EXPECT_EQ(classes_of(students), classes_of(slow));
        // Counts the rosters on which the pass is still going after 200 rounds when repeats are
        // allowed. With none, the test would no longer show what the rule is for.
        endless_without_the_rule += !slow_exchange_pass(endless, false, 200);
    }
    EXPECT_GT(endless_without_the_rule, 0);
}

TEST(ExchangePass, EndsAmongCountlessExchangesThatChangeNothing) {
    // Two classes share the highest average and two the lowest, a hundredth apart, which no exchange can narrow.
    Students students;
    // Odd classes get 51 scores of 61 and average 60.51, even ones get 50 and average 60.50.
    // Exchanging a 61 for a 60 merely swaps the two averages.
    for (int number = 1; number <= 4; ++number)
        for (int i = 0; i < 100; ++i) students.push_back({number, boy_gender, 0, {i < 50 + number % 2 ? 61 : 60}});
    std::ranges::shuffle(students, std::mt19937(1));
    EXPECT_EQ(exchange_pass(students).accepted->width, 0.01);
}

TEST(SubjectPriority, CrossesGendersPrefersLaterClassesAndWantsANarrowerSpread) {
    // Class 5 lies beyond the count of 4 and is ignored. Of equal averages the later class is
    // taken, unlike in widest_spread: 2 for 80 and 4 for 60.
    Students tied = scoring({{1, 80}, {2, 80}, {3, 60}, {4, 60}, {5, 10}});
    const auto spread = balance_by_subjects(tied, {0}, 4).accepted;
    EXPECT_EQ(std::tuple(spread->width, spread->high, spread->low), std::tuple(20, 2, 4));

    Students mixed = scoring({{1, 90}, {2, 80}, {1, 70}, {2, 60}});
    mixed[1].gender = mixed[3].gender = girl_gender;
    // In mixed, the boy with 90 and the girl with 80 change places, and both classes reach 75. In
    // equal, the same exchange would turn 75 and 70 into 70 and 75, no narrower, so nobody moves.
    Students unscored = mixed, equal = scoring({{1, 90}, {1, 60}, {2, 80}, {2, 60}});
    balance_by_subjects(mixed, {0}, 2);
    EXPECT_THAT(classes_of(mixed), ElementsAre(2, 1, 1, 2));
    balance_by_subjects(equal, {0}, 2);
    EXPECT_THAT(classes_of(equal), ElementsAre(1, 1, 2, 2));
    unscored[3].scores[0].reset();
    balance_by_subjects(unscored, {0}, 2);
    EXPECT_THAT(classes_of(unscored), ElementsAre(1, 2, 1, 2));
    EXPECT_FALSE(balance_by_subjects(unscored, {}, 2).accepted);
}

} // namespace
