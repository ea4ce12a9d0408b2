/*
 * Runs the modal form in which the user picks, orders and resizes the columns of one list. The
 * catalogue definitions of the kind in SorteListeEditee are shown as two lists of element numbers,
 * available and shown, joined by a transfer control whose callbacks land in ApresPassage and
 * ApresDeplacement. These write to the definition table and to the target list at once, and
 * Remplir then reads everything back. The constructor therefore saves the table before the first
 * fill, and the destructor closes that save with the cancel flag.
 */
#include "ui/lists/columns/EditeurColonnes.h"

#include <QPainter>
#include <algorithm>

#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/ColonnesFamilles.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/DonneesCatalogue.h"
#include "ui/lists/columns/StockageColonnes.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

VT_TEXTE(EcrColonneFicheEditionDesListes, "Personnaliser la liste")
VT_TEXTE(EcrColonneLargeursParDefaut, "Largeurs par défaut")
VT_TEXTE(EcrColonneDisponibles, "Disponibles")
VT_TEXTE(EcrColonneAffichees, "Affichées")
VT_TEXTE(SupConstTous1, "Tous")
VT_TEXTE(EcrColonneAjoutParFamMat, "Une colonne par rubrique des familles de matières")
VT_TEXTE(EcrColonneAjoutParFamDipl, "Une colonne par rubrique des familles de diplômes")

namespace {

// Keys shared with other screens, declared here for this unit only.
VT_TEXTE(SupConstValider, "Valider")
VT_TEXTE(SupConstAnnuler, "Annuler")

const char* const ColonnesOeil[] = {"ColMatiereVisible", "ColProfVisible",   "ColClasseVisible",
                                    "ColEleveVisible",   "ColGroupeVisible", "ColSalleVisible"};

// The cell routines are plain functions that receive just the list, so they find their form
// through the list's window. The result is null when that window is not this form, and nothing is
// drawn then.
TFicheEditionDesListes* Fiche(const TKvdCustomAbstractList* liste) {
  return liste ? qobject_cast<TFicheEditionDesListes*>(liste->window()) : nullptr;
}

// The column identifiers of the two lists: short and long title of the
// available list, then of the shown one.
bool ColonneCourte(const QString& id) { return id == "1" || id == "3"; }

// What a cell routine of the editor draws with.
struct TCelluleEditeur {
  TFicheEditionDesListes* f;
  QPainter* p;
  TQLSkinListe* s;
  const TKvdStringList* kvd;
  QString col;     // the column's identifier
  bool affichee;   // in the list of shown columns
};

// Gathers what both drawing routines need, or nothing when the form, the painter or the skinned
// list is missing. The list itself must not be null. Columns are counted from 0 by the caller and
// from 1 by IdentifiantColonneAffichee, hence aCol + 1.
std::optional<TCelluleEditeur> Cellule(TKvdCustomAbstractList* liste, int32_t aCol) {
  TFicheEditionDesListes* f = Fiche(liste);
  QPainter* p = liste->Canvas();
  TQLSkinListe* s = TQLSkinListe::ListeSkinneeDe(liste);
  if (!f || !p || !s) return std::nullopt;
  const auto* kvd = static_cast<TKvdStringList*>(liste);
  return TCelluleEditeur{f, p, s, kvd, kvd->IdentifiantColonneAffichee(aCol + 1), s == f->Transfert()->Destination()};
}

void DessinerCelluleEditeur(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                            TListKvdDrawState etat) {
  const auto c = Cellule(liste, aCol);
  if (!c) return;
  auto [f, p, s, kvd, col, affichee] = *c;
  const uint32_t element = f->Transfert()->ElementDe(s, aRow - liste->FixedRows() + 1);
  const auto d = f->DefinitionDe(element);
  if (!d) return;
  const std::string id = d->Identifiant.Texte();
  const bool courte = ColonneCourte(col);
  // In the narrow column the visibility columns show an eye in place of their short title; their
  // long title is still written in the other column.
  if (courte && std::find(std::begin(ColonnesOeil), std::end(ColonnesOeil), id) != std::end(ColonnesOeil)) {
    // Five pixels in from the left and centred in height: a picture 16 high in a row of 20 starts
    // 2 pixels down.
    const QImage oeil = ImageColonne("Oeil");
    p->drawImage(rect.left() + 5, rect.top() + (rect.height() - oeil.height()) / 2, oeil);
    return;
  }
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  // In the shown list, a column that cannot be removed stands out by its colour. A selected row
  // keeps the pen it came with.
  if (affichee && !(d->Indicateurs & ColonneOptionnelle) && !selectionnee) p->setPen(VersQColor(0x000000FF));
  const std::string texte = courte ? LibelleCourtColonne(*d) : LibelleLongColonne(*d);
  p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(texte));
}

