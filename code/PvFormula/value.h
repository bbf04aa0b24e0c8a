#pragma once
// Variables of an expression manager: a stored number and an out-of-date flag.
// A stale variable stays in the map but no expression may use it until it is
// supplied again.

#include "mfc/object.h"

class CValue : public CObject {
    DECLARE_SERIAL(CValue)

public:
    CValue() = default;

    // Replaces the stored number.
    virtual void SetValue(double value) { m_value = value; }
    // A plain variable has no number of its own.
    virtual double GetValue() const { return 0.0; }
    virtual BOOL IsOutOfTime() const { return m_outOfTime; }
    virtual void SetOutOfTime(bool outOfTime) { m_outOfTime = outOfTime; }

protected:
    double m_value = 0.0;
    bool m_outOfTime = false;
};

// The kind of variable the managers create. It shares CValue's run-time class.
class CNumericValue : public CValue {
public:
    explicit CNumericValue(double value = 0.0) { m_value = value; }

    double GetValue() const override { return m_value; }
};
