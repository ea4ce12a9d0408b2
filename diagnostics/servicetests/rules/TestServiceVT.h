#pragma once
// The creators of the service tests: each makes one record of a kind through
// its contract, with drawn data, checks that the number returned exists in
// the table of that kind and returns it. A refusal of the service leaves the
// creator as an exception and fails the test that called it.

#include <cstdint>
#include <functional>
#include <string>

#include "database/model/Possede.h"
#include "database/stores/FluxSerialisable.h"
#include "foundation/values/Tableaux.h"
#include "database/services/TypesNoyau.h"
#include "foundation/calendar/Dates.h"
#include "foundation/object/ChaineCourte.h"

#include "diagnostics/servicetests/rules/TestService.h"

namespace vt {

class TTestServiceVT : public TTestService {
 protected:
  // A word of that bound (TRandomMot) and a number from a up to b - 1.
  static std::string Mot(int32_t borne);
  static int32_t Nombre(int32_t a, int32_t b);

  uint32_t NouvelApportMatiere();
  uint32_t NouveauCalendrier();
  uint32_t NouvelleCivilite();
  uint32_t NouvelleClasse();
  uint32_t NouveauDocumentJoint();
  uint32_t NouvelEleve();
  uint32_t NouvelEtablissement();
  uint32_t NouvelleFamille(TypeGenreFamilles genre);
  uint32_t NouveauGenreEtablissement();
  uint32_t NouveauLieu();
  uint32_t NouvelleModaliteAdmission();
  uint32_t NouveauPays();
  uint32_t NouveauProgramme();
  uint32_t NouveauProgrammeContenu();
  // In that family, or, for 0, in a new family of that kind.
  uint32_t NouvelleSousFamille(uint32_t famille, TypeGenreFamilles genre);
  uint32_t NouvelleSalle(uint32_t effectif);
  uint32_t NouveauCours();
  uint32_t NouveauCursus();
  uint32_t NouvelleMatiere();
  uint32_t NouvellePonderation();
  uint32_t NouveauProfesseur();
  uint32_t NouveauRegroupementCours();
  uint32_t NouvelleRessource();
  uint32_t NouveauSite();
  uint32_t NouvelleTypologieCours(uint8_t structure);
  // The user "ZZ" of the users table, added without a password when absent.
  uint32_t UtilisateurDeTest();

  // A bitmap file of a drawn size from 150 to 500 pixels a side with a word
  // of bound 20 written on it, so that two documents seldom hold the same
  // bytes.
  static void FluxImage(TFluxSerialisable& flux);
  // Today, without the time.
  static TDateTime Aujourdhui();

  // An array of numbers holding those, owned by the caller.
  static TPossede<TArrayOfNumero> Tableau(std::initializer_list<uint32_t> numeros) {
    TPossede<TArrayOfNumero> t(TArrayOfNumero::Create(false, false));
    t->SetCollecte(false);
    for (uint32_t n : numeros) t->Ajouter(n);
    return t;
  }
  using OperationTexte = std::function<IPtr<IResultat>(uint32_t, const std::string&)>;
  // A contract's operation that changes one text of a record.
  template <class Contrat>
  static OperationTexte Operation(IPtr<Contrat> service,
                                  IPtr<IResultat> (Contrat::*methode)(uint32_t, const std::string&)) {
    return [service, methode](uint32_t n, const std::string& v) { return (service.get()->*methode)(n, v); };
  }
  // The record of that table in a value of its layout.
  template <class Enregistrement>
  static Enregistrement Article(const char* table, uint32_t numero) {
    Enregistrement e{};
    Lire(table, numero, &e);
    return e;
  }
  // A text field changed on the record: a word of that bound cut to the
  // field's width is sent, and the stored field must hold it in that form,
  // else "Modification impossible". Answers the value sent.
  template <class Enregistrement, unsigned N>
  static std::string ModifierTexte(const char* table, uint32_t numero, int32_t borne,
                                   const OperationTexte& modifier,
                                   TypeChaineCourte<N> Enregistrement::*champ) {
    const TypeChaineCourte<N> valeur = TypeChaineCourte<N>::De(Mot(borne));
    Exiger(modifier(numero, valeur.Texte()));
    Check(Existe(table, numero), "Modification impossible");
    const Enregistrement lu = Article<Enregistrement>(table, numero);
    Check((lu.*champ).Octets() == valeur.Octets(), "Modification impossible");
    return valeur.Texte();
  }

  // A text two records may not share: changed on the first as ModifierTexte
  // does, then refused on the second ("Problème d'unicité").
  template <class Enregistrement, unsigned N>
  static void ModifierTexteUnique(const char* table, uint32_t premier, uint32_t second, int32_t borne,
                                  const OperationTexte& modifier, TypeChaineCourte<N> Enregistrement::*champ) {
    const std::string valeur = ModifierTexte(table, premier, borne, modifier, champ);
    EtapeRefusee("Problème d'unicité", [&] { Exiger(modifier(second, valeur)); });
  }

  // The number when it exists in the table, else the test fails.
  static uint32_t Cree(const char* table, uint32_t numero, const char* message);
};

}  // namespace vt
