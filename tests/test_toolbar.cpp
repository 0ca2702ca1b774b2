// The table window's toolbar, clicked as the user clicks it, and the docked
// chart that every click refills.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <array>
#include <cmath>

#include "platform/ChartControl.h"
#include "support/DataFolder.h"
#include "support/MessageBoxAnswer.h"
#include "support/TestProgram.h"
#include "table/frm_PeriodicTable.h"

namespace {

constexpr float kExpanded = 9225;  // 5370 plus the chart's 3855
constexpr float kCollapsed = 5370;

// Iron's nine charted fields, in ChartProperty order (melting point before
// boiling point).
constexpr std::array<double, 9> kIronCharted = {55.845, 1811, 3134,  7.874, 1.72,
                                                1.17,   15.7, 13.81, 349.6};

RecordText Iron() {
    RecordText iron = Element(26, "Fe", "铁");
    iron.AtomicWeight = "55.845";
    iron.MeltingPoint = "1811";
    iron.BoilingPoint = "3134";
    iron.Density = "7.874";
    iron.AtomicRadius = "1.72";
    iron.CovalentRadius = "1.17";
    iron.ElectronAffinity = "15.7";
    iron.EnthalpyOfFusion = "13.81";
    iron.EnthalpyOfVaporisation = "349.6";
    return iron;
}

// Hydrogen, iron, and element 109 without a melting point, then a record for
// the template cell, whose label and value must not reach the chart.
QList<RecordText> Elements() {
    RecordText meitnerium = Element(109, "Mt", "麦", "Y");
    meitnerium.MeltingPoint = "";
    RecordText tmpl = Element(0, "X", "模板");
    tmpl.MeltingPoint = "999";
    tmpl.AtomicWeight = "999";
    return {Element(1, "H", "氢", "G"), Iron(), meitnerium, tmpl};
}

QByteArray Settings(int chartWindowMode) {
    return "65280\tAtomicRadius\r\n65535\tCovalentRadius\r\n" +
           QByteArray::number(chartWindowMode) + "\tChartWindows\r\n0\tElementGroup\r\n";
}

// Clicks a toolbar button as the user does: the pointer onto the plain image
// shows the highlighted one in front of it, and that one takes the click.
bool ClickToolbar(frm_PeriodicTable& table, int16_t index) {
    platform::Image& plain = table.img_Btns(static_cast<int16_t>(index - 100));
    platform::Image& lit = table.img_Btns(index);
    const QPoint centre = plain.rect().center();
    // The toolkit sends no move to where the pointer already is.
    QTest::mouseMove(&plain, QPoint(1, 1));
    QTest::mouseMove(&plain, centre);
    if (table.childAt(plain.mapTo(&table, centre)) != &lit) {
        qWarning("highlighted image %d is not in front of its plain image", index);
        return false;
    }
    QTest::mouseClick(&lit, Qt::LeftButton, {}, centre);
    return true;
}

// The pixel of the window's persistent drawing at a point in twips.
QColor DrawnAt(const frm_PeriodicTable& table, double x, double y) {
    const QImage& drawing = table.Drawing();
    const QPoint pixel(static_cast<int>(x / 15), static_cast<int>(y / 15));
    return drawing.valid(pixel) ? drawing.pixelColor(pixel) : QColor(Qt::transparent);
}

bool ElementFileOpen(const DataFolder& folder) {
    const QString target = QFileInfo(folder.ElementFilePath()).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        if (QFile::symLinkTarget(fds.filePath(fd)) == target) {
            return true;
        }
    }
    return false;
}

// Regular files only: the toolkit's threads come and go with their event fds.
int OpenRegularFileCount() {
    int count = 0;
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
        struct stat status {};
        if (::fstat(fd.toInt(), &status) == 0 && S_ISREG(status.st_mode)) {
            ++count;
        }
    }
    return count;
}

enum class Circles { None, Atomic, Covalent };

}  // namespace

Q_DECLARE_METATYPE(Circles)

class ToolbarTest : public QObject {
    Q_OBJECT

private slots:
    void sampleGridBeforeFirstFill();
    void meltingPointButtonFillsRowsByAtomicNumber();
    void rowsNoRecordNamesKeepThePreviousFill();
    void nonPropertyButtonRefillsWithThePropertyChosenBefore();
    void messageBoxesSayWhatTheyAsk_data();
    void messageBoxesSayWhatTheyAsk();
    void commands_data();
    void commands();
    void chartButtonInWindowModeOpensTheChartWindow();
    void optionsButtonOpensTheDialog();
    void manyClicksNeverLeaveTheElementFileOpen();
};

