#include "base/AppFormatter.h"
#include "base/LocalDateTime.h"
#include "base/NotificationCenter.h"
#include "base/Text.h"
#include "base/Url.h"

#include <gtest/gtest.h>

namespace kavor {

namespace {

const AppFormatter& formatter() {
    return AppFormatter::shared();
}

TEST(AppFormatter, NumbersTakeTheirSpanishForms) {
    const struct {
        double value;
        const char *edited, *machine, *currency, *negative;
    } cases[] = {
        {0, "0", "0.0", "0,00\u00a0€", "0,00"},
        {4.5, "4,5", "4.5", "4,50\u00a0€", "4,50"},
        {12, "12", "12.0", "12,00\u00a0€", "12,00"},
        {-3.5, "-3,5", "-3.5", "-3,50\u00a0€", "-3,50"},
        {0.1 + 0.2, "0,3", "0.30000000000000004", "0,30\u00a0€", "0,30"},
        {1234.5678, "1234,568", "1234.5678", "1234,57\u00a0€", "1234,57"},
        {12345, "12345", "12345.0", "12.345,00\u00a0€", "12.345,00"},
        {1e21, "1000000000000000000000", "1e+21", nullptr, nullptr},
        {0.00001, "0", "0.00001", "0,00\u00a0€", "0,00"},
        {1e-7, "0", "1e-07", "0,00\u00a0€", "0,00"},
    };
    for (const auto& [value, edited, machine, currency, negative] : cases) {
        EXPECT_EQ(formatter().numberFormatter(value), edited);
        EXPECT_EQ(formatter().machineNumberFormatter(value), machine);
        if (currency) {
            EXPECT_EQ(formatter().currencyFormatter(value), currency);
            EXPECT_EQ(formatter().negativeFormatter(value), negative);
        }
    }
    EXPECT_EQ(formatter().integerFormatter(1234567), "1.234.567");
    EXPECT_EQ(formatter().integerFormatter(-12345), "-12.345");
    EXPECT_EQ(formatter().unsignedIntegerFormatter(18446744073709551615U), "18.446.744.073.709.551.615");
}

TEST(AppFormatter, ReadsWhatUsersTypeWithCommaAndPoint) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"4", 4},
        {"4,5", 4.5},
        {"4.5", 4.5},
        {" 4,5 ", 4.5},
        {",5", 0.5},
        {"5,", 5},
        {"-3,5", -3.5},
        {"+2", 2},
        {"1.234,5", 1234.5},
        {"1,234.5", 1234.5},
        {"1.234.567", 1234567},
        {"007", 7},
        {"1.234.567,8", 1234567.8},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(formatter().parseNumber(text), value) << text;
    for (const std::string& none : {std::string(400, '9'), std::string(" ")})
        EXPECT_EQ(formatter().parseNumber(none), std::nullopt);
    for (const auto* none : {// no number
                             "", ",", "-", "abc", "٣", "inf", "4,5€",
                             // nearly one
                             "1,5,2", "1.5,2,3", "4 5", "4e2", "--1", "1-", "0x10"})
        EXPECT_EQ(formatter().parseNumber(none), std::nullopt) << none;
    for (const double price : {0.0, 3.5, 1234.56, 98765432.1, -2.25})
        EXPECT_EQ(formatter().parseCurrency(formatter().currencyFormatter(price)), price);
    EXPECT_EQ(formatter().parseCurrency("3,5"), 3.5);
    EXPECT_EQ(formatter().parseCurrency("€"), std::nullopt);
}

TEST(AppFormatter, KeepsWhatIsTypedIntoAPriceAPrice) {
    struct Case {
        const char* before;
        const char* text;
        std::size_t at; // where the cursor stands
        const char* price;
    };
    for (const auto& [before, text, at, price] : std::initializer_list<Case>{
             {"", "3", 1, "3"},
             {"3", "3.", 2, "3,"},
             {"3,", "3,,", 3, "3,"},    // a second sign is refused,
             {"3,5", ".3,5", 1, "3,5"}, // wherever it is typed
             {"12", "1.2", 2, "1,2"},   // a first one may come between
             {"3,45", "3,456", 5, "3,45"},
             {"3,45", "3,4x5", 4, "3,45"},
             {"", "1.234,567 €", 12, "1234,56"}, // pasted
             {"2,5", "1,234.5", 7, "1234,5"},
             {"2,5", "", 0, ""},
         })
        EXPECT_EQ(formatter().typedPrice(before, text, at), price) << before << " > " << text;
}