// One bold title centred over both columns of a list, each cell drawing its
// part of it.
void DessinerTitreEditeur(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect,
                          TListKvdDrawState) {
  const auto c = Cellule(liste, aCol);
  if (!c) return;
  auto [f, p, s, kvd, col, affichee] = *c;
  // Each cell passes the width of its neighbour, so that both can place the same title: in the
  // shown list "3" asks for the width of "4" and "4" for that of "3"; in the other list "1" and
  // "2" do the same.
  const int32_t autre = kvd->LargeurColonneNommee(affichee ? (ColonneCourte(col) ? "4" : "3") : (ColonneCourte(col) ? "2" : "1"));
  DessinerTitreSurDeuxCellules(*p, rect, autre, ColonneCourte(col),
                               QString::fromStdString(affichee ? EcrColonneAffichees.Texte() : EcrColonneDisponibles.Texte()));
}

}  // namespace

// The kind being edited, shared by the functions here and by the form. It keeps its last value
// when ColonnesListeCourante recognises no list.
VT_INSTANCE_STATIQUE_VALEUR(SorteListeEditee, uint8_t, 0)

VT_INSTANCE_STATIQUE(PortsEditeurColonnes, TPortsEditeurColonnes)

void ColonnesListeCourante() {
  // A service view takes precedence over the current list. Screen kinds lie two apart, as each is
  // followed by its print kind, so view 2 gives SLC_ServicesMatiere + 4. A view outside 0 to 3
  // falls through to the search by list.
  if (const auto& v = PortsEditeurColonnes().VueServices)
    if (const std::optional<int32_t> vue = v(); vue && *vue >= 0 && *vue <= 3) {
      SorteListeEditee() = uint8_t(SLC_ServicesMatiere + 2 * *vue);
      return;
    }
  const auto& p = PortsEditeurColonnes().GenreListeCourante;
  const std::optional<int32_t> genre = p ? p() : std::nullopt;
  if (!genre) return;
  // Pairs of a list's number and its screen kind: number 3 leads to kind 4, the teachers' columns.
  static const std::pair<int32_t, uint8_t> sortes[] = {{1, 0}, {3, 4},   {4, 8},  {5, 12},
                                                      {6, 6}, {7, 10}, {8, 14}, {10, 24}};
  // A number absent from the pairs leaves the kind unchanged.
  for (const auto& [g, s] : sortes)
    if (g == *genre) SorteListeEditee() = s;
}

// The form lives on the stack and exec returns once it is closed, so its destructor, which
// completes or undoes the edit, has run by the time this function returns. Without a port for the
// target the form gets null and edits the table without a live list.
void EditerColonnesListes(QWidget* parent) {
  const TPortsEditeurColonnes& p = PortsEditeurColonnes();
  const bool services = p.VueServices && p.VueServices().has_value();
  const auto& cible = services ? p.ListeServices : p.ListeCible;
  TFicheEditionDesListes fiche(parent, cible ? cible() : nullptr);
  fiche.exec();
}

