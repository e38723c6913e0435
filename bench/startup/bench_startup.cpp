// Start-up to the first painted main window, as whole processes: the program against a bare
// Qt program showing an empty main window (the goal is at most 1.5 times its start), and
// against the same window with a menu and a line of text, whose first text loads the fonts.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The environment of the started programs: offscreen, and a home folder of their own, so that
// the program's settings and user folders are those of its first start. The settings file
// beside the program would point into an earlier run's home folder; it goes with the home.
class TProbeEnvironment {
public:
    explicit TProbeEnvironment(const char* program)
        : Home(std::filesystem::temp_directory_path() /
               ("tolvar_start_" + std::to_string(::getpid()))),
          Settings(std::filesystem::path(program).replace_extension(".ini"))
    {
        std::filesystem::remove(Settings);
        std::filesystem::create_directories(Home);
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view text(*entry);
            if (!text.starts_with("HOME=") && !text.starts_with("XDG_") &&
                !text.starts_with("QT_QPA_PLATFORM="))
                Strings.emplace_back(text);
        }
        Strings.push_back("HOME=" + Home.string());
        Strings.push_back("QT_QPA_PLATFORM=offscreen");
        for (std::string& text : Strings) Pointers.push_back(text.data());
        Pointers.push_back(nullptr);
    }
    TProbeEnvironment(const TProbeEnvironment&) = delete;
    TProbeEnvironment& operator=(const TProbeEnvironment&) = delete;
    ~TProbeEnvironment()
    {
        std::filesystem::remove_all(Home);
        std::filesystem::remove(Settings);
    }

    char* const* Variables() const { return Pointers.data(); }

private:
    std::filesystem::path Home;
    std::filesystem::path Settings;
    std::vector<std::string> Strings;
    std::vector<char*> Pointers;
};

// Runs the program to its end, its output discarded; true when it ended with 0.
bool RunProgram(const char* path, const char* option, const TProbeEnvironment& environment)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const arguments[] = {const_cast<char*>(path), const_cast<char*>(option), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, path, &actions, nullptr, arguments, environment.Variables());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failed == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void StartUntilPainted(benchmark::State& state, const char* program, const char* option = nullptr)
{
    const TProbeEnvironment environment(program);
    // The first start sets up the user's folders; the measured ones find them.
    if (!RunProgram(program, option, environment)) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state)
        if (!RunProgram(program, option, environment)) state.SkipWithError("the program did not start");
}

void BM_StartProgram(benchmark::State& state) { StartUntilPainted(state, TOLVAR_START_PROBE); }
BENCHMARK(BM_StartProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartBareProgram(benchmark::State& state) { StartUntilPainted(state, TOLVAR_BARE_PROBE); }
BENCHMARK(BM_StartBareProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartBareProgramWithText(benchmark::State& state)
{
    StartUntilPainted(state, TOLVAR_BARE_PROBE, "--text");
}
BENCHMARK(BM_StartBareProgramWithText)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
