/*
 * Carries out the commands on students and the links between resources, from the question put to
 * the planner down to the service call. The commands take their students from the list selections
 * held by InfosListe, call the service, then signal the change and refresh the list on display.
 * The link functions at the end are thin wrappers that pass on the service's answer. Most
 * functions test that the table they need is open and otherwise leave with a neutral answer.
 */
#include "screens/resources/commands/OperationsEleves.h"

#include <algorithm>
#include <utility>

#include <QWidget>

#include "data/civilites/SupCivilite.h"
#include "data/commun/GenresListes.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/RelationRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Format.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "screens/courses/typologies/ListesParametres.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/rules/ReglesConfirmation.h"
#include "screens/selection/Selecteurs.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

namespace {

// Without a current list the answer is 0, which is then used as the list kind when a selection is
// looked up.
uint8_t GenreDeLaListeCourante() {
  const IAffichageListe* liste = AffichageListeCourant();
  return liste ? uint8_t(liste->GenreListe()) : 0;
}

// Another kind of list may be on display when this is called; it is then left alone.
void ActualiserListeEleves() {
  if (IAffichageListe* liste = AffichageListeCourant(); liste && liste->GenreListe() == GenreListeEleves)
    liste->Actualiser(true);
}

}  // namespace

// ---- Extraction ---------------------------------------------------------------------------------

void ExtraireTousLesEleves() {
  MarquerElevesExtraits(true);
  FiltreEleves().item = 0;
}

// Every mark is cleared before the selection is marked; in the other order the selection would be
// cleared too.
void ExtraireSeulementSelection() {
  MarquerElevesExtraits(false);
  MarquerElevesDonnesExtraits(InfosListe(GenreDeLaListeCourante()).Selection, true);
}

void RetirerElevesSelectionDeLExtraction() {
  MarquerElevesDonnesExtraits(InfosListe(GenreDeLaListeCourante()).Selection, false);
}

// The current student's number is kept before the marks and the refresh, which may move the table,
// and read again at the end. An unknown command leaves before any refresh.
void ExtraireEleves(uint8_t genre) {
  if (!XiEleve) return;
  const uint32_t courant = XiArticleCourant(XiEleve);
  switch (genre) {
    case 0: ExtraireTousLesEleves(); break;
    case 1: ExtraireSeulementSelection(); break;
    case 2: RetirerElevesSelectionDeLExtraction(); break;
    default: return;
  }
  // Command 0 has already reset the filter's item in ExtraireTousLesEleves, so the filter is
  // dropped here for the two commands that work on the selection.
  if (genre != 0) OublierFiltreEleves(3);
  ActualiserAffichageCourant(true, true, true, 0);
  if (courant) XiLire(XiEleve, courant);
}

// ---- Selection and deletion ---------------------------------------------------------------------

void SelectionnerTousLesEleves() {
  IAffichageListe* liste = AffichageListeCourant();
  if (!liste || liste->GenreListe() != GenreListeEleves) return;
  std::vector<int32_t> lignes;
  // Data rows count from 1, so the last one, equal to the row count, is included.
  for (int32_t r = 1; r <= liste->NombreLignesDonnees(); ++r) lignes.push_back(r);
  liste->SelectionnerLignes(lignes);
  liste->Actualiser(true);
}

// Success is measured by looking for the students again after the call, not by the service's
// answer. With 5 students asked and 2 still there, the box says 2 out of 5 and the answer is true;
// with all 5 still there, the answer is false and the caller refreshes nothing.
bool SupprimerElevesAvecConfirmation(const TCardinalDynArray& eleves) {
  if (eleves.empty() || !XiEleve) return false;
  const std::string question =
      Suppression_VoulezVousSupprimer.Texte() + " " +
      (eleves.size() == 1 ? SupAffEleveLEleveSelectionne : SupAffEleveLesElevesSelectionnes).Texte();
  if (AfficherBoiteDeDialogue(true, question, std::string(), false, 0, 0, 0, nullptr,
                              MDB_Oui | MDB_Non | MDB_DefautRefus, GB_Confirmation) != BD_ReponseOui)
    return false;
  Patienter2(Rubriques_Traitement.Texte(), [&] { SupprimerTableauEleves(eleves); });
  // The service goes on past a student it refuses: what is still there is
  // what it refused, and the planner hears how many of his selection that is.
  const auto restants =
      size_t(std::count_if(eleves.begin(), eleves.end(), [](uint32_t n) { return XiExiste(XiEleve, n); }));
  if (restants == eleves.size()) {
    AfficherInformation(SupAffEleveAucunEleveSupprime.Texte());
    return false;
  }
  if (restants > 0)
    AfficherInformation(Format(SupAffEleveNonSupprimesSur_D_D.Texte(), {int32_t(restants), int32_t(eleves.size())}));
  return true;
}

// The retained selection is used here, while the extraction commands read the plain Selection.
void SupprimerElevesSelectionnes() {
  if (!SupprimerElevesAvecConfirmation(InfosListe(GenreListeEleves).SelectionRetenue)) return;
  SignalerModificationBase();
  ActualiserListeEleves();
}

// Each selected student still in the table is paired with its rank in the name index, and the
// pairs are sorted. If students 40, 12 and 7 have index ranks 9, 3 and 5, the order is 12, 7, 40,
// and rank 2 answers 7. Deleted students are skipped before counting, so a rank may exceed the
// number left and give 0.
uint32_t PositionnerEleveSelectionne(uint32_t rang) {
  if (!XiEleve || rang == 0) return 0;
  const std::vector<uint32_t>& selection = InfosListe(GenreListeEleves).Selection;
  std::vector<std::pair<uint32_t, uint32_t>> ordre;
  for (uint32_t n : selection)
    if (XiExiste(XiEleve, n)) ordre.emplace_back(XiRangArticle(XiEleve, n, IndexEleveNomPrenomDate), n);
  if (rang > ordre.size()) return 0;
  std::sort(ordre.begin(), ordre.end());
  const uint32_t eleve = ordre[rang - 1].second;
  return XiLire(XiEleve, eleve) ? eleve : 0;
}

