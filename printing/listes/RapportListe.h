#pragma once
// The report of the list print screens: bound to the screen's print panel,
// it registers the outputs the user's rights allow, keeps the screen's
// settings (its own, the panel's choices, the targets') in the screen's
// property set, shows a wait window during a run and runs the preview or
// the chosen output. The old-list report adds the refusal of an empty run
// and the rows given to the printable before it.

#include <QDialog>
#include <functional>
#include <memory>

#include "foundation/services/Progression.h"
#include "foundation/text/Textes.h"
#include "printing/Cibles.h"
#include "printing/listes/ImprimableListe.h"
#include "printing/listes/ReglesPanneauListe.h"
#include "printing/product/RapportVT.h"

namespace vt {

class TQLSkinImprimanteListe;
class TFicheApercuImp;
class TImprimableOldListe;

VT_TEXTE(SupImpTraitementEnCours, "Traitement en cours ...")
VT_TEXTE(SupImpAucuneSortieAutorisee, "Vous n'avez le droit ni d'imprimer, ni de générer un PDF.")

class TRapportListeVT : public TRapportVT {
 public:
  TRapportListeVT();
  ~TRapportListeVT() override;

  TQLSkinImprimanteListe* Panneau = nullptr;
  // Shown before a print that is not a preview; the print goes on only
  // when it ends with result 1.
  QDialog* FicheAvantImpression = nullptr;
  // A run then prints with MargesListe, the report's own margins kept.
  bool MargesFixes = false;
  TMarges MargesListe{1, 1, 1, 1};
  // The user's rights, read when the report is made (tests set them).
  bool DroitImpression = false, DroitPDF = false, DroitEnvoiEmail = false;

  // Registers the outputs allowed (`cibleEmail`, when given, with the right
  // to send) with the report and binds the panel.
  void LierImprimanteListe(TQLSkinImprimanteListe* panneau, std::unique_ptr<TCibleRapport> cibleEmail = nullptr);
  void FixerPortrait(bool portrait);
  // The output used when `genre` is asked; 0 when none is registered.
  uint8_t CibleAutorisee(uint8_t genre) const { return impliste::CibleAutorisee(genre, permises_); }
  const impliste::TSortiesPermises& SortiesPermises() const noexcept { return permises_; }
  // Whether the output is registered, and the output's target.
  TCibleRapport* CibleDuGenre(uint8_t genre) const { return genre ? cibles_.Cible(genre) : nullptr; }
  // The registered targets, whose settings the panel's output frame edits.
  TListeCibleRapport& Cibles() noexcept { return cibles_; }
  // The printer's choice is shown only with the printing right (an e-mail
  // target prints through the printer target's settings).
  bool ImprimanteProposee() const noexcept { return permises_.imprimante && DroitImpression; }

  TImprimableListe* ImprimableListe() const;
  TOptionsImprimableListe* OptionsListe() const;
  void FixerFicheAvantImpression(QDialog* fiche) { FicheAvantImpression = fiche; }

  void AfficherPatience(int genre);
  void MasquerPatience();
  // The built pages in the preview; true when it ended with its print button.
  bool Apercu();
  // Runs the preview or the output chosen in the panel; true when delivered.
  bool Executer(bool apercu);
  // The same with the wait window shown while `preparer` gives the
  // printable its data and while the run lasts, hidden whatever happens.
  bool ExecuterAvecPatience(bool apercu, const std::function<void()>& preparer);

  bool ChargerOptions(const TProprietes& p) override;
  bool SauverOptions(TProprietes& p) override;

  // Called with the preview before it is shown (tests drive it from there).
  std::function<void(TFicheApercuImp&)> AvantApercu;

 private:
  bool ChargerAnciennesOptions(const TProprietes& ancien);
  TListeCibleRapport cibles_;
  impliste::TSortiesPermises permises_;
  IPtr<IProgression> patience_;
};

class TRapportOldListeVT : public TRapportListeVT {
 public:
  TImprimableOldListe* ListeOld() const;
  // Before the rows are gathered: the page of the output chosen laid out,
  // refused when not one data line fits under the column titles; the run
  // is closed again whatever happens.
  void Mesurer();
  // Refuses an empty run (no data) before anything is measured, then gives
  // the printable its rows.
  bool PreparerImpression(int32_t n);
  bool Imprimer(bool apercu, int32_t n);
};

// The report of a print screen's run and the printable that draws on it,
// made together: the printable, built on the report with the arguments
// given, goes to the screen's own pointer so the screen can set it up.
template <class Rapport = TRapportOldListeVT, class Imprimable, class... Arguments>
std::unique_ptr<TRapportListeVT> CreerRapportEtImprimable(Imprimable*& imprimable, Arguments&&... arguments) {
  auto rapport = std::make_unique<Rapport>();
  imprimable = new Imprimable(*rapport, std::forward<Arguments>(arguments)...);
  return rapport;
}

}  // namespace vt
