/*
 * Puts a command's result into the named file or, for the word -, on standard output. PutBytes
 * serves results already in memory. PutDocument serves writers that need a path: for standard
 * output it lets them write into a PrivateFolder, reads the file back and sends its bytes on.
 */
#include "cli/output_file.h"

#include "core/common/file_bytes.h"
#include "core/documents/replacing_file.h"

#include <system_error>

namespace tarvio::cli {

namespace {

// A folder of the system's temporary folder that goes with it when the command is done.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code error;
        path_ = std::filesystem::temp_directory_path(error) /
                ("tarvio-cli-" + ReplacingFile::RandomName());
        // The first error is tested before create_directory, which would reset it.
        // create_directory also gives false for a folder that already exists, so the one used is
        // newly made. After a throw here the destructor does not run, and a folder of that name
        // stays untouched.
        if (error || !std::filesystem::create_directory(path_, error))
            throw FileFailure{"cannot make a temporary folder for standard output"};
    }
    ~PrivateFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void PutOnStandardOutput(Invocation& invocation, std::string_view bytes) {
    invocation.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Without the flush a failed write could stay hidden in the buffer and the test below would
    // pass.
    invocation.out.flush();
    if (!invocation.out)
        throw FileFailure{"cannot write to standard output"};
}

} // namespace

bool IsStandardOutput(const std::string& word) {
    return word == "-";
}

void PutBytes(Invocation& invocation, const std::string& word, const std::filesystem::path& file,
              std::string_view bytes) {
    if (IsStandardOutput(word)) {
        PutOnStandardOutput(invocation, bytes);
        return;
    }
    WriteOrFail(file, [&] { return WriteFileReplacing(file, bytes); });
}

void PutDocument(Invocation& invocation, const std::string& word,
                 const std::function<std::filesystem::path(const std::filesystem::path&)>& target,
                 const std::function<bool(const std::filesystem::path&)>& write) {
    if (!IsStandardOutput(word)) {
        const std::filesystem::path file = target(ArgumentPath(word));
        WriteOrFail(file, [&] { return write(file); });
        return;
    }
    // The folder lives until the function ends, so the file can still be read back, and it is
    // removed after a throw as well.
    const PrivateFolder folder;
    const std::filesystem::path file = target(folder.Path() / "output");
    const std::optional<std::string> bytes = write(file) ? ReadFileBytes(file) : std::nullopt;
    if (!bytes)
        throw FileFailure{"cannot write to standard output"};
    PutOnStandardOutput(invocation, *bytes);
}

} // namespace tarvio::cli
