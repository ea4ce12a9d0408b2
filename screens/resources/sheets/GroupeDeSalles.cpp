/*
 * Holds a working copy of one room group while rooms are added and removed, and changes the group
 * in the base only when it is saved. Preparer loads the group's occupation once; each change then
 * rebuilds the needs from that untouched occupation and, from the result, the number of missing
 * rooms, in that order. Classer compares the other rooms with those needs. The busy flag shared by
 * the methods stops a change from starting during a load or a save. Relation lookups move a shared
 * cursor, so the functions that make them save its position first.
 */
#include "screens/resources/sheets/GroupeDeSalles.h"

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/Patience.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// Clears the guard on every way out.
class TGardeOccupe {
 public:
  // The flag is set here without a test, and the destructor always clears it rather than restoring
  // it. Test it before making a guard: a nested one would free the flag too early.
  explicit TGardeOccupe(bool& occupe) : occupe_(occupe) { occupe_ = true; }
  ~TGardeOccupe() { occupe_ = false; }
  TGardeOccupe(const TGardeOccupe&) = delete;
  TGardeOccupe& operator=(const TGardeOccupe&) = delete;

 private:
  bool& occupe_;
};

// Row 0 receives, for each place, the highest count among the processing weeks. With 2 in one such
// week and 5 in another it holds 5; a 7 in a week outside the domain is ignored.
void RangeeMaximum(TypeOccupationGroupe& o, const TypeDomaineHebdomadaire& traitement) {
  if (o.empty()) return;
  std::fill(o[0].begin(), o[0].end(), 0u);
  for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee && size_t(s) < o.size(); ++s)
    if (traitement.Contient(s))
      for (size_t p = 0; p < o[0].size() && p < o[size_t(s)].size(); ++p) o[0][p] = std::max(o[0][p], o[size_t(s)][p]);
}

// The group's components have their shown mark in the lists.
bool GroupeDeploye(uint32_t groupe) {
  if (!XiRelationRessources) return false;
  TCardinalDynArray salles;
  RessourcesLiees(groupe, false, salles);
  TPositionSauvee position(XiRelationRessources);
  // ExisteRelationEntreRessources leaves the cursor on the link it finds, which is why the mark
  // can be read straight after it. One shown room is enough, and the group's own entry does not
  // count.
  for (uint32_t s : salles)
    if (s != groupe && ExisteRelationEntreRessources(groupe, s) && XiRelationRessources->deplie) return true;
  return false;
}

}  // namespace

VT_INSTANCE_STATIQUE(GestionGroupeDeSalles, TGroupeDeSalles)

TypeOccupationGroupe OccupationDuGroupe(uint32_t groupe, const TypeDomaineHebdomadaire& traitement) {
  // The row index is the week number, which leaves row 0 free for the maximum.
  TypeOccupationGroupe o(size_t(DerniereSemaineAnnee) + 1, std::vector<uint32_t>(NombrePlaces(), 0u));
  for (const TypeCoursSalleChoisie& c : CoursDesSallesChoisies({groupe}, DomainePlein))
    for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
      // Bit s of semaines stands for week s.
      if (!((c.semaines >> s) & 1u)) continue;
      std::vector<uint32_t>& ligne = o[size_t(s)];
      // The sum is made in 64 bits so that it cannot wrap, then cut at the last place. A course at
      // place 3 lasting 2 counts in places 3 and 4.
      const uint64_t fin = std::min<uint64_t>(uint64_t(c.place) + c.duree, ligne.size());
      for (uint64_t p = c.place; p < fin; ++p) ++ligne[size_t(p)];
    }
  RangeeMaximum(o, traitement);
  return o;
}

bool MarquerLienAffiche(uint32_t ressource1, uint32_t ressource2, bool affiche) {
  if (!XiRelationRessources) return false;
  TPositionSauvee position(XiRelationRessources);
  if (!ExisteRelationEntreRessources(ressource1, ressource2)) return false;
  // The record is written only if the mark really changes; the result is true in both cases, as it
  // reports that the link exists.
  if (bool(XiRelationRessources->deplie) != affiche) {
    XiRelationRessources->deplie = affiche ? 1 : 0;
    XiModifier(XiRelationRessources);
  }
  return true;
}

TypePortsDeploiementGroupe PortsMarquesDeploiement() {
  TypePortsDeploiementGroupe ports;
  // A resource's own entry is its link with itself, hence the same number twice.
  ports.MarquerRessource = [](uint32_t ressource, bool marque) { MarquerLienAffiche(ressource, ressource, marque); };
  ports.MarquerComposante = [](uint32_t groupe, uint32_t salle) { MarquerLienAffiche(groupe, salle, true); };
  return ports;
}

