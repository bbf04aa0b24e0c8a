#pragma once
// The widget library's slides: one slide with its name (CSldFileData) and a slide
// library (CSlbFileData), over the slide files of the SlideFile library. A slide that
// could not be read is blank: an empty one-dot area.

#include <memory>
#include <vector>

#include "SlideFile/Slide.h"
#include "SlideFile/SlideLibrary.h"
#include "mfc/cstring.h"

class CSldFileData {
public:
    CSldFileData();
    CSldFileData(const CSldFileData&) = default;
    CSldFileData& operator=(const CSldFileData&) = default;
    virtual ~CSldFileData() = default;

    // The name as a library stores it: code page 936 bytes, zero-filled, the last byte
    // always zero.
    char m_szName[pv::slide::kNameField];

    // Reads a slide file; on failure the slide is blank and false is answered.
    bool ReadSldFile(const CString& path);
    // Writes the slide file whole (the old file stays on failure).
    bool SaveSldFile(const CString& path) const;
    // Writes the slide as a PNG picture; false when it cannot be written.
    bool SavePng(const CString& path) const;
    // Gives the target this slide and its name.
    void CopyData(CSldFileData& target) const;

    // The name in memory's encoding. SetName refuses (false, name unchanged) a name
    // that does not fit the field or holds a zero byte.
    CString GetName() const;
    bool SetName(const CString& name);

    const pv::slide::Slide& Slide() const { return slide_; }
    void SetSlide(pv::slide::Slide slide) { slide_ = std::move(slide); }
    bool IsBlank() const { return slide_.vectors.empty(); }

private:
    pv::slide::Slide slide_;
};

class CSlbFileData {
public:
    CSlbFileData() = default;
    CSlbFileData(const CSlbFileData&) = delete;
    CSlbFileData& operator=(const CSlbFileData&) = delete;
    virtual ~CSlbFileData() = default;

    void Clear() { slides_.clear(); }
    // Replaces the slides by those of a library file; on failure the library is empty
    // and false is answered.
    bool ReadSlb(const CString& path);
    // Writes the library whole; false (the old file kept) when it cannot be written or
    // a slide has no name.
    bool SaveAs(const CString& path) const;
    // Appends a slide, which the library owns from then on; null is ignored.
    void AddSldData(CSldFileData* slide);
    // Removes the slide at the index; false when there is none.
    bool DeleteSldData(int index);
    // Puts the slide (owned by the library from then on) in place of the one at the
    // index; false, the slide deleted, when there is none.
    bool RedrawSldData(int index, CSldFileData* slide);
    // The slides in order, owned by the library.
    std::vector<CSldFileData*> GetSlbData() const;
    int GetCount() const { return static_cast<int>(slides_.size()); }

private:
    std::vector<std::unique_ptr<CSldFileData>> slides_;
};
