#pragma once
// Exceptions of the class library. They are thrown by value and caught by
// reference (catch (const CArchiveException& e)), never as pointers to heap
// objects. Every one is a CObject and a std::exception whose what() names the
// cause and, for files and archives, the file.

#include <exception>
#include <string>

#include "mfc/cstring.h"
#include "mfc/object.h"

class CException : public CObject, public std::exception {
    DECLARE_DYNAMIC(CException)
public:
    const char* what() const noexcept override;
    // The readable text into a caller's buffer, cut to maxChars - 1 bytes.
    // Kept for code written for heap-allocated exceptions; a thrown value needs
    // no deleting.
    void Delete() {}

protected:
    CException() = default;
    // The text what() gives; computed on demand, since the cause members are public.
    virtual std::string Describe() const { return "class library exception"; }

private:
    mutable std::string text_;
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        generic = genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

    // The cause that an errno value stands for.
    static int OsErrorToException(LONG osError);
    [[noreturn]] static void ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;

protected:
    std::string Describe() const override;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema, bufferFull };

    explicit CArchiveException(int cause = none, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_strFileName(fileName) {}

    int m_cause;
    CString m_strFileName;

protected:
    std::string Describe() const override;
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
protected:
    std::string Describe() const override { return "operation not supported"; }
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
protected:
    std::string Describe() const override { return "out of memory"; }
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR fileName = nullptr);
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowMemoryException();
