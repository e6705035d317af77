#pragma once
// Helpers shared by the layer's tests.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace plat_test {

// Lets the event loop run for `ms` milliseconds.
inline void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the deferred deletions and other posted work.
inline void Settle() { RunFor(1); }

// Collects what plat::ReportProblem passes to its hook while it lives.
class ProblemLog {
public:
    ProblemLog() {
        messages().clear();
        plat::SetProblemHook(&ProblemLog::record);
    }
    ~ProblemLog() { plat::SetProblemHook(nullptr); }
    const std::vector<std::string>& Messages() const { return messages(); }

private:
    static std::vector<std::string>& messages() {
        static std::vector<std::string> m;
        return m;
    }
    static void record(const std::string& message) { messages().push_back(message); }
};

}  // namespace plat_test
