#pragma once
// The command line's options and operands.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class TOutput { Text, Json };

struct TOptions {
    TOutput Output = TOutput::Text;
    std::optional<std::string_view> Tolerance;
    std::optional<std::string_view> Tempco;
    std::optional<std::string_view> Smd;
    std::optional<std::string_view> Photo;
    std::vector<std::string_view> Operands;
};

// The options and operands of the arguments, or the line that says what is wrong. After
// "--" every argument is an operand; an option's value that looks like an option is taken
// for a value the user left out.
std::variant<TOptions, std::string> ParseArguments(const std::vector<std::string_view>& args);
