/*
 * Collects untranslated texts in memory, one list per to-do file, and appends them to the files in
 * one go. Add is cheap enough to be called from a lookup, since the disk is touched by Write
 * alone.
 */
#include "core/lang/todo_file.h"

#include "core/common/utf16_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace tarvio {

namespace {

void AppendToDo(const std::filesystem::path& file, const std::vector<Text>& texts) {
    if (file.empty() || texts.empty())
        return;
    std::error_code error;
    // Asked before the stream is opened, because opening for append creates the file and the
    // byte-order mark would then be left out.
    const bool existed = std::filesystem::exists(file, error);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out.is_open())
        return;
    Text lines = existed ? Text() : Text(1, u'\xFEFF');
    for (const Text& text : texts) {
        lines += text;
        // Once a translator has typed after the TAB, the line has the form that ReadTranslations
        // takes: key, semicolon, one skipped unit, translation, LF.
        lines += u";\t\n";
    }
    const std::string bytes = Utf16LeBytes(lines);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

void ToDoLists::Add(const std::filesystem::path& file, std::u16string_view text) {
    const auto list = std::find_if(lists_.begin(), lists_.end(),
                                   [&](const auto& kept) { return kept.first == file; });
    if (list != lists_.end())
        list->second.emplace_back(text);
    else
        lists_.push_back({file, {Text(text)}});
}

void ToDoLists::Forget(const std::filesystem::path& file) {
    std::erase_if(lists_, [&](const auto& kept) { return kept.first == file; });
}

void ToDoLists::Write() {
    for (const auto& [file, texts] : lists_)
        AppendToDo(file, texts);
    lists_.clear();
}

} // namespace tarvio
