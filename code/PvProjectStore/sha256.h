#pragma once
// SHA-256 (FIPS 180-4) of a byte string, written out as 64 lower-case hexadecimal
// digits, the form sha256sum prints.

#include <memory>
#include <string>
#include <string_view>

namespace pv::project {

std::string Sha256Hex(std::string_view bytes);

// The same digest of bytes given in pieces (a file written as it is made).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void Add(std::string_view bytes);
    // The digest of every piece added; the digest ends there.
    std::string Hex();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace pv::project
