#include "digest_recorder.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "PvProjectStore/ResultFileName.h"
#include "digest_list.h"
#include "project_document.h"
#include "project_creation.h"
#include "project_files.h"
#include "sha256.h"

namespace pv::project {
namespace {

// The files of a project that it writes whole, besides the project file: those whose
// bytes decide a quantity (see docs/design/project-data.md for the ones left out).
constexpr const char* kFilesWrittenWhole[] = {"PvAttribStore.xml", "SectionFile.sf", "main.dwg",
                                              kResultFileName,     "equipment.Zpf",  "SysDefRule.xml"};

bool IsFileOrBackupOf(const std::string& name, std::string_view file) { return name == file || IsCopyName(name, file); }

}  // namespace

bool KeepsDigestOf(const std::string& path) {
    const ProjectDocument& document = ProjectDocument::Get();
    if (document.currentPath.IsEmpty() || document.readOnly) return false;
    if (!SameFolder(NativeFolder(path), NativeFolder(document.currentPath.view()))) return false;
    const std::string name = NameOf(path);
    // A name the list could not hold on one line is never listed.
    if (name.find_first_of("\r\n") != std::string::npos) return false;
    if (IsFileOrBackupOf(name, NameOf(document.currentPath.view()))) return true;
    for (const char* file : kFilesWrittenWhole)
        if (IsFileOrBackupOf(name, file)) return true;
    return false;
}

DigestRecorder::DigestRecorder() : previous_(pv::win32::SetWriteObserver(this)) {}

DigestRecorder::~DigestRecorder() { pv::win32::SetWriteObserver(previous_); }

bool DigestRecorder::Hears(const std::string& path) { return KeepsDigestOf(path) || CreationNotes(path); }

int DigestRecorder::BeforeWrite(const std::string& path, const std::string& bytes) {
    if (!Hears(path)) return 0;
    return NoteWriting(path, Sha256Hex(bytes));
}

int DigestRecorder::NoteWriting(const std::string& path, const std::string& digest) {
    // A creation under way notes the file first: it takes back only what it noted.
    if (const int error = NoteCreationWrite(path, digest); error != 0) return error;
    if (!KeepsDigestOf(path)) return 0;
    const std::lock_guard lock(mutex_);
    const std::string folder = NativeFolder(path);
    const std::string name = NameOf(path);
    DigestList list = ReadDigestList(folder);
    // A damaged list stays as it was found (see WriteDigestList): the write goes on unnamed.
    if (list.damaged) return 0;
    digests_[path] = digest;
    const auto listed = list.files.find(name);
    // A file the list does not name stays unnamed if the write is cut short; the same
    // bytes again change nothing.
    if (listed == list.files.end() || (listed->second == digest && !list.writing.count(name))) return 0;
    list.writing[name] = digest;
    const int error = WriteDigestList(folder, list);
    if (error != 0) digests_.erase(path);
    return error;
}

namespace {

// A file made in pieces (the drawing) is summed as its pieces come, so it need not be
// kept whole for its digest.
class DigestOfPieces : public pv::win32::PieceHearing {
public:
    DigestOfPieces(DigestRecorder& recorder, std::string path) : recorder_(recorder), path_(std::move(path)) {}
    void Piece(std::string_view bytes) override { sum_.Add(bytes); }
    int BeforeWrite() override { return recorder_.NoteWriting(path_, sum_.Hex()); }
    void AfterWrite(int error) override { recorder_.AfterWrite(path_, std::string(), error); }

private:
    DigestRecorder& recorder_;
    std::string path_;
    Sha256 sum_;
};

}  // namespace

std::unique_ptr<pv::win32::PieceHearing> DigestRecorder::HearPieces(const std::string& path) {
    if (!KeepsDigestOf(path)) return nullptr;
    return std::make_unique<DigestOfPieces>(*this, path);
}

void DigestRecorder::AfterWrite(const std::string& path, const std::string&, int error) {
    const std::lock_guard lock(mutex_);
    const auto written = digests_.find(path);
    if (written == digests_.end()) return;
    const std::string digest = written->second;
    digests_.erase(written);
    const std::string folder = NativeFolder(path);
    const std::string name = NameOf(path);
    DigestList list = ReadDigestList(folder);
    const DigestList before = list;
    list.writing.erase(name);
    if (error == 0) list.files[name] = digest;
    // Should the list not be written, the digest noted as being written still accepts the file.
    if (list != before) WriteDigestList(folder, list);
}

}  // namespace pv::project
