/*
 * Gives the load tests their common life: registration, selection, timing, log lines and the lists
 * of created records that link them. A creation test fills its own list; modification and deletion
 * tests fetch such lists by test name through the tester, so they have work only after the
 * creations have run. The base Executer starts the clock, and Terminer stops it and sets the final
 * state. In the standard loops each record is guarded, so a program exception is logged and the
 * next record follows.
 */
#include "diagnostics/loadtests/rules/TestDeCharge.h"

#include <algorithm>

#include "base/temps/Jours.h"
#include "database/stores/NetXi.h"
#include "diagnostics/loadtests/rules/PortsTestsCharge.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/MessageAvecDelai.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Aleatoire.h"
#include "foundation/text/Format.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt {

namespace {

// The one test that captures the messages, and the hooks it replaced.
struct TCaptureCourante {
  // Null means that no capture is in progress.
  TTestDeCharge* test = nullptr;
  // Points into the details of the capturing test, so it must be cleared before that test goes
  // away.
  std::vector<std::string>* details = nullptr;
  TBoiteDeDialogue boite;
  TMessageAvecDelai message;
};
TCaptureCourante& Capture() {
  static TCaptureCourante capture;
  return capture;
}

constexpr int32_t LimiteLignes = 1000;

}  // namespace

void TTestDeCharge::Enregistrer(ITesteurDeCharge& testeur, const TGestionnaireTestsChargePtr& gestionnaire) {
  // A plain pointer: the tester must exist for as long as the test uses it.
  testeur_ = &testeur;
  gestionnaire_ = gestionnaire;
  // The tester keeps the test: the one reference that owns it.
  numero_ = testeur.AjouterTest(shared_from_this(), NomClasse());
  // Forced, so that a newly registered test starts out selected whatever its state was.
  Reinitialiser(true, true);
}

// The base version does no work of its own: true starts the clock, false re-arms the test while
// leaving an unselected one unselected. Derived tests call it first.
bool TTestDeCharge::Executer(bool executer) {
  if (executer) {
    debut_ = Maintenant();
    tickDebut_ = CompteurTestsCharge();
  } else {
    Reinitialiser(true, false);
  }
  return true;
}

// Activating a test that is already selected changes nothing, so a finished test keeps its result
// and its log.
void TTestDeCharge::Activer(bool active) {
  if (active && etat_ == ETC_NonSelectionne)
    Reinitialiser(true, true);
  else if (!active && etat_ != ETC_NonSelectionne)
    Reinitialiser(false, false);
}

TDateTime TTestDeCharge::Duree() {
  // Zero for a test not started, not finished, or whose counter wrapped in between; otherwise 2500
  // ticks give 2.5 seconds as a fraction of a day.
  if (tickDebut_ == 0 || tickDebut_ >= tickFin_) return 0;
  return TDateTime(tickFin_ - tickDebut_) / 86400000.0;
}

void TTestDeCharge::ListeCreesDuTest(const std::string& nom, TListeIdentsCrees& liste) {
  // Emptied first, so an unknown name or a missing tester gives an empty list.
  liste.clear();
  if (TTestDeChargePtr test = testeur_ ? testeur_->TrouverTest(nom) : nullptr) test->ListeCrees(liste);
}

TListeIdentsCrees TTestDeCharge::CreesDe(const std::string& nom) {
  TListeIdentsCrees liste;
  ListeCreesDuTest(nom, liste);
  return liste;
}

// An index past the end is ignored.
void TTestDeCharge::RetirerCree(int32_t indice) {
  if (indice < 0)
    crees_.clear();
  else if (size_t(indice) < crees_.size())
    crees_.erase(crees_.begin() + indice);
}

void TTestDeCharge::RetirerCreeDuTest(const std::string& nom, int32_t indice) {
  if (TTestDeChargePtr test = testeur_ ? testeur_->TrouverTest(nom) : nullptr) test->RetirerCree(indice);
}

void TTestDeCharge::Reinitialiser(bool selection, bool forcer) {
  // With (true, false) a finished test goes back to ETC_AFaire but an unselected one stays so;
  // (true, true) selects in both cases; a false selection deselects.
  etat_ = selection && (forcer || etat_ != ETC_NonSelectionne) ? ETC_AFaire : ETC_NonSelectionne;
  debut_ = fin_ = 0;
  tickDebut_ = tickFin_ = 0;
  details_.clear();
}

void TTestDeCharge::Terminer(uint8_t etat) {
  fin_ = Maintenant();
  tickFin_ = CompteurTestsCharge();
  etat_ = etat;
}

int32_t TTestDeCharge::NombreACreer() { return testeur_ ? testeur_->NombreEntites() : 0; }

std::string TTestDeCharge::DescriptifNombre() { return Format(" de %d %ss ", {NombreACreer(), Genre()}); }

void TTestDeCharge::TracerEnregistrement(int32_t rang, uint32_t ident, const std::string& texte) {
  // Rank 1000 writes LigneEtc once and higher ranks write nothing, which bounds the log. Creations
  // count from 1 and so log up to 999 records; modifications count from 0 and log up to 1000.
  if (rang < LimiteLignes)
    Tracer(std::to_string(ident) + " " + texte);
  else if (rang == LimiteLignes)
    Tracer(LigneEtc);
}