// Lays out the form, wires the transfer control's callbacks, then loads the state. The end of the
// body depends on its order: the kind is set first, the state to return to is saved next, and
// Remplir comes last.
TFicheEditionDesListes::TFicheEditionDesListes(QWidget* parent, TQLSkinListe* cible)
    : TQLSkinFormArrondie(parent, QString::fromStdString(EcrColonneFicheEditionDesListes.Texte()),
                          ServicesApplicationToolkit().GetSkinData(1)),
      cible_(cible) {
  setModal(true);
  IdentifiantAide = "MFichePersonnaliserLaListe";
  SetAide(true);
  SetFermer(true);
  SetConfiguration(false);
  SetClientSize(467, 430);
  QWidget* c = Client();
  const TPortsEditeurColonnes& ports = PortsEditeurColonnes();
  if (ports.VueServices) vue_ = ports.VueServices();
  if (ParProfesseur() && ports.ListeTotaux) totaux_ = ports.ListeTotaux();
  // The family boxes take their band under the two lists on the view by
  // teacher only.
  const int32_t bandeCases = ParProfesseur() ? 52 : 0;
  transfert_ = new TQLSkinTransfert(c);
  // The height is what remains above the buttons: 430 - 26 - 2 - 8 = 394, or 342 once the band of
  // 52 for the family boxes is taken off.
  transfert_->setGeometry(9, 2, 448, 430 - 26 - 2 - 8 - bandeCases);
  if (ParProfesseur()) {
    const int32_t haut = 430 - 26 - bandeCases;
    const auto boite = [&](const std::string& texte, int32_t y, uint8_t choix) {
      auto* b = new TQLCheckBox(c);
      b->SetCaption(QString::fromStdString(texte));
      b->setGeometry(21, haut + y, 420, 18);
      // The choice is captured by copy, because the click comes long after this helper has
      // returned.
      b->OnClick = [this, choix](QObject*) { ChoisirFamilles(choix); };
      return b;
    };
    caseMatiere_ = boite(EcrColonneAjoutParFamMat.Texte(), 6, 1);
    caseClasse_ = boite(EcrColonneAjoutParFamDipl.Texte(), 28, 2);
    MettreAJourCases();
  }
  transfert_->SetLargeurOrigine(188);
  const auto bouton = [c](const std::string& texte, int32_t x, int32_t largeur) {
    auto* b = new TQLbsSkinButton(c);
    b->SetCaption(QString::fromStdString(texte));
    b->setGeometry(x, 430 - 26 + 2, largeur, 22);
    return b;
  };
  largeurs_ = bouton(EcrColonneLargeursParDefaut.Texte(), 70, 225);
  annuler_ = bouton(SupConstAnnuler.Texte(), 295, 82);
  fermer_ = bouton(SupConstValider.Texte(), 377, 79);
  transfert_->BoutonTous()->SetCaption(QString::fromStdString(SupConstTous1.Texte() + " >"));
  transfert_->BoutonAucun()->SetCaption(QString::fromStdString("< " + SupConstAucun1.Texte()));
  largeurs_->OnClick = [this](QObject*) { LargeursParDefaut(); };
  // Disabled on the services display, whose kinds LargeursParDefaut refuses.
  largeurs_->setEnabled(!SurServices());
  annuler_->OnClick = [this](QObject*) {
    // The family choice is not part of the saved column table, so it is put back by hand, before
    // the destructor reapplies the columns.
    ChoixColonnesFamilles() = choixFamillesOuverture_;
    annule_ = true;
    reject();
  };
  fermer_->OnClick = [this](QObject*) {
    accept();
    // accept hides the dialog without destroying it, so the form's members can still be used here.
    if (!SurServices()) ReinitialiserCriteresTriMasques(SorteListeEditee(), cible_);
    if (PortsEditeurColonnes().RecomposerAffichage) PortsEditeurColonnes().RecomposerAffichage();
  };
  // Only optional columns pass; shown columns move freely outside the
  // teaching-service views.
  transfert_->SurRequetePassage = [this](uint32_t e) {
    const auto d = DefinitionDe(e);
    return d && (d->Indicateurs & ColonneOptionnelle) != 0;
  };
  transfert_->SurRequeteDeplacement = [this](uint32_t e, bool versLeHaut) { return PeutDeplacer(e, versLeHaut); };
  transfert_->SurChange = [this] { ApresPassage(); };
  // Two positions are kept, indexed by the comparison: 1 for the shown list, 0 for the available
  // one. The number 0 stands for no table or no current record, and the restoring callback then
  // reads nothing.
  transfert_->SurSauverPosition = [this](const TQLSkinListe* l) {
    positions_[l == transfert_->Destination()] = TableColonnes() ? XiArticleCourant(TableColonnes()) : 0;
  };
  transfert_->SurRestaurerPosition = [this](const TQLSkinListe* l) {
    const uint32_t n = positions_[l == transfert_->Destination()];
    if (TableColonnes() && n != 0) XiLire(TableColonnes(), n);
  };
  transfert_->SurClicUp = [this](uint32_t a, uint32_t b) { ApresDeplacement(a, b, true); };
  transfert_->SurClicDown = [this](uint32_t a, uint32_t b) { ApresDeplacement(a, b, false); };

  // Must come before Remplir, which lists the definitions of this kind.
  ColonnesListeCourante();
  // Sort columns are numbered 1 and 2 in the list and stored at 0 and 1; the destructor compares
  // them with the list's own after a cancel.
  if (cible_)
    for (int32_t i = 1; i <= 2; ++i) curseursOuverture_[i - 1] = cible_->GetColonneTri(i);
  SauvegarderTableColonnes();
  choixFamillesOuverture_ = ChoixColonnesFamilles();
  Remplir();
}

