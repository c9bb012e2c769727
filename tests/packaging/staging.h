#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

// A fresh folder under the build tree, removed with the object, so that test programs
// running side by side never share one.
class ScratchFolder {
  public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Fixture: the built project installed with prefix /usr into a scratch folder, laid out
// as the package lays it out. Each test fails at once when the install failed.
class StagedInstall : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The folder that stands for "/": Root() / "usr/bin/ohmerly" is the program.
    static std::filesystem::path Root() { return scratch_->Path() / "root"; }
    // Room for other output of the same test program.
    static const std::filesystem::path& Scratch() { return scratch_->Path(); }

  private:
    static inline std::unique_ptr<ScratchFolder> scratch_;
    static inline std::string failure_;
};

// Every regular file below `root`, by its path relative to `root` ("usr/bin/ohmerly"),
// with its permissions as ls shows them ("rwxr-xr-x").
std::map<std::string, std::string> ListFiles(const std::filesystem::path& root);
