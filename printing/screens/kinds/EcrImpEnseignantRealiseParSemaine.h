#pragma once
// The apprenticeship centre's weekly follow-up of teachers
// ("PROFESSEURS.CFASUIVIHEBDO"): for each teacher of the data choice, a page
// and a document of his own, a line a week with the contribution and the
// hours the follow-up display shows, then its cumulative lines; for a
// teacher with a monthly quota, each month's name and overtime beside its
// weeks. The figures and the display's choices come through
// `PortsSuiviHebdomadaireImprime`, which the program fills from the
// follow-up display; nothing prints while that display is closed. The
// follow-up is computed for each teacher in turn, then for the current one
// again.

#include <QCheckBox>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/screens/kinds/rules/SuiviCFAImpression.h"


namespace vt {

class TImprimableRealiseParSemaine;

VT_TEXTE(EcrImpEnseignantRealiseParSemaineTitreFenetre, "Impression du suivi hebdomadaire")
VT_TEXTE(EcrImpEnseignantRealiseParSemaineNomJob, "Suivi hebdomadaire des enseignants")
VT_TEXTE(SupConstSuivi_par_semaine_de_lenseignant5, "Suivi par semaine de l'enseignant")
VT_TEXTE(EcrImpEnseignantVisualisationTempsNonUtiliseCBLignesSelect, "Uniquement les semaines sélectionnées")

struct TCelluleSuiviImprimee {
  std::string Texte;
  bool Rouge = false;
};
struct TPortsSuiviHebdomadaireImprime {
  // The follow-up display is shown.
  std::function<bool()> Ouvert;
  // Its T2 columns and its three cumulative lines (done weeks, selected
  // weeks, whole year).
  std::function<impcfa::TColonnesT2()> ColonnesT2;
  std::function<std::array<bool, 3>()> Cumuls;
  // The weeks of its selected lines, in their order.
  std::function<std::vector<int32_t>()> SemainesSelectionnees;
  // The follow-up computed for the current teacher (his record read); true
  // when he has a monthly quota.
  std::function<bool()> Calculer;
  // A week's cell of a print column (2 to 13, 14 the month's overtime) and
  // a cumulative line's over its weeks, as the display shows them.
  std::function<TCelluleSuiviImprimee(int32_t colonne, int32_t semaine)> Cellule;
  std::function<TCelluleSuiviImprimee(int32_t colonne, const TypeDomaineHebdomadaire&)> CelluleCumul;
  // The done weeks of the last computation.
  std::function<TypeDomaineHebdomadaire()> SemainesRealisees;
};
TPortsSuiviHebdomadaireImprime& PortsSuiviHebdomadaireImprime();

// One printed row.
struct TLigneSuiviImprimee {
  enum TGenre : uint8_t { Semaine, Cumul, Vide } Genre = Vide;
  uint32_t Professeur = 0;
  std::string Libelle;
  std::array<TCelluleSuiviImprimee, 16> Cellules{};  // by print column
  int32_t Mois = 0;                                  // month position of a week line
  impcfa::TPlaceDansMois Place{};
  bool AvecMois = false;                             // the teacher's pages have the month columns
};
// The rows of a teacher over the weeks (week numbers, in order), the
// follow-up computed for him; blank rows complete his last page. None while
// the follow-up display is closed or when he cannot be read.
std::vector<TLigneSuiviImprimee> LignesSuiviImprimees(uint32_t professeur, const std::vector<int32_t>& semaines,
                                                      bool selectionSeule, int32_t lignesParPage);

class TFicheImpEnseignantRealiseParSemaine : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpEnseignantRealiseParSemaine(QWidget* parent = nullptr);
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;
  QCheckBox* CaseLignesSelectionnees() const { return lignesSelection_; }
  // The stored option, kept whether or not its box can be used.
  bool AvecLignesSelectionnees = false;

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TImprimableRealiseParSemaine* imprimable_ = nullptr;
  QPointer<QCheckBox> lignesSelection_;
};

}  // namespace vt