// The table is dealt with first because Reappliquer rebuilds the columns from it. The sort columns
// follow, once the columns they name are back; an empty name or one already in force is left
// alone.
TFicheEditionDesListes::~TFicheEditionDesListes() {
  RestaurerTableColonnes(annule_);
  if (!annule_) return;
  Reappliquer();
  if (!cible_) return;
  for (int32_t i = 1; i <= 2; ++i) {
    const QString& colonne = curseursOuverture_[i - 1];
    if (!colonne.isEmpty() && cible_->GetColonneTri(i) != colonne) cible_->SetColonneTri(i, colonne);
  }
}

// Elements are numbered from 1 and 0 means none: with three identifiers, element 3 reads index 2,
// and both 0 and 4 give an empty string.
std::string TFicheEditionDesListes::IdentifiantDe(uint32_t element) const {
  return element >= 1 && element <= identifiants_.size() ? identifiants_[element - 1] : std::string();
}

// The inverse of IdentifiantDe, with 0 for an identifier that is not listed.
uint32_t TFicheEditionDesListes::ElementDe(std::string_view identifiant) const {
  const auto it = std::find(identifiants_.begin(), identifiants_.end(), identifiant);
  return it == identifiants_.end() ? 0 : uint32_t(it - identifiants_.begin() + 1);
}

// Returns a copy of the definition, so a change to it counts only after ModifierDefinitionColonne.
std::optional<TypeDefinitionColonne> TFicheEditionDesListes::DefinitionDe(uint32_t element) const {
  const std::string id = IdentifiantDe(element);
  if (id.empty()) return std::nullopt;
  return RechercherDefinitionColonne(SorteListeEditee(), id);
}

// Capped at 6, the last screen class, since index 7 of the widths belongs to print. Without a port
// the class is 0.
uint8_t TFicheEditionDesListes::Classe() const {
  const auto& p = PortsEditeurColonnes().ClasseLargeur;
  return p ? std::min<uint8_t>(p(), 6) : 0;
}

// Rebuilds both lists from the definition table. Element numbers are dealt out afresh here, so a
// number kept from before the call may name another column afterwards.
void TFicheEditionDesListes::Remplir() {
  AjusterColonnesSelonConfiguration();
  // The element selected in the shown list stays selected after a move.
  std::string choisi;
  TQLSkinListe* dest = transfert_->Destination();
  // The selection is remembered by identifier, before the lists are emptied, because its element
  // number does not survive the refill.
  if (dest->NombreSelections() == 1) choisi = IdentifiantDe(transfert_->ElementDe(dest, int32_t(dest->LigneSelectionnee(1))));
  for (TQLSkinListe* l : {transfert_->Origine(), transfert_->Destination()}) {
    const bool affichee = l == dest;
    l->SupprimerColonnes();
    l->AjouterColonne(affichee ? "3" : "1", 45, "", nullptr, DessinerCelluleEditeur, nullptr, DessinerTitreEditeur);
    l->AjouterColonne(affichee ? "4" : "2", 137, "", nullptr, DessinerCelluleEditeur, nullptr, DessinerTitreEditeur);
  }
  identifiants_.clear();
  transfert_->ElementsOrigine().clear();
  transfert_->ElementsDestination().clear();
  for (const TypeDefinitionColonne& d : DefinitionsDeLaSorte(SorteListeEditee())) {
    // Placeholders have no position and are never shown.
    if (d.Rang == 0 || !(d.Indicateurs & ColonneDisponible)) continue;
    identifiants_.push_back(d.Identifiant.Texte());
    // Taken after the push, the size is the new element's number, counted from 1.
    const uint32_t e = uint32_t(identifiants_.size());
    ((d.Indicateurs & ColonneAffichee) ? transfert_->ElementsDestination() : transfert_->ElementsOrigine()).push_back(e);
  }
  transfert_->Actualiser();
  const auto& v = transfert_->ElementsDestination();
  const auto it = std::find(v.begin(), v.end(), ElementDe(choisi));
  // A column that has left the shown list is not found, and nothing is selected then.
  if (!choisi.empty() && it != v.end()) dest->AjouterSelection(uint32_t(it - v.begin() + 1));
}