TEST(LocalDateTime, TakesRealMomentsInTheOneForm) {
    for (const auto* good :
         {"01-02-2024 03:04:05", "29-02-2024 00:00:00", "29-02-2000 23:59:59", "31-12-9999 12:00:00"}) {
        const auto date = LocalDateTime::parse(good);
        ASSERT_TRUE(date) << good;
        EXPECT_EQ(date->text(), good);
        EXPECT_EQ(formatter().genericDateFormatter(*date), good);
    }
    EXPECT_EQ(LocalDateTime::parse("01-02-2024 03:04:05")->fileNameText(), "2024-02-01-03-04-05");
    for (const auto* bad :
         {// no such moment
          "29-02-2023 00:00:00", "29-02-1900 00:00:00", "31-04-2024 00:00:00", "00-01-2024 00:00:00",
          "01-13-2024 00:00:00", "01-00-2024 00:00:00", "01-01-0000 00:00:00", "01-01-2024 24:00:00",
          "01-01-2024 00:60:00", "01-01-2024 00:00:60",
          // another form
          "", "1-2-2024 03:04:05", "01-01-24 00:00:00", "01-01-2024 00:00", " 01-01-2024 00:00:00",
          "01-01-2024 00:00:00 ", "01/01/2024 00:00:00", "2024-01-01 00:00:00", "01-01-2024T00:00:00",
          "+1-01-2024 00:00:00"})
        EXPECT_EQ(LocalDateTime::parse(bad), std::nullopt) << bad;
}

TEST(LocalDateTime, SurvivesTheClockOfTheDevice) {
    const auto now = LocalDateTime::now();
    EXPECT_EQ(LocalDateTime::fromTime(now.toTime()), now);
    EXPECT_LT((LocalDateTime{2024, 1, 31, 0, 0, 0}), (LocalDateTime{2024, 2, 1, 0, 0, 0}));
}

TEST(Url, TakesWhatFormsAUrl) {
    for (const auto* good :
         {"https://a.example/b.png", "http://a.example:80", "https://[::1]:8443/x?y=1:2", "b.png", "/a/b",
          "a.example:80x", "https://u:secret@a.example:65535/", "https://a.example:/", "mailto:a@b.example",
          "https://a.example/ñ/%20", "?q", "#", "a?next=http://b:x/c", "a/http://b:x"})
        EXPECT_TRUE(Url::isValid(good)) << good;
    for (const auto* bad :
         {"", " ", "https://a b", "a\tb", "a\nb", "\x7f", "https://a.example:65536", "https://a.example:8x",
          "https://a.example:-1", "//a.example:x/b", "a\u00a0b", "a\u0085b"})
        EXPECT_FALSE(Url::isValid(bad)) << bad;
}

TEST(Text, CountsAndCutsWhatTheUserSeesAsCharacters) {
    const struct {
        const char* text;
        std::size_t count;
    } cases[] = {
        {"", 0},      {"abc", 3}, {"ñ", 1}, {"n\u0303", 1}, {"🇪🇸", 1}, {"🇪🇸🇫🇷", 2}, {"👩‍👩‍👧", 1},
        {"a\r\nb", 3}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(text::characterCount(text), count) << text;
    EXPECT_EQ(text::firstCharacters("n\u0303🇪🇸x", 2), "n\u0303🇪🇸");
    EXPECT_EQ(text::firstCharacters("ab", 9), "ab");
    EXPECT_EQ(text::firstCharacters("ab", 0), "");
}

TEST(Text, NamesAreComparedWithoutTheirMarks) {
    EXPECT_EQ(text::sanitised("Ámbar ÑANDÚ – Niño's 1/5 (Rubia)!"), "ambar nandu  ninos 15 rubia!");
    EXPECT_EQ(text::sanitised("Pale-Ale_2.0"), "pale-ale_2.0");
}

TEST(NotificationCenter, ObserversEndWithTheirSubscriptionAlsoInAPost) {
    NotificationCenter center;
    std::string heard;
    NotificationCenter::Subscription second;
    std::optional<NotificationCenter::Subscription> late;
    const auto first = center.observe("x", [&](const NotificationInfo& info) {
        heard += std::get<bool>(info.at("show")) ? "1" : "0";
        second = {};
        if (!late)
            late = center.observe("x", [&](const NotificationInfo&) { heard += "3"; });
    });
    second = center.observe("x", [&](const NotificationInfo&) { heard += "2"; });
    center.post("x", {{"show", true}});
    EXPECT_EQ(heard, "1");
    center.post("y", {{"show", true}});
    center.post("x", {{"show", false}});
    EXPECT_EQ(heard, "103");
}

} // namespace
} // namespace kavor
