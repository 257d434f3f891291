#pragma once

#include "core/common/text.h"

#include <string>
#include <string_view>

namespace tarvio {

// The Windows ANSI code pages the languages' font character sets stand for, by their numbers.
enum class AnsiCodePage {
    CentralEuropean = 1250,
    Cyrillic = 1251,
    Western = 1252,
    Greek = 1253,
    Turkish = 1254,
    Baltic = 1257,
};

// The code page of a Windows font character set: 238 Central European, 204 Cyrillic, 161
// Greek, 162 Turkish, 186 Baltic; any other set (0 ANSI, 1 the default set) is Western.
AnsiCodePage CodePageOfCharset(int charset);

// The code page of the current language's character set.
AnsiCodePage CurrentAnsiCodePage();

// A text in the code page: every character the code page holds as its byte, any other as its
// default character "?" (one for a surrogate pair); no nearest-looking letter is put in its
// place. The bytes 0x80..0x9F a code page leaves free stand for the C1 controls of the same
// number, as the system's conversion has them.
std::string ToAnsiCodePage(std::u16string_view text, AnsiCodePage page);
// The bytes read back; a byte above 0x9F the code page leaves free reads as U+FFFD.
Text FromAnsiCodePage(std::string_view bytes, AnsiCodePage page);

} // namespace tarvio
