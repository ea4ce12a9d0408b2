/*
 * Creates or renames the student group of the current course sheet and supplies the menu entries
 * for both. Each command works on the shared FicheCours(): it hides the sheet, asks for a name,
 * passes the change to the resource functions, signals the modified base, refreshes the displays
 * and shows the sheet again. Creation goes further, giving the group its components and then
 * adding it to the first of the sheet's courses.
 */
#include "screens/selection/affichages/GroupeFicheCours.h"

#include <QMenu>
#include <string>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Textes.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/SaisieGroupe.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

VT_TEXTE(EcrMenusNommerRegroupementFicheCours, "Créer un groupe avec les parties de la fiche...")
VT_TEXTE(EcrMenusModifierNomGroupeFicheCours, "Renommer le groupe de la fiche...")
inline const TChaineRessource GroupeFiche_NomDejaPris{"SupConstCe_nom_est_déjà_dans_la_liste.10",
                                                      "Ce nom est déjà dans la liste."};
inline const TChaineRessource GroupeFiche_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};

uint8_t Categorie(TypeGenreRessource genre) { return GenreVersCategorie(uint8_t(genre)); }

void NomRefuse() {
  AfficherInformation(GroupeFiche_NomDejaPris.Texte());
}

// The sheet's first group, 0 when it has none (a category's empty heading
// rubric names no element).
uint32_t GroupeDeLaFiche() {
  for (const TRubrique* r : FicheCours().ListeRubriquesDeCategorie(Categorie(TypeGenreRessource::Groupe)))
    if (r && r->Element) return r->Element;
  return 0;
}

// The lists and grids that show the sheet's courses or the group.
void ActualiserApresGroupe(const TypeIndices& cours) {
  ActualiserAffichagesCoursEnsemble(cours, false);
  if (IAffichageListe* liste = AffichageListeCourant()) liste->Actualiser(true);
}

}  // namespace

void NommerRegroupementFicheCours() {
  MasquerBlocsDesGrilles();
  MasquerFicheCours();
  const std::string nom = SaisirNomGroupe("");
  // An empty name ends the command before anything is created. The sheet was hidden above, so
  // every way out from here has to show it again.
  if (nom.empty()) {
    AfficherFicheCours(false);
    return;
  }
  // A result of 0 means the group was not created, so this path signals no change to the base.
  const uint32_t groupe = CreerGroupe("", nom, 0);
  if (!groupe) {
    NomRefuse();
    AfficherFicheCours(false);
    return;
  }
  SignalerModificationBase();
  CocherRessource(groupe, true);
  TypeIndices cours;
  // Collected before the sheet is reloaded with a single course further down, so that the final
  // refresh still covers the courses it held at the start.
  SelectionnerCoursFiche(cours);
  // The sheet's classes, TD groups and options become the group's parts.
  Patienter2(GroupeFiche_Traitement.Texte(), [groupe] {
    // The numbers are copied first, so the sheet's rubrics are not being walked while components
    // are added. This also has to precede the reload of the sheet below.
    std::vector<uint32_t> parties;
    for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
      for (const TRubrique* r : FicheCours().ListeRubriquesDeCategorie(Categorie(g)))
        if (r && r->Element) parties.push_back(r->Element);
    for (uint32_t p : parties) AjouterComposanteGroupe(p, groupe);
  });
  // Without a course the group still exists with its components, but it is placed on none.
  // Otherwise the first course alone receives it.
  if (cours.Nombre > 0) {
    const uint32_t courant = IndiceA(cours, 1);
    FicheCours().ChargerCoursSurDomaine(courant, true, true, true, ParametresUtilisateur().SemainesSelectionnees());
    AjouterRessourceCoursParService(courant, groupe, ParametresTraitement().DomaineTraitement(false), false);
  }
  ActualiserApresGroupe(cours);
  AfficherFicheCours(false);
}

void ModifierNomGroupeFicheCours() {
  MasquerBlocsDesGrilles();
  const uint32_t groupe = GroupeDeLaFiche();
  // Nothing to rename: the sheet holds no group.
  if (!groupe) return;
  TypeRessourceXi r{};
  // If the resource cannot be read, the name entry simply opens blank.
  const std::string initial = TRessource::Lire(groupe, r) ? r.nom.Texte() : std::string();
  // Hidden only once a group is known to exist, so the early return above has no sheet to bring
  // back.
  MasquerFicheCours();
  const std::string nom = SaisirNomGroupe(initial);
  if (!nom.empty()) {
    if (ModifierNomRessource(groupe, nom)) {
      SignalerModificationBase();
      TypeIndices cours;
      SelectionnerCoursFiche(cours);
      ActualiserApresGroupe(cours);
    } else {
      NomRefuse();
    }
  }
  AfficherFicheCours(false);
}

// The actions belong to the menu, so the returned pointers last no longer than it does. The
// conditions read the shared sheet when called, not now, so the owner has to call them again
// whenever the entries are to be updated.
std::vector<std::pair<QAction*, std::function<bool()>>> AjouterMenusGroupeFicheCours(QMenu& menu) {
  std::vector<std::pair<QAction*, std::function<bool()>>> entrees;
  QAction* nommer = menu.addAction(Q(EcrMenusNommerRegroupementFicheCours), [] { NommerRegroupementFicheCours(); });
  nommer->setObjectName("CmdNommerRegroupementFicheCours");
  // Creation also needs the right to modify courses, since it adds the group to one.
  entrees.emplace_back(nommer, [] { return FicheCours().Cours.Nombre > 0 && DroitModifierCours(); });
  QAction* renommer = menu.addAction(Q(EcrMenusModifierNomGroupeFicheCours), [] { ModifierNomGroupeFicheCours(); });
  renommer->setObjectName("CmdModifierNomGroupeFicheCours");
  entrees.emplace_back(renommer, [] { return GroupeDeLaFiche() != 0; });
  return entrees;
}

}  // namespace vt
