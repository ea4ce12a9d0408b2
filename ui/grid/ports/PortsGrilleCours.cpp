/*
 * Keeps the shared table of callbacks through which the course grids reach the screens, and
 * answers for entries left empty. The functions that ask for a label, a colour or a confirmation
 * look in the table at each call and fall back on the data tables or the message box.
 * InstallerPortsGrilleCoursProgramme only completes the table, so it has to run after
 * InstallerPortsGrilleCours, which replaces it whole.
 */
#include "ui/grid/ports/PortsGrilleCours.h"

#include "data/matieres/SupMatiere.h"
#include "data/reservations/SupCumulFamille.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "ui/grid/week/PermutationGrilles.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(Ports, TypePortsGrilleCours)
}  // namespace

// Entries empty in the argument become empty in the table too: to change a single one, start from
// a copy of PortsGrilleCours().
void InstallerPortsGrilleCours(TypePortsGrilleCours ports) { Ports() = std::move(ports); }

void InstallerPortsGrilleCoursProgramme() {
  // The gaps are filled in a copy, which is put back whole at the end.
  TypePortsGrilleCours p = Ports();
  if (!p.LibelleRessource)
    p.LibelleRessource = [](uint32_t ressource) { return LibelleRessourceSelonAffichage(ressource, GA_Grille); };
  // The program's label ignores the row's resource, the second argument.
  if (!p.LibelleMatiere)
    p.LibelleMatiere = [](uint32_t matiere, uint32_t) { return LibelleSelonAffichage(CR_Matieres, matiere, GA_Grille); };
  if (!p.EnsemblePermutation) p.EnsemblePermutation = EnsemblePermutationDesGrilles;
  // The resources waiting for their occupation values, as long as the placement data.
  if (!p.PreparerMAJRessource) p.PreparerMAJRessource = ReinitialiserRessourcesAMettreAJour;
  if (!p.LibererMAJRessource) p.LibererMAJRessource = LibererRessourcesAMettreAJour;
  // The family cumulations live as long as the placement data of the base.
  if (!p.PreparerCumulFamille)
    p.PreparerCumulFamille = [] {
      CreerCumulsFamille();
      InitialiserFamillesCumulees();
    };
  if (!p.LibererCumulFamille) p.LibererCumulFamille = DetruireCumulsFamille;
  if (!p.ActualiserListeCourante)
    p.ActualiserListeCourante = [] {
      // Tested at each call and not at installation, so the course sheet's screens may fill their
      // entry later.
      if (EcransFicheCours().ActualiserListeCourante) EcransFicheCours().ActualiserListeCourante();
    };
  Ports() = std::move(p);
}
// A reference to the shared table itself: a later installation shows through it.
const TypePortsGrilleCours& PortsGrilleCours() { return Ports(); }

std::vector<TChoixAffichageBloc> ChoixAffichageBlocParDefaut() {
  return {{lbMatiere, true}, {lbEnseignants, true}, {lbGroupes, true}, {lbSalles, true}};
}

// Without the entry, every display kind gets the same four lines.
std::vector<TChoixAffichageBloc> ChoixAffichageBloc(int32_t genreAffichage) {
  if (Ports().ChoixAffichage) return Ports().ChoixAffichage(genreAffichage);
  return ChoixAffichageBlocParDefaut();
}

std::string LibelleMatiereBloc(uint32_t matiere, uint32_t ressourceLigne) {
  if (Ports().LibelleMatiere) return Ports().LibelleMatiere(matiere, ressourceLigne);
  TypeMatiereXi m{};
  // Subject 0 is not looked up; it gives an empty label, as does a failed read.
  return matiere && TMatiere::Lire(matiere, m) ? m.Libelle.Texte() : std::string();
}

std::string LibelleRessourceBloc(uint32_t ressource) {
  if (Ports().LibelleRessource) return Ports().LibelleRessource(ressource);
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return {};
  const std::string code = r.code.Texte();
  return code.empty() ? r.nom.Texte() : code;
}

uint32_t CouleurMatiereBloc(uint32_t matiere) {
  if (Ports().CouleurMatiere) return Ports().CouleurMatiere(matiere);
  TypeMatiereXi m{};
  // White when there is no subject or it cannot be read.
  return matiere && TMatiere::Lire(matiere, m) ? m.Couleur : 0x00FFFFFFu;
}

bool ConfirmerGrille(const std::string& texte, const std::string& titre, const std::string& libelleCoche,
                     bool& coche, bool imperative, bool refusParDefaut) {
  if (Ports().Confirmer) return Ports().Confirmer(texte, titre, libelleCoche, coche, imperative, refusParDefaut);
  // Yes and no; the box has no check box, which keeps its state.
  const uint32_t ouiNon = 1 | 2 | (refusParDefaut ? BD_DefautRefus : 0);
  // Any answer other than yes counts as a refusal.
  return AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, ouiNon, GB_Confirmation) ==
         BD_ReponseOui;
}

std::vector<std::string> RaisonsPlaceGrille(const TBlocDeplacement& bloc) {
  return Ports().RaisonsPlace ? Ports().RaisonsPlace(bloc) : std::vector<std::string>{};
}

void MessageGrille(const std::string& texte, const std::string& titre, uint8_t genre) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, genre);
}

}  // namespace vt
