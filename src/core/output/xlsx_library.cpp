/*
 * Loads libxlsxwriter at run time and collects the addresses of its functions in one struct. Xlsx
 * does this once for the program through LoadXlsxFunctions, and a library or function that cannot
 * be found ends in an Error.
 */
#ifdef TARVIO_XLSX

#include "core/output/xlsx_library.h"

#include "core/common/error.h"
#include "core/common/text.h"

#include <dlfcn.h>

namespace tarvio {

namespace {

[[noreturn]] void NotAvailable(const std::string& why) {
    throw Error(FromUtf8("XLSX output is not available: " + why));
}

template <typename Function> void Find(void* library, const char* name, Function& function) {
    void* found = dlsym(library, name);
    if (found == nullptr)
        NotAvailable(std::string(name) + " is missing from the library");
    function = reinterpret_cast<Function>(found);
}

// The names are plain strings that the compiler cannot check against the fields. A field added to
// XlsxFunctions needs its line here, or its pointer stays null.
void FindEach(void* library, XlsxFunctions& functions) {
    Find(library, "workbook_new", functions.workbookNew);
    Find(library, "workbook_set_properties", functions.workbookSetProperties);
    Find(library, "workbook_add_worksheet", functions.workbookAddWorksheet);
    Find(library, "workbook_add_format", functions.workbookAddFormat);
    Find(library, "workbook_close", functions.workbookClose);
    Find(library, "format_set_bold", functions.formatSetBold);
    Find(library, "format_set_num_format", functions.formatSetNumFormat);
    Find(library, "worksheet_write_number", functions.worksheetWriteNumber);
    Find(library, "worksheet_write_datetime", functions.worksheetWriteDatetime);
    Find(library, "worksheet_write_string", functions.worksheetWriteString);
    Find(library, "worksheet_set_column", functions.worksheetSetColumn);
    Find(library, "worksheet_freeze_panes", functions.worksheetFreezePanes);
}

} // namespace

XlsxFunctions LoadXlsxFunctions(const std::string& library) {
    // RTLD_NOW resolves the library's own symbols here, so an unmet dependency fails now and not
    // in the middle of a workbook.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        NotAvailable(why != nullptr ? why : library + " cannot be loaded");
    }
    XlsxFunctions functions{};
    try {
        FindEach(handle, functions);
    } catch (const Error&) {
        // Only a failed search closes the library; on success the returned pointers lead into it,
        // so the handle must stay open.
        dlclose(handle);
        throw;
    }
    return functions;
}

const XlsxFunctions& Xlsx() {
    static const XlsxFunctions functions = LoadXlsxFunctions(TARVIO_XLSX_LIBRARY);
    return functions;
}

} // namespace tarvio

#endif