// ---- Civility -------------------------------------------------------------------------------------

bool AffecterCiviliteEleves(const TCardinalDynArray& eleves, uint32_t rang) {
  if (!XiCivilite || eleves.empty()) return false;
  // The position is turned into a record number at once; a position the name index does not hold
  // gives 0 and stops before the service is called.
  const uint32_t civilite = XiArticleDeRang(XiCivilite, rang, IndexCiviliteNom);
  if (!civilite) return false;
  // The service is told to go on after an error, and the numbers it refuses are collected for
  // AppliquerParService, which settles the answer.
  return AppliquerParService(eleves, [&](TArrayOfNumero* refuses) {
    return AppelerServiceAvecEchecs<IServiceEleve>(
        [&](IServiceEleve& s) { return s.ModifierCiviliteTableau(eleves, civilite, OOT_ContinuerSiErreur); }, refuses);
  });
}

// Rows count from 0 and index positions from 1, so row 0 is looked up and answered as 1. That
// leaves 0 free to mean that nothing was chosen.
uint32_t ChoisirRangCivilite(const QRect& ou) {
  if (!XiCivilite) return 0;
  TListeSelecteur s;
  s.Titre = Q(parametres::SupConstCivilites2);
  s.Nombre = int32_t(XiNombre(XiCivilite));
  s.Texte = [](int32_t ligne) {
    std::string nom;
    NomCivilite(XiArticleDeRang(XiCivilite, uint32_t(ligne + 1), IndexCiviliteNom), nom);
    return Q(nom);
  };
  s.Rectangle = ou;
  // Its "new" row opens the civility page of the parameter lists.
  s.AvecNouveau = true;
  s.GenreNouveau = 3;
  int32_t ligne = -1;
  if (!ChoisirDansListe(s, ligne) || ligne < 0) return 0;
  return uint32_t(ligne + 1);
}

void AffecterCiviliteElevesSelection() {
  QRect ou;
  // The current list is known through an interface that need not be a widget; when it is not one,
  // or there is no list, the picker gets an empty rectangle.
  if (const auto* cadre = dynamic_cast<const QWidget*>(AffichageListeCourant())) ou = RectangleControle(cadre);
  const uint32_t rang = ChoisirRangCivilite(ou);
  if (!rang) return;
  if (!AffecterCiviliteEleves(InfosListe(GenreDeLaListeCourante()).SelectionRetenue, rang)) return;
  SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 0);
}

// ---- Student management ----------------------------------------------------------------------------

bool AbandonnerGestionEleves() {
  if (!XiEleve) return true;
  bool supprimer = false;
  // The mandatory links become optional on Yes: No is the default.
  if (DemanderSuppressionAvecCoche(SupEleveAbandonDefinitif.Texte(), SupEleveSupprimerEleves.Texte(), supprimer) !=
      ReponseOui)
    return false;
  if (supprimer && AfficherBoiteDeDialogue(true, SupEleveConfirmersuppressionTousEleves.Texte(), std::string(), false,
                                           0, 0, 0, nullptr, MDB_Oui | MDB_Non | MDB_DefautRefus,
                                           GB_Confirmation) == BD_ReponseOui) {
    SupprimerTousLesEleves();
    return true;
  }
  Patienter2(Rubriques_Traitement.Texte(), [] { RendreLiensFacultatifs(); });
  return true;
}

// ---- Links between resources -----------------------------------------------------------------------

bool AjouterLienRessources(uint32_t ressource1, uint32_t ressource2, bool obligatoire) {
  uint32_t cree = 0;
  if (!AppelerService<IServiceRessource>(
          [&](IServiceRessource& s) { return s.AjouterLien(ressource1, ressource2, obligatoire, cree); }))
    return false;
  return XiRelationRessources && XiLire(XiRelationRessources, cree);
}

// The count is set to 0 before the call, so a service that cannot be reached leaves 0 and not the
// caller's old value. Refused links do not stop the others, so the count may be lower than the
// size of the set.
bool AjouterLiensRessourceTableau(uint32_t ressource, const TCardinalDynArray& ressources, uint32_t& nombre,
                                  bool obligatoire) {
  nombre = 0;
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) {
    return s.AjouterLiensAvecTableauRessources(ressource, ressources, nombre, OOT_ContinuerSiErreur, obligatoire);
  });
}

bool SupprimerLienRessources(uint32_t ressource1, uint32_t ressource2, bool memeObligatoire) {
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.SupprimerLien(ressource1, ressource2, memeObligatoire); });
}

// An empty set counts as done, and the service is not called.
bool SupprimerLiensRessourceTableau(uint32_t ressource, const TCardinalDynArray& ressources, bool memeObligatoire) {
  if (ressources.empty()) return true;
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) {
    return s.SupprimerLiensTableau(ressource, ressources, memeObligatoire, OOT_ContinuerSiErreur);
  });
}

bool RendreLiensObligatoiresPartiesElevesCommuns() {
  return AppelerService<IServiceRessource>([](IServiceRessource& s) {
    return s.TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns();
  });
}

bool RendreLiensFacultatifs() {
  return AppelerService<IServiceRessource>(
      [](IServiceRessource& s) { return s.TransformerLiensObligatoiresEnFacultatifs(); });
}

}  // namespace vt
