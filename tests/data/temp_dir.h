#pragma once
// A folder of its own for each test, removed with everything in it when the test ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace tolvar {

class TempDir {
public:
    TempDir()
        : Path(std::filesystem::temp_directory_path() /
               ("tolvar_" + std::to_string(::getpid()) + "_" + TestName()))
    {
        std::filesystem::create_directories(Path);
    }
    ~TempDir() { std::filesystem::remove_all(Path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (Path / name).string(); }
    const std::filesystem::path& Folder() const { return Path; }

private:
    static std::string TestName()
    {
        // Parameterised tests name their suite "Prefix/Suite": the folder stays one level.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::ranges::replace(name, '/', '_');
        return name;
    }

    std::filesystem::path Path;
};

}  // namespace tolvar
