#pragma once
// Chaining of errors: a loop that runs several operations gathers every
// failure under one parent error whose message names the loop, and answers
// the parent (nil when every operation succeeded). Each function does nothing
// for a nil sub-result; otherwise it makes the parent TErreur when the
// variable is still nil, then appends the sub-result under it.

#include <initializer_list>
#include <string_view>

#include "foundation/services/Resultat.h"
#include "foundation/text/Format.h"

namespace vt {

void ChainerErreur(TResultat* sousResultat, TErreur*& parent, std::string_view message);
void ChainerErreur(TResultat* sousResultat, TResultat*& parent, std::string_view message);
void ChainerErreurResultat(IResultat* sousResultat, TResultat*& parent, std::string_view message);
// The message is formatted only when the parent is made.
void ChainerErreurFmt(TResultat* sousResultat, TErreur*& parent, std::string_view motif,
                      std::initializer_list<TArgFormat> arguments);
// The new parent is kept as its IResultat.
void ChainerErreurFmtIntf(TErreur* sousResultat, IPtr<IResultat>& parent, std::string_view motif,
                          std::initializer_list<TArgFormat> arguments);
void ChainerErreurResultatFmt(IResultat* sousResultat, TResultat*& parent, std::string_view motif,
                              std::initializer_list<TArgFormat> arguments);

}  // namespace vt
