// The document manager's send-string-to-execute: the editor owns the command line, so
// the document manager's member is defined here, over the command-string queue.
#include "acdb/document.h"
#include "aced/command_runner.h"

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* document, const ACHAR* text, bool, bool, bool) {
    if (text == nullptr || document == nullptr) return Acad::eInvalidInput;
    if (document != curDocument()) return Acad::eNotApplicable;
    AcEdCommandRunner::instance().postCommandString(text);
    return Acad::eOk;
}