// On the services display a shown column moves only among optional ones:
// down when it is optional, up when it and the one above it are.
bool TFicheEditionDesListes::PeutDeplacer(uint32_t element, bool versLeHaut) const {
  if (!SurServices()) return true;
  const auto optionnelle = [this](uint32_t e) {
    const auto d = DefinitionDe(e);
    return d && (d->Indicateurs & ColonneOptionnelle) != 0;
  };
  if (!optionnelle(element)) return false;
  if (!versLeHaut) return true;
  const auto& v = transfert_->ElementsDestination();
  const auto it = std::find(v.begin(), v.end(), element);
  // The first shown element has none above it, and testing for begin first keeps the read of it -
  // 1 inside the vector.
  return it != v.end() && it != v.begin() && optionnelle(*(it - 1));
}

// A family column shows or hides every column of its family; another column
// itself, in the totals list too on the view by teacher.
void TFicheEditionDesListes::AfficherColonne(const TypeDefinitionColonne& d, bool affichee) {
  // The view is read only on the services display, where it has a value.
  const std::vector<std::string> ids =
      SurServices() && d.Famille != 0 ? ColonnesDeLaFamille(d, *vue_) : std::vector<std::string>{d.Identifiant.Texte()};
  for (const std::string& id : ids)
    for (TQLSkinListe* l : {cible_, totaux_})
      if (l) l->SetColonneVisible(QString::fromStdString(id), affichee);
}

// The list columns of a shown element moved to successive places from that
// one; the next free place.
int32_t TFicheEditionDesListes::DeplacerColonnes(const TypeDefinitionColonne& d, int32_t rang, bool commeFamille) {
  const std::vector<std::string> ids =
      commeFamille ? ColonnesDeLaFamille(d, *vue_) : std::vector<std::string>{d.Identifiant.Texte()};
  // A family of three moved to place 4 takes 4, 5 and 6, and 7 is returned for whatever follows.
  for (const std::string& id : ids) {
    for (TQLSkinListe* l : {cible_, totaux_})
      if (l) l->DeplacerColonne(QString::fromStdString(id), rang);
    ++rang;
  }
  return rang;
}

// Both boxes read the same value, so at most one is ticked. They are null outside the view by
// teacher.
void TFicheEditionDesListes::MettreAJourCases() {
  if (caseMatiere_) caseMatiere_->SetCheckedSansNotification(ChoixColonnesFamilles() == 1);
  if (caseClasse_) caseClasse_->SetCheckedSansNotification(ChoixColonnesFamilles() == 2);
}

void TFicheEditionDesListes::ChoisirFamilles(uint8_t choix) {
  SupprimerColonnesFamilles();
  // Clicking the ticked box again returns to 0, no family columns; clicking the other one switches
  // straight to it.
  ChoixColonnesFamilles() = ChoixColonnesFamilles() == choix ? 0 : choix;
  const TPortsEditeurColonnes& p = PortsEditeurColonnes();
  if (p.SignalerModification) p.SignalerModification();
  MettreAJourCases();
  if (p.ActualiserServices) p.ActualiserServices();
  // Comes last, so that the two lists show the definitions as the services display has left them.
  Remplir();
}

void TFicheEditionDesListes::ApresPassage() {
  // Hidden while its columns change one by one, so that the intermediate states are not painted.
  if (cible_) cible_->hide();
  // Goes through both lists in full rather than the elements that moved, and changes one flag bit
  // while the others stay.
  const auto marquer = [this](const std::vector<uint32_t>& elements, bool affichee) {
    for (uint32_t e : elements) {
      auto d = DefinitionDe(e);
      if (!d) continue;
      AfficherColonne(*d, affichee);
      d->Indicateurs = affichee ? uint8_t(d->Indicateurs | ColonneAffichee) : uint8_t(d->Indicateurs & ~ColonneAffichee);
      ModifierDefinitionColonne(*d);
    }
  };
  marquer(transfert_->ElementsOrigine(), false);
  marquer(transfert_->ElementsDestination(), true);
  if (cible_) cible_->show();
  Remplir();
  if (SurServices() && PortsEditeurColonnes().DisposerServices) PortsEditeurColonnes().DisposerServices();
}

