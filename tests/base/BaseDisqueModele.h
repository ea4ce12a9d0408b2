#pragma once
// A small single-file base built as the product's base is: its data objects
// come from CreerDonnees (the base parameters and two tables of the shared
// test table), its parameter set from InitialiserDonnees, its control file is
// the product's, and it reads the single-file format. Shared by the tests and
// the benchmark of base files.

#include <string>

#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "database/formats/FormateursBase.h"
#include "tests/database/BaseEssai.h"

namespace vt::essai {

class TBaseDisque : public TNetBaseMonoFichier {
  VT_CLASSE(TBaseDisque, TNetBaseMonoFichier)
 public:
  TBaseDisque()
      : TNetBaseMonoFichier(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                            &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}

  TNetEssai* Cours() const { return static_cast<TNetEssai*>(TableParNom("COURS")); }
  TNetEssai* Salles() const { return static_cast<TNetEssai*>(TableParNom("SALLE")); }
  TParametresEssai* Parametres() const {
    return static_cast<TParametresEssai*>(DictionnaireParametres()->Parametres("ESSAI"));
  }

  void InitialiserDonnees() override {
    TNetBaseMonoFichier::InitialiserDonnees();
    DictionnaireParametres()->Ajouter(Nouveau<TParametresEssai>(this));
  }

 protected:
  void CreerDonnees() override {
    EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(this));
    EnregistrerTable(Nouveau<TNetEssai>(this, "COURS"), "");
    EnregistrerTable(Nouveau<TNetEssai>(this, "SALLE"), "");
  }
  // The product reads its own single-file format, up to its own version.
  int32_t VerifierVersionLecture(int32_t reponse, const TClasseNetFormatter* classe, std::string& erreur,
                                 const TypeVersion& version) override {
    if (int32_t refus = TNetBaseMonoFichier::VerifierVersionLecture(reponse, classe, erreur, version)) return refus;
    return reponse == 1 && classe == &TSupFormatterSMPMonoFichier::ReferenceClasse() ? 2 : 0;
  }
};

}  // namespace vt::essai
