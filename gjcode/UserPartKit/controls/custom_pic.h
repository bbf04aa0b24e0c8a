#pragma once
// A parametric picture over the page: its file is the control's value (in the data
// folder's "GJD" folder), and its variables are part of the page's values.

#include <memory>

#include "PartSketch/DrawWnd.h"
#include "custom_parts_base.h"

class CCustomPic : public CCustomPartsBase {
public:
    CCustomPic();
    ~CCustomPic() override;

    void CreateCtrl(CWnd* page) override;
    void SaveValue(CStringArray& values) override;
    void LoadValue(const CStringArray& values) override;
    // The whole list: the picture keeps a copy of it and appends its stored list.
    void LoadFrom(pv::rules::PairIndex& values) override;
    void SaveInto(pv::rules::PairIndex& values) override;
    // Enabled, the picture shows its file with the stored variables; disabled, nothing.
    void EnableCtrl(bool enable) override;
    // Shows the picture file anew with its own values (after the value named another).
    void Refresh() override;

    // The picture's edit of a value text: a section parameter of the page's own rule
    // is picked from the catalogue (true); any other text the picture edits itself.
    bool EditText(const CString& name, CString& text);

    CDrawWnd& Picture() { return *m_picture; }

protected:
    CWnd* Window() override { return m_picture.get(); }

private:
    // Loads the picture file of the value with the variables; nothing for no value.
    void Show(const CStringArray* variables);

    std::unique_ptr<CDrawWnd> m_picture;
    CStringArray m_stored;
    bool m_shown = false;  // the picture has held the variables since its window was made
};
