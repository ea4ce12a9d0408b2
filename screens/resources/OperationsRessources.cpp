/*
 * Carries out what the planner does to the rows of the resource lists. Deletion sorts the links,
 * tells the refusals, asks, deletes, then trims the selection to the links still present and
 * redraws. A component change is tested before the data are touched; a success marks the base as
 * modified and refreshes the course sheet. The deploy states live in one static table, read again
 * each time a list is folded or unfolded. A drop on the zoomed grids finds its target from the
 * pointer's position.
 */
#include "screens/resources/OperationsRessources.h"

#include <QCursor>
#include <algorithm>
#include <array>
#include <iterator>

#include "data/commun/GenresListes.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/commun/TableEntite.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/resources/rules/ComposantesGroupe.h"
#include "screens/resources/rules/SuppressionRessources.h"
#include "screens/selection/Confirmation.h"
#include "services/impl/ImplServiceVT_Groupe.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

namespace {

// Every question here deletes: No is its default.
constexpr uint32_t BoutonsOuiNon = BD_Oui | BD_Non | BD_DefautRefus;

// An empty text opens no box, so callers can pass a built text without testing it.
void Informer(const std::string& texte, const std::string& titre = {}) {
  if (!texte.empty()) AfficherInformation(texte, titre);
}

bool Confirmer(const std::string& question) {
  return AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BoutonsOuiNon, GB_Confirmation) ==
         BD_ReponseOui;
}

// A component joined or left its group.
void ApresChangementComposantes() {
  SignalerModificationBase();
  ActualiserFicheCours();
}

// The resources the base kept of those handed on, named as the list shows
// them: the base refuses for its own reasons (a right the planner lacks...),
// which the list's own sorting did not see, so they are not told as used.
std::string TexteRessourcesGardees(const TCardinalDynArray& gardees) {
  return TexteSuppressionImpossible(gardees, [](uint32_t r) { return LibelleRessourceSelonAffichage(r, GA_Liste); });
}

}  // namespace

// One flag per kind value from 0 to 255, false at start and kept while the program runs. The
// returned reference is what lets BasculerDeploiementListeCourante write the new state.
bool& ComposantesDeployees(TypeGenreRessource genre) {
  static std::array<bool, 256> deployees{};
  return deployees[size_t(genre)];
}

void AppliquerDeploiementListe(TypeGenreRessource genre) {
  AppliquerDeploiementRessources(genre, ComposantesDeployees(genre));
  IAffichageListe* liste = AffichageListeCourant();
  if (!liste || liste->GenreListe() == 0) return;
  // The selection is taken before the reload and filtered after it: with links 4, 7 and 9 selected
  // and 7 gone, 4 and 9 are selected again.
  std::vector<uint32_t> selection = liste->LireSelection();
  liste->Actualiser(false);
  std::erase_if(selection, [](uint32_t lien) { return !TRelationRessources::Existe(lien); });
  liste->SelectionnerElements(selection);
  // Read back from the list rather than from the local copy, so that what is noted is what the
  // list really selected.
  NoterSelectionListe(uint8_t(liste->GenreListe()), liste->LireSelection());
}

void BasculerDeploiementListeCourante() {
  const IAffichageListe* liste = AffichageListeCourant();
  if (!liste || liste->GenreListe() == 0) return;
  const TypeGenreRessource genre = GenreRessourceDeListe(uint8_t(liste->GenreListe()));
  // The new state must be stored first, because AppliquerDeploiementListe reads it from the table.
  ComposantesDeployees(genre) = !ComposantesDeployees(genre);
  AppliquerDeploiementListe(genre);
}

bool RetirerComposanteDuGroupe(uint32_t composante, uint32_t groupe) {
  if (!PeutSoustraireComposante(groupe)) {
    Informer(SupAffGroupeSuppressionComposanteImpossible.Texte());
    return false;
  }
  if (!SoustraireComposanteGroupe(composante, groupe)) return false;
  ApresChangementComposantes();
  return true;
}

