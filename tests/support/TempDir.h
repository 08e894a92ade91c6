#pragma once
// A private folder for one test's files, removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lopkin-test-XXXXXX").string();
        FPath = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(FPath); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return FPath / name; }

private:
    std::filesystem::path FPath;
};
