#include "bands/arguments.h"

#include "bands/quoted.h"
#include "bands/usage.h"
#include "bands/valuetext.h"

#include <algorithm>
#include <iterator>

namespace {

// "-j", "--json"; a lone "-" is no option, nor a negative number ("-47"), which is a value
// to be told it is no resistance.
bool LooksLikeOption(std::string_view a) {
    return a.size() > 1 && a.front() == '-' && !LooksLikeNumber(a);
}

// An option that takes a value, as "--name VALUE" or "--name=VALUE", and the line that
// says its value is missing.
struct TValueOption {
    std::string_view Name;
    std::optional<std::string_view> TOptions::*Field;
    std::string (*Missing)();
};

const TValueOption ValueOptions[] = {
    {"--tolerance", &TOptions::Tolerance,
     [] { return "--tolerance needs a value: " + ToleranceTexts(); }},
    {"--tempco", &TOptions::Tempco,
     [] { return "--tempco needs a value in ppm/K: " + CoefficientTexts(); }},
    {"--smd", &TOptions::Smd,
     [] { return std::string("--smd needs a marking, such as 103, 1002, 4R7 or 01C"); }},
    {"--photo", &TOptions::Photo,
     [] { return std::string("--photo needs a file: a JPEG or PNG photo of the resistor"); }},
};

} // namespace

std::variant<TOptions, std::string> ParseArguments(const std::vector<std::string_view>& args) {
    TOptions o;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (optionsEnded || !LooksLikeOption(a)) {
            o.Operands.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        if (a == "--json") {
            o.Output = TOutput::Json;
            continue;
        }
        const auto option = std::ranges::find_if(ValueOptions, [&](const TValueOption& v) {
            return a == v.Name || (a.starts_with(v.Name) && a[v.Name.size()] == '=');
        });
        if (option == std::end(ValueOptions))
            return "unknown option " + Quoted(a) + "; try --help";
        if (a == option->Name) {
            // A value that looks like an option is one the user forgot.
            if (i + 1 == args.size() || LooksLikeOption(args[i + 1]))
                return option->Missing();
            o.*option->Field = args[++i];
        } else {
            o.*option->Field = a.substr(option->Name.size() + 1);
        }
    }
    return o;
}
