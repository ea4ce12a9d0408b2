#include "foundation/services/ChainageErreurs.h"

#include <string>

namespace vt {

namespace {
template <class Parent, class Message>
void Chainer(IResultat* sousResultat, Parent*& parent, Message&& message) {
  if (!sousResultat) return;
  if (!parent) parent = Nouveau<TErreur>(std::string(message()));
  parent->AjouterResultat(sousResultat);
}
}  // namespace

void ChainerErreur(TResultat* sousResultat, TErreur*& parent, std::string_view message) {
  Chainer(sousResultat, parent, [&] { return message; });
}

void ChainerErreur(TResultat* sousResultat, TResultat*& parent, std::string_view message) {
  Chainer(sousResultat, parent, [&] { return message; });
}

void ChainerErreurResultat(IResultat* sousResultat, TResultat*& parent, std::string_view message) {
  Chainer(sousResultat, parent, [&] { return message; });
}

void ChainerErreurFmt(TResultat* sousResultat, TErreur*& parent, std::string_view motif,
                      std::initializer_list<TArgFormat> arguments) {
  Chainer(sousResultat, parent, [&] { return Format(motif, arguments); });
}

void ChainerErreurFmtIntf(TErreur* sousResultat, IPtr<IResultat>& parent, std::string_view motif,
                          std::initializer_list<TArgFormat> arguments) {
  if (!sousResultat) return;
  if (!parent) parent = Nouveau<TErreur>(Format(motif, arguments));
  parent->AjouterResultat(sousResultat);
}

void ChainerErreurResultatFmt(IResultat* sousResultat, TResultat*& parent, std::string_view motif,
                              std::initializer_list<TArgFormat> arguments) {
  Chainer(sousResultat, parent, [&] { return Format(motif, arguments); });
}

}  // namespace vt