bool AjouterComposanteAuGroupe(uint32_t composante, uint32_t groupe) {
  switch (TesterAjoutComposante(composante, groupe)) {
    case 0: break;
    case 2:
      Informer(SupAffGroupeAjoutImpossibleComposanteLiee.Texte(), SupAffGroupeAjoutImpossible.Texte());
      return false;
    case 3:
      Informer(SupAffGroupeAjoutImpossibleComposanteAvoirCours1.Texte(), SupAffGroupeAjoutImpossible.Texte());
      return false;
    case 4:
      Informer(SupAffGroupeAjoutImpossibleComposanteIndispo.Texte(), SupAffGroupeAjoutImpossible.Texte());
      return false;
    default: return false;  // a missing article or a wrong kind: nothing to tell
  }
  // Counted before the addition but told only once it succeeded: a failed addition must not
  // announce courses that kept their components.
  const uint32_t proteges = NombreCoursProtegesDuGroupe(groupe);
  if (!AjouterComposanteGroupe(composante, groupe)) return false;
  SignalerModificationBase();
  // One protected course: "Il a ...", several: "Ils ont ...".
  if (proteges)
    SignalerCoursProteges(proteges, (proteges == 1 ? SupAffGroupeIlA : SupAffGroupeIlsOnt).Texte() + " " +
                                        SupAffGroupeConserverLesComposantes.Texte());
  ActualiserFicheCours();
  return true;
}

bool SupprimerComposantesDeGroupes(const TCardinalDynArray& liens) {
  if (liens.empty()) return false;
  if (!Confirmer(Suppression_VoulezVousSupprimer.Texte() + " " +
                 (liens.size() == 1 ? SupAffGroupeComposanteSelectionnee.Texte()
                                    : SupAffGroupeDesComposantesSelectionnees.Texte())))
    return false;
  // In these links ressource1 is the group and ressource2 its component. A link that can no longer
  // be read is skipped, and a refused component does not stop the ones after it.
  for (uint32_t lien : liens) {
    TypeRelationRessourcesXi l{};
    if (TRelationRessources::Lire(lien, l)) RetirerComposanteDuGroupe(l.ressource2, l.ressource1);
  }
  return true;
}

bool SupprimerRessourcesSelection(std::vector<uint32_t>& selection, uint8_t genreListe) {
  if (selection.empty()) return false;
  const TBilanSuppressionRessources bilan = ClasserSelectionASupprimer(selection, genreListe);
  bool modifiee = false;
  // The refusals are told before any question, so the planner answers knowing which rows are left
  // out.
  Informer(TexteRessourcesRefusees(bilan.protegees, bilan.utilisees));
  if (bilan.supprimables.empty()) {
    // Components shown under their group: one is asked about, several go
    // without a question; each refusal still says why (the last component of a
    // group that has courses stays).
    if (bilan.composantes.size() == 1) {
      SupprimerComposantesDeGroupes(bilan.composantes);
    } else {
      for (uint32_t lien : bilan.composantes) {
        TypeRelationRessourcesXi l{};
        if (TRelationRessources::Lire(lien, l)) RetirerComposanteDuGroupe(l.ressource2, l.ressource1);
      }
    }
  } else {
    const std::string question =
        genreListe == GenreListeGroupes
            ? SupAffRessourceTousRegroupementsSupprimes.Texte() + "\r\n\r\n" +
                  SupAffRessourceConfirmezSuppressionRegroupements.Texte()
            : Ressources_SupprimerLaSelection.Texte();
    if (Confirmer(question)) {
      // The rows are links while the deletion takes resources, hence the conversion. When the
      // planner says no, modifiee stays false and the base is not marked as changed.
      const TIssueSuppression issue =
          RemettreASupprimer(TRelationRessources::RessourcesDesRelations(bilan.supprimables), SupprimerTableauRessources);
      if (!issue.restees.empty()) Informer(TexteRessourcesGardees(issue.restees));
      modifiee = issue.Certaines();
      if (bilan.retrierSalles) TrierListeSalles(0, true, true);
    }
  }
  // The caller's vector is trimmed whatever was answered and whichever list is current. Only a
  // current list of the same genre gets its rows selected again, since these links mean nothing to
  // another.
  std::erase_if(selection, [](uint32_t lien) { return !TRelationRessources::Existe(lien); });
  if (IAffichageListe* liste = AffichageListeCourant(); liste && liste->GenreListe() == genreListe) {
    liste->SelectionnerElements(selection);
    NoterSelectionListe(genreListe, selection);
  }
  // A component that left its group marked the base itself.
  if (modifiee) SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 0);
  return true;
}

