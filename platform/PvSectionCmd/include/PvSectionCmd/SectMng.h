#pragma once
// The section picture manager: a picture window inside a dialog that shows a ".GJD"
// picture with the numbers of its named values, lets the user edit them, and hands the
// name/value list back under the same names.
//
// Name/value lists are flat: a name at each even position, its value at the next one;
// a last name without a value is ignored.

#include <optional>
#include <string>
#include <vector>

#include "PartSketch/GjdPicture.h"
#include "mfc/arrays.h"
#include "mfc/wnd.h"

// The picture window: the picture and, for each of its named values, the number shown.
class CSectValueWnd : public CWnd {
    DECLARE_DYNAMIC(CSectValueWnd)
public:
    struct ShownValue {
        std::string name;
        std::optional<std::string> text;  // none: the picture was given no number for it
    };

    // Reads the picture; a missing or refused file leaves the window empty and false.
    bool Load(const std::string& path);
    // Gives each named value of the picture the value of its name in the list (an empty
    // text is no value).
    void Fill(const CStringArray& pairs);
    // The picture's named values that hold a number, in the picture's order.
    void Collect(CStringArray& pairs) const;

    // What the user does: picks a value on the picture, then types its number, or a list
    // of numbers separated by "," each maybe as "value*count". False for a name the
    // picture does not show, or a text that is neither (the value keeps its number).
    bool SelectValue(const std::string& name);
    bool TypeValue(const std::string& text);

    bool HasPicture() const { return picture_.has_value(); }
    const std::string& GetPath() const { return path_; }
    const std::vector<ShownValue>& Values() const { return values_; }
    const std::string& Selected() const { return selected_; }
    const std::string& GetLastError() const { return error_; }
    // Whether the last file was not shown because there was none.
    bool PictureMissing() const { return missing_; }

private:
    std::optional<pv::sketch::Picture> picture_;
    bool missing_ = false;
    std::string path_;
    std::vector<ShownValue> values_;
    std::string selected_;
    std::string error_;
};

class CSectMng {
public:
    CSectMng();
    ~CSectMng();
    CSectMng(const CSectMng&) = delete;
    CSectMng& operator=(const CSectMng&) = delete;

    // Makes the picture window as the parent's child control `id` inside the rectangle.
    BOOL Create(const CRect& rect, CWnd* parent, UINT id, bool showOnly);
    // 0 shows the picture; any other type keeps the window hidden.
    void SetSectType(int type) { sectType_ = type; }
    void SetSectFileName(const CString& path) { path_ = path; }
    // The name/value list to show when the picture is opened.
    void SetWndData(const CStringArray& pairs);
    // Loads the named picture and shows the values: 1; 0 before Create. A picture that
    // is there but refused is named to the user, with why, and none is shown.
    int Open();
    // The current, possibly edited, list: the picture's named values that hold a number,
    // in the picture's order, then the pairs handed in whose names the picture does not
    // show (so that nothing handed in is lost). Without a picture: the list handed in.
    void GetWndData(CStringArray& pairs) const;

    CSectValueWnd& GetWindow() { return window_; }

private:
    CSectValueWnd window_;
    int sectType_ = 0;
    CString path_;
    CStringArray pairs_;
};
