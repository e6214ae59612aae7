#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/numtext.h"
#include "support/environment.h"

using platform::Format;
using platform::Str;
using platform::Val;

namespace {

// The number-text table runs in the C locale and again in a locale that
// writes a decimal comma (most of Europe): the characters must not change.
class NumberText : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    locale_ = std::make_unique<testing_support::ScopedLocale>(GetParam());
    ASSERT_TRUE(locale_->ok()) << testing_support::installed(testing_support::need(GetParam())).message();
  }
  void TearDown() override { locale_.reset(); }

  std::unique_ptr<testing_support::ScopedLocale> locale_;
};

}  // namespace

TEST_P(NumberText, LeadingNumberConversion) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},        {"abc", 0},       {"12abc", 12},   {"-.0363", -0.0363},
      {"1e-14", 1e-14}, {"1E3", 1000},  {"  7.5", 7.5},  {"+4", 4},
      {"3.5e", 3.5},  {"2e+", 2},       {"-", 0},        {".", 0},
      {"1,5", 1},     {"-4.76 log", -4.76}, {"1e-400", 0}, {"0.1", 0.1},
  };
  for (const Case& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
  EXPECT_TRUE(std::isinf(Val(QStringLiteral("1e999"))));
}

TEST_P(NumberText, SingleDefaultText) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},           {1.0f, "1"},          {1.0000001f, "1"},
      {0.1f, "0.1"},         {-4.76f, "-4.76"},    {2.88f, "2.88"},
      {1234567.0f, "1234567"}, {12345678.0f, "1.234568e+7"}, {1e-14f, "1e-14"},
      {0.0001f, "0.0001"},   {0.00001f, "1e-5"},   {3.1622777f, "3.162278"},
      {-0.5f, "-0.5"},       {100.0f, "100"},      {14.0f, "14"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.value).toStdString(), c.text) << c.value;
}

TEST_P(NumberText, DoubleDefaultTextReadsBack) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1e-14, "1e-14"}, {0.1, "0.1"}, {1.0, "1"}, {1.778279410038923e-5, "1.778279410038923e-5"},
      {-2.5, "-2.5"},   {1e20, "1e+20"}, {123456.789, "123456.789"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.value).toStdString(), c.text);
  for (double v : {1.0 / 3.0, 2.0 / 3.0e-9, 6.02214076e23, 0.1 + 0.2, 1e-300})
    EXPECT_EQ(Val(Str(v)), v) << Str(v).toStdString();
}

TEST_P(NumberText, FormatMasks) {
  struct Case {
    double value;
    const char* mask;
    const char* text;
  } cases[] = {
      {2.8757, "-0.000", "2.876"},   {-4.76, "-0.000", "-4.760"},  {0.0004, "-0.000", "0.000"},
      {-0.0004, "-0.000", "0.000"},  {14, "-##.000", "14.000"},    {0.5, "-##.000", ".500"},
      {0, "-##.000", ".000"},        {-7.2, "-##.000", "-7.200"},  {0.771, "0.000", "0.771"},
      {0.771, "+0.000", "+0.771"},   {-0.44, "+0.000", "-0.440"},  {0, "+0.000", "+0.000"},
      {1.229, "+##.000", "+1.229"},  {-0.5, "+##.000", "-.500"},   {3.14159, "0.00", "3.14"},
      {2.95, "0.0", "3.0"},          {0.5, "#.00", ".50"},         {7, "#.00", "7.00"},
      {3.1622777, "#.00e", "3.16e+0"}, {0.316227, "#.00e", "3.16e-1"}, {1e-7, "#.00e", "1.00e-7"},
      {9.999, "#.00e", "1.00e+1"},   {3, "+#", "+3"},              {-2, "+#", "-2"},
      {1, "+#", "+1"},               {2.5, "0.00", "2.50"},        {-0.05, "0.0", "-0.1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.value, QString::fromLatin1(c.mask)).toStdString(), c.text)
        << c.value << " with " << c.mask;
}

// The comma locale is really in force for the runs above: the C library
// writes a decimal comma under it.
TEST_P(NumberText, TheLocaleIsInForce) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", 0.5);
  EXPECT_STREQ(buf, std::string_view(GetParam()) == "C" ? "0.5" : "0,5");
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberText,
                         ::testing::Values("C", testing_support::kCommaLocale),
                         [](const ::testing::TestParamInfo<const char*>& locale) {
                           std::string name = locale.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(NumberText, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(platform::Round(2.5), 3);
  EXPECT_EQ(platform::Round(-2.5), -3);
  EXPECT_EQ(platform::Round(19.0), 19);
}