bool TGroupeDeSalles::Preparer(uint32_t groupe) {
  if (occupe_ || !XiRessource || !TSalle::EstGroupeDeSalles(groupe)) return false;
  TGardeOccupe garde(occupe_);
  TPositionXi position(XiRessource);
  // From here the order matters: the occupation needs the processing weeks, and Recalculer reads
  // the occupation, the taken-out rooms and the slots, so all of them are set or emptied first.
  groupe_ = groupe;
  nombreSalles_ = TSalle::NombreSalles(groupe);
  traitement_ = ParametresTraitement().DomaineTraitement(true);
  occupation_ = OccupationDuGroupe(groupe, traitement_);
  besoins_ = disponibilites_ = occupation_;
  if (!disponibilites_.empty()) std::fill(disponibilites_[0].begin(), disponibilites_[0].end(), 0u);
  ajoutees_ = 0;
  retirees_.clear();
  salles_.Vider();
  salles_.FixerNombre(NombreEmplacements);
  TCardinalDynArray membres;
  RessourcesLiees(groupe, false, membres);
  presentes_ = 0;
  // Members beyond the 100th get no slot and are not counted as present.
  for (uint32_t s : membres)
    if (s != groupe && presentes_ < NombreEmplacements) salles_.FixerElement(++presentes_, s);
  Recalculer();
  CalculerManquantes();
  sansCours_ = !ExtraireCoursDuGroupeDeSalles(groupe);
  return true;
}

void TGroupeDeSalles::Terminer() {
  if (occupe_) return;
  TGardeOccupe garde(occupe_);
  // The extraction is restored only if a group was opened, since Preparer is what replaced it.
  if (groupe_) RestaurerExtractionSauvegardee();
  groupe_ = nombreSalles_ = presentes_ = ajoutees_ = manquantes_ = 0;
  salles_.Vider();
  retirees_.clear();
  occupation_.clear();
  besoins_.clear();
  disponibilites_.clear();
  sansCours_ = true;
}

uint32_t TGroupeDeSalles::Salle(int64_t emplacement) const {
  return emplacement >= 1 && emplacement <= salles_.Nombre() ? salles_.Element(emplacement) : 0;
}

int64_t TGroupeDeSalles::EmplacementDe(uint32_t salle) const {
  // Room 0 is never searched for: it marks an empty slot and would match one.
  const int64_t i = salle ? salles_.IndiceDe(salle) : -1;
  return i < 0 ? 0 : i;
}

void TGroupeDeSalles::CalculerManquantes() {
  manquantes_ = SallesManquantes(disponibilites_, traitement_, presentes_);
  // Never more rows than slots.
  manquantes_ = uint32_t(std::min<int64_t>(manquantes_, NombreEmplacements - presentes_ - ajoutees_));
  PlacerSallesManquantes(salles_, manquantes_);
}

// Starts again from the loaded occupation at each call, so successive changes do not add up
// errors. The courses of the taken-out rooms are subtracted first, then each added room adjusts
// the figures.
void TGroupeDeSalles::Recalculer() {
  besoins_ = occupation_;
  const std::vector<uint32_t> retirees(retirees_.begin(), retirees_.end());
  RetirerOccupationCours(besoins_, CoursDesSallesChoisies(retirees, traitement_), traitement_);
  disponibilites_ = besoins_;
  if (disponibilites_.empty()) return;
  std::fill(disponibilites_[0].begin(), disponibilites_[0].end(), 0u);
  const size_t places = disponibilites_[0].size();
  for (int64_t i = 1; i <= salles_.Nombre(); ++i) {
    const uint32_t salle = salles_.Element(i);
    // Only rooms that have no group in the base adjust the figures. A member taken out and put
    // back still has its group there, so it is skipped.
    if (salle == 0 || TSalle::GroupeDeLaSalle(salle) != 0) continue;
    // Per place, the weeks in which this added room is taken there.
    std::vector<uint64_t> prises(places, 0);
    for (const TypeCoursSalleChoisie& c : CoursDesSallesChoisies({salle}, traitement_)) {
      const uint64_t fin = std::min<uint64_t>(uint64_t(c.place) + c.duree, places);
      for (uint64_t p = c.place; p < fin; ++p) prises[size_t(p)] |= c.semaines;
    }
    for (size_t p = 0; p < places; ++p) {
      // Row 0 of the availabilities is not a maximum: it counts the added rooms for which no
      // course was found at this place.
      if (prises[p] == 0) {
        ++disponibilites_[0][p];
        continue;
      }
      // For a place taken in some weeks, the room adds a need in those weeks and covers one in the
      // others, never below zero. With a need of 3 and the room taken in week 10 only, week 10
      // goes to 4 needed and week 11 to 2 left.
      for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
        if ((prises[p] >> s) & 1u) {
          if (p < besoins_[size_t(s)].size()) ++besoins_[size_t(s)][p];
        } else if (p < disponibilites_[size_t(s)].size() && disponibilites_[size_t(s)][p] > 0) {
          --disponibilites_[size_t(s)][p];
        }
      }
    }
  }
  // Done last, because the weekly rows have just changed.
  RangeeMaximum(besoins_, traitement_);
}