void ToolbarTest::sampleGridBeforeFirstFill() {
    DataFolder folder;
    folder.WriteSettings(Settings(0));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    const frm_PeriodicTable& table = program.Start();

    const platform::ChartControl& chart = *table.msc_Options;
    QCOMPARE(chart.ColumnCount(), int16_t(4));
    QCOMPARE(chart.RowCount(), int16_t(5));
    for (int16_t row = 1; row <= 5; ++row) {
        QCOMPARE(chart.RowLabelOf(row), QStringLiteral("R%1").arg(row));
        QVERIFY(chart.ValueOf(row, 4).has_value());
    }
}

void ToolbarTest::meltingPointButtonFillsRowsByAtomicNumber() {
    DataFolder folder;
    folder.WriteSettings(Settings(0));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    frm_PeriodicTable& table = program.Start();
    const std::optional<double> sampleRow3 = table.msc_Options->ValueOf(3);

    QVERIFY(ClickToolbar(table, 102));

    const platform::ChartControl& chart = *table.msc_Options;
    QCOMPARE(program.State().ChartProperty, int16_t(1));
    QCOMPARE(chart.ColumnCount(), int16_t(1));
    QCOMPARE(chart.RowCount(), int16_t(109));
    QCOMPARE(chart.RowLabelOf(26), QStringLiteral("Fe"));
    QCOMPARE(chart.ValueOf(26), std::optional<double>(1811));
    QCOMPARE(chart.RowLabelOf(1), QStringLiteral("H"));
    QCOMPARE(chart.ValueOf(1), std::optional<double>(14.01));
    QCOMPARE(chart.ToolTipOf(26), QStringLiteral("Fe: 1811"));
    // No melting point in the file: the row has no point.
    QCOMPARE(chart.RowLabelOf(109), QStringLiteral("Mt"));
    QCOMPARE(chart.ValueOf(109), std::optional<double>());
    // The template record, read last, leaves the current row as element 109 gave it.
    QCOMPARE(chart.Row(), int16_t(109));
    QCOMPARE(chart.RowLabel(), QStringLiteral("Mt"));
    // Rows that no record names keep the sample grid's contents.
    QCOMPARE(chart.RowLabelOf(3), QStringLiteral("R3"));
    QCOMPARE(chart.ValueOf(3), sampleRow3);
    QCOMPARE(chart.RowLabelOf(50), QStringLiteral("R50"));
    QCOMPARE(chart.ValueOf(50), std::optional<double>());
}

void ToolbarTest::rowsNoRecordNamesKeepThePreviousFill() {
    DataFolder folder;
    folder.WriteSettings(Settings(0));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    frm_PeriodicTable& table = program.Start();
    QVERIFY(ClickToolbar(table, 102));

    folder.WriteElements(QList<RecordText>{Element(1, "H", "氢", "G")});
    QVERIFY(ClickToolbar(table, 101));

    const platform::ChartControl& chart = *table.msc_Options;
    QCOMPARE(chart.RowCount(), int16_t(109));
    QCOMPARE(chart.ValueOf(1), std::optional<double>(1.008));
    QCOMPARE(chart.RowLabelOf(26), QStringLiteral("Fe"));
    QCOMPARE(chart.ValueOf(26), std::optional<double>(1811));
}

void ToolbarTest::nonPropertyButtonRefillsWithThePropertyChosenBefore() {
    DataFolder folder;
    folder.WriteSettings(Settings(0));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    frm_PeriodicTable& table = program.Start();

    AnswerNextMessageBox(QStringLiteral("确定"));
    QVERIFY(ClickToolbar(table, 183));

    const platform::ChartControl& chart = *table.msc_Options;
    QCOMPARE(chart.RowCount(), int16_t(109));
    QCOMPARE(chart.ValueOf(26), std::optional<double>(55.845));
    QCOMPARE(chart.ValueOf(1), std::optional<double>(1.008));
    QCOMPARE(program.State().LastButton, int16_t(183));
}

void ToolbarTest::messageBoxesSayWhatTheyAsk_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::newRow("about") << 183 << "确定"
                           << QStringLiteral("Zarnik编译发布\r\n") + mod_PeriodicTable::MakerAddress()
                           << "关于" << QStringList{"确定"} << "";
    QTest::newRow("exit") << 190 << "否" << "你想退出程序吗?"
                          << "退出程序?" << QStringList{"是", "否"} << "是";
}

