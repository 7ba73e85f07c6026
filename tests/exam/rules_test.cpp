/*
 * Calls the rules for seating, numbering and clashes directly, without a window or a database.
 * Chance comes in as a Draw, a function that returns a number from 1 to its argument. A fixed list
 * of draws makes an outcome exact, while seeded generators check general properties over many
 * cases and repeat the same cases in every run. The seating tests build examinees, let arrange
 * write room and seat into them and read both back.
 */
#include "data/vocabulary.h"
#include "exam/clashes.h"
#include "exam/numbering.h"
#include "exam/seating.h"
#include "support/window_test.h"

#include <random>

namespace {

using namespace exam;

// b is a boy, g a girl. The scores fall along the list.
Examinees people(const std::string &genders) {
    Examinees made;
    // The score is 100 less the number of people made so far: 100, 99, 98 and so on. Any letter
    // other than b and g gives an empty gender.
    for (const char gender : genders)
        made.push_back({.gender = gender == 'b'   ? boy_gender
                                  : gender == 'g' ? girl_gender
                                                  : "",
                        .score = 100.0 - made.size()});
    return made;
}

// A missing room or seat is printed as nothing, so ".1" is seat 1 without a room.
std::string places(const Examinees &examinees) {
    QStringList texts;
    for (const Examinee &examinee : examinees) texts += Value(examinee.room).text() + "." + Value(examinee.seat).text();
    return texts.join(' ').toStdString();
}

// The argument is ignored, and at() throws when more numbers are drawn than the list holds.
Draw in_turn(std::vector<int> numbers) {
    return [numbers, next = size_t(0)](int) mutable { return numbers.at(next++); };
}

// The generator is held by reference, so successive draws go on in one sequence. It must outlive
// the Draw.
Draw drawn_from(std::mt19937 &generator) {
    return [&generator](int n) { return std::uniform_int_distribution(1, n)(generator); };
}

TEST(Seating, GivesTheseRoomsAndSeats) {
    const struct {
        std::string genders;
        Rooms rooms;
        Balance balance;
        std::string places;
    } cases[] = {
        {"bbbbbbbggggg", {.kcs = 3}, Balance::gender, "2.1 3.1 1.1 2.2 3.2 1.2 1.3 2.3 3.3 1.4 2.4 3.4"},
        {"bbgg", {.kcs = 9'000'000'000}, Balance::gender, "2.1 1.1 8999999999.1 9000000000.1"},
        {"?b?g", {.kcs = 3}, Balance::gender, ".1 1.1 .1 3.1"},
        {"bbbbbbgggg", {.kcrs = 4}, Balance::gender, "1.1 1.2 2.1 2.2 3.1 3.2 1.3 1.4 2.3 2.4"},
        {"bbbbbgggg", {.kcrs = 3}, Balance::gender, "1.1 1.2 2.1 3.1 3.2 1.3 2.2 2.3 3.3"},
        {"bbbbb?", {.kcrs = 2}, Balance::gender, "1.2 2.2 3.2 3.1 2.1 1.1"},
        {"bgbgbgb", {.kcs = 3}, Balance::score, "2.1 1.1 3.1 2.2 1.2 3.2 2.3"},
        {"bgb", {.kcs = 1}, Balance::score, "1.1 1.2 1.3"},
        {"bgbgbgb", {.kcrs = 3}, Balance::score, "1.1 1.2 1.3 2.1 2.2 2.3 3.1"},
    };
    for (const auto &[genders, rooms, balance, expected] : cases) {
        Examinees examinees = people(genders);
        arrange(examinees, rooms, balance, in_turn({2, 2, 3, 1}));
        EXPECT_EQ(places(examinees), expected) << genders;
    }
}

TEST(Seating, EqualScoresGoByClassAndMissingOnesLast) {
    Examinees examinees{{}, {.school_class = 2, .score = 0}, {.school_class = 1, .score = 0}, {.score = 1}};
    // Four examinees leave the fifth room empty. With an empty Draw, the arrangement must manage
    // without drawing.
    arrange(examinees, {.kcs = 5}, Balance::score, {});
    EXPECT_EQ(places(examinees), "1.1 2.1 3.1 4.1");
}

TEST(Seating, ChanceChoosesTheBalanceOnlyIfNoneIsWanted) {
    // The first flag wins if both are set. The empty Draw shows that no number is needed once a
    // balance is wanted.
    EXPECT_EQ(choose_balance(true, true, {}), Balance::gender);
    EXPECT_EQ(choose_balance(false, true, {}), Balance::score);
    EXPECT_EQ(choose_balance(false, false, in_turn({1})), Balance::gender);
    EXPECT_EQ(choose_balance(false, false, in_turn({2})), Balance::score);
}

TEST(Seating, EachSeatIsGivenOnceAndNoRoomOverflows) {
    std::mt19937 generator(1);
    const Draw draw = drawn_from(generator);
    for (int round = 0; round < 400; ++round) {
        Examinees examinees(draw(1200));
        // The share runs from 0 to 10 in ten, so lists of one gender occur as well. Every third
        // round allows up to 700 rooms or seats, which can exceed the number of examinees.
        const int boys_in_ten = draw(11) - 1, number = draw(round % 3 ? 40 : 700);
        // Room 999 stands for an earlier arrangement. It is above every possible number of rooms,
        // so a room left over from before is noticed.
        for (Examinee &examinee : examinees)
            examinee = {.gender = draw(10) <= boys_in_ten ? boy_gender : girl_gender, .room = 999, .score = draw(50)};
        // The two lowest bits of the round combine both kinds of room setting with both balances.
        const Rooms rooms = round & 1 ? Rooms{.kcs = number} : Rooms{.kcrs = number};
        arrange(examinees, rooms, round & 2 ? Balance::gender : Balance::score, draw);

        std::map<qint64, std::set<qint64>> seats;
        for (const Examinee &examinee : examinees) ASSERT_TRUE(seats[*examinee.room].insert(*examinee.seat).second);
        const qint64 count = std::ssize(examinees);
        for (const auto &[room, taken] : seats) {
            // Seats are distinct, so a lowest seat of 1 and a highest equal to their count leave
            // no gap.
            ASSERT_EQ(*taken.begin(), 1);
            ASSERT_EQ(*taken.rbegin(), std::ssize(taken));
            ASSERT_GE(room, 1);
            // With a number of rooms, sizes may differ from the whole quotient by 2: 100 people in
            // 40 rooms give 2, so at most 4. With a number of seats, only the last room may be
            // short: 10 people at 4 seats give 4, 4 and 2.
            if (rooms.kcs)
                ASSERT_TRUE(room <= number && std::abs(std::ssize(taken) - count / number) <= 2) << round;
            else
                ASSERT_EQ(std::ssize(taken), std::min<qint64>(number, count - (room - 1) * number)) << round;
        }
    }
}

TEST(Numbering, EachSerialIsGivenOnceInAShuffledOrder) {
    std::mt19937 generator(2);
    for (const int count : {30, 123, 9'999}) {
        // Spaces at the outer ends are dropped and the inner one is kept, so the first number is
        // "20 120001A".
        QStringList expected, numbers = draw_numbers(typed_pattern(" 20 12", "A ", "4"), count, drawn_from(generator));
        for (int serial = 1; serial <= count; ++serial) expected += QString::asprintf("20 12%04dA", serial);
        EXPECT_NE(numbers, expected);
        // All serials are padded to four digits, so sorting as text is sorting by serial. 9999 is
        // the largest that fits.
        numbers.sort();
        EXPECT_EQ(numbers, expected);
    }
}

TEST(Numbering, RefusesWhatDoesNotFit) {
    const std::string too_few = "考号中段位数小于总人数位数，不能生成考号！";
    const std::string too_long = "考号总长度超过100位，不能生成考号！";
    // The cases sit on both sides of each limit. One digit serves 9 people but not 10. With one
    // character before and one after, 98 digits make exactly 100 and 99 make 101. The last number
    // is 2^32 + 3, which would pass as 3 if it were cut to 32 bits.
    const std::tuple<int, QString, std::string> cases[] = {
        {0, "", "数据窗口中没有数据，不能生成考号！"},
        {1, "", "考号中段位数不空且只能输入数字！"},
        {1, "3位", "考号中段位数不空且只能输入数字！"},
        {1, "0", "请输入考号中段位数"},
        {1, "-1", too_few},
        {9, "1", ""},
        {10, "1", too_few},
        {10'000, "98", ""},
        {10'001, "5", "总人数超过10000人，不能生成考号！"},
        {1, "99", too_long},
        {1, "4294967299", too_long},
    };
    for (const auto &[count, digits, notice] : cases)
        EXPECT_EQ(numbering_objection(typed_pattern("前", "后", digits), count, 100).value_or("").toStdString(),
                  notice);
}

TEST(Clashes, TheEarliestPairAndItsFirstClashAreReported) {
    const auto numbered = [](const char *number, qint64 student) { return Examinee{number, student}; };
    const Examinee everything{.exam_number = "A", .student_number = 7, .room = 1, .seat = 1};
    // Empty numbers, student number 0, seat 0 and seats without a room clash with nothing, but
    // room 0 counts as a room. Seat 11 of room 1 and seat 1 of room 11 must not be confused by
    // joining their digits. In the case A7, B8, B7 the pair 0 and 2 comes before 1 and 2, because
    // the lower first row decides. Two examinees equal in everything are reported for the exam
    // number.
    const std::pair<Examinees, std::string> cases[] = {
        {{{}, {}, numbered("", 0), numbered("", 0), {.seat = 5}, {.seat = 5}}, ""},
        {{{.room = 1, .seat = 0}, {.room = 1, .seat = 0}, {.room = 1, .seat = 11}, {.room = 11, .seat = 1}}, ""},
        {{{.room = 0, .seat = 5}, {.room = 0, .seat = 5}}, "0|1|第0考场的5座号相同不能保存，请修改在保存！"},
        {{numbered("A", 7), numbered("B", 8), numbered("B", 7)}, "0|2|学号7重复，你可以手动修改在保存！"},
        {{numbered("A", 7), numbered("B", 7), numbered("A", 7)}, "0|1|学号7重复，你可以手动修改在保存！"},
        {{everything, everything}, "0|1|考号A重复，你可以手动修改或者重新生成！"},
    };
    for (const auto &[examinees, expected] : cases) {
        std::vector<Prospect> written;
        // The flag marks an examinee as written by this save. A clash between two rows that are
        // not written does not count.
        for (const Examinee &examinee : examinees) written.push_back({examinee, true});
        const auto clash = first_clash(written);
        EXPECT_EQ(clash ? as_text({{clash->first_row, clash->second_row, clash->notice}}) : "", expected);
    }
    EXPECT_FALSE(first_clash({{everything, false}, {everything, false}})) << "an old clash";
}

} // namespace
