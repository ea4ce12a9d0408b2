/*
 * Lets the user tick diplomas, groups and options for a set of students, then writes the ticks
 * back as memberships. InitialiseCoche fills the rows: a first pass lists what exists, a second
 * adds the selected students' holdings, and the resulting ticks are what the user edits.
 * ValidationListe turns the rows into ordered steps and runs them one at a time. Keyboard folding
 * goes from eventFilter through Deplier to Actualiser, which share suivie_ and parClavier_ to keep
 * the right row current across a refresh. The two free functions at the end choose the students,
 * open the window and refresh the list behind it.
 */
#include "screens/resources/sheets/SelectionClassesEleves.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

#include "data/commun/GenresListes.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/resources/rules/ElevesDesRessources.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "screens/selection/Confirmation.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

inline const TChaineRessource SelectionEleves_Titre{"EcrListeEleveClasse2", "Diplômes"};

}  // namespace

TFicheSelectionAvecCocheEtDeploieEleve::TFicheSelectionAvecCocheEtDeploieEleve(std::vector<uint32_t> eleves,
                                                                               bool parties, QWidget* parent)
    : TFicheSelectionAvecCocheEtDeploie(parent), eleves_(std::move(eleves)), parties_(parties) {
  setObjectName("FicheSelectionAvecCocheEtDeploieEleve");
  SetCaption(Q(SelectionEleves_Titre));
  // The count is kept at 1 or more, so an empty student vector still gives the rows a non-zero
  // number of objects to be measured against.
  Lignes().NombreObjets = uint32_t(std::max<size_t>(eleves_.size(), 1));
  // Two filters are needed because Qt sends mouse events to the viewport of a scroll area and key
  // presses to the widget that has the focus.
  ListePartieDiplome()->Liste()->viewport()->installEventFilter(this);
  ListePartieDiplome()->Liste()->installEventFilter(this);
}

// A double click acts as one click: its second half folded back the parts
// its first half had unfolded, and gave the tick back.
bool TFicheSelectionAvecCocheEtDeploieEleve::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListePartieDiplome()->Liste()->viewport()) {
    if (e->type() == QEvent::MouseButtonDblClick) {
      // Qt sends press, release, double click, release. The flag carries over from the third event
      // to the fourth, so that this last release is swallowed too and the next ordinary click
      // works again.
      finDoubleClic_ = true;
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && finDoubleClic_) {
      finDoubleClic_ = false;
      return true;
    }
  }
  if (objet == ListePartieDiplome()->Liste() && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool ouvrir = k->key() == Qt::Key_Right || k->key() == Qt::Key_Plus;
    const bool fermer = k->key() == Qt::Key_Left || k->key() == Qt::Key_Minus;
    // Shift and the keypad modifier are let through, since "+" needs Shift on many keyboards. Ctrl
    // and Alt combinations go on to the base class.
    if ((ouvrir || fermer) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      Deplier(ouvrir);
      return true;
    }
  }
  return TFicheSelectionAvecCocheEtDeploie::eventFilter(objet, e);
}

// The keys reach the list as soon as the window shows, not its buttons.
void TFicheSelectionAvecCocheEtDeploieEleve::showEvent(QShowEvent* e) {
  TFicheSelectionAvecCocheEtDeploie::showEvent(e);
  ListePartieDiplome()->Liste()->setFocus(Qt::OtherFocusReason);
}

TLigneCocheDeploie* TFicheSelectionAvecCocheEtDeploieEleve::LigneCourante() {
  const std::vector<TLigneCocheDeploie*>& lignes = Affichees();
  if (lignes.empty()) return nullptr;
  TQLSkinListe* s = ListePartieDiplome();
  // Selected lines are numbered from 1 and the current cell counts the title rows, so both are
  // brought to a rank from 0. With one fixed row, a current Y of 4 gives rank 3; if just two rows
  // are displayed, the clamp below brings it to 1, and a cell in the title row gives 0.
  const int32_t rang = s->NombreSelections() > 0 ? int32_t(s->LigneSelectionnee(1)) - 1
                                                  : s->Liste()->Courante().Y - s->Liste()->FixedRows();
  return lignes[size_t(std::clamp<int32_t>(rang, 0, int32_t(lignes.size()) - 1))];
}

