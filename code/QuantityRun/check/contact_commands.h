#pragma once
// "jdwl" and "xgwl": the solids in which a picked node meets its members, or a picked
// member its nodes, added to the drawing as a visual check of the coating areas.

namespace quantityrun {

void ShowNodeContacts();
void ShowMemberContacts();

}  // namespace quantityrun
