#pragma once
// A database handle: a 64-bit number, unique and stable within a drawing, written
// as hexadecimal text and kept across save and reopen.

#include <string>

#include "acrx/adesk.h"

class AcDbObjectId;

class AcDbHandle {
public:
    AcDbHandle() = default;
    AcDbHandle(Adesk::UInt32 low, Adesk::UInt32 high) : value_((Adesk::UInt64{high} << 32) | low) {}
    explicit AcDbHandle(Adesk::UInt64 value) : value_(value) {}
    // From hexadecimal text ("1F", case-insensitive); null for text that is not hexadecimal.
    explicit AcDbHandle(const ACHAR* hexText);
    // The handle of the object the id names (null for a null id).
    explicit AcDbHandle(const AcDbObjectId& id);

    AcDbHandle& operator=(const ACHAR* hexText) { return *this = AcDbHandle(hexText); }

    bool isNull() const { return value_ == 0; }
    void setNull() { value_ = 0; }
    Adesk::UInt32 low() const { return static_cast<Adesk::UInt32>(value_); }
    Adesk::UInt32 high() const { return static_cast<Adesk::UInt32>(value_ >> 32); }
    Adesk::UInt64 value() const { return value_; }

    // Upper-case hexadecimal without leading zeros ("0" for the null handle). The
    // buffer needs 17 characters; false when bufferLength is smaller than needed.
    bool getIntoAsciiBuffer(ACHAR* buffer, std::size_t bufferLength = 17) const;
    std::string asciiText() const;

    AcDbHandle& operator++() {
        ++value_;
        return *this;
    }
    AcDbHandle operator++(int) {
        AcDbHandle before = *this;
        ++value_;
        return before;
    }
    void increment() { ++value_; }

    friend bool operator==(const AcDbHandle&, const AcDbHandle&) = default;
    friend auto operator<=>(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ <=> b.value_; }

private:
    Adesk::UInt64 value_ = 0;
};
