#pragma once
// Opening a document or web address with the program the desktop gives it (a page in
// the browser, a help file in its viewer). One process-wide sink receives every request:
// by default the printing sink, which has no desktop to hand it to and prints the
// address it would open on standard output. A desktop backend or a test installs its own.

#include <mutex>
#include <string>
#include <vector>

namespace pv::shell {

class DocumentSink {
public:
    virtual ~DocumentSink() = default;
    // Opens the address; false when it could not be opened.
    virtual bool Open(const std::string& address) = 0;
};

// Prints "open: <address>" as one line on standard output.
class PrintingDocumentSink : public DocumentSink {
public:
    bool Open(const std::string& address) override;
};

// Records every address it is asked to open, and says they were opened.
class RecordingDocumentSink : public DocumentSink {
public:
    bool Open(const std::string& address) override;
    std::vector<std::string> Opened() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
};

// The sink in use; never null.
DocumentSink& CurrentDocumentSink();
// Installs a sink (not owned; it must outlive its use) and returns the one it replaces.
// Null restores the printing sink.
DocumentSink* SetDocumentSink(DocumentSink* sink);

// Opens the address through the sink in use. An empty address opens nothing: false.
bool OpenDocument(const std::string& address);

// Installs a sink for a scope and puts the previous one back when the scope ends.
class ScopedDocumentSink {
public:
    explicit ScopedDocumentSink(DocumentSink& sink) : previous_(SetDocumentSink(&sink)) {}
    ~ScopedDocumentSink() { SetDocumentSink(previous_); }
    ScopedDocumentSink(const ScopedDocumentSink&) = delete;
    ScopedDocumentSink& operator=(const ScopedDocumentSink&) = delete;

private:
    DocumentSink* previous_;
};

}  // namespace pv::shell