void TFicheSelectionAvecCocheEtDeploieEleve::Deplier(bool ouvrir) {
  TLigneCocheDeploie* l = LigneCourante();
  if (!l) return;
  std::vector<TLigneCocheDeploie>& toutes = Lignes().Lignes();
  // The Basculer calls below toggle, so the present state is worked out first from the visible
  // rows. Without it, pressing Right twice would open and then close.
  const bool rubriqueOuverte = std::any_of(toutes.begin(), toutes.end(), [l](const TLigneCocheDeploie& r) {
    return !r.EstRubrique() && r.Cle == l->Cle && r.Visible;
  });
  const bool partiesOuvertes = std::any_of(toutes.begin(), toutes.end(), [l](const TLigneCocheDeploie& r) {
    return !r.EstRubrique() && r.Groupe == l->Groupe && r.Partie != 0 && r.Visible;
  });
  const TLigneCocheDeploie* suivie = l;
  if (l->EstRubrique()) {
    if (rubriqueOuverte == ouvrir) return;
    Lignes().BasculerRubrique(*l);
  } else {
    // Right on a part does nothing, as a part has nothing below it. Left on a part goes on and
    // folds the whole group it belongs to.
    if (partiesOuvertes == ouvrir || (ouvrir && l->Partie != 0)) return;
    const auto diplome = std::find_if(toutes.begin(), toutes.end(), [l](const TLigneCocheDeploie& r) {
      return !r.EstRubrique() && r.Groupe == l->Groupe && r.Partie == 0;
    });
    if (diplome == toutes.end()) return;
    Lignes().BasculerParties(*diplome);
    // Folding hides the part the user was on, so the diploma row, which stays on display, is the
    // one to follow.
    suivie = &*diplome;
  }
  // These two fields are arguments passed to Actualiser through the object. They are cleared
  // straight after, otherwise a later refresh caused by a click would jump back to this row.
  suivie_ = suivie;
  parClavier_ = true;
  Actualiser();
  suivie_ = nullptr;
  parClavier_ = false;
}

// A refresh empties the list's selection; the row clicked or unfolded stays
// current, so that the keys act on it next, and a row reached by the arrows
// stays selected.
void TFicheSelectionAvecCocheEtDeploieEleve::Actualiser() {
  // This must be read before the base refresh, while the selection still tells which row is
  // current.
  const TLigneCocheDeploie* garder = suivie_ ? suivie_ : LigneCourante();
  const bool selectionner = parClavier_;
  TFicheSelectionAvecCocheEtDeploie::Actualiser();
  const std::vector<TLigneCocheDeploie*>& lignes = Affichees();
  const auto ici = std::find(lignes.begin(), lignes.end(), garder);
  // Rows are compared by address, so the row kept must still be the same object after the refresh.
  // One that is no longer displayed is not found, and the list is left as the base class set it.
  if (!garder || ici == lignes.end()) return;
  const int32_t rang = int32_t(ici - lignes.begin());
  TKvdStringList* k = ListePartieDiplome()->Liste();
  // The inner max keeps the upper bound from falling below the lower one when there are no
  // scrolling columns, a case std::clamp does not allow.
  k->DeplacerCourante(std::clamp(k->Courante().X, k->FixedCols(), std::max(k->FixedCols(), k->ColCount() - 1)),
                      k->FixedRows() + rang, true);
  if (selectionner) k->AjouterSelection(uint32_t(rang + 1));
  k->viewport()->update();
}

void TFicheSelectionAvecCocheEtDeploieEleve::InitialiseCoche() {
  if (!XiRessource) return;
  TPositionXi position(XiRessource);
  TLignesCochesDeploie& lignes = Lignes();
  // An element equal to its diploma makes the diploma's own row, with 0 in the part fields. For
  // diploma 12, element 12 passes 0, while element 40 passes 40 and its partition number. An
  // element that cannot be read adds no row.
  auto ajouter = [&lignes](uint32_t diplome, uint32_t element) {
    TypeRessourceXi r{};
    if (!TRessource::Lire(element, r)) return;
    const bool partie = element != diplome;
    lignes.AjouterLigne(diplome, partie ? element : 0, diplome, partie ? NumeroPartitionParIdent(r.identPartition) : 0,
                        partie ? element : 0, r.genre == TypeGenreRessource::Option, EffectifRessource(element),
                        LibelleRessourceSelonAffichage(element, false, GA_Liste));
  };
  // This first pass lists each diploma with its groups and options whether or not a student has
  // them, so that the user can also tick something nobody holds yet.
  TCardinalDynArray diplomes;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  for (uint32_t d : diplomes) {
    ajouter(d, d);
    TCardinalDynArray tds, options;
    TDDeLaClasse(d, tds);
    OptionsDeLaClasse(d, options);
    for (uint32_t p : tds) ajouter(d, p);
    for (uint32_t p : options) ajouter(d, p);
  }
  // One holder more per selected student that has the element.
  for (uint32_t e : eleves_)
    for (uint32_t d : diplomes) {
      if (EleveDansLaClasse(e, d)) ajouter(d, d);
      TCardinalDynArray tds, options;
      TDDeLEleveDansLaClasse(d, e, tds);
      OptionsDeLEleveDansLaClasse(d, e, options);
      for (uint32_t p : tds) ajouter(d, p);
      for (uint32_t p : options) ajouter(d, p);
    }
  if (!parties_) return;
  // The groups holding a ticked or grey part unfold when the window opens;
  // the students' other diplomas are unfolded here.
  std::vector<TLigneCocheDeploie>& toutes = lignes.Lignes();
  for (const TLigneCocheDeploie& d : toutes) {
    // Headings, parts and diplomas that none of the students hold are passed over; the inner loop
    // then shows the parts of the diploma's group.
    if (d.EstRubrique() || d.Partie != 0 || !(d.Coche || d.Partiel)) continue;
    const bool partieTenue = std::any_of(toutes.begin(), toutes.end(), [&d](const TLigneCocheDeploie& l) {
      return !l.EstRubrique() && l.Groupe == d.Groupe && l.Partie != 0 && (l.Coche || l.Partiel);
    });
    if (partieTenue) continue;
    for (TLigneCocheDeploie& l : toutes)
      if (!l.EstRubrique() && l.Groupe == d.Groupe && l.Partie != 0) l.Visible = true;
  }
}

