#pragma once
// The lines given one after the other in one import run of a kind: the
// counters it ends with.

#include <vector>

#include <gtest/gtest.h>

#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/LoginCrypte.h"

namespace vt::essai {

inline TCompteursImport ImporterLignes(const std::vector<TLigneImport>& lignes, void (*fin)(TExecutionImport&),
                                       TBaseImport* base = nullptr, bool apercu = false) {
  auto e = TExecutionImport::Ouvrir(apercu, base);
  EXPECT_TRUE(e);
  if (!e) return {};
  e->DebutImport();
  for (const TLigneImport& l : lignes) {
    e->Run().DebutDeLigne();
    e->DebutDeLigne();
    // The line's owner stays the importing user unless the case names one.
    const TypeReferenceUtilisateur proprietaire = e->Ligne().Proprietaire;
    e->Ligne() = l;
    if (LoginCrypteEstVide(l.Proprietaire.NomProtege())) e->Ligne().Proprietaire = proprietaire;
    fin(*e);
  }
  return e->Compteurs;
}

}  // namespace vt::essai