void TTestDeCharge::DebuterCaptureMessages() {
  TCaptureCourante& c = Capture();
  // A second start would save the capturing handlers as the ones to restore.
  if (c.test) return;
  c.test = this;
  c.details = &details_;
  c.boite = InstallerBoiteDeDialogue([](const std::string& texte, const std::string& titre, bool, int32_t, int32_t,
                                        int32_t, TObject*, uint32_t, uint8_t genre) -> int32_t {
    if (Capture().details) Capture().details->push_back("!!! MESSAGE KVD :" + titre + " - " + texte);
    // Answers in the user's place, so that a run does not wait at a dialog: OK for kinds 3 and 4,
    // yes for the others.
    return genre == 3 || genre == 4 ? BD_ReponseOK : BD_ReponseOui;
  });
  c.message = InstallerMessageAvecDelai(
      [](const std::string& texte, const std::string& titre, uint32_t, uint8_t, uint8_t, int32_t, bool) {
        if (Capture().details) Capture().details->push_back("!!! MESSAGE KVD AVEC DELAI :" + titre + " - " + texte);
      });
}

void TTestDeCharge::TerminerCaptureMessages() {
  TCaptureCourante& c = Capture();
  if (!c.test) return;
  c.test = nullptr;
  c.details = nullptr;
  // Puts back the handlers that were in force before the capture.
  InstallerBoiteDeDialogue(std::move(c.boite));
  InstallerMessageAvecDelai(std::move(c.message));
  c.boite = nullptr;
  c.message = nullptr;
}

int32_t TTestDeCharge::EntierAleatoire(int32_t max, bool avecZero) {
  // Without zero, the draw covers one value fewer and is shifted up by one, so the upper end stays
  // the same.
  return avecZero ? Random(max) : Random(max - 1) + 1;
}

std::string TTestDeCharge::NomAleatoire(const std::string& prefixe, int32_t longueurMax) {
  const int32_t minimum = int32_t(prefixe.size()) + 2;
  // A prefix that leaves no room for the two random characters is cut to the maximum.
  if (minimum > longueurMax) return prefixe.substr(0, size_t(std::max(longueurMax, 0)));
  // A prefix of 3 characters with a maximum of 10 gives a minimum of 5, to which Random(6) is
  // added.
  const int32_t longueur = minimum + Random(longueurMax - minimum + 1);
  std::string nom = prefixe + RandomMot(longueur, false, false, true);
  // The random word is asked for at the full length, so prefix and word together are cut back to
  // the drawn length.
  nom.resize(size_t(std::min(longueur, longueurMax)));
  return nom;
}

namespace {

// Runs one record's step: a refusal gives its message, any other exception
// of the program "??ERR : Exception " and its message; what is not one of
// the program's exceptions leaves the loop.
template <class F>
bool EssayerEtape(F&& etape, std::string& erreur, bool& refus) {
  try {
    etape();
    return true;
  } catch (const EResultat& e) {
    // Modification and deletion turn a refusal into an error state; other exceptions are only
    // logged there. Creation ignores this flag and judges by the number of records.
    refus = true;
    erreur = e.Message();
  } catch (const Exception& e) {
    refus = false;
    erreur = "??ERR : Exception " + e.Message();
  }
  return false;
}

}  // namespace

bool TTestDeCharge::ExecuterDansCadre(const std::function<void(uint8_t& etat)>& travail, bool erreurSurException) {
  TCaptureMessagesTest capture([this] { DebuterCaptureMessages(); }, [] { TerminerCaptureMessages(); });
  // Starts as an error, so the work must set a better state itself.
  uint8_t etat = ETC_Erreur;
  try {
    travail(etat);
  } catch (const Exception& e) {
    Tracer("??ERR : Exception " + e.Message());
    // Without this option, a state set by the work before the exception is kept: ETC_Reussi stays
    // ETC_Reussi.
    if (erreurSurException) etat = ETC_Erreur;
  }
  Terminer(etat);
  return ResultatTestCharge(etat);
}

void TTestDeChargeCreationStd::Descriptif(std::string& texte) {
  TTestDeChargeCreation::Descriptif(texte);
  texte += DescriptifNombre();
}