void ToolbarTest::messageBoxesSayWhatTheyAsk() {
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    DataFolder folder;
    folder.WriteSettings(Settings(0));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    frm_PeriodicTable& table = program.Start();

    SeenMessageBox seen;
    AnswerNextMessageBox(answer, seen);
    QVERIFY(ClickToolbar(table, static_cast<int16_t>(index)));

    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.buttonTexts, buttons);
    if (!defaultButton.isEmpty()) {
        QCOMPARE(seen.defaultButtonText, defaultButton);
    }
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
}

void ToolbarTest::commands_data() {
    QTest::addColumn<int>("chartWindowMode");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("answers");   // the button each click's box is answered with
    QTest::addColumn<QList<float>>("heights");  // the window's height after each click
    QTest::addColumn<int>("lastButton");
    QTest::addColumn<int>("chartProperty");
    QTest::addColumn<bool>("chartFilled");
    QTest::addColumn<int>("tableShown");
    QTest::addColumn<Circles>("circles");
    QTest::addColumn<bool>("ended");

    QTest::newRow("182 while the table is shown")
        << 0 << QList<int>{182} << QStringList{""} << QList<float>{kExpanded} << 182 << 0
        << true << -1 << Circles::None << false;
    QTest::newRow("180 twice in mode 0")
        << 0 << QList<int>{180, 180} << QStringList{"", ""}
        << QList<float>{kCollapsed, kExpanded} << 180 << 0 << true << -1 << Circles::None
        << false;
    QTest::newRow("180 in mode 2") << 2 << QList<int>{180} << QStringList{""}
                                   << QList<float>{kExpanded} << 180 << 0 << true << -1
                                   << Circles::None << false;
    QTest::newRow("105 then 106") << 0 << QList<int>{105, 106} << QStringList{"", ""}
                                  << QList<float>{kExpanded, kExpanded} << 106 << 5 << true << 0
                                  << Circles::Covalent << false;
    QTest::newRow("105 then 183") << 0 << QList<int>{105, 183} << QStringList{"", "确定"}
                                  << QList<float>{kExpanded, kExpanded} << 183 << 4 << true << 0
                                  << Circles::Atomic << false;
    QTest::newRow("105 then 182") << 0 << QList<int>{105, 182} << QStringList{"", ""}
                                  << QList<float>{kExpanded, kExpanded} << 182 << 4 << true << -1
                                  << Circles::None << false;
    QTest::newRow("105 then 101") << 0 << QList<int>{105, 101} << QStringList{"", ""}
                                  << QList<float>{kExpanded, kExpanded} << 101 << 0 << true << 0
                                  << Circles::Atomic << false;
    QTest::newRow("190 answered no") << 0 << QList<int>{190} << QStringList{"否"}
                                     << QList<float>{kExpanded} << 190 << 0 << true << -1
                                     << Circles::None << false;
    QTest::newRow("190 answered yes")
        << 0 << QList<int>{190} << QStringList{"是"} << QList<float>{kExpanded} << 0 << 0
        << false << -1 << Circles::None << true;
    QTest::newRow("102 then 190 answered yes")
        << 0 << QList<int>{102, 190} << QStringList{"", "是"}
        << QList<float>{kExpanded, kExpanded} << 102 << 1 << true << -1 << Circles::None << true;
    // A plain image takes the click only while no highlighted image covers it
    // (while another window is open), so it is called directly.
    QTest::newRow("plain image 5") << 0 << QList<int>{5} << QStringList{""}
                                   << QList<float>{kExpanded} << 5 << 0 << true << -1
                                   << Circles::None << false;
}

