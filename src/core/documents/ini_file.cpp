/*
 * Parses INI text into sections of entries in memory, answers lookups and edits on them, and turns
 * them back into bytes. Loading decodes the bytes to UTF-16 first, then splits them line by line;
 * saving builds the whole text anew from the sections. Reading and writing share one linear,
 * case-insensitive search, so a name finds the same section or entry on both paths. Comments and
 * lines that do not parse are not stored, so a load followed by a save drops them.
 */
#include "core/documents/ini_file.h"

#include "core/common/file_bytes.h"
#include "core/common/number.h"
#include "core/common/text.h"
#include "core/common/utf16_file.h"
#include "core/documents/replacing_file.h"

#include <algorithm>

namespace tarvio {

namespace {

char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    // The four-iterator form also compares lengths, so a name never matches its own prefix.
    // Letters outside A to Z must be identical.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

// Blanks around names and values, and the CR of a CR LF line end.
bool IsSpacing(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r';
}

Text DecodedText(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return Utf16LeUnits(bytes.substr(2));
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return Utf16BeUnits(bytes.substr(2));
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return FromUtf8(bytes);
}

} // namespace

IniFile IniFile::FromBytes(std::string_view bytes) {
    IniFile file;
    file.ReadText(DecodedText(bytes));
    return file;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? FromBytes(*bytes) : IniFile{};
}

void IniFile::ReadText(std::u16string_view text) {
    // Stays null until a section header is read, so keys above the first header are skipped.
    Section* current = nullptr;
    while (!text.empty()) {
        // A last line without a line feed makes find return npos, which is cut to the text size.
        // For "a=1" end is 3, and the removal below takes min(4, 3) = 3 units, which ends the
        // loop.
        const size_t end = std::min(text.find(u'\n'), text.size());
        const std::u16string_view line = Trimmed(text.substr(0, end), IsSpacing);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == u';')
            continue;
        // A header without "]" clears the current section, so the keys under it are skipped
        // instead of landing in the section before. Text after the first "]" is ignored.
        if (line.front() == u'[') {
            const size_t close = line.find(u']');
            current = close == std::u16string_view::npos
                          ? nullptr
                          : &SectionNamed(Trimmed(line.substr(1, close - 1), IsSpacing));
            continue;
        }
        // The first "=" splits the line: "a=b=c" gives key "a" and value "b=c".
        const size_t equals = line.find(u'=');
        if (!current || equals == std::u16string_view::npos)
            continue;
        const std::u16string_view key = Trimmed(line.substr(0, equals), IsSpacing);
        // A repeated header leads back to the existing section, so this check also covers keys
        // from its earlier blocks.
        if (!key.empty() && !Value(current->name, key))
            current->entries.push_back(
                {Text(key), Text(Trimmed(line.substr(equals + 1), IsSpacing))});
    }
}

// The pointer aims into sections_, so it holds only until a section is appended.
IniFile::Section* IniFile::FindSection(std::u16string_view name) {
    const auto found = std::find_if(sections_.begin(), sections_.end(),
                                    [&](const Section& s) { return SameName(s.name, name); });
    return found == sections_.end() ? nullptr : &*found;
}

const IniFile::Section* IniFile::FindSection(std::u16string_view name) const {
    // The cast is harmless because the other overload changes nothing, and the result becomes
    // const again.
    return const_cast<IniFile*>(this)->FindSection(name);
}

IniFile::Section& IniFile::SectionNamed(std::u16string_view name) {
    if (Section* section = FindSection(name))
        return *section;
    sections_.push_back({Text(name), {}});
    return sections_.back();
}

bool IniFile::HasSection(std::u16string_view section) const {
    return FindSection(section) != nullptr;
}

std::optional<Text> IniFile::Value(std::u16string_view section, std::u16string_view key) const {
    const Section* found = FindSection(section);
    if (!found)
        return std::nullopt;
    // A key stored with nothing after "=" yields an empty text, not nullopt, so ReadString returns
    // it rather than the fallback.
    for (const Entry& entry : found->entries)
        if (SameName(entry.key, key))
            return entry.value;
    return std::nullopt;
}

Text IniFile::ReadString(std::u16string_view section, std::u16string_view key,
                         std::u16string_view fallback) const {
    return Value(section, key).value_or(Text(fallback));
}

int32_t IniFile::ReadInteger(std::u16string_view section, std::u16string_view key,
                             int32_t fallback) const {
    const auto text = Value(section, key);
    if (!text)
        return fallback;
    return ConvertInt(*text).value_or(fallback);
}

void IniFile::WriteString(std::u16string_view section, std::u16string_view key,
                          std::u16string_view value) {
    Section& target = SectionNamed(section);
    // An existing entry keeps its place and the spelling of its key; only the value changes.
    for (Entry& entry : target.entries) {
        if (SameName(entry.key, key)) {
            entry.value = Text(value);
            return;
        }
    }
    target.entries.push_back({Text(key), Text(value)});
}

void IniFile::WriteInteger(std::u16string_view section, std::u16string_view key, int32_t value) {
    WriteString(section, key, FormatInt(value));
}

// Works entry by entry, so a section without entries in the other file is not created here.
void IniFile::AddMissing(const IniFile& other) {
    for (const Section& section : other.sections_)
        for (const Entry& entry : section.entries)
            if (!Value(section.name, entry.key))
                WriteString(section.name, entry.key, entry.value);
}

std::string IniFile::ToBytes() const {
    Text text;
    for (const Section& section : sections_) {
        text += u"[" + section.name + u"]\n";
        for (const Entry& entry : section.entries)
            text += entry.key + u"=" + entry.value + u"\n";
        text += u"\n";
    }
    return ToUtf8(text);
}

bool IniFile::Save(const std::filesystem::path& path) const {
    return WriteFileReplacing(path, ToBytes());
}

} // namespace tarvio
