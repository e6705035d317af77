#pragma once
// Programs the application starts and never waits for: run without a shell (each argument
// reaches the program as it stands), in a session of their own, so that Stop ends them with
// everything they started. They end too when the application quits, and when it is killed
// they are sent SIGTERM (what they started then is their own matter).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// How a child program ended and what it wrote.
struct ChildExit {
    int status = 0;        // exit status; -1 when it was ended by a signal
    std::string out, err;  // its standard output and standard error
};

class ChildProgram {
public:
    virtual ~ChildProgram() = default;
    // Starts `program` with `args`; false with the reason when it cannot be started or one
    // run of this child is still going.
    virtual bool Start(const std::string& program, const std::vector<std::string>& args, std::string& error) = 0;
    virtual bool Running() const = 0;
    // Ends the run and what it started; its Finished is not called.
    virtual void Stop() = 0;
    // Called from the event loop when a run ends by itself.
    std::function<void(const ChildExit&)> Finished;
};

// A new child program from ChildProgramMaker (tests put a stand-in there that starts nothing).
std::unique_ptr<ChildProgram> NewChildProgram();
extern std::function<std::unique_ptr<ChildProgram>()> ChildProgramMaker;
// The real one.
std::unique_ptr<ChildProgram> NewSystemChildProgram();

}  // namespace plat
