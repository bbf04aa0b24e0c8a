// The exported operations: each works on the one connection object.
#include "OwnItemAttrib/OwnItemAttrib.h"

#include "item_att_connection.h"

IOwnItemAttrib::~IOwnItemAttrib() = default;

void IOwnItemAttrib::InitialDb(CString path) { ItemAttConnection::Instance().Open(path); }

void IOwnItemAttrib::GetItemAtt(CString code, CStringArray& texts) { ItemAttConnection::Instance().Query(code, texts); }

void IOwnItemAttrib::ReleaseAll() { ItemAttConnection::Release(); }
