#include "cli/global_options.h"

#include "cli/cli_command.h"
#include "common/number.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "common/user_locale.h"

#include <clocale>

namespace tarvio::cli {

namespace {

int IntegerValue(const std::string& name, const std::string& value) {
    if (const auto number = ConvertInt(FromUtf8(value)))
        return *number;
    throw UsageError{name + " takes an integer"};
}

char16_t SystemDecimalSeparator() {
    std::setlocale(LC_ALL, "");
    const std::lconv* conventions = std::localeconv();
    const bool comma =
        conventions && conventions->decimal_point && std::string(conventions->decimal_point) == ",";
    std::setlocale(LC_ALL, "C");
    return comma ? u',' : u'.';
}

} // namespace

bool ParseGlobalOption(const std::string& name, const std::string& value, GlobalOptions& options) {
    if (name == "--data") {
        options.data = value;
    } else if (name == "--pressure-unit") {
        options.pressureUnit = IntegerValue(name, value);
    } else if (name == "--flow-unit") {
        options.flowUnit = IntegerValue(name, value);
    } else if (name == "--language") {
        options.language = IntegerValue(name, value);
    } else if (name == "--decimal-separator") {
        if (value != "." && value != ",")
            throw UsageError{"--decimal-separator takes . or ,"};
        options.decimalSeparator = static_cast<char16_t>(value[0]);
    } else {
        return false;
    }
    return true;
}

void ApplyGlobalOptions(const GlobalOptions& options) {
    if (options.data) {
        auto folder = ToPath(FromUtf8(*options.data));
        SetProgramFolder(folder / "");
    }
    UserLocale locale = CurrentLocale();
    locale.decimalSeparator = options.decimalSeparator.value_or(SystemDecimalSeparator());
    SetCurrentLocale(locale);
}

} // namespace tarvio::cli
