#pragma once
// The database layer's error kinds.

#include "DatabaseError.h"

class EIBError : public EDatabaseError {
public:
    EIBError(std::string message, long sqlCode, long ibErrorCode)
        : EDatabaseError(std::move(message)), sqlCode_(sqlCode), ibErrorCode_(ibErrorCode) {}
    long SQLCode() const noexcept { return sqlCode_; }
    long IBErrorCode() const noexcept { return ibErrorCode_; }
    const char* ClassName() const noexcept override { return "EIBError"; }

private:
    long sqlCode_;
    long ibErrorCode_;
};

// The database layer's own checks; the SQL code slot carries the layer's own error number.
class EIBClientError : public EIBError {
public:
    EIBClientError(std::string message, long clientErrorNumber = 0)
        : EIBError(std::move(message), clientErrorNumber, 0) {}
    const char* ClassName() const noexcept override { return "EIBClientError"; }
};

// A failure reported by the server or the client library.
class EIBInterBaseError : public EIBError {
public:
    using EIBError::EIBError;
    const char* ClassName() const noexcept override { return "EIBInterBaseError"; }
};

// The same, for SQL error code -551; deliberately not derived from EIBInterBaseError.
class EIBInterBaseRoleError : public EIBError {
public:
    using EIBError::EIBError;
    const char* ClassName() const noexcept override { return "EIBInterBaseRoleError"; }
};
