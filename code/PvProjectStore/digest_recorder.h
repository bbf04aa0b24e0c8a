#pragma once
// Keeps the digest list of the open project up to date: hears every atomic write of
// the process, and for each file of the project whose digest is kept (the project
// file, the attribute store, the section catalogue, the drawing, the result file, the
// packed gallery, the calculation rules and their back-ups), whoever writes it,
// records the digest of the new bytes. When the list already names the file, the new
// digest is first noted as being written, so a write cut short on either side leaves
// a list that accepts the file; a note that cannot be written refuses the write.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "win32/file_io.h"

namespace pv::project {

// Whether the digest of that file is kept while its project is open (and not only read).
bool KeepsDigestOf(const std::string& path);

class DigestRecorder : public pv::win32::WriteObserver {
public:
    DigestRecorder();
    ~DigestRecorder() override;
    DigestRecorder(const DigestRecorder&) = delete;
    DigestRecorder& operator=(const DigestRecorder&) = delete;

    // Only the files whose digest is kept, and those a creation under way notes
    // (project_creation.h); a file made in pieces whose digest is kept is heard piece by
    // piece: it is never gathered whole for its digest.
    bool Hears(const std::string& path) override;
    std::unique_ptr<pv::win32::PieceHearing> HearPieces(const std::string& path) override;
    int BeforeWrite(const std::string& path, const std::string& bytes) override;
    void AfterWrite(const std::string& path, const std::string& bytes, int error) override;
    // Notes the digest of a file about to be written (BeforeWrite's work once the
    // digest is known), in the record of a creation under way and in the digest list;
    // an errno refuses the write.
    int NoteWriting(const std::string& path, const std::string& digest);

private:
    pv::win32::WriteObserver* previous_;
    std::mutex mutex_;
    std::map<std::string, std::string> digests_;  // of the writes under way, by path
};

}  // namespace pv::project
