// Typed numbers and dates: the conversions every field and every real of a document goes
// through. The input's units (UTF-16LE) are the typed text.
#include "core/common/number.h"
#include "core/common/utf16_file.h"
#include "core/units/date_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarvio;
    const Text text = Utf16LeUnits(fuzz::AsBytes(data, size));
    fuzz::ExpectNumber(ParseNumber(text), "ParseNumber");
    if (const auto value = ConvertInt(text))
        fuzz::Expect(ConvertInt(FormatInt(*value)) == value, "an integer's text converts back");
    NormaliseDateText(text);
    return 0;
}
