#include "lang/todo_file.h"

#include "common/text.h"
#include "common/utf16_file.h"

#include <fstream>
#include <system_error>

namespace tarvio {

void AppendToDo(const std::filesystem::path& file, std::u16string_view text) {
    if (file.empty())
        return;
    std::error_code error;
    const bool existed = std::filesystem::exists(file, error);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out.is_open())
        return;
    Text line = existed ? Text() : Text(1, u'\xFEFF');
    line += text;
    line += u";\t\n";
    const std::string bytes = Utf16LeBytes(line);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace tarvio
