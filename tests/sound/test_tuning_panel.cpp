// The tunings on a real main window: the popup, the panel's rows, the cent sliders and
// the button that builds a pitch table from the cents column.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/mw.h"
#include "tests/window_fixture.h"
#include "platform/label.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "platform/text_field.h"

using namespace kv;

// A main window of its own for each test, opened as at start-up.
class TuningWindow : public OpenedWindowTest {};

namespace {

using Texts = std::array<std::string, 12>;

template <class F>
Texts Column(F field) {
    Texts t;
    for (int64_t j = 0; j < 12; ++j) t[static_cast<size_t>(j)] = field(j)->Text();
    return t;
}

std::array<int, 12> SliderValues(MW& w) {
    std::array<int, 12> v{};
    for (int64_t j = 0; j < 12; ++j) v[static_cast<size_t>(j)] = w.SLN(j)->Value();
    return v;
}

}  // namespace

TEST_F(TuningWindow, OpensInJustIntonationInCMajor) {
    EXPECT_EQ(w->tuningflag, 2);
    EXPECT_EQ(w->PMS()->ListIndex(), 2);
    EXPECT_EQ(w->ST(35)->Text(), "純正律音律");
    EXPECT_EQ(w->ST(34)->Text(), "ハ長調/イ短調");
    for (auto [n, v] : {std::pair{0, 40}, {60, 15400}, {69, 17664}, {72, 18472}, {81, 20735}, {119, 30474}})
        EXPECT_EQ(w->p[static_cast<size_t>(n)], v) << n;
    for (size_t n = 120; n <= 144; ++n) EXPECT_EQ(w->p[n], 0) << n;
    EXPECT_EQ(Column([&](int64_t j) { return w->EFF(j); }),
              (Texts{"263.998", "281.595", "296.997", "316.794", "330", "351.997", "371.249", "395.996", "422.393",
                     "440", "475.191", "494.999"}));
    EXPECT_EQ(Column([&](int64_t j) { return w->EFS(j); }),
              (Texts{"0", "112", "204", "316", "386", "498", "590", "702", "814", "884", "1018", "1088"}));
    EXPECT_EQ(Column([&](int64_t j) { return w->EFR(j); }),
              (Texts{"1", "16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8"}));
    EXPECT_EQ(SliderValues(*w), (std::array<int, 12>{0, 12, 4, 16, -14, -2, -10, 2, 14, -16, 18, -12}));
    // The cent difference comes from the sliders that moved.
    EXPECT_EQ(w->EFN(1)->Text(), "12");
    EXPECT_EQ(w->EFN(4)->Text(), "-14");
}

