#include <QtTest>

#include <cfloat>
#include <limits>

#include "data/NumberText.h"

class TestDataNumberText : public QObject {
    Q_OBJECT

private slots:
    void singleToText_data();
    void singleToText();
    void integerToText_data();
    void integerToText();
    void parseNumber_data();
    void parseNumber();
    void roundHalfEven_data();
    void roundHalfEven();
};

void TestDataNumberText::singleToText_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("grey") << 15132390.0f << "1.513239E+07";
    QTest::newRow("off-white") << 16777210.0f << "1.677721E+07";
    QTest::newRow("white rounds up") << 16777215.0f << "1.677722E+07";
    QTest::newRow("no digits after the first") << 10000000.0f << "1E+07";
    QTest::newRow("negative exponent form") << -15132390.0f << "-1.513239E+07";
    QTest::newRow("eight digits rounded") << 12345678.0f << "1.234568E+07";
    // 99999995 is held as 99999992.
    QTest::newRow("nearest float below 1E+08") << 99999995.0f << "9.999999E+07";
    QTest::newRow("rounds up to 1E+08") << 99999999.0f << "1E+08";
    QTest::newRow("largest single") << FLT_MAX << "3.402823E+38";
    QTest::newRow("seven integer digits") << 9999999.0f << "9999999";
    QTest::newRow("integer zeros kept") << 1000000.0f << "1000000";
    QTest::newRow("hundred") << 100.0f << "100";
    QTest::newRow("melting point") << 1811.0f << "1811";
    QTest::newRow("atomic weight") << 55.847f << "55.847";
    QTest::newRow("density") << 7.86f << "7.86";
    QTest::newRow("seven significant digits") << 1.23456789f << "1.234568";
    QTest::newRow("rounded in the fraction") << 1234567.8f << "1234568";
    QTest::newRow("rounding carries") << 0.000099999999f << "0.0001";
    QTest::newRow("small") << 0.0000899f << "0.0000899";
    QTest::newRow("very small") << 1e-10f << "0.0000000001";
    QTest::newRow("half") << 0.5f << "0.5";
    QTest::newRow("negative half") << -0.5f << "-0.5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("no value") << std::numeric_limits<float>::quiet_NaN() << "";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "Inf";
    QTest::newRow("negative infinity") << -std::numeric_limits<float>::infinity() << "-Inf";
}

void TestDataNumberText::singleToText() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(data::SingleToText(value)), text);
}

void TestDataNumberText::integerToText_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("lowest") << -32768 << "-32768";
    QTest::newRow("highest") << 32767 << "32767";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("iron") << 26 << "26";
}

void TestDataNumberText::integerToText() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(data::IntegerToText(static_cast<int16_t>(value))), text);
}

void TestDataNumberText::parseNumber_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");

    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("plus sign") << QByteArray("+5") << true << 5.0;
    QTest::newRow("minus and exponent") << QByteArray("-1.5e3") << true << -1500.0;
    QTest::newRow("blanks around") << QByteArray(" 7 ") << true << 7.0;
    QTest::newRow("no integer digits") << QByteArray(".5") << true << 0.5;
    QTest::newRow("no fraction digits") << QByteArray("5.") << true << 5.0;
    QTest::newRow("grey") << QByteArray("1.513239E+07") << true << 15132390.0;
    QTest::newRow("negative exponent") << QByteArray("2E-3") << true << 0.002;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7.0;
    QTest::newRow("beyond double") << QByteArray("-1e400") << true << -infinity;
    QTest::newRow("below double") << QByteArray("1e-400") << true << 0.0;

    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("only blanks") << QByteArray("   ") << false << 0.0;
    QTest::newRow("word") << QByteArray("abc") << false << 0.0;
    QTest::newRow("decimal comma") << QByteArray("1,5") << false << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false << 0.0;
    QTest::newRow("exponent sign without digits") << QByteArray("1e+") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("--1") << false << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0.0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0.0;
    QTest::newRow("not a number") << QByteArray("nan") << false << 0.0;
    QTest::newRow("only a point") << QByteArray(".") << false << 0.0;
    QTest::newRow("only a sign") << QByteArray("-") << false << 0.0;
    QTest::newRow("two numbers") << QByteArray("1 2") << false << 0.0;
    QTest::newRow("TAB is no blank") << QByteArray("\t7") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
}

void TestDataNumberText::parseNumber() {
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);

    double parsed = -42;
    QCOMPARE(data::ParseNumber(std::string_view(text.constData(), text.size()), parsed), accepted);
    if (accepted) {
        QCOMPARE(parsed, value);
    }
}

void TestDataNumberText::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("just below a half") << 0.49999999999999994 << 0.0;
    QTest::newRow("2.6") << 2.6 << 3.0;
    QTest::newRow("-2.6") << -2.6 << -3.0;
    QTest::newRow("32767.5") << 32767.5 << 32768.0;
    QTest::newRow("huge") << 1e300 << 1e300;
}

void TestDataNumberText::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(data::RoundHalfEven(value), rounded);
}

QTEST_GUILESS_MAIN(TestDataNumberText)
#include "test_data_numbertext.moc"
