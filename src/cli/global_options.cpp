/*
 * Reads the global options and puts the state of the run in place that the commands share: program
 * folder, number settings, units and language. ParseGlobalOption only collects and checks values
 * while the command line is walked; ApplyGlobalOptions then acts on them once, before the command
 * runs. LoadLanguage is left to the commands that need texts, and must come after
 * ApplyGlobalOptions, which sets the current language.
 */
#include "cli/global_options.h"

#include "cli/cli_command.h"
#include "core/common/number.h"
#include "core/common/program_folder.h"
#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/lang/language_choice.h"
#include "core/lang/message_catalogue.h"
#include "core/settings/settings.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"

#include <clocale>
#include <string>

namespace tarvio::cli {

namespace {

int IntegerValue(const std::string& name, const std::string& value) {
    if (const auto number = ConvertInt(FromUtf8(value)))
        return *number;
    throw UsageError{name + " takes an integer"};
}

int UnitCode(const std::string& name, const std::string& value, int count) {
    const int code = IntegerValue(name, value);
    if (code < 0 || code >= count)
        throw UsageError{name + " takes a code from 0 to " + std::to_string(count - 1)};
    return code;
}

// The text has no program name in front: ApplyGlobalOptions adds it for its warning, and Main adds
// it to a FileFailure.
std::string FaultText(const LanguageFault& fault, int language) {
    if (fault.unlisted)
        return "language " + std::to_string(language) + " is not listed in " + PathText(fault.file);
    return "cannot read the language file " + PathText(fault.file);
}

char16_t SystemDecimalSeparator() {
    // The empty name takes up the user's locale just long enough to read its decimal sign. The
    // sign is compared before the locale is set back, since a later setlocale may overwrite what
    // localeconv returned. Going back to C matters because strtod follows the locale and the
    // command line's numbers are read with a point.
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
        if (value.empty())
            throw UsageError{"--data takes a folder"};
        options.data = value;
    } else if (name == "--pressure-unit") {
        options.pressureUnit = UnitCode(name, value, kPressureUnitCount);
    } else if (name == "--flow-unit") {
        options.flowUnit = UnitCode(name, value, kFlowUnitCount);
    } else if (name == "--language") {
        // Only the form is checked here; whether such a language exists shows when it is loaded.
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

void ApplyGlobalOptions(const GlobalOptions& options, std::ostream& errors) {
    if (options.data)
        SetProgramFolder(ArgumentPath(*options.data) / "");
    UserLocale locale = CurrentLocale();
    // The argument of value_or is evaluated even when the option is given, so the locale is
    // switched and set back on every run.
    locale.decimalSeparator = options.decimalSeparator.value_or(SystemDecimalSeparator());
    SetCurrentLocale(locale);
    // The settings file is only read here: the window program alone writes it.
    Settings settings = LoadSettings(SettingsFileToRead());
    settings.pressureUnit = options.pressureUnit.value_or(settings.pressureUnit);
    settings.flowUnit = options.flowUnit.value_or(settings.flowUnit);
    settings.language = options.language.value_or(settings.language);
    ApplySettings(settings);
    LoadLanguageIndex();
    // A language asked for on the command line is loaded as asked, or its command fails.
    if (!options.language)
        if (const auto fault = UseLanguageOrEnglish(settings.language))
            errors << "tarvio-cli: " << FaultText(*fault, settings.language)
                   << "; English is used\n";
}

void LoadLanguage() {
    const int language = CurrentLanguage();
    // A language asked for by option was not checked before, so its fault comes up here. A command
    // that does not load the language, such as help, runs in spite of it.
    if (const auto fault = LanguageFaultOf(language))
        throw FileFailure{FaultText(*fault, language)};
    LoadTranslationTable();
}

} // namespace tarvio::cli