TEST_F(TuningWindow, EqualTemperamentFromThePopup) {
    w->PMS()->SimulateChoice(0);
    EXPECT_EQ(w->tuningflag, 0);
    EXPECT_EQ(w->ST(35)->Text(), "平均律音律");
    for (size_t n = 0; n <= 127; ++n) ASSERT_EQ(w->p[n], static_cast<int64_t>(256 * n));
    for (size_t n = 128; n <= 144; ++n) EXPECT_EQ(w->p[n], 0);
    EXPECT_EQ(Column([&](int64_t j) { return w->EFF(j); }),
              (Texts{"261.626", "277.183", "293.665", "311.127", "329.628", "349.228", "369.994", "391.995",
                     "415.305", "440", "466.164", "493.883"}));
    EXPECT_EQ(Column([&](int64_t j) { return w->EFN(j); }), (Texts{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(SliderValues(*w), (std::array<int, 12>{}));
    EXPECT_EQ(w->EFS(11)->Text(), "1100");
    EXPECT_EQ(w->EFR(7)->Text(), "1.4983");

    // Just intonation afterwards leaves equal temperament above its own range.
    w->PMS()->SimulateChoice(2);
    for (size_t n = 120; n <= 127; ++n) EXPECT_EQ(w->p[n], static_cast<int64_t>(256 * n));
}

TEST_F(TuningWindow, KeyBasedTuningFollowsTheKey) {
    w->keyN = 1;  // G major
    w->PMS()->SimulateChoice(1);
    EXPECT_EQ(w->ST(34)->Text(), "ト長調/ホ短調");
    EXPECT_EQ(w->EFR(0)->Text(), "2/3");
    EXPECT_EQ(w->EFS(0)->Text(), "-702");
    EXPECT_EQ(w->SLN(0)->Value(), -2);
    EXPECT_EQ(w->EFR(7)->Text(), "1");
    EXPECT_EQ(w->EFS(7)->Text(), "0");
    EXPECT_EQ(w->p[69], 17664);
    EXPECT_EQ(w->p[81], 20735);
    EXPECT_EQ(w->scale[0], 391.1111111111111);

    // Equal temperament in G major still counts from C.
    w->PMS()->SimulateChoice(0);
    EXPECT_EQ(w->EFR(0)->Text(), "1");
    EXPECT_EQ(w->EFS(0)->Text(), "0");
}

TEST_F(TuningWindow, HistoricalTemperamentIgnoresTheKey) {
    w->keyN = 4;
    w->PMS()->SimulateChoice(3);
    EXPECT_EQ(w->tuningflag, 3);
    EXPECT_EQ(w->ST(35)->Text(), "ミーントーン音律");
    for (auto [n, v] : {std::pair{60, 15360}, {61, 15554}, {67, 17144}, {69, 17638}, {72, 18432}, {143, 36564}})
        EXPECT_EQ(w->p[static_cast<size_t>(n)], v) << n;
    EXPECT_EQ(w->p[144], 0);
    EXPECT_EQ(SliderValues(*w), (std::array<int, 12>{0, -24, -7, 10, -14, 3, -21, -3, -27, -10, 7, -17}));
    EXPECT_EQ(w->EFN(1)->Text(), "-24");
    EXPECT_EQ(w->EFS(1)->Text(), "76");
    EXPECT_EQ(w->EFR(7)->Text(), "1.4956");
    EXPECT_EQ(w->EFF(0)->Text(), "261.626");
    EXPECT_EQ(w->EFF(9)->Text(), "437.426");  // A4 sounds below 440 Hz: C is equal-tempered
    // The key-name label is the key's, from the tuning before.
    EXPECT_EQ(w->ST(34)->Text(), "ハ長調/イ短調");

    // The three well temperaments share some slider positions.
    for (int row : {4, 5, 6}) {
        w->PMS()->SimulateChoice(row);
        EXPECT_EQ(w->SLN(1)->Value(), -10) << row;
        EXPECT_EQ(w->SLN(3)->Value(), -6) << row;
        EXPECT_EQ(w->SLN(10)->Value(), -4) << row;
    }
    EXPECT_EQ(w->p[69], 17648);
}

TEST_F(TuningWindow, SliderChangesTheCentsColumnOnly) {
    w->PMS()->SimulateChoice(3);
    const std::vector<int64_t> before = w->p;
    w->SLN(1)->SimulateDrag(-23);
    EXPECT_EQ(w->EFN(1)->Text(), "-23");
    EXPECT_EQ(w->EFS(1)->Text(), "77");
    w->SLN(1)->SimulateDrag(-24);
    EXPECT_EQ(w->EFS(1)->Text(), "76");
    w->SLN(1)->SimulateDrag(0);
    EXPECT_EQ(w->EFS(1)->Text(), "100");
    EXPECT_EQ(w->p, before);
    EXPECT_EQ(w->tuningflag, 3);
}

TEST_F(TuningWindow, HarmonicSliderOutOfRangeKeepsItsCents) {
    w->PMS()->SimulateChoice(7);
    EXPECT_EQ(w->SLN(1)->Value(), 50);
    EXPECT_EQ(w->EFS(1)->Text(), "182");
    w->SLN(1)->SimulateDrag(49);
    EXPECT_EQ(w->EFS(1)->Text(), "181");
}

TEST_F(TuningWindow, BuildButtonMakesThePitchTableFromTheCents) {
    w->PMS()->SimulateChoice(0);
    w->SLN(1)->SimulateDrag(-50);
    EXPECT_EQ(w->EFN(1)->Text(), "-50");
    EXPECT_EQ(w->EFS(1)->Text(), "50");
    w->p[144] = 9;
    w->PBS()->SimulateClick();
    EXPECT_EQ(w->p[61], 15488);
    EXPECT_EQ(w->p[60], 15360);
    EXPECT_EQ(w->p[143], 143 * 256);
    EXPECT_EQ(w->p[144], 9);
    EXPECT_EQ(w->EFF(9)->Text(), "440");
    EXPECT_EQ(w->EFR(0)->Text(), "1");
    EXPECT_EQ(w->EFR(7)->Text(), "1.4983");
    // The tuning chosen stays named; the panel's sliders and cents stay as they are.
    EXPECT_EQ(w->tuningflag, 0);
    EXPECT_EQ(w->ST(35)->Text(), "平均律音律");
    EXPECT_EQ(w->EFS(1)->Text(), "50");
    EXPECT_EQ(w->SLN(1)->Value(), -50);
}

TEST_F(TuningWindow, BuildButtonInAnotherKeyKeepsTheTonicInPlace) {
    w->keyN = 1;  // G major, just intonation (re-tuned as a key change does): the column counts from G
    w->PureScale();
    ASSERT_EQ(w->EFS(7)->Text(), "0");
    w->PBS()->SimulateClick();
    EXPECT_EQ(w->p[67], 67 * 256);               // G at its equal-tempered pitch
    EXPECT_EQ(w->p[60], 15354);                  // C 2 cents below (−702 + 700)
    EXPECT_NEAR(static_cast<double>(w->p[69]), 17664.0, 12.0);
    EXPECT_EQ(w->EFR(7)->Text(), "1");
    EXPECT_LT(plat::Val(w->EFR(0)->Text()), 1.0);
    EXPECT_EQ(w->EFF(7)->Text(), "391.995");
}

TEST_F(TuningWindow, PopupSetFromCodeAppliesTheTuning) {
    w->PMS()->SetListIndex(5);
    EXPECT_EQ(w->tuningflag, 5);
    EXPECT_EQ(w->ST(35)->Text(), "キルンベルガー音律");
    EXPECT_EQ(w->p[69], 17638);
    EXPECT_EQ(w->EFF(0)->Text(), "261.626");
}

TEST_F(TuningWindow, KeyOutsideTheSignaturesLeavesTheKeyNameEmpty) {
    w->keyN = 20;
    w->PureScale();
    EXPECT_EQ(w->ST(34)->Text(), "");
    EXPECT_EQ(w->p[69], 17664);
    EXPECT_EQ(w->EFF(0)->Text(), "263.998");
    w->TempertmentScale();
    EXPECT_EQ(w->ST(34)->Text(), "");
    EXPECT_EQ(w->EFF(0)->Text(), "261.626");
    w->PBS()->SimulateClick();
    EXPECT_EQ(w->EFR(0)->Text(), "1");
}

TEST_F(TuningWindow, MinorVariantWritesItsOwnKeyName) {
    w->PureScale2();
    EXPECT_EQ(w->ST(34)->Text(), "イ短調");
    EXPECT_EQ(w->EFR(1)->Text(), "81/80");
    EXPECT_EQ(w->EFS(0)->Text(), "0");
    EXPECT_EQ(w->EFF(0)->Text(), "260.683");
}

// A tuner agrees with the panel: in every tuning and key, and after the build button, row j
// shows the frequency at which MIDI 60 + j sounds through the pitch table.
TEST_F(TuningWindow, TheFrequencyColumnIsWhatEachRowSounds) {
    const auto sounding = [&](int64_t j) {
        const double semitones = static_cast<double>(w->p[static_cast<size_t>(60 + j)]) / 256.0 - 69.0;
        return 440.0 * std::exp2(semitones / 12.0);
    };
    const auto expectColumn = [&](const std::string& where) {
        for (int64_t j = 0; j < 12; ++j)
            EXPECT_NEAR(plat::Val(w->EFF(j)->Text()), sounding(j), 0.00051) << where << " row " << j;
    };
    for (int64_t key = 0; key <= 14; ++key) {
        w->keyN = key;
        for (int row = 0; row <= 7; ++row) {
            w->PMS()->SimulateChoice(row);
            ASSERT_EQ(w->tuningflag, row);
            const std::string where = "key " + std::to_string(key) + ", tuning " + std::to_string(row);
            expectColumn(where);
            w->PBS()->SimulateClick();
            expectColumn(where + ", built");
        }
    }
    w->PureScale2();
    expectColumn("minor variant");
}

// The ratio column of a historical temperament agrees with its cents and its sound: each
// row shows its frequency over C's to four decimals, or the exact fraction where the
// temperament's interval is a pure one, in any key.
TEST_F(TuningWindow, TheHistoricalRatioColumnIsWhatEachRowSounds) {
    const auto ratioOf = [](const std::string& text) {
        const size_t slash = text.find('/');
        if (slash == std::string::npos) return plat::Val(text);
        return plat::Val(text.substr(0, slash)) / plat::Val(text.substr(slash + 1));
    };
    const struct {
        int row;
        std::vector<int64_t> pure;  // the rows a pure interval above C
    } cases[] = {
        {3, {4, 8}},                     // meantone: the pure thirds E and G♯
        {4, {1, 3, 5, 6, 8, 10}},        // Werckmeister: the pure fifths below C
        {5, {1, 3, 4, 5, 6, 8, 10, 11}}, // Kirnberger: those and the pure E, F♯ and B
        {6, {1, 3, 5, 6, 8, 10}},        // Vallotti & Young
    };
    for (int64_t key : {0, 4}) {
        w->keyN = key;
        for (const auto& c : cases) {
            w->PMS()->SimulateChoice(c.row);
            for (int64_t j = 0; j < 12; ++j) {
                const std::string where = "tuning " + std::to_string(c.row) + " key " + std::to_string(key) +
                                          " row " + std::to_string(j);
                const std::string text = w->EFR(j)->Text();
                const double cents = 1200.0 * std::log2(ratioOf(text));
                const double sounded = static_cast<double>(w->p[static_cast<size_t>(60 + j)] - w->p[60]) / 2.56;
                EXPECT_NEAR(cents, plat::Val(w->EFS(j)->Text()), 0.5) << where << ": " << text;
                EXPECT_NEAR(cents, sounded, 0.5) << where << ": " << text;
                const bool pure = std::find(c.pure.begin(), c.pure.end(), j) != c.pure.end();
                EXPECT_EQ(text.find('/') != std::string::npos, pure) << where << ": " << text;
                if (!pure && j > 0) {
                    EXPECT_EQ(text.size(), 6u) << where << ": four decimals, " << text;
                    EXPECT_NEAR(plat::Val(text), std::exp2(sounded / 1200.0), 0.00005) << where;
                }
                // The octave below in the ratio list: half of the row's ratio.
                if (j > 0) {
                    EXPECT_NEAR(ratioOf(plat::NthField(w->sentStr, ",", j)), ratioOf(text) / 2, 0.00006) << where;
                }
            }
            EXPECT_EQ(w->EFR(0)->Text(), "1");
        }
    }
    // Werckmeister's B sounds 1092 cents above C, Kirnberger's the pure 15/8.
    w->PMS()->SimulateChoice(4);
    EXPECT_EQ(w->EFR(11)->Text(), "1.8788");
    w->PMS()->SimulateChoice(5);
    EXPECT_EQ(w->EFR(11)->Text(), "15/8");
}
