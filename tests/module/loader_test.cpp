// The module loader: a module in the module folder beside the program is found and its
// entry point runs; a missing module or entry point is an error that says which.
#include "module/loader.h"

#include <gtest/gtest.h>

TEST(ModuleLoader, FindsTheEntryPointOfAModuleBesideTheProgram) {
    std::string error;
    auto* answer = LoadModuleFunction<int()>("ohmerly-test.so", "OhmerlyTestAnswer", error);
    ASSERT_NE(answer, nullptr) << error;
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(error, "");
}

TEST(ModuleLoader, SaysWhatIsMissing) {
    const struct {
        const char* module;
        const char* entry;
        const char* named; // in the error
    } cases[] = {
        {"ohmerly-none.so", "OhmerlyTestAnswer", "ohmerly-none.so"},
        {"ohmerly-test.so", "OhmerlyNoSuchEntry", "OhmerlyNoSuchEntry"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(LoadModuleEntry(c.module, c.entry, error), nullptr) << c.module;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}