bool TFicheSelectionAvecCocheEtDeploieEleve::ValidationListe() {
  refuses_ = 0;
  std::vector<TRangeeCocheEleves> rangees;
  // The steps are computed from a plain copy of the rows, without the headings, so the refreshes
  // made during the loop cannot disturb them.
  for (const TLigneCocheDeploie& l : Lignes().Lignes())
    if (!l.EstRubrique()) rangees.push_back({l.Diplome, l.Partie, l.Option, l.Coche, l.Partiel, l.Modifie});
  for (const TEtapeCocheEleves& etape : EtapesCocheEleves(rangees)) {
    Patienter2(SupConstTraitementEnCours.Texte(), [&] {
      TCardinalDynArray s(eleves_.begin(), eleves_.end());
      // Each step starts again from all the students, as one refused for an element may be
      // accepted for the next. With 5 students and 3 left by the filter, 2 are added to the
      // refusals.
      if (etape.Filtrer && !FiltrerElevesAffectables(s, etape.Element)) refuses_ += uint32_t(eleves_.size() - s.size());
      TCardinalDynArray choisis;
      const bool retirer =
          etape.Action == TActionCocheEleves::RetirerDeLaPartie || etape.Action == TActionCocheEleves::RetirerDuDiplome;
      for (uint32_t e : s) {
        const bool dedans = AppartenanceDeLEleveALaRessource(etape.Element, e) != 0;
        // Removing from a part keeps the students who are in it; inserting or modifying keeps
        // those who are not, so nobody is entered twice. Removing from the diploma takes them all
        // without this test.
        if (etape.Action == TActionCocheEleves::RetirerDuDiplome || dedans == retirer) choisis.push_back(e);
      }
      // This leaves the lambda, not the method: the filter reset and list refresh below still run,
      // then the next step.
      if (choisis.empty()) return;
      switch (etape.Action) {
        case TActionCocheEleves::InsererDansPartie: InsererTableauElevesDansLaRessource(choisis, etape.Element); break;
        case TActionCocheEleves::RetirerDeLaPartie: RetirerTableauElevesDeLaRessource(choisis, etape.Element); break;
        case TActionCocheEleves::ModifierDiplome: ModifierDiplomeDuTableauEleves(choisis, etape.Element); break;
        case TActionCocheEleves::RetirerDuDiplome:
          RetirerTableauElevesDuTableauRessources(choisis, TCardinalDynArray{etape.Element});
          break;
      }
    });
    OublierFiltreEleves(2);
    if (IAffichageListe* l = AffichageListeCourant(); l && l->GenreListe() == GenreListeEleves) l->Actualiser(false);
  }
  SignalerModificationBase();
  // The message waits until all the steps are done, so several partial steps give a single
  // warning. The validation still counts as accepted.
  if (refuses_ != 0)
    AfficherInformation(SelectionEleves_Probleme.Texte(), SelectionEleves_Partielle.Texte());
  return true;
}

bool OuvrirSelectionClassesEleves(uint32_t eleve, bool parties) {
  std::vector<uint32_t> eleves = InfosListe(GenreListeEleves).SelectionRetenue;
  // With students 4 and 7 selected, a cell of student 7 edits both, while a cell of student 9
  // edits 9 alone. A value of 0 leaves the selection as it is.
  if (eleve != 0 && std::find(eleves.begin(), eleves.end(), eleve) == eleves.end()) eleves = {eleve};
  if (eleves.empty()) return false;
  TFicheSelectionAvecCocheEtDeploieEleve fiche(std::move(eleves), parties);
  return fiche.AfficherSelectionDeploie(true) == 1;
}

bool ModifierClassesElevesSelectionnees(uint32_t eleve, bool parties) {
  const bool valide = OuvrirSelectionClassesEleves(eleve, parties);
  // The refresh does not depend on the answer: it also runs when the window was cancelled.
  if (IAffichageListe* l = AffichageListeCourant()) {
    l->Actualiser(false);
    ActualiserAffichageCourant(false, false, false, 1);
  }
  return valide;
}

}  // namespace vt
