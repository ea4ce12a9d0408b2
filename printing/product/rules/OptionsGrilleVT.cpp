/*
 * Loads and saves the options of grid and timetable prints in a property set, and supplies the
 * texts of two warnings and the numbers of the per-page list. Timetable options first pass through
 * the grid options, which call their own base, then the course block display, then handle their
 * own keys and the title. Loading runs over an object already built, whose values stand for
 * missing keys. The grid options hand a TRenduCoursVT to their base at construction, which keeps
 * the static cast behind Rendu() valid.
 */
#include "printing/product/rules/OptionsGrilleVT.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Grille.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/product/rules/OptionsCommunes.h"
#include "printing/rules/Blocs.h"

namespace vt {

namespace {

// The elements with a name choice, in the order they are read.
constexpr int32_t kElementsAvecRenduLus[] = {kElementMatiere, kElementEnseignant, kElementDiplome,
                                             kElementRegroupement, kElementSalle, kElementOption, kElementTD};
// ... and in the order they are written.
constexpr int32_t kElementsAvecRenduEcrits[] = {kElementMatiere, kElementEnseignant, kElementRegroupement,
                                                kElementSalle, kElementDiplome, kElementOption, kElementTD};
// These elements have only an on/off state, kept directly under the key with no sub-set. Charger
// and Sauver both walk this table, so a row added here is read and written alike.
constexpr std::pair<int32_t, const char*> kElementsSansRendu[] = {
    {kElementSite, "Site"},   {kElementDateSeance, "DateSeance"}, {kElementTypologie, "Typologie"},
    {kElementPonderation, "Ponderation"}, {kElementMemo, "Memo"}, {kElementEffectif, "Effectif"}};

}  // namespace

const char* CleElementRendu(int32_t element) {
  switch (element) {
    case kElementMatiere: return "Matiere";
    case kElementEnseignant: return "Enseignant";
    case kElementRegroupement: return "Regroupement";
    case kElementDiplome: return "Diplome";
    case kElementTD: return "TD";
    case kElementOption: return "Option";
    case kElementSalle: return "Salle";
    default: return "";
  }
}

// ---- TOrdresNodeTreeControlVT ----

void TOrdresNodeTreeControlVT::Charger(const TProprietes& p, const std::string& cle) {
  TypeValeurProp v;
  if (!p.Chercher(cle, v)) return;
  // The count is checked before any entry is read: with 13 elements, a sub-set of 12 or 14 entries
  // leaves the present order in place.
  const TProprietes* sous = ValeurPropVersProprietes(v);
  if (!sous || sous->NombreProprietes() != Nombre) return;
  // Entries go to a temporary list, so one found missing halfway, say Elt_7, returns with Ordres
  // still whole. The max keeps a negative Nombre from becoming a huge size_t.
  std::vector<int32_t> lus(size_t(std::max(Nombre, 0)), -1);
  for (int32_t i = 0; i < Nombre; ++i) {
    TypeValeurProp e;
    if (!p.Chercher(cle + ".Elt_" + std::to_string(i), e)) return;
    lus[size_t(i)] = ValeurPropVersInteger(e);
  }
  Ordres = std::move(lus);
}

// Charger refuses a sub-set whose count differs from Nombre, so the key must hold the Elt_ entries
// and nothing else.
void TOrdresNodeTreeControlVT::Sauver(TProprietes& p, const std::string& cle) const {
  if (Nombre <= 0) return;
  SousEnsembleVide(p, cle);
  for (int32_t i = 0; i < Nombre; ++i)
    p.DefinirValeur(cle + ".Elt_" + std::to_string(i), ValeurPropDepuisInteger(Element(i)));
}

// ---- TRenduCoursVT ----

TRenduCoursVT::TRenduCoursVT() {
  for (int32_t i = 0; i < kNombreElementsCours; ++i) Ordre.SetElement(i, i);
  Element(kElementMatiere) = {1, kStyleGras};
  Element(kElementEnseignant) = {1, 0};
  Element(kElementDiplome) = {1, 0};
  Element(kElementSalle) = {1, kStyleItalique};
  Element(kElementSite) = {0, kStyleItalique};
  Element(kElementDateSeance) = {0, kStyleSouligne};
  // Bit 1 alone gives 2; the teacher also gets bit 3, hence 2 | 8 = 10. A plain assignment on the
  // next line would drop bit 1.
  for (int32_t e : kElementsAvecRenduLus) Rendus[size_t(e)] = 1u << 1;
  Rendus[kElementEnseignant] |= 1u << 3;
}

// Changes one bit of the element's mask: on a mask of 2, setting bit 3 gives 10 and clearing it
// again gives 2. An element outside 0 .. 12 raises std::out_of_range from at(), but only once the
// bit has been accepted.
void TRenduCoursVT::FixerRendu(int32_t element, int32_t bit, bool actif) {
  if (bit < 0 || bit > 7) return;
  uint8_t& r = Rendus.at(size_t(element));
  r = actif ? uint8_t(r | (1u << bit)) : uint8_t(r & ~(1u << bit));
}

void TRenduCoursVT::Charger(const TProprietes& p) {
  for (int32_t e : kElementsAvecRenduLus) {
    const std::string cle = CleElementRendu(e);
    // Primed with the present state, so that a missing key writes the same value back.
    bool actif = Actif(e);
    SiPresente(p, cle + ".Actif", actif, ValeurPropVersBoolean);
    Element(e).Actif = actif;
    LireBrut(p, cle + ".Rendu", &Rendus[size_t(e)], 1);
  }
  for (const auto& [e, cle] : kElementsSansRendu) {
    bool actif = Actif(e);
    SiPresente(p, cle, actif, ValeurPropVersBoolean);
    Element(e).Actif = actif;
  }
  Ordre.Charger(p, "OrdreContenu");
}

void TRenduCoursVT::Sauver(TProprietes& p) const {
  for (int32_t e : kElementsAvecRenduEcrits) {
    const std::string cle = CleElementRendu(e);
    SousEnsembleVide(p, cle);
    p.DefinirValeur(cle + ".Actif", ValeurPropDepuisBoolean(Actif(e)));
    EcrireBrut(p, cle + ".Rendu", &Rendus[size_t(e)], 1);
  }
  for (const auto& [e, cle] : kElementsSansRendu) p.DefinirValeur(cle, ValeurPropDepuisBoolean(Actif(e)));
  Ordre.Sauver(p, "OrdreContenu");
}

// ---- TOptionsImprimableGrilleVT ----

TOptionsImprimableGrilleVT::TOptionsImprimableGrilleVT()
    : TOptionsImprimableGrille(std::make_unique<TRenduCoursVT>()) {
  TRenduGrille& r = RenduGrille;
  r.HeureDebut = 0;
  // HeureFin is the index of the last place, counted from 0: 48 places give 47. Without any place
  // it is 0 instead of -1.
  r.HeureFin = PlacesParJour() > 0 ? PlacesParJour() - 1 : 0;
  r.JoursUtiles = {0, 1, 2, 3, 4, 5, 6};
  if (TParametresDemiPension* dp = ParametresDemiPensionDe(BaseCourante())) {
    r.DebutDemiPension = dp->Debut;
    r.FinDemiPension = dp->Fin;
  }
  r.PasHoraire = PlacesParHeure();
  r.AvecBandeComplementaire = false;
}

void TOptionsImprimableGrilleVT::Charger(const TProprietes& p) {
  TOptionsImprimableGrille::Charger(p);
  Rendu().Charger(p);
  // The filter is stored as two bytes, low byte first, whatever the byte order of the machine:
  // 0x0102 is held as 0x02, 0x01. Filling them from the present value makes a missing key
  // recompose that value.
  uint8_t filtre[2] = {uint8_t(FiltreCours & 0xFF), uint8_t(FiltreCours >> 8)};
  LireBrut(p, "FiltreCours", filtre, 2);
  FiltreCours = uint16_t(filtre[0] | filtre[1] << 8);
  SiPresente(p, "CouleurCours", CouleurCours, ValeurPropVersInteger);
  SiPresente(p, "AvecLibelleSemaineEnNumero", AvecLibelleSemaineEnNumero, ValeurPropVersBoolean);
  SiPresente(p, "NbLignesParGrille", NbLignesParGrille, ValeurPropVersInteger);
  SiPresente(p, "OptimiserNbLignesParPage", OptimiserNbLignesParPage, ValeurPropVersBoolean);
  Titre.Charger(p);
}

void TOptionsImprimableGrilleVT::Sauver(TProprietes& p) const {
  TOptionsImprimableGrille::Sauver(p);
  Rendu().Sauver(p);
  const uint8_t filtre[2] = {uint8_t(FiltreCours & 0xFF), uint8_t(FiltreCours >> 8)};
  EcrireBrut(p, "FiltreCours", filtre, 2);
  p.DefinirValeur("CouleurCours", ValeurPropDepuisInteger(CouleurCours));
  p.DefinirValeur("AvecLibelleSemaineEnNumero", ValeurPropDepuisBoolean(AvecLibelleSemaineEnNumero));
  p.DefinirValeur("NbLignesParGrille", ValeurPropDepuisInteger(NbLignesParGrille));
  p.DefinirValeur("OptimiserNbLignesParPage", ValeurPropDepuisBoolean(OptimiserNbLignesParPage));
  Titre.Sauver(p);
}

// ---- TOptionsImprimableEmploi ----

bool TOptionsImprimableEmploi::AvecRecapitulatifCCCA() const {
  // Possible for grids 0, 1, 2 and 4 only; 3 is the value for which TranchesSemaines() is true.
  // The configuration is looked up only after these tests, and a base without one answers false.
  if (!RecapitulatifCCCAPourProf || GrilleAImprimer == 3 || GrilleAImprimer > 4) return false;
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  return configuration && configuration->ActivationCFA();
}

namespace {
// Calls f with the key and the member pointer of each saved boolean of the timetable options.
// Loading and saving share this list, so a flag added here is handled by both. GrilleAImprimer
// stays apart because it is an integer.
template <class F>
void ClesEmploi(F&& f) {
  f("PeriodesCalendrierEnBasPage", &TOptionsImprimableEmploi::PeriodesCalendrierEnBasPage);
  f("RecapitulatifCCCAPourProf", &TOptionsImprimableEmploi::RecapitulatifCCCAPourProf);
  f("CumulDebutAnneePourProf", &TOptionsImprimableEmploi::CumulDebutAnneePourProf);
  f("CompositionRegroupements", &TOptionsImprimableEmploi::CompositionRegroupements);
  f("GenererEmploisModifies", &TOptionsImprimableEmploi::GenererEmploisModifies);
  f("OrdonnerParDomaine", &TOptionsImprimableEmploi::OrdonnerParDomaine);
  f("OrdonnerParMois", &TOptionsImprimableEmploi::OrdonnerParMois);
}
}  // namespace

void TOptionsImprimableEmploi::Charger(const TProprietes& p) {
  TOptionsImprimableGrilleVT::Charger(p);
  SiPresente(p, "GrilleAImprimer", GrilleAImprimer, ValeurPropVersInteger);
  ClesEmploi([&](const char* cle, bool TOptionsImprimableEmploi::*champ) {
    SiPresente(p, cle, this->*champ, ValeurPropVersBoolean);
  });
}

void TOptionsImprimableEmploi::Sauver(TProprietes& p) const {
  TOptionsImprimableGrilleVT::Sauver(p);
  p.DefinirValeur("GrilleAImprimer", ValeurPropDepuisInteger(GrilleAImprimer));
  ClesEmploi([&](const char* cle, bool TOptionsImprimableEmploi::*champ) {
    p.DefinirValeur(cle, ValeurPropDepuisBoolean(this->*champ));
  });
}

// ---- TMessageGrille ----

std::string TMessageGrille::TexteReinitialisation(const TOptionsImpressionCommun& o) {
  // Both flags must be tested first: placed after the single tests, this case would never be
  // reached and only one of the two resets would be announced.
  if (o.RemonterExceptions && o.ParametresPlanningPerdus) return SupConstImpressionReinitParamsEmplois.Texte();
  if (o.RemonterExceptions) return SupImpressionCommunGrilleVTReinitParamsKVD.Texte();
  if (o.ParametresPlanningPerdus) return SupImpressionCommunGrilleVTReinitParamsPlanning.Texte();
  return {};
}

void TMessageGrille::AvertirReinitialisation(TOptionsImpressionCommun& o) {
  const std::string texte = TexteReinitialisation(o);
  if (!texte.empty())
    AfficherBoiteDeDialogue(true, texte, SupConstAttentionExclamation.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
  o.RemonterExceptions = o.ParametresPlanningPerdus = false;
}

// The position in the table is the bit number, so reordering the texts changes what the bits
// announce. For options = 5, bits 0 and 2 give the heading, then the line of the week number and
// that of the ruler, separated by CR LF.
std::string TMessageGrille::TexteOptionsIncompatibles(uint16_t options) {
  static const TChaineRessource* const textes[] = {
      &SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine,
      &SupImpressionMsgOptionsIncompatiblesSuspendPeriodeCalendrier,
      &SupImpressionMsgOptionsIncompatiblesSuspendReglette,
      &SupImpressionMsgOptionsIncompatiblesSuspendJourPlanning,
      &SupImpressionMsgOptionsIncompatiblesSuspendRenvoisAgencer,
      &SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille,
      &SupImpressionMsgOptionsIncompatiblesSuspendGroupementCCCA,
      &SupImpressionMsgOptionsIncompatiblesSuspendGroupementParties,
      &SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours,
      &SupImpressionMsgOptionsIncompatiblesSuspendGroupementRappel};
  if (options == 0) return {};
  std::string liste;
  for (size_t bit = 0; bit < std::size(textes); ++bit) {
    if (!(options & (1u << bit))) continue;
    if (!liste.empty()) liste += "\r\n";
    liste += "  - " + textes[bit]->Texte();
  }
  return SupImpressionMsgOptionsIncompatiblesCorps1.Texte() + "\r\n" + liste;
}

void TMessageGrille::AvertirOptionsIncompatibles(uint16_t options) {
  const std::string texte = TexteOptionsIncompatibles(options);
  if (texte.empty()) return;
  AfficherBoiteDeDialogue(true, texte, SupImpressionMsgOptionsIncompatiblesTitre.Texte(), false, 0, 0, 0, nullptr,
                          BD_OK, GB_Alerte);
}

std::vector<int32_t> NombresParPageProposes(uint8_t mode) {
  std::vector<int32_t> nombres;
  if (mode == 3) {
    for (int32_t n = 1; n <= 49; ++n) nombres.push_back(n);
    return nombres;
  }
  // 1 is offered whatever the splitter proposes, and n > 1 below keeps it from appearing twice.
  nombres.push_back(1);
  for (int32_t n : TRepartiteurBloc::NombresProposes())
    if (n > 1 && n <= 18) nombres.push_back(n);
  return nombres;
}

int32_t NombreParPage(const TOptionsImprimableEmploi& options, uint8_t mode) {
  return mode == 3 ? options.NbLignesParGrille : options.NbGrillesMaxParPage;
}

// A number below 1 is ignored and the options keep their last value. Each mode writes the field
// that NombreParPage reads for it and leaves the other alone, so changing mode finds the earlier
// number again.
void FixerNombreParPage(TOptionsImprimableEmploi& options, uint8_t mode, int32_t nombre) {
  if (nombre < 1) return;
  if (mode == 3) options.NbLignesParGrille = nombre;
  else options.NbGrillesMaxParPage = nombre;
}

}  // namespace vt
