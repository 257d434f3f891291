// translate: the message lookup of the current language, as the windows apply it.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "core/common/text.h"
#include "core/lang/translate.h"

namespace tarvio::cli {

namespace {

// Loading the table rebuilds the language's to-do file, as applying a window's texts does.
int RunTranslate(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, SIZE_MAX);
    LoadLanguage();
    for (const std::string& text : invocation.Arguments())
        invocation.out << ToUtf8(Translate(FromUtf8(text))) << "\n";
    return 0;
}

const CommandRegistration translate{{"translate", "translate TEXT...", &RunTranslate, 20}};

} // namespace

} // namespace tarvio::cli
