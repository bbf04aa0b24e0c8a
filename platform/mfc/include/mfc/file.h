#pragma once
// CFile: a binary file over a POSIX descriptor, and CMemFile: the same interface
// over a byte buffer. Paths may be written with "\" or "/". Failures of the
// throwing operations raise CFileException; Open reports them through its result.

#include <vector>

#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/object.h"
#include "mfc/time.h"

struct CFileStatus {
    CTime m_ctime;  // status change time (there is no creation time here)
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;  // CFile::Attribute bits
    char m_szFullName[MAX_PATH] = {};
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    // Open flags: one access mode, optionally create flags; the share flags are
    // accepted and not enforced (POSIX has no mandatory sharing modes), the text and
    // binary flags are accepted and change nothing.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(LPCTSTR fileName, UINT openFlags);
    // Closes an open file; a failure to close is not reported here (call Close).
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the cause in *error when given.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    BOOL IsOpen() const { return descriptor_ >= 0; }

    // Reads up to count bytes; fewer only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    // Returns the new position.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors, for clean-up after a failure.
    virtual void Abort();
    // The next bytes, up to count, where the file holds them, the position moved past
    // them: data points at them and got counts them (0 at the end). False for a file
    // that cannot hand out its bytes in place, which is read by copying them.
    virtual bool ReadInPlace(UINT count, const BYTE*& data, UINT& got);

    // The path as given to Open, its file name, and the name without extension.
    CString GetFilePath() const { return path_; }
    CString GetFileName() const;
    CString GetFileTitle() const;

    BOOL GetStatus(CFileStatus& status) const;
    // FALSE when the file does not exist.
    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
    // Applies the read-only bit (as the write permission) and, when set, the
    // modification and access times. Throws CFileException when the file is missing.
    static void SetStatus(LPCTSTR fileName, const CFileStatus& status);
    static void Rename(LPCTSTR oldName, LPCTSTR newName);
    static void Remove(LPCTSTR fileName);

protected:
    [[noreturn]] void ThrowLastError() const;

private:
    int descriptor_ = -1;
    CString path_;
};

// A file in memory; archives over it give byte sequences without touching the
// disk. Construction from a buffer copies it; Attach reads one in place.
class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(const BYTE* buffer, UINT size, UINT growBytes = 0);

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return position_; }
    ULONGLONG GetLength() const override { return Size(); }
    void SetLength(ULONGLONG newLength) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }
    // The bytes stay where they are until the file is written, closed or detached.
    bool ReadInPlace(UINT count, const BYTE*& data, UINT& got) override;

    // Works on the caller's buffer in place, without copying it, until Detach or Close
    // (the caller keeps it alive that long): what the file held before is dropped. An
    // attached buffer never grows (growBytes is accepted for the class library's
    // signature): writing past its end throws CMemoryException.
    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // Lets go of an attached buffer (null when none is); the file is empty after.
    BYTE* Detach();

    // The whole content of a file that owns its bytes (an addition of ours, for callers
    // that want them); empty while a buffer is attached.
    const std::vector<BYTE>& Bytes() const { return bytes_; }

private:
    BYTE* Data() { return attached_ ? attached_ : bytes_.data(); }
    size_t Size() const { return attached_ ? attachedSize_ : bytes_.size(); }

    std::vector<BYTE> bytes_;
    BYTE* attached_ = nullptr;
    size_t attachedSize_ = 0;
    size_t position_ = 0;
};