void TFicheEditionDesListes::ApresDeplacement(uint32_t dessus, uint32_t dessous, bool versLeHaut) {
  auto a = DefinitionDe(dessus), b = DefinitionDe(dessous);
  if (!a || !b) return;
  const uint32_t ra = a->Rang, rb = b->Rang;
  if (SurServices()) {
    // The list moves and the table takes its order: A's columns from B's
    // place, then B's. A family column whose family is gone moves under its
    // own identifier as A and moves nothing as B.
    const bool familleA = !ColonnesDeLaFamille(*a, *vue_).empty();
    // The returned place is where B must begin: if A is a family of two going to place 5, it fills
    // 5 and 6 and B starts at 7.
    const int32_t suite = DeplacerColonnes(*a, int32_t(rb), familleA);
    if (b->Famille == 0 || !ColonnesDeLaFamille(*b, *vue_).empty()) DeplacerColonnes(*b, suite, b->Famille != 0);
    // Here the list is the source and the table the copy, the reverse of the path taken outside
    // the services display.
    if (cible_) ReporterRangsColonnes(SorteListeEditee(), *cible_);
    Remplir();
    if (PortsEditeurColonnes().DisposerServices) PortsEditeurColonnes().DisposerServices();
    return;
  }
  const auto decaler = [&](uint32_t apres) {
    // Every shown element after B in the shown list moves down by one.
    const auto& v = transfert_->ElementsDestination();
    const auto it = std::find(v.begin(), v.end(), apres);
    for (auto j = it == v.end() ? v.end() : it + 1; j != v.end(); ++j)
      if (auto d = DefinitionDe(*j)) {
        ++d->Rang;
        ModifierDefinitionColonne(*d);
      }
  };
  // Neighbours whose ranks differ in the expected sense just exchange them: going up with ranks 5
  // and 4, A takes 4 and B takes 5.
  if ((versLeHaut && rb < ra) || (!versLeHaut && ra < rb)) {
    a->Rang = rb;
    b->Rang = ra;
    ModifierDefinitionColonne(*a);
    ModifierDefinitionColonne(*b);
  } else {
    // Equal ranks cannot be told apart by an exchange. With 4 and 4, B becomes 5 and the elements
    // after it are each pushed on by one to make room.
    b->Rang = (versLeHaut ? rb : ra) + 1;
    ModifierDefinitionColonne(*b);
    decaler(dessous);
  }
  Reappliquer();
  Remplir();
}

// Brings the live list in line with the table, by the first way available: the services port on
// that display, else the initialising port, else a direct application to the target list.
void TFicheEditionDesListes::Reappliquer() {
  if (SurServices() && PortsEditeurColonnes().ActualiserServices) {
    PortsEditeurColonnes().ActualiserServices();
    return;
  }
  const auto& p = PortsEditeurColonnes().InitialiserColonnes;
  if (p) p();
  else if (cible_) AppliquerTableColonnes(*cible_, SorteListeEditee(), Classe());
}

void TFicheEditionDesListes::LargeursParDefaut() {
  const uint8_t sorte = SorteListeEditee();
  // Lets through the even kinds 0 to 14 except 2. Print kinds are odd, and the service views begin
  // at 16.
  if (sorte > 14 || sorte % 2 != 0 || sorte == 2) return;
  for (std::string_view id : IdentifiantsDeLaSorte(sorte)) {
    auto d = RechercherDefinitionColonne(sorte, id);
    if (!d) continue;
    // Replaces the eight widths and leaves rank and flags as the user set them.
    d->Largeurs = catalogue::LargeursParDefaut(id);
    ModifierDefinitionColonne(*d);
    // The table receives all eight widths, the live list just the one of its class: in class 3,
    // "ColProfNom" becomes 250 wide.
    if (cible_) cible_->SetLargeurColonneNommee(QString::fromStdString(std::string(id)), d->Largeurs[Classe()]);
  }
}

}  // namespace vt
