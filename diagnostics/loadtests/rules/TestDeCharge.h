#pragma once
// The base of the load tests and its three standard branches: a creation
// test makes the missing records of its count through a service, a
// modification test changes the records that creation tests made, a
// deletion test deletes them again. Each run is timed and logged line by
// line; a refusal or an exception of one record is logged and counted and
// the run goes on. While a test runs, the message boxes and timed messages
// are answered and logged instead of shown, so that nothing blocks a run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/loadtests/rules/ContratsTestsCharge.h"

namespace vt {

class TNetXi;

// Gives a load-test class its registration name, its class name.
#define VT_TEST_DE_CHARGE(Nom) \
 public:                       \
  const char* NomClasse() const override { return #Nom; }

class TTestDeCharge : public ITestDeCharge, public std::enable_shared_from_this<TTestDeCharge> {
 public:
  // Makes a test, registers it with the tester under its class name and
  // selects it.
  template <class T, class... A>
  static std::shared_ptr<T> Creer(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire,
                                  A&&... arguments) {
    auto test = std::make_shared<T>(std::forward<A>(arguments)...);
    test->Enregistrer(testeur, gestionnaire);
    return test;
  }

  explicit TTestDeCharge(std::string genre = std::string()) : genre_(std::move(genre)) {}
  virtual const char* NomClasse() const = 0;

  void Descriptif(std::string& texte) override { texte.clear(); }
  bool Executer(bool executer) override;
  bool EstActive() override { return etat_ != ETC_NonSelectionne; }
  void Activer(bool active) override;
  int32_t Numero() override { return numero_; }
  TDateTime Debut() override { return debut_; }
  TDateTime Fin() override { return fin_; }
  TDateTime Duree() override;
  uint8_t Etat() override { return etat_; }
  const std::vector<std::string>& Details() override { return details_; }
  void ListeCrees(TListeIdentsCrees& liste) override { liste = crees_; }
  void ListeCreesDuTest(const std::string& nom, TListeIdentsCrees& liste) override;
  void RetirerCree(int32_t indice) override;
  void RetirerCreeDuTest(const std::string& nom, int32_t indice) override;

  void Reinitialiser(bool selection, bool forcer);
  const std::string& Genre() const { return genre_; }

  // A uniform integer in [0, max) with zero, else in [1, max - 1].
  static int32_t EntierAleatoire(int32_t max, bool avecZero);
  // The prefix and random characters, at least two, never longer than
  // longueurMax in all; a prefix as long as the maximum is cut to it.
  static std::string NomAleatoire(const std::string& prefixe, int32_t longueurMax);

  // The log lines' prefixes.
  static constexpr const char* LigneEtc = " etc...";

 protected:
  virtual int32_t NombreACreer();
  // What the standard creation, modification and deletion tests add to
  // their operation's name: how many records of which kind.
  std::string DescriptifNombre();
  void Terminer(uint8_t etat);
  void Tracer(const std::string& ligne) { details_.push_back(ligne); }
  // The test that captures the message boxes, while it runs.
  void DebuterCaptureMessages();
  static void TerminerCaptureMessages();
  ITesteurDeCharge& Testeur() { return *testeur_; }
  IGestionnaireTestsCharge& Gestionnaire() { return *gestionnaire_; }
  TListeIdentsCrees& Crees() { return crees_; }
  // The created list of another test, by its class name.
  TListeIdentsCrees CreesDe(const std::string& nom);
  // The frame of a test that does its own work: the messages captured, an
  // exception of the program logged (and the state made an error when asked),
  // anything else raised again; then the end recorded with the state reached.
  bool ExecuterDansCadre(const std::function<void(uint8_t& etat)>& travail, bool erreurSurException);
  // Records one identifier or failure line of the loops: the thousandth
  // gives " etc..." and those beyond nothing.
  void TracerEnregistrement(int32_t rang, uint32_t ident, const std::string& texte);

 private:
  void Enregistrer(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire);
  class TCapture;
  ITesteurDeCharge* testeur_ = nullptr;
  TGestionnaireTestsChargePtr gestionnaire_;
  int32_t numero_ = -1;
  uint8_t etat_ = ETC_NonSelectionne;
  TDateTime debut_ = 0, fin_ = 0;
  uint32_t tickDebut_ = 0, tickFin_ = 0;
  std::vector<std::string> details_;
  std::string genre_;
  TListeIdentsCrees crees_;
};

// While alive, the running test captures the messages; they are given back
// whatever leaves the block.
class TCaptureMessagesTest {
 public:
  explicit TCaptureMessagesTest(std::function<void()> debuter, std::function<void()> terminer)
      : terminer_(std::move(terminer)) {
    debuter();
  }
  ~TCaptureMessagesTest() { terminer_(); }
  TCaptureMessagesTest(const TCaptureMessagesTest&) = delete;
  TCaptureMessagesTest& operator=(const TCaptureMessagesTest&) = delete;

 private:
  std::function<void()> terminer_;
};

class TTestDeChargeCreation : public TTestDeCharge {
 public:
  using TTestDeCharge::TTestDeCharge;
  uint8_t Groupe() override { return GTC_AccesModification; }
  uint8_t GenreOperation() override { return OTC_Creation; }
  void Descriptif(std::string& texte) override { texte = "Création"; }
};

class TTestDeChargeCreationStd : public TTestDeChargeCreation {
 public:
  using TTestDeChargeCreation::TTestDeChargeCreation;
  void Descriptif(std::string& texte) override;
  bool Executer(bool executer) override;

 protected:
  // One record: its identifier (IDENT) and the text of its log line.
  virtual void CreerEntite(uint32_t& ident, std::string& texte) = 0;
};

class TTestDeChargeModification : public TTestDeCharge {
 public:
  using TTestDeCharge::TTestDeCharge;
  uint8_t Groupe() override { return GTC_AccesModification; }
  uint8_t GenreOperation() override { return OTC_Modification; }
  void Descriptif(std::string& texte) override { texte = "Modification "; }
};

class TTestDeChargeModificationStd : public TTestDeChargeModification {
 public:
  using TTestDeChargeModification::TTestDeChargeModification;
  void Descriptif(std::string& texte) override;
  bool Executer(bool executer) override;

 protected:
  // The table of the kind and the class names of the creation tests whose
  // records are changed.
  virtual void SourcesModification(TNetXi*& table, std::vector<std::string>& noms) = 0;
  virtual void ModifierEntite(uint32_t numero, std::string& texte) = 0;
};

class TTestDeChargeSuppression : public TTestDeCharge {
 public:
  using TTestDeCharge::TTestDeCharge;
  uint8_t Groupe() override { return GTC_AccesModification; }
  uint8_t GenreOperation() override { return OTC_Suppression; }
  void Descriptif(std::string& texte) override { texte = "Suppression "; }
};

class TTestDeChargeSuppressionStd : public TTestDeChargeSuppression {
 public:
  using TTestDeChargeSuppression::TTestDeChargeSuppression;
  void Descriptif(std::string& texte) override;
  bool Executer(bool executer) override;

 protected:
  virtual void SourceSuppression(TNetXi*& table, std::string& nom) = 0;
  virtual void SupprimerEntite(uint32_t numero) = 0;
};

// A test of the exclusive-mode list, when the application lets exclusive
// mode be asked for; of the modification list otherwise.
class TTestDeChargeEnExclusif : public TTestDeCharge {
 public:
  using TTestDeCharge::TTestDeCharge;
  uint8_t Groupe() override;
};

class TTestDeChargeEnConsultation : public TTestDeCharge {
 public:
  using TTestDeCharge::TTestDeCharge;
  uint8_t Groupe() override { return GTC_AccesConsultation; }
  uint8_t GenreOperation() override { return OTC_Autre; }
};

// True for the states that end a run well enough (done, or with a warning).
inline bool ResultatTestCharge(uint8_t etat) { return etat == ETC_Reussi || etat == ETC_Avertissement; }

}  // namespace vt
