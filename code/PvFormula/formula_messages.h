#pragma once
// The one message of the library.

namespace pv::formula {

// "格式错误位置于: %d" with the position at which a text stopped parsing.
void ShowSyntaxError(int position);

}  // namespace pv::formula
