#include "core/common/file_extension.h"

#include <string>

namespace tarvio {

namespace {

// The extension in the system's own spelling of names, in which it is plain ASCII too.
std::filesystem::path::string_type Extension(std::u16string_view suffix, bool upperCase) {
    std::u16string extension = u".";
    for (const char16_t unit : suffix)
        extension += upperCase && unit >= u'a' && unit <= u'z'
                         ? static_cast<char16_t>(unit - u'a' + u'A')
                         : unit;
    return std::filesystem::path(extension).native();
}

} // namespace

std::filesystem::path WithExtension(const std::filesystem::path& name, std::u16string_view suffix) {
    const std::filesystem::path::string_type& native = name.native();
    for (const bool upperCase : {false, true})
        if (native.find(Extension(suffix, upperCase)) != native.npos)
            return name;
    std::filesystem::path extended = name;
    extended += Extension(suffix, false);
    return extended;
}

} // namespace tarvio
