#pragma once
// The options of the product's grid prints: what a printed course block
// shows and in which order, the options common to every printed grid (course
// filter, colours, weeks, title) and those of timetable prints; the two
// warnings of the grid print screens.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/OrdresNoeuds.h"
#include "printing/product/rules/OptionsTitre.h"
#include "printing/rules/OptionsGrille.h"
#include "printing/rules/grille/ContenuGrille.h"

namespace vt {

class TOptionsImpressionCommun;

// Elements of a printed course block, by their number.
inline constexpr int32_t kElementDateSeance = 0, kElementMatiere = 1, kElementEnseignant = 2,
                         kElementRegroupement = 3, kElementDiplome = 4, kElementTD = 5, kElementOption = 6,
                         kElementSalle = 7, kElementSite = 8, kElementTypologie = 9, kElementPonderation = 10,
                         kElementMemo = 11, kElementEffectif = 12, kNombreElementsCours = 13;

// An order saved as "<key>.Elt_<i>"; an order stored with another count, or
// with an entry missing, is ignored as a whole.
class TOrdresNodeTreeControlVT : public TOrdresNodeTreeControl {
 public:
  using TOrdresNodeTreeControl::TOrdresNodeTreeControl;
  void Charger(const TProprietes& p, const std::string& cle);
  void Sauver(TProprietes& p, const std::string& cle) const;
};

class TRenduCoursVT : public TRenduCours {
 public:
  TRenduCoursVT();

  bool NumeroSeance = false;  // set by the print screens, not saved
  TOrdresNodeTreeControlVT Ordre{kNombreElementsCours};
  // By element number; Style is never saved.
  std::array<TypeElementRendu, kNombreElementsCours> Elements{};
  // The parts of a name shown (code, name, long label ...), by element:
  // only the subject, teachers, groups, diplomas, TD, options and rooms have one.
  std::array<uint8_t, kNombreElementsCours> Rendus{};

  TypeElementRendu& Element(int32_t n) { return Elements.at(size_t(n)); }
  const TypeElementRendu& Element(int32_t n) const { return Elements.at(size_t(n)); }
  bool Actif(int32_t n) const { return Element(n).Actif != 0; }
  uint8_t Rendu(int32_t n) const { return Rendus.at(size_t(n)); }
  // A bit above 7 is ignored.
  void FixerRendu(int32_t element, int32_t bit, bool actif);
  void FixerRenduMatiere(int32_t bit, bool actif) { FixerRendu(kElementMatiere, bit, actif); }
  void FixerRenduEnseignant(int32_t bit, bool actif) { FixerRendu(kElementEnseignant, bit, actif); }
  void FixerRenduDiplome(int32_t bit, bool actif) { FixerRendu(kElementDiplome, bit, actif); }
  void FixerRenduRegroupement(int32_t bit, bool actif) { FixerRendu(kElementRegroupement, bit, actif); }
  void FixerRenduTD(int32_t bit, bool actif) { FixerRendu(kElementTD, bit, actif); }
  void FixerRenduOption(int32_t bit, bool actif) { FixerRendu(kElementOption, bit, actif); }
  void FixerRenduSalle(int32_t bit, bool actif) { FixerRendu(kElementSalle, bit, actif); }

  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p) const;
};

// The key of an element with a name choice ("Matiere", ...), empty for the others.
const char* CleElementRendu(int32_t element);

class TOptionsImprimableGrilleVT : public TOptionsImprimableGrille {
 public:
  TOptionsImprimableGrilleVT();

  uint16_t FiltreCours = 1;
  uint8_t CouleurCours = 1;
  int32_t NbLignesParGrille = 10;
  bool OptimiserNbLignesParPage = false;
  bool AvecLibelleSemaineEnNumero = false;
  bool NumerotationCalendaire = false;  // not saved
  TOptionsTitre Titre;

  TRenduCoursVT& Rendu() { return static_cast<TRenduCoursVT&>(*RenduCours); }
  const TRenduCoursVT& Rendu() const { return static_cast<const TRenduCoursVT&>(*RenduCours); }
  TOptionsImprimableGrilleVT& FixerDomaine(const TypeDomaineHebdomadaire& semaines) {
    domaine_ = semaines;
    return *this;
  }
  void Domaine(TypeDomaineHebdomadaire& semaines) const { semaines = domaine_; }
  const TypeDomaineHebdomadaire& Domaine() const { return domaine_; }

  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;

 private:
  TypeDomaineHebdomadaire domaine_;  // not saved
};

class TOptionsImprimableEmploi : public TOptionsImprimableGrilleVT {
 public:
  uint8_t GrilleAImprimer = 0;
  std::array<uint8_t, 32> Mois{};  // months of the year, bit n for month n; not saved
  bool OrdonnerParMois = false, OrdonnerParDomaine = false, PeriodesCalendrierEnBasPage = false,
       RecapitulatifCCCAPourProf = false, CumulDebutAnneePourProf = false, CompositionRegroupements = false,
       GenererEmploisModifies = false;

  bool TranchesSemaines() const override { return GrilleAImprimer == 3; }
  // With the apprenticeship-centre mode of the open base.
  bool AvecRecapitulatifCCCA() const;
  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
};

VT_TEXTE(SupConstAttentionExclamation, "Attention !")
VT_TEXTE(SupConstImpressionReinitParamsEmplois,
         "Les paramètres d'impression des emplois du temps et des plannings ont été réinitialisés.")
VT_TEXTE(SupImpressionCommunGrilleVTReinitParamsKVD,
         "Les paramètres d'impression des emplois du temps ont été réinitialisés.")
VT_TEXTE(SupImpressionCommunGrilleVTReinitParamsPlanning,
         "Les paramètres d'impression des plannings ont été réinitialisés.")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesTitre, "Options incompatibles")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesCorps1,
         "Les options suivantes ne peuvent pas être utilisées ensemble ; elles ont été suspendues :")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine, "le numéro de semaine dans le titre")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendPeriodeCalendrier, "les périodes du calendrier")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendReglette, "la réglette")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendJourPlanning, "le jour du planning")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendRenvoisAgencer, "l'agencement des renvois")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille, "les renvois sous la grille")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendGroupementCCCA, "le récapitulatif CFA")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendGroupementParties, "le regroupement des parties")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours, "le regroupement des cours")
VT_TEXTE(SupImpressionMsgOptionsIncompatiblesSuspendGroupementRappel, "le rappel du regroupement")

// What the timetable screen's per-page list offers in a grid mode: one to
// 49 lines for the week lines (mode 3); otherwise the counts of grids that
// fill their sheet exactly, up to 18.
std::vector<int32_t> NombresParPageProposes(uint8_t mode);
// The options' value the list shows in that mode ("NbLignesParGrille" in
// mode 3, "NbGrillesMaxParPage" otherwise), and the choice of the list
// written back into it.
int32_t NombreParPage(const TOptionsImprimableEmploi& options, uint8_t mode);
void FixerNombreParPage(TOptionsImprimableEmploi& options, uint8_t mode, int32_t nombre);

class TMessageGrille {
 public:
  // Empty when neither reset flag is set.
  static std::string TexteReinitialisation(const TOptionsImpressionCommun& options);
  // Shows the text of the reset flags, then clears both.
  static void AvertirReinitialisation(TOptionsImpressionCommun& options);
  // Empty for an empty set; bits 10 to 15 have no line.
  static std::string TexteOptionsIncompatibles(uint16_t options);
  static void AvertirOptionsIncompatibles(uint16_t options);
};

}  // namespace vt