void ToolbarTest::commands() {
    QFETCH(int, chartWindowMode);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, answers);
    QFETCH(QList<float>, heights);
    QFETCH(int, lastButton);
    QFETCH(int, chartProperty);
    QFETCH(bool, chartFilled);
    QFETCH(int, tableShown);
    QFETCH(Circles, circles);
    QFETCH(bool, ended);
    DataFolder folder;
    folder.WriteSettings(Settings(chartWindowMode));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    frm_PeriodicTable& table = program.Start();
    QCOMPARE(table.Height(), kExpanded);

    for (qsizetype i = 0; i < clicks.size(); ++i) {
        const auto index = static_cast<int16_t>(clicks[i]);
        if (!answers[i].isEmpty()) {
            AnswerNextMessageBox(answers[i]);
        }
        if (index > 100) {
            QVERIFY(ClickToolbar(table, index));
        } else {
            table.img_Btns_Click(index);
        }
        QCOMPARE(table.Height(), heights[i]);
    }

    const AppState& state = program.State();
    QCOMPARE(state.LastButton, int16_t(lastButton));
    QCOMPARE(state.ChartProperty, int16_t(chartProperty));
    QCOMPARE(state.TableShown, int16_t(tableShown));
    QCOMPARE(program.Ended(), ended);
    QCOMPARE(state.ChartWindowOpen, int16_t(0));
    QVERIFY(!program.Module().Chart().Loaded());

    const platform::ChartControl& chart = *table.msc_Options;
    if (chartFilled) {
        QCOMPARE(chart.RowCount(), int16_t(109));
        QCOMPARE(chart.ValueOf(26), std::optional<double>(kIronCharted[chartProperty]));
    } else {
        QCOMPARE(chart.RowCount(), int16_t(5));
    }

    // Iron's atomic circle (1.72 units) reaches further than its covalent one
    // (1.17): a point between the two tells which sweep is on the window.
    const platform::Label& iron = table.lbl_Elements(26);
    const double x = iron.Left() + iron.Width() / 2.2;
    const double y = iron.Top() + iron.Height() / 4.6;
    const QColor atCentre = DrawnAt(table, x, y);
    const QColor between = DrawnAt(table, x + 1.45 * 80, y);
    switch (circles) {
        case Circles::None:
            QCOMPARE(atCentre.alpha(), 0);
            QCOMPARE(between.alpha(), 0);
            break;
        case Circles::Atomic:
            QCOMPARE(atCentre, QColor(0, 255, 0));
            QCOMPARE(between, QColor(0, 255, 0));
            break;
        case Circles::Covalent:
            QCOMPARE(atCentre, QColor(255, 255, 0));
            QCOMPARE(between.alpha(), 0);
            break;
    }
    // The template cell has no place in the radius view.
    QVERIFY(!table.lbl_Elements(0).Visible());
}

void ToolbarTest::chartButtonInWindowModeOpensTheChartWindow() {
    DataFolder folder;
    folder.WriteSettings(Settings(1));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    frm_PeriodicTable& table = program.Start();

    QVERIFY(ClickToolbar(table, 180));

    QVERIFY(program.Module().Chart().Loaded());
    QCOMPARE(program.State().ChartWindowOpen, int16_t(-1));
    QCOMPARE(program.State().LastButton, int16_t(180));
    QCOMPARE(table.msc_Options->RowCount(), int16_t(109));
}

void ToolbarTest::optionsButtonOpensTheDialog() {
    DataFolder folder;
    folder.WriteSettings(Settings(0));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    frm_PeriodicTable& table = program.Start();

    QVERIFY(ClickToolbar(table, 181));

    QVERIFY(program.Module().Options().Loaded());
    QCOMPARE(program.State().LastButton, int16_t(181));
    QCOMPARE(table.msc_Options->RowCount(), int16_t(109));
    QCOMPARE(table.Height(), kExpanded);
}

void ToolbarTest::manyClicksNeverLeaveTheElementFileOpen() {
    DataFolder folder;
    folder.WriteSettings(Settings(0));
    folder.WriteElements(Elements());
    TestProgram program(folder);
    frm_PeriodicTable& table = program.Start();
    const std::array<int16_t, 3> buttons = {105, 106, 101};
    // A first round lets the toolkit open what it opens once.
    for (const int16_t index : buttons) {
        QVERIFY(ClickToolbar(table, index));
    }
    const int openBefore = OpenRegularFileCount();

    for (int i = 0; i < 200; ++i) {
        const int16_t index = buttons[static_cast<std::size_t>(i) % buttons.size()];
        QVERIFY(ClickToolbar(table, index));
        QVERIFY2(!ElementFileOpen(folder), qPrintable(QStringLiteral("after click %1").arg(i)));
    }

    QCOMPARE(OpenRegularFileCount(), openBefore);
    // The last click, on 106, charted the covalent radii.
    QCOMPARE(table.msc_Options->ValueOf(26), std::optional<double>(kIronCharted[5]));
}

QTEST_MAIN(ToolbarTest)
#include "test_toolbar.moc"
