/*
 * Pins down how typed text becomes numbers and dates, and how values are shown and ordered, mostly
 * through tables of edge cases.
 */
#include "platform/value/text.h"
#include "platform/value/value.h"

#include <gtest/gtest.h>

TEST(Text, WholeNumbersAreReadExactlyOrNotAtAll) {
    // Full-width digits and a zero fraction count as whole. The 18 digits exceed what a double
    // holds exactly; the last refused text is one more than the largest qint64.
    const std::pair<const char *, qint64> read[] = {
        {" 007 ", 7}, {"-3", -3}, {"12.00", 12}, {"１２３", 123}, {"430102200808081234", 430102200808081234}};
    for (const auto &[text, whole] : read) EXPECT_EQ(parse_whole(text), whole) << text;
    for (const char *text : {"", " ", "12a", "12.5", "1,200", ".", "1.0.0", "9223372036854775808"})
        EXPECT_FALSE(parse_whole(text)) << text;
}

TEST(Text, NumbersAreFinite) {
    EXPECT_EQ(parse_number("８５．５"), 85.5);
    for (const char *text : {"", "inf", "nan", "1e999", "85分"}) EXPECT_FALSE(parse_number(text)) << text;
}

TEST(Text, DatesAreReadAsPeopleWriteThem) {
    for (const char *text : {"2008/8/8", "2008-08-08", "2008.8.8", "2008年8月8日", "20080808", "2008-08-08 00:00:00"})
        EXPECT_EQ(parse_date(text), QDate(2008, 8, 8)) << text;
    for (const char *text : {"", "2008/2/30", "8/8/2008", "2008/8", "39668"}) EXPECT_FALSE(parse_date(text)) << text;
}

TEST(Value, TextShowsNoBinaryNoise) {
    // In binary, 0.1 + 0.2 is 0.30000000000000004.
    const std::pair<Value, const char *> shown[] = {{0.1 + 0.2, "0.3"},
                                                    {500.0, "500"},
                                                    {-0.0, "0"},
                                                    {4.3e17, "430000000000000000"},
                                                    {QDate(2008, 8, 8), "2008/08/08"},
                                                    {{}, ""}};
    for (const auto &[value, text] : shown) EXPECT_EQ(value.text().toStdString(), text);
}

TEST(Value, OrderIsNullThenNumbersThenTextByCodePoint) {
    // As doubles the two long numbers would both be 430102200808081216 and so equal. By UTF-16
    // units 𠮷, which starts with 0xD842, would come before （, 0xFF08; by code point it comes
    // after.
    const Value ascending[] = {{}, -1, 0.5, 430102200808081234, 430102200808081235, "", "女", "男", "（", "𠮷"};
    for (size_t i = 1; i < std::size(ascending); ++i) EXPECT_TRUE(ascending[i - 1] < ascending[i]) << i;
    EXPECT_TRUE(Value(3) == Value(3.0));
    EXPECT_FALSE(Value(3) == Value("3"));
}
