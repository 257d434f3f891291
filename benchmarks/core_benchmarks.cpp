// The message lookup in a translated language, and the number conversion every typed value and
// document real goes through, beside the plain conversion of the same digits.
#include "bench_support.h"
#include "core/common/number.h"
#include "core/common/program_folder.h"
#include "core/common/user_locale.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"

#include <charconv>
#include <filesystem>
#include <string_view>

namespace {

using namespace tarvio;
using namespace tarvio::bench;

void TranslateHit(benchmark::State& state) {
    SetProgramFolder(std::filesystem::path(TARVIO_BIN_DIR) / "");
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    LoadTranslationTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(Translate(u"Project saved"));
    SetCurrentLanguage(0);
}

// ParseNumber tries the user's separator, then "." made ",", then "," made ".": a text takes
// one, two or three conversions.
Body ParseWithPoint(std::u16string_view text) {
    return [text](benchmark::State& state) {
        UserLocale locale = CurrentLocale();
        const UserLocale saved = locale;
        locale.decimalSeparator = u'.';
        SetCurrentLocale(locale);
        for (auto _ : state)
            benchmark::DoNotOptimize(ParseNumber(text));
        SetCurrentLocale(saved);
    };
}

void FromChars(benchmark::State& state) {
    constexpr std::string_view text = "12345.678";
    for (auto _ : state) {
        float value = 0;
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        benchmark::DoNotOptimize(value);
    }
}

const bool registered = [] {
    RegisterAlone("TranslateHit", TranslateHit);
    RegisterWithBaseline("ParseNumber/OneConversion", ParseWithPoint(u"12345.678"), FromChars);
    RegisterWithBaseline("ParseNumber/ThreeConversions", ParseWithPoint(u"12345,678"), FromChars);
    RegisterWithBaseline("ParseNumber/Unreadable", ParseWithPoint(u"12345,678x"), FromChars);
    return true;
}();

} // namespace