bool TGroupeDeSalles::Ajouter(uint32_t salle) {
  if (occupe_ || !groupe_ || salle == 0 || Complet() || EmplacementDe(salle) != 0) return false;
  // Empty slots come first, so the last of them has the number manquantes_. With 2 missing the
  // room goes in slot 2; with none missing, 3 present and 1 added, it goes in slot 5.
  const int64_t cible = manquantes_ > 0 ? int64_t(manquantes_) : int64_t(presentes_) + ajoutees_ + 1;
  if (cible > NombreEmplacements) return false;
  if (retirees_.erase(salle)) ++presentes_;
  else ++ajoutees_;
  salles_.FixerElement(cible, salle);
  Recalculer();
  CalculerManquantes();
  return true;
}

bool TGroupeDeSalles::Retirer(int64_t emplacement) {
  const uint32_t salle = occupe_ ? 0 : Salle(emplacement);
  if (salle == 0) return false;
  for (int64_t i = emplacement; i < salles_.Nombre(); ++i) salles_.FixerElement(i, salles_.Element(i + 1));
  salles_.FixerElement(salles_.Nombre(), 0);
  // The group recorded in the base tells a former member, which must be detached on saving, from a
  // room added since opening, which is simply forgotten.
  if (TSalle::GroupeDeLaSalle(salle) != 0) {
    retirees_.insert(salle);
    if (presentes_) --presentes_;
  } else if (ajoutees_) {
    --ajoutees_;
  }
  Recalculer();
  CalculerManquantes();
  return true;
}

void TGroupeDeSalles::Classer(bool seulementAffichees, std::vector<uint32_t>& totalementLibres,
                              std::vector<uint32_t>& partiellementLibres) const {
  totalementLibres.clear();
  partiellementLibres.clear();
  if (!groupe_ || !XiRessource || !XiRelationRessources) return;
  TPositionXi ressources(XiRessource);
  TPositionSauvee liens(XiRelationRessources);
  std::vector<uint32_t> candidates;
  // The rooms are listed first and tested afterwards, so the tests do not run in the middle of the
  // scan.
  ParcourirRessourcesDuGenre(G::Salle, [&] {
    candidates.push_back(XiArticleCourant(XiRessource));
    return false;
  });
  const uint32_t capacite = EffectifRessource(groupe_);
  const TypeMaximaGroupe maxima = MaximaOccupationGroupe(besoins_, traitement_);
  std::vector<std::pair<uint32_t, uint32_t>> totales, partielles;  // (rank in index 3, room)
  for (uint32_t salle : candidates) {
    if (!ExisteRelationEntreRessources(salle, salle) || !XiRelationRessources->visible ||
        (seulementAffichees && !XiRelationRessources->deplie))
      continue;
    const TypeSalleCandidate c =
        SalleCandidateDeLaBase(salle, groupe_, retirees_, salles_, besoins_, nombreSalles_, traitement_);
    const uint8_t verdict = EvaluerSalleCandidate(c, capacite, nombreSalles_, besoins_, traitement_, maxima);
    if (verdict == SalleInapte) continue;
    (verdict == SalleApte ? totales : partielles).emplace_back(XiRangArticle(XiRessource, salle, 3), salle);
  }
  // Pairs sort by rank first, then by room number if two ranks are equal.
  std::sort(totales.begin(), totales.end());
  std::sort(partielles.begin(), partielles.end());
  for (const auto& t : totales) totalementLibres.push_back(t.second);
  for (const auto& p : partielles) partiellementLibres.push_back(p.second);
}

std::vector<uint32_t> TGroupeDeSalles::SallesDesEmplacements() const {
  std::vector<uint32_t> salles;
  for (int64_t i = 1; i <= salles_.Nombre(); ++i) salles.push_back(salles_.Element(i));
  return salles;
}

bool TGroupeDeSalles::Enregistrer() {
  if (occupe_ || !groupe_) return false;
  TGardeOccupe garde(occupe_);
  bool reussi = true;
  const std::string attente = SupConstDéploiement_en_cours4.Texte();
  const TCardinalDynArray retirees(retirees_.begin(), retirees_.end());
  if (!retirees.empty()) {
    // The call stands before && so that it runs whatever reussi holds, while an earlier failure is
    // still kept.
    Patienter(attente, [&] { reussi = ModifierGroupeDeSalleDuTableauSalles(retirees, 0) && reussi; });
    for (uint32_t s : retirees) MarquerLienAffiche(s, s, true);
  }
  TCardinalDynArray libres;
  for (int64_t i = 1; i <= salles_.Nombre(); ++i)
    if (const uint32_t s = salles_.Element(i); s != 0 && TSalle::GroupeDeLaSalle(s) == 0) {
      MarquerLienAffiche(s, s, false);
      libres.push_back(s);
    }
  if (!libres.empty()) {
    // Read before the rooms are attached, so that it reflects the group's links as they were.
    const bool deploye = GroupeDeploye(groupe_);
    Patienter(attente, [&] { reussi = ModifierGroupeDeSalleDuTableauSalles(libres, groupe_) && reussi; });
    if (deploye) {
      MarquerLienAffiche(groupe_, groupe_, true);
      for (uint32_t s : libres) {
        // This mark has to follow the attachment: MarquerLienAffiche changes nothing when the link
        // does not exist.
        MarquerLienAffiche(groupe_, s, true);
        MarquerLienAffiche(s, s, true);
      }
    }
  }
  return reussi;
}

}  // namespace vt
