#pragma once
// Helpers shared by the layer's tests.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace plat_test {

// Lets the event loop run for `ms` milliseconds. It ends on a timer of its own, so every
// timer started before it and due no later has fired by then, however late a busy machine
// runs the loop.
inline void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the event loop run until `done` holds (asked every millisecond), however slowly a
// busy machine runs it; false when `timeoutMs` passed first.
inline bool RunUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    if (done()) return true;
    QEventLoop loop;
    QTimer ask;
    ask.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    ask.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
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
