#ifdef TARVIO_XLSX

#include "core/common/error.h"
#include "core/common/text.h"
#include "core/output/xlsx_library.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvio {
namespace {

// The message a library that cannot serve the XLSX writer gives, or nothing when it loads.
std::string LoadFailure(const std::string& library) {
    try {
        LoadXlsxFunctions(library);
    } catch (const Error& error) {
        return ToUtf8(error.Message());
    }
    return {};
}

TEST(XlsxLibrary, ALibraryThatCannotServeTheWriterSaysWhyXlsxIsNotAvailable) {
    const struct {
        const char* library;
        const char* why; // a part of the reason the message gives
    } cases[] = {{"libtarvio-no-such-library.so.0", "libtarvio-no-such-library.so.0"},
                 // The C library loads, but writes no workbooks.
                 {"libc.so.6", "workbook_new is missing from the library"}};
    for (const auto& c : cases) {
        const std::string message = LoadFailure(c.library);
        EXPECT_TRUE(message.starts_with("XLSX output is not available: ")) << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
}

} // namespace
} // namespace tarvio

#endif
