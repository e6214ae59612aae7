// A field declared numeric marks a text that is not a number in full, while
// the value read from it stays the leading-number conversion.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include "platform/numericfield.h"
#include "platform/numtext.h"

namespace {

using platform::isNumberInFull;
using platform::Val;

TEST(NumericField, WhatCountsAsANumberInFull) {
  struct Case {
    const char* text;
    bool full;
    double reads;  // what the program reads, marked or not
  } cases[] = {
      {"", true, 0},           {"   ", true, 0},        {"-4.76", true, -4.76},
      {" 0.1 ", true, 0.1},    {"+4", true, 4},         {".5", true, 0.5},
      {"5.", true, 5},         {"1e-14", true, 1e-14},  {"2.5E+3", true, 2500},
      {"-.0363", true, -0.0363},
      {"-4,76", false, -4},    {"0,1", false, 0},       {"12 mL", false, 12},
      {"abc", false, 0},       {"1e", false, 1},        {"3.5e+", false, 3.5},
      {"-", false, 0},         {".", false, 0},         {"1.2.3", false, 1.2},
      {"4 5", false, 4},       {"0x10", false, 0},      {"\u22124.76", false, 0},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(isNumberInFull(text), c.full) << c.text;
    EXPECT_DOUBLE_EQ(Val(text), c.reads) << c.text;
  }
}

// A red pixel on the field's left edge, half way down: the frame as the user
// sees it.
bool redEdge(QLineEdit& field) {
  const QImage image = field.grab().toImage();
  const QColor c = image.pixelColor(1, image.height() / 2);
  return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

TEST(NumericField, MarksTheFieldWhileItsTextIsNotANumber) {
  QLineEdit field;
  field.resize(80, 22);
  field.setToolTip(QStringLiteral("log Ka"));
  field.setText(QStringLiteral("-4,76"));
  platform::declareNumeric(&field);
  // Already wrong when declared.
  EXPECT_TRUE(platform::showsNotANumber(&field));
  EXPECT_EQ(field.toolTip(), QString::fromLatin1(platform::kNotANumberTip));
  EXPECT_TRUE(redEdge(field));
  EXPECT_EQ(Val(field.text()), -4);

  // Mended by typing: mark and tooltip go, the field's own tooltip returns.
  field.clear();
  QTest::keyClicks(&field, QStringLiteral("-4.76"));
  EXPECT_FALSE(platform::showsNotANumber(&field));
  EXPECT_EQ(field.toolTip(), QStringLiteral("log Ka"));
  EXPECT_FALSE(redEdge(field));

  // Spoiled again by typing, then set right by code.
  QTest::keyClicks(&field, QStringLiteral(" mL"));
  EXPECT_TRUE(platform::showsNotANumber(&field));
  EXPECT_EQ(Val(field.text()), -4.76);
  field.setText(QStringLiteral("1e-14"));
  EXPECT_FALSE(platform::showsNotANumber(&field));

  // The frame follows the field's size.
  field.setText(QStringLiteral("abc"));
  field.resize(140, 30);
  EXPECT_TRUE(redEdge(field));
  const QImage image = field.grab().toImage();
  const QColor right = image.pixelColor(image.width() - 2, image.height() / 2);
  EXPECT_GT(right.red(), 180);
  EXPECT_LT(right.green(), 80);
}

TEST(NumericField, OnlyDeclaredFieldsAreChecked) {
  QLineEdit plain, numeric;
  plain.setText(QStringLiteral("Acetic acid"));
  EXPECT_FALSE(platform::showsNotANumber(&plain));
  platform::declareNumeric(&numeric);
  platform::declareNumeric(&numeric);  // twice: still one check
  EXPECT_EQ(numeric.findChildren<QWidget*>(QStringLiteral("notANumberFrame")).size(), 1);
  numeric.setText(QStringLiteral("Acetic acid"));
  EXPECT_TRUE(platform::showsNotANumber(&numeric));
  EXPECT_TRUE(numeric.findChild<QWidget*>(QStringLiteral("notANumberFrame"))->isVisibleTo(&numeric));
}

}  // namespace

namespace {

// A number its precision cannot hold is marked "out of range", with the red
// frame; the single range ends at 3.4028235e38, the double one near 1.8e308.
// An underflow to 0 is no overflow, and a text that is not a number keeps
// its own mark.
TEST(NumericField, MarksANumberItsPrecisionCannotHold) {
  using platform::Precision;
  const struct {
    const char* text;
    Precision precision;
    bool outOfRange;
    bool notANumber;
  } cases[] = {
      {"3.4e38", Precision::Single, false, false}, {"1e39", Precision::Single, true, false},
      {"-1e39", Precision::Single, true, false},   {"1e-50", Precision::Single, false, false},
      {"1e39", Precision::Double, false, false},   {"1e400", Precision::Double, true, false},
      {"-1e309", Precision::Double, true, false},  {"1e39 mL", Precision::Single, false, true},
  };
  for (const auto& c : cases) {
    QLineEdit field;
    field.resize(80, 22);
    field.setToolTip(QStringLiteral("own"));
    platform::declareNumeric(&field, c.precision);
    field.setText(QString::fromLatin1(c.text));
    EXPECT_EQ(platform::showsOutOfRange(&field), c.outOfRange) << c.text;
    EXPECT_EQ(platform::showsNotANumber(&field), c.notANumber) << c.text;
    const bool marked = c.outOfRange || c.notANumber;
    EXPECT_EQ(redEdge(field), marked) << c.text;
    EXPECT_EQ(field.toolTip().toStdString(), !marked        ? std::string("own")
                                             : c.outOfRange ? std::string(platform::kOutOfRangeTip)
                                                            : std::string(platform::kNotANumberTip))
        << c.text;
    field.setText(QStringLiteral("1"));
    EXPECT_EQ(field.toolTip(), QStringLiteral("own")) << c.text;
  }
}


// Overflow and underflow are told by the value a text writes, not by its
// exponent's sign: a long mantissa moves the value by as many decades as it
// has digits. An underflow reads 0, unmarked in either precision; an
// overflow reads infinity, marked in both.
TEST(NumericField, TellsOverflowFromUnderflowByTheValueWritten) {
  using platform::Precision;
  const QString zeros350(350, QLatin1Char('0'));
  const struct {
    QString text;
    double value;  // what the field reads
    bool outOfRangeSingle;
    bool outOfRangeDouble;
  } cases[] = {
      {QStringLiteral("1") + zeros350 + QStringLiteral("e-38"), HUGE_VAL, true, true},  // 1e312
      {QStringLiteral("-1") + zeros350 + QStringLiteral("e-38"), -HUGE_VAL, true, true},
      {QStringLiteral("0.") + zeros350 + QStringLiteral("1e+5"), 0, false, false},  // 1e-346
      {QStringLiteral("0.") + QString(330, QLatin1Char('0')) + QStringLiteral("1"), 0, false, false},
      {QStringLiteral("1") + zeros350 + QStringLiteral("e-340"), 1e10, false, false},
      {QStringLiteral("1e400"), HUGE_VAL, true, true},
      {QStringLiteral("1e-400"), 0, false, false},
      {QStringLiteral("1e39"), 1e39, true, false},
      {QStringLiteral("1e-45"), 1e-45, false, false},
      {QStringLiteral("0e999"), 0, false, false},
      {QStringLiteral("1e99999999999999999999"), HUGE_VAL, true, true},
  };
  for (const auto& c : cases) {
    const std::string what = c.text.left(12).toStdString() + "... (" + std::to_string(c.text.size()) + " chars)";
    EXPECT_EQ(platform::Val(c.text), c.value) << what;
    for (const Precision precision : {Precision::Single, Precision::Double}) {
      QLineEdit field;
      platform::declareNumeric(&field, precision);
      field.setText(c.text);
      EXPECT_EQ(platform::showsOutOfRange(&field),
                precision == Precision::Single ? c.outOfRangeSingle : c.outOfRangeDouble)
          << what << (precision == Precision::Single ? " single" : " double");
      EXPECT_FALSE(platform::showsNotANumber(&field)) << what;
    }
  }
}

}  // namespace
