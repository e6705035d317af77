// The room a window's body takes: the content whole where it fits, and a scroll bar on each
// side it does not, a bar on one side taking room from the other.
#include <gtest/gtest.h>

#include <QSize>

#include "platform/window_body.h"

namespace {

TEST(WindowBody, TakesTheContentWholeOrScrollsItWithinTheRoom) {
    constexpr int kBar = 15;
    const QSize layout(1520, 670);
    const struct {
        const char* what;
        QSize room, body;
    } cases[] = {
        {"room enough", {1920, 1061}, {1520, 670}},
        {"exactly the room", {1520, 670}, {1520, 670}},
        {"too narrow: a bar below, under the room's height", {1366, 749}, {1366, 670 + kBar}},
        {"too narrow, and the bar below leaves too little height", {1366, 680}, {1366, 680}},
        {"wide enough for the content, not for it and a bar", {1530, 669}, {1530, 669}},
        {"wide enough for the content and a bar", {1540, 669}, {1520 + kBar, 669}},
        {"no room", {0, 0}, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::BodySizeWithin(layout, c.room, kBar), c.body) << c.what;
}

}  // namespace
