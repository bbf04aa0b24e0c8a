#pragma once
// The key and value texts a row keeps beside its fields ("MATNAME" and the material's
// name, "BAK" and a remark). They are set when the row is made or read and never
// changed: a row's copies share its list, and a row made or read with the same texts as
// one of the rows made just before on the thread shares that one's (a run makes tens of
// thousands of rows with the few lists a building's rows have). An empty list holds
// nothing.

#include <memory>

#include "mfc/arrays.h"

class CArchive;

class RowExtras {
public:
    RowExtras() = default;
    // The count texts of texts from at.
    static RowExtras Of(const CStringArray& texts, INT_PTR at, INT_PTR count);
    static RowExtras Of(const CStringArray& texts) { return Of(texts, 0, texts.GetSize()); }

    const CStringArray& Texts() const;
    // Whether the list holds the count texts of texts from at.
    bool SameAs(const CStringArray& texts, INT_PTR at, INT_PTR count) const;
    friend bool operator==(const RowExtras& a, const RowExtras& b) {
        return a.list_ == b.list_ || a.SameAs(b.Texts(), 0, b.Texts().GetSize());
    }
    // Whether the two share one list (equal lists may not).
    bool SharesWith(const RowExtras& other) const { return list_ == other.list_; }
    // Written as the list it holds; read as Of makes it.
    void Serialize(CArchive& ar);

private:
    std::shared_ptr<const CStringArray> list_;
};
