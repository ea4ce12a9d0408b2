#pragma once
// The three contracts of the load tests: a test, the console that runs the
// tests (the tester), and the manager that ties them to the program. The
// console owns the tests; a test reaches the console through a plain
// reference and shares the manager.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/object/Guid.h"

namespace vt {

// Groups, each one list of the console.
enum TypeGroupeTestCharge : uint8_t {
  GTC_AccesModification = 0,
  GTC_ModeExclusif = 1,
  GTC_AccesConsultation = 2,
};
inline constexpr uint8_t NombreGroupesTestCharge = 3;

// States of a test.
enum TypeEtatTestCharge : uint8_t {
  ETC_NonSelectionne = 0,
  ETC_AFaire = 1,
  ETC_Reussi = 2,
  ETC_Erreur = 3,
  ETC_Avertissement = 4,
};

// Kinds of operation.
enum TypeOperationTestCharge : uint8_t {
  OTC_Creation = 0,
  OTC_Autre = 1,
  OTC_Modification = 2,
  OTC_Suppression = 3,
};

using TListeIdentsCrees = std::vector<uint32_t>;

class ITestDeCharge {
 public:
  static constexpr TGUID IID = GuidDe("{5E0C2B7A-41D3-4F7E-9A61-2C8B3E5D7F10}");
  virtual ~ITestDeCharge() = default;
  virtual uint8_t Groupe() = 0;
  virtual uint8_t GenreOperation() = 0;
  virtual void Descriptif(std::string& texte) = 0;
  // Runs the test when true, re-arms it when false.
  virtual bool Executer(bool executer) = 0;
  virtual bool EstActive() = 0;
  virtual void Activer(bool active) = 0;
  virtual int32_t Numero() = 0;
  virtual TDateTime Debut() = 0;
  virtual TDateTime Fin() = 0;
  virtual TDateTime Duree() = 0;
  virtual uint8_t Etat() = 0;
  virtual const std::vector<std::string>& Details() = 0;
  virtual void ListeCrees(TListeIdentsCrees& liste) = 0;
  virtual void ListeCreesDuTest(const std::string& nom, TListeIdentsCrees& liste) = 0;
  // A negative index empties the list.
  virtual void RetirerCree(int32_t indice) = 0;
  virtual void RetirerCreeDuTest(const std::string& nom, int32_t indice) = 0;
};
using TTestDeChargePtr = std::shared_ptr<ITestDeCharge>;

class ITesteurDeCharge {
 public:
  static constexpr TGUID IID = GuidDe("{9B3F6E21-0C7A-4D58-B2E4-7A1D9C3F5E82}");
  virtual ~ITesteurDeCharge() = default;
  // Registers a test under a name; answers its position among all tests.
  virtual int32_t AjouterTest(const TTestDeChargePtr& test, const std::string& nom) = 0;
  virtual TTestDeChargePtr TrouverTest(const std::string& nom) = 0;
  virtual int32_t NombreEntites() = 0;
  virtual bool PeutLancer() = 0;
  virtual void Lancer(int32_t reserve, bool reprendre) = 0;
  virtual bool ArretDemande() = 0;
};

class TTacheTestsCharge;

class IGestionnaireTestsCharge {
 public:
  static constexpr TGUID IID = GuidDe("{D2A84C5F-6B19-4E3A-8F07-51C6E9B2A4D3}");
  virtual ~IGestionnaireTestsCharge() = default;
  virtual void SignalerEnCours(bool enCours) = 0;
  virtual void SignalerTermine(bool termine) = 0;
  virtual bool BaseChargee(int32_t indiceBase) = 0;
  virtual bool PeutContinuer() = 0;
  virtual bool GroupeCourant(uint8_t& groupe) = 0;
  virtual std::unique_ptr<TTacheTestsCharge> CreerTache(ITesteurDeCharge& testeur) = 0;
};
using TGestionnaireTestsChargePtr = std::shared_ptr<IGestionnaireTestsCharge>;

}  // namespace vt
