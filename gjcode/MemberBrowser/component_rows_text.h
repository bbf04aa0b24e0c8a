#pragma once
// The material rows of the tree's selected component as a script prints them: one line
// per row, its texts as the model gives them. Until the grids show rows themselves, a
// script reads a component's rows here.

#include <string>

namespace memberbrowser {

class CMyTreeCtrl;

// "  <n>: text | text ..." per steel (or bolt) row of the selected component, numbered
// from 1; empty when the selection is not a component.
std::string SelectedComponentRows(const CMyTreeCtrl& tree, bool steel);

}  // namespace memberbrowser
