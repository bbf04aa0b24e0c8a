/*
 * Hands addresses to open to a replaceable sink: the default one prints them, and a recording one
 * keeps them in a mutex-guarded list for reading back. An atomic pointer, which does not own its
 * sink, names the one in force.
 */
#include "win32/open_document.h"

#include <atomic>
#include <iostream>

namespace pv::shell {

namespace {
DocumentSink& Printing() {
    static PrintingDocumentSink sink;
    return sink;
}
std::atomic<DocumentSink*>& Installed() {
    static std::atomic<DocumentSink*> sink{&Printing()};
    return sink;
}
}  // namespace

bool PrintingDocumentSink::Open(const std::string& address) {
    std::cout << "open: " << address << std::endl;
    return true;
}

bool RecordingDocumentSink::Open(const std::string& address) {
    std::lock_guard lock(mutex_);
    opened_.push_back(address);
    return true;
}

std::vector<std::string> RecordingDocumentSink::Opened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

DocumentSink& CurrentDocumentSink() { return *Installed().load(); }

// Null brings back the printing sink, so the pointer never holds null; the previous sink is
// returned so that the caller can restore it.
DocumentSink* SetDocumentSink(DocumentSink* sink) { return Installed().exchange(sink ? sink : &Printing()); }

// An empty address gives false without reaching the sink.
bool OpenDocument(const std::string& address) { return !address.empty() && CurrentDocumentSink().Open(address); }

}  // namespace pv::shell