bool TTestDeChargeCreationStd::Executer(bool executer) {
  // A re-arming call ends here; the records are handled only when executer is true.
  if (!TTestDeChargeCreation::Executer(executer) || !executer) return true;
  TCaptureMessagesTest capture([this] { DebuterCaptureMessages(); }, [] { TerminerCaptureMessages(); });
  const int32_t n = NombreACreer();
  // Records left from an earlier run count: with 40 wanted and 15 listed, 25 are created. A list
  // that is already long enough creates none.
  const int32_t manquants = n - int32_t(Crees().size());
  // A failed creation is not tried again in this run, so it leaves the total short.
  for (int32_t i = 1; i <= manquants; ++i) {
    uint32_t ident = 0;
    std::string texte, erreur;
    bool refus = false;
    if (EssayerEtape(
            [&] {
              CreerEntite(ident, texte);
              TracerEnregistrement(i, ident, texte);
            },
            erreur, refus))
      Crees().push_back(ident);
    else
      Tracer(erreur);
  }
  const int32_t compte = int32_t(Crees().size());
  uint8_t etat;
  // Tested before the comparison with n, so an empty list is an error even when n is 0.
  if (compte == 0) {
    Tracer(Format("??ERR : Pas de %s créé", {Genre()}));
    etat = ETC_Erreur;
  } else if (compte < n) {
    Tracer(Format("!!WARN: %s %s créés / %s", {std::to_string(compte), Genre(), std::to_string(n)}));
    etat = ETC_Avertissement;
  } else {
    Tracer(Format("  OK: %s %s créés", {std::to_string(n), Genre()}));
    etat = ETC_Reussi;
  }
  Terminer(etat);
  return ResultatTestCharge(etat);
}

void TTestDeChargeModificationStd::Descriptif(std::string& texte) {
  TTestDeChargeModification::Descriptif(texte);
  texte += DescriptifNombre();
}

bool TTestDeChargeModificationStd::Executer(bool executer) {
  if (!TTestDeChargeModification::Executer(executer) || !executer) return true;
  TNetXi* table = nullptr;
  std::vector<std::string> noms;
  SourcesModification(table, noms);
  TCaptureMessagesTest capture([this] { DebuterCaptureMessages(); }, [] { TerminerCaptureMessages(); });
  TListeIdentsCrees travail;
  for (const std::string& nom : noms) {
    const TListeIdentsCrees l = CreesDe(nom);
    travail.insert(travail.end(), l.begin(), l.end());
  }
  uint8_t etat = ETC_Reussi;
  int32_t i = 0;
  // Goes from the last record collected back to the first; i also advances past records that are
  // not found.
  for (auto it = travail.rbegin(); it != travail.rend(); ++it, ++i) {
    const uint32_t ident = *it;
    uint32_t numero = 0;
    // The list holds identifiers while the edit needs the current number, looked up just before
    // use. Without a table each record counts as not found.
    if (!table || !table->NumeroDIdent(ident, numero)) {
      Tracer(Format("!!WARN: %s non trouvé Ident=%s", {Genre(), std::to_string(ident)}));
      etat = ETC_Avertissement;
      continue;
    }
    std::string texte, erreur;
    bool refus = false;
    if (!EssayerEtape(
            [&] {
              ModifierEntite(numero, texte);
              TracerEnregistrement(i, ident, texte);
            },
            erreur, refus)) {
      if (refus) etat = ETC_Erreur;
      Tracer(erreur);
    }
  }
  Terminer(etat);
  return ResultatTestCharge(etat);
}

void TTestDeChargeSuppressionStd::Descriptif(std::string& texte) {
  TTestDeChargeSuppression::Descriptif(texte);
  texte += DescriptifNombre();
}

bool TTestDeChargeSuppressionStd::Executer(bool executer) {
  if (!TTestDeChargeSuppression::Executer(executer) || !executer) return true;
  TNetXi* table = nullptr;
  std::string nom;
  SourceSuppression(table, nom);
  TCaptureMessagesTest capture([this] { DebuterCaptureMessages(); }, [] { TerminerCaptureMessages(); });
  // A copy, so removals from the creator's list do not disturb the loop.
  const TListeIdentsCrees travail = CreesDe(nom);
  uint8_t etat = ETC_Reussi;
  // Going down keeps the remaining positions valid: after removing index 2 of three, indexes 1 and
  // 0 still name the same records.
  for (int32_t k = int32_t(travail.size()) - 1; k >= 0; --k) {
    const uint32_t ident = travail[size_t(k)];
    uint32_t numero = 0;
    if (table && table->NumeroDIdent(ident, numero)) {
      std::string erreur;
      bool refus = false;
      if (EssayerEtape([&] { SupprimerEntite(numero); }, erreur, refus)) {
        // Removed only once the deletion succeeded, so a refused record stays listed for a later
        // run.
        RetirerCreeDuTest(nom, k);
      } else if (refus) {
        etat = ETC_Erreur;
        Tracer(Format("!!ERR: %s non supprimé Ident=%s", {Genre(), std::to_string(ident)}));
        Tracer(erreur);
      } else {
        Tracer(erreur);
      }
    } else {
      Tracer(Format("!!WARN: %s non trouvé Ident=%s", {Genre(), std::to_string(ident)}));
      etat = ETC_Avertissement;
      // A record gone from the table leaves the list too, otherwise the creation test would count
      // it as existing.
      RetirerCreeDuTest(nom, k);
    }
  }
  Terminer(etat);
  return ResultatTestCharge(etat);
}

uint8_t TTestDeChargeEnExclusif::Groupe() {
  // The console reads the group once, in AjouterTest, so the access state at registration decides
  // the list.
  return EtatAccesTestsCharge(0) ? GTC_ModeExclusif : GTC_AccesModification;
}

}  // namespace vt
