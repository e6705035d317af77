#include <QApplication>

#include "app/application.h"

int main(int argc, char** argv) {
    // The runtime first; the application object of the framework joins it.
    QApplication runtime(argc, argv);
    return kv::_Main(argc, argv);
}
