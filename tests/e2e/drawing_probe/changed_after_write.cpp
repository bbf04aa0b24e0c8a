/*
 * Stands in front of the write observer already set and, once armed with a file name, flips one
 * bit of the next file of that name written without error. Whole writes arrive through BeforeWrite
 * and AfterWrite, files made in pieces through a Hearing, and both paths end in Written. The
 * observer behind is told of the end of a write before the file is touched, so what it recorded
 * describes the bytes as written. One static ChangeAfterWrite keeps the armed name and the
 * observer behind.
 */
#include "changed_after_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string_view>
#include <utility>

#include "acrx/acut.h"
#include "win32/file_io.h"

namespace drawingprobe {
namespace {

std::string_view LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Changes the lowest bit of the byte half-way through the file, in place; false when
// that could not be done.
bool ChangeOneBit(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    char byte = 0;
    // The chain stops before pread when the file is empty. With 5 bytes the offset is 5 / 2 = 2,
    // the middle one.
    bool changed = fstat(fd, &status) == 0 && status.st_size > 0 && pread(fd, &byte, 1, status.st_size / 2) == 1;
    byte = static_cast<char>(byte ^ 1);
    changed = changed && pwrite(fd, &byte, 1, status.st_size / 2) == 1;
    close(fd);
    return changed;
}

class ChangeAfterWrite : public pv::win32::WriteObserver {
public:
    void Arm(const std::string& fileName) {
        // Arming again replaces the name. The observer is installed only once: a second time,
        // next_ would become this object and every forwarded call would recurse without end.
        armed_ = fileName;
        if (!installed_) {
            next_ = pv::win32::SetWriteObserver(this);
            installed_ = true;
        }
    }
    // Puts the observer behind back, unless another was set since.
    void Stop() {
        if (!installed_) return;
        installed_ = false;
        // Setting an observer hands back the one it replaces, which is how the current one is
        // learnt here; if it is not this object, it is put back.
        if (pv::win32::WriteObserver* current = pv::win32::SetWriteObserver(next_); current != this)
            pv::win32::SetWriteObserver(current);
    }

    int BeforeWrite(const std::string& path, const std::string& bytes) override {
        return next_ != nullptr ? next_->BeforeWrite(path, bytes) : 0;
    }
    void AfterWrite(const std::string& path, const std::string& bytes, int error) override {
        if (next_ != nullptr) next_->AfterWrite(path, bytes, error);
        Written(path, error);
    }
    // An armed name is heard even when the observer behind has no interest in it.
    bool Hears(const std::string& path) override { return Armed(path) || (next_ != nullptr && next_->Hears(path)); }
    // A file made in pieces is heard as the observer behind hears it (piece by piece, or
    // whole when it wants it so); the change comes once that observer heard its end.
    std::unique_ptr<pv::win32::PieceHearing> HearPieces(const std::string& path) override {
        std::unique_ptr<pv::win32::PieceHearing> behind = next_ != nullptr ? next_->HearPieces(path) : nullptr;
        if (!Armed(path)) return behind;
        // The observer behind offered no piecewise hearing yet wants this path, so the pieces are
        // gathered and handed to it as one write. With no observer behind, nothing is gathered.
        const bool whole = behind == nullptr && next_ != nullptr && next_->Hears(path);
        return std::make_unique<Hearing>(*this, path, std::move(behind), whole);
    }

private:
    class Hearing : public pv::win32::PieceHearing {
    public:
        Hearing(ChangeAfterWrite& owner, std::string path, std::unique_ptr<pv::win32::PieceHearing> behind, bool whole)
            : owner_(owner), path_(std::move(path)), behind_(std::move(behind)), whole_(whole) {}
        void Piece(std::string_view bytes) override {
            if (behind_ != nullptr) behind_->Piece(bytes);
            if (whole_) bytes_.append(bytes);
        }
        int BeforeWrite() override {
            if (behind_ != nullptr) return behind_->BeforeWrite();
            return whole_ ? owner_.next_->BeforeWrite(path_, bytes_) : 0;
        }
        void AfterWrite(int error) override {
            if (behind_ != nullptr) behind_->AfterWrite(error);
            if (whole_) owner_.next_->AfterWrite(path_, bytes_, error);
            owner_.Written(path_, error);
        }

    private:
        ChangeAfterWrite& owner_;
        std::string path_;
        std::unique_ptr<pv::win32::PieceHearing> behind_;
        bool whole_;
        std::string bytes_;
    };

    bool Armed(const std::string& path) const { return !armed_.empty() && LastPart(path) == armed_; }
    void Written(const std::string& path, int error) {
        // A failed write leaves the name armed for the next attempt.
        if (error != 0 || !Armed(path)) return;
        // Cleared first, so one arming changes one file, even when the bit cannot be changed.
        armed_.clear();
        const std::string name(LastPart(path));
        acutPrintf(ChangeOneBit(path) ? "A bit of \"%s\" changed the moment it was written.\n"
                                      : "A bit of \"%s\" could not be changed.\n",
                   name.c_str());
    }

    pv::win32::WriteObserver* next_ = nullptr;
    bool installed_ = false;
    std::string armed_;
};

ChangeAfterWrite& Changer() {
    static ChangeAfterWrite changer;
    return changer;
}

}  // namespace

void ChangeAfterNextWrite(const std::string& fileName) { Changer().Arm(fileName); }

void StopChanging() { Changer().Stop(); }

}  // namespace drawingprobe