// Judges the current article, so the caller must have read the room beforehand. The two-argument
// overload answers with a code; the group's required number is looked up for code 7 alone, and
// only if the port supplies that function, otherwise the text is built with 0.
bool ControleNombreSalles(uint32_t nombre) {
  const uint32_t salle = XiRessource ? XiArticleCourant(XiRessource) : 0;
  const int32_t code = ControleNombreSalles(salle, nombre);
  if (NombreSallesAdmis(code)) return true;
  const auto& necessaires = PortAccesRessources().SallesNecessairesDuGroupe;
  Informer(TexteRefusNombreSalles(code, code == 7 && necessaires ? necessaires(salle) : 0));
  return false;
}

bool ModifierNombreSallesRessource(uint32_t salle, uint32_t nombre) {
  if (!XiRessource || !TRessource::Existe(salle)) return false;
  {
    // The check that follows looks at the current article, so the room is read for it here. The
    // position object ends with the block, before the number is changed.
    TPositionXi position(XiRessource);
    XiLire(XiRessource, salle);
    if (!ControleNombreSalles(nombre)) return false;
  }
  return ModifierNombreSallesSalle(salle, nombre);
}

int32_t GrilleMultiSousLePoint(const QPoint& ecran) {
  const TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  if (!zoom || !zoom->isVisible()) return 0;
  // Choix counts from 0: at 0 only grid 1 is tried, at 3 grids 1 to 4. Absent or hidden grids are
  // skipped, and the first one holding the point is the answer.
  for (int32_t i = 1; i <= EtatZoom().Choix + 1; ++i) {
    const TGrilleZoomAvecLabel* g = zoom->Grille(i);
    if (g && g->isVisible() && QRect(g->mapToGlobal(QPoint(0, 0)), g->size()).contains(ecran)) return i;
  }
  return 0;
}

bool DeposerSelectionSurEtiquette() {
  const int32_t grille = GrilleMultiSousLePoint(QCursor::pos());
  if (grille == 0) return false;
  // The first grid shows the list's current item already.
  if (grille == 1) return true;
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  const IAffichageListe* liste = AffichageListeCourant();
  const uint8_t genre = liste ? uint8_t(liste->GenreListe()) : 0;
  const std::vector<uint32_t>& selection = InfosListe(genre).Selection;
  // The rows did fall on a grid, so the answer is true even with nothing to show: false would let
  // them be taken as dragged out.
  if (!zoom || selection.empty()) return true;
  // A row of the student list is handed to the grid as it is, while a row of another list is a
  // link whose resource is looked up; a link giving 0 leaves the grid unchanged.
  if (genre == GenreListeEleves) {
    TGrilleZoomAvecLabel* g = zoom->Grille(grille);
    // A grid's code 6 shows a student.
    g->SetContenu(6, selection.front());
    g->Actualiser();
    g->setVisible(true);
  } else if (const uint32_t ressource = TRelationRessources::Ressource2(selection.front())) {
    zoom->AfficherRessourceSurGrille(grille, ressource);
  }
  return true;
}

}  // namespace vt
