#pragma once
// A text read as one kind of the main catalogue, its columns at their
// default places, in one import run whose kind's handling `lier` binds to
// the reader: the run's counters.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/rules/LignesImport.h"
#include "exchange/importchecks/ControlesImport.h"

namespace vt::essai {

inline TCompteursImport ImporterTexte(int32_t type, const std::string& texte, const std::string& separateur,
                                      bool apercu,
                                      const std::function<void(TExecutionImport&, TKvdFichierImport&)>& lier) {
  auto e = TExecutionImport::Ouvrir(apercu);
  EXPECT_TRUE(e);
  if (!e) return {};
  TKvdFichierImport lecteur;
  lecteur.ModifierSeparateur(separateur);
  TDonneeImportExport* d = ListeDonneesImportExport().ChercherDonnee(type);
  d->ReinitialiserPositions(true);
  d->FichierImport = &lecteur;
  d->PreparerColonnes(GIE_Import, -1, RoutineColonneIgnoree(), 0);
  d->FichierImport = nullptr;
  e->Lier(lecteur);
  lier(*e, lecteur);
  lecteur.ImporterTexte(texte, 0);
  return e->Compteurs;
}

}  // namespace vt::essai
