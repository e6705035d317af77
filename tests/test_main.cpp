#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// Every test program gets a headless application object, so that widgets,
// pictures and timers work as they do in the program.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
