#pragma once
// The display-control tree: member kinds under "构件显示控制" (from the component
// catalogue, with the axis grid added), the drawing's own layers under "CAD图层".
// Ticks follow the layers' on/off state; clicks switch the layers.
#include "CalcDirector/Direct.h"
#include "PvWidgets/PvCheckTreeCtrl.h"

class CBodyDispTree : public CPvCheckTreeCtrl, public CCtrlBase {
public:
    static constexpr UINT kControlId = 55555;

    // Replaces the "CAD图层" branch by a new, empty one.
    void RebuildLayerBranch();
    // Lists the drawing's layers that are not the system's under "CAD图层".
    void FillCadLayerBranch();
    // Ticks every item from its layer's state.
    void RefreshChecks();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnClickTree(NMHDR* header, LRESULT* result);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void HandleClick(HTREEITEM item, bool mixed, bool off);
    void FolderRule(HTREEITEM folder, bool off);
    void SwitchOwnLayer(HTREEITEM item);
    void SwitchItemLayer(HTREEITEM item, bool off);
    void SwitchChildLayers(HTREEITEM item, bool off);
    void SwitchCadLayers(bool off);
    void TickFromLayer(HTREEITEM item);
    int Depth(HTREEITEM item) const;
    bool IsCadLayerItem(HTREEITEM item) const;
    CString Text(HTREEITEM item) const { return item != nullptr ? GetItemText(item) : CString(); }
};
