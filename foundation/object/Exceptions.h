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
  Exception();
  explicit Exception(std::string message);
  Exception(const Exception&);
  Exception& operator=(const Exception&);
  ~Exception() override;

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

// Generated once, in Classe.cpp.
VT_CLASSE_EXTERNE(Exception)
VT_CLASSE_EXTERNE(EAbort)
VT_CLASSE_EXTERNE(EConvertError)
VT_CLASSE_EXTERNE(EInvalidCast)
VT_CLASSE_EXTERNE(EInvalidOperation)
VT_CLASSE_EXTERNE(EInvalidPointer)
VT_CLASSE_EXTERNE(EListError)
VT_CLASSE_EXTERNE(ERangeError)
VT_CLASSE_EXTERNE(EStreamError)
VT_CLASSE_EXTERNE(EFilerError)
VT_CLASSE_EXTERNE(EReadError)
VT_CLASSE_EXTERNE(EWriteError)
VT_CLASSE_EXTERNE(EFOpenError)
VT_CLASSE_EXTERNE(EFCreateError)

}  // namespace vt
