#pragma once
// A stand-in for the programs the application starts: it records what would run and starts
// nothing, so that no test plays sound or changes the system volume. Tests end a run by hand.

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/child_program.h"

namespace kvtest {

class StandInProgram;

struct StandInRun {
    std::string program;
    std::vector<std::string> args;
};

struct StandInLog {
    std::vector<StandInRun> started;
    std::vector<std::string> stopped;      // program of each run ended by Stop
    std::vector<StandInProgram*> running;  // oldest first
};

inline StandInLog& StandIns() {
    static StandInLog log;
    return log;
}

class StandInProgram : public plat::ChildProgram {
public:
    ~StandInProgram() override { forget(); }
    bool Start(const std::string& program, const std::vector<std::string>& args, std::string& error) override {
        // As the real one: a missing or non-executable file does not start.
        const QFileInfo info(QString::fromStdString(program));
        if (!info.isFile() || !info.isExecutable()) {
            error = info.isFile() ? "実行できるファイルではありません" : "ファイルがありません";
            return false;
        }
        program_ = program;
        StandIns().started.push_back({program, args});
        StandIns().running.push_back(this);
        return true;
    }
    bool Running() const override {
        const auto& r = StandIns().running;
        return std::find(r.begin(), r.end(), this) != r.end();
    }
    void Stop() override {
        if (!Running()) return;
        forget();
        StandIns().stopped.push_back(program_);
    }
    // Ends the run by itself, as a program would.
    void End(const plat::ChildExit& exit) {
        forget();
        if (Finished) Finished(exit);
    }

private:
    void forget() {
        auto& r = StandIns().running;
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
    std::string program_;
};

inline std::unique_ptr<plat::ChildProgram> NewStandInProgram() { return std::make_unique<StandInProgram>(); }

// Forgets what ran before; runs still going are ended without a word.
inline void ClearStandIns() {
    while (!StandIns().running.empty()) StandIns().running.front()->End({});
    StandIns().started.clear();
    StandIns().stopped.clear();
}

}  // namespace kvtest
