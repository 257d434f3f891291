#pragma once

#include "core/common/text.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

class QPdfWriter;

namespace tarvio::print {

// What a PDF file of the program says of itself in its document information: its title (the
// document and the project's or record's name), its author (the program and its version) and its
// creation date.
struct PdfMetadata {
    Text title;
    Text author;
    std::time_t created = 0;
};

// The metadata of a document with that title, by the program, made now (or at the time
// SOURCE_DATE_EPOCH gives).
PdfMetadata DocumentPdfMetadata(const Text& title);

// The title and the author as the creator, for what Qt's PDF writer writes itself; Qt writes no
// author, so the file still needs WithPdfMetadata.
void SetPdfMetadata(QPdfWriter& writer, const PdfMetadata& metadata);

// The PDF with a document information of the title, the author, the program as the creator
// and the creation date, appended as an incremental update, so that every byte before stays as
// it was; the bytes unchanged when they end in no cross-reference table this can follow.
std::string WithPdfMetadata(std::string pdf, const PdfMetadata& metadata);

// The same for a PDF file a printer wrote, replaced whole; false when it cannot be read, holds no
// such table or cannot be written.
bool AddPdfMetadata(const std::filesystem::path& file, const PdfMetadata& metadata);

} // namespace tarvio::print
