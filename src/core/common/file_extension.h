#pragma once

#include <filesystem>
#include <string_view>

namespace tarvio {

// The name a file is written under: the name as it is when it holds the point and the suffix
// in their lower- or upper-case spelling anywhere (".csv" or ".CSV": a case-sensitive search of
// the whole name, not a test of its end), else the name with the point and the lower-case
// suffix appended. So with "csv", "list" becomes "list.csv", "a.csv.bak" stays and "list.Csv"
// becomes "list.Csv.csv". The suffix is given in lower-case ASCII; the name's bytes are kept as
// they are, whether or not they are valid text.
std::filesystem::path WithExtension(const std::filesystem::path& name, std::u16string_view suffix);

} // namespace tarvio
