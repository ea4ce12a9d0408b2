#pragma once
// The exception hierarchy: rooted in std::exception and in TObject, so that an
// exception has a class reference and a class name like every object.

#include <exception>
#include <string>

#include "foundation/object/Classe.h"

namespace vt {

class Exception : public TObject, public std::exception {
  VT_CLASSE(Exception, TObject)
 public:
  Exception() = default;
  explicit Exception(std::string message) : message_(std::move(message)) {}

  const std::string& Message() const noexcept { return message_; }
  void DefinirMessage(std::string message) { message_ = std::move(message); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

#define VT_EXCEPTION(Nom, Parent)        \
  class Nom : public Parent {            \
    VT_CLASSE(Nom, Parent)               \
   public:                               \
    using Parent::Parent;                \
  };

// A silent exception: stops an operation without a message to the user.
VT_EXCEPTION(EAbort, Exception)
VT_EXCEPTION(EConvertError, Exception)
VT_EXCEPTION(EInvalidCast, Exception)
VT_EXCEPTION(EInvalidOperation, Exception)
VT_EXCEPTION(EInvalidPointer, Exception)
VT_EXCEPTION(EListError, Exception)
VT_EXCEPTION(ERangeError, Exception)
VT_EXCEPTION(EStreamError, Exception)
VT_EXCEPTION(EFilerError, EStreamError)
VT_EXCEPTION(EReadError, EFilerError)
VT_EXCEPTION(EWriteError, EFilerError)
VT_EXCEPTION(EFOpenError, EStreamError)
VT_EXCEPTION(EFCreateError, EStreamError)

}  // namespace vt
