#pragma once

namespace tarvio {

// What a reader made of a file.
enum class DocumentRead {
    // The file cannot be opened, is not a document, its root never opened or names a document
    // of another kind: nothing changed.
    NotRead,
    // Read up to its root's closing tag.
    Whole,
    // The file ends before its root's closing tag: a cut copy, or a disk that was full.
    Incomplete,
};

// What a reader does with a file that ends before its root's closing tag.
enum class IncompleteFile {
    // Nothing changes; the reader gives Incomplete.
    Refuse,
    // What the file holds is taken as it was read; the reader gives Incomplete.
    Take,
};

} // namespace tarvio
