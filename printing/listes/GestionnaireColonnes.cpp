/*
 * Keeps three views of a print's columns in step: the catalogue, the two transfer lists and the
 * optional layout editor. The catalogue is the reference: user changes are written to it first,
 * then the transfer lists are refilled from it. Creation marks the offered columns,
 * ConstruireListes builds the views, and the transfer control's callbacks then carry moves and
 * removals back. Sort keys live outside the manager, in state reached by print kind, and are
 * adjusted when their column stops being printed. Drawing functions are plain functions that find
 * their manager through a property on the list.
 */
#include "printing/listes/GestionnaireColonnes.h"

#include <QPainter>
#include <QScreen>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/rules/Unites.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

namespace {

constexpr const char* kProprieteGestionnaire = "GestionnaireColonnes";
constexpr int32_t kIndiceLargeurImpression = 7;  // the print width among the catalogue widths

// Column routines of the transfer lists are plain functions: the list
// carries its manager.
TGestionnaireColonnes* GestionnaireDe(TQLSkinListe* s) {
  // Null for a null list, and also for a list whose property was never set or has been cleared by
  // the destructor; the drawing functions then draw nothing.
  return s ? static_cast<TGestionnaireColonnes*>(s->property(kProprieteGestionnaire).value<void*>()) : nullptr;
}

// The element of a drawn row and whether its list is the printed one.
void DessinerCellule(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     TListKvdDrawState etat) {
  TQLSkinListe* s = TQLSkinListe::ListeSkinneeDe(liste);
  TGestionnaireColonnes* g = GestionnaireDe(s);
  QPainter* p = liste->Canvas();
  if (!g || !p) return;
  TypeDefinitionColonne d;
  // Elements count from 1 and grid rows include the fixed ones: with one fixed row, grid row 1 is
  // element 1.
  if (!TInfosColonneImp::Lire(g->Transfert()->ElementDe(s, aRow - liste->FixedRows() + 1), d)) return;
  const bool courte = aCol == 0;
  const std::string id = d.Identifiant.Texte();
  if (courte && TGestionnaireColonnes::ColonneOeil(id)) {
    const QImage oeil = ImageColonne("Oeil").scaled(rect.height(), rect.height());
    p->drawImage(rect.left() + 5, rect.top(), oeil);
    return;
  }
  // Red marks a column that cannot be dropped, only in the printed list and not on the selected
  // row, which keeps its own text colour.
  const bool imprimees = s == g->Transfert()->Destination();
  if (imprimees && g->EstObligatoire(d) && !etat.Contient(TListKvdDrawStateItem::gdSelected))
    p->setPen(QColor(255, 0, 0));
  p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop,
              QString::fromStdString(courte ? LibelleCourtColonne(d) : LibelleLongColonne(d)));
}

// One bold heading across both columns of a list.
void DessinerEntete(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
  TQLSkinListe* s = TQLSkinListe::ListeSkinneeDe(liste);
  TGestionnaireColonnes* g = GestionnaireDe(s);
  QPainter* p = liste->Canvas();
  if (!g || !p || s->NombreColonnes() < 2) return;
  // Each header cell computes the rectangle of both columns and draws the whole heading, clipped
  // to itself, so the two halves join up. Grid columns count from 0 here while LargeurColonne
  // counts from 1, hence 2 for the neighbour of column 0.
  const int32_t autre = s->LargeurColonne(aCol == 0 ? 2 : 1);
  const QRect ensemble = aCol == 0 ? rect.adjusted(0, 0, autre + 1, 0) : rect.adjusted(-autre - 1, 0, 0, 0);
  p->save();
  p->setClipRect(rect);
  QFont police = p->font();
  police.setBold(true);
  p->setFont(police);
  const bool imprimees = s == g->Transfert()->Destination();
  p->drawText(ensemble, Qt::AlignCenter,
              QString::fromStdString(imprimees ? EcrPrLstImprimees.Texte() : Colonnes_Disponibles.Texte()));
  p->restore();
}

// The printed width in tenths of a millimetre as pixels of the editor.
int32_t DixiemesVersPixels(const TQLSkinListe* editeur, int32_t dixiemes) {
  const int32_t dpi = editeur && editeur->logicalDpiX() > 0 ? editeur->logicalDpiX() : 96;
  // An inch is 254 tenths of a millimetre: a width of 250 at 96 dpi gives 94.49, rounded to 94
  // pixels.
  return int32_t(std::lround(dixiemes * dpi / 254.0));
}

// The sort criteria of a list kind (the print kinds share the screen
// kinds' columns); the reservation requests' kind has none on screen and
// keeps its own for the run.
VT_INSTANCE_STATIQUE_VALEUR(CritereDemandesReservation, uint8_t, 0)

uint8_t* CritereDeLaSorte(uint8_t genre, int cle, bool*& demande) {
  // Gives the address of the stored key, or null when the kind has no such key. The flag is a
  // second result and stays null for kinds 13, 15 and 25, whose keys are stored without marking a
  // list for sorting.
  demande = nullptr;
  const auto ressource = [&](TypeListeTriee l) {
    demande = &EtatTri(l).Demande;
    return cle == 1 ? &EtatTri(l).Courant : nullptr;
  };
  switch (genre) {
    case 1:
      demande = &EtatTriMatieres().Demande;
      return cle == 1 ? &EtatTriMatieres().Courant : nullptr;
    case 5: return ressource(TypeListeTriee::Enseignants);
    case 7: return ressource(TypeListeTriee::Groupes);
    case 9: return ressource(TypeListeTriee::Classes);
    case 11: return ressource(TypeListeTriee::Salles);
    case 13: return cle == 1 ? &PreferencesTri().Eleves1 : &PreferencesTri().Eleves2;
    // The course print's own keys, kept with the user's sort choices: the
    // course list takes them only while a print builds its rows.
    case 15: return cle == 1 ? &PreferencesTri().Cours1 : &PreferencesTri().Cours2;
    case 25: return cle == 1 ? &CritereDemandesReservation() : nullptr;
    default: return nullptr;
  }
}

// What a key falls back to when its column leaves the printed set.
std::string_view RepliTri(uint8_t genre, int cle, uint8_t autreCle) {
  // An empty result means the key has no fallback and must stay as it is. The other key's column
  // is passed in so that kinds with two keys can avoid sorting twice on the same one.
  const auto& ids = IdentifiantsDeLaSorte(genre);
  const auto autre = [&](std::string_view id) { return autreCle == NumeroColonne(genre, id); };
  switch (genre) {
    case 1: return cle == 1 ? "ColMatiereLibelle" : "";
    case 5: return cle == 1 ? "ColProfNom" : "";
    case 7: return cle == 1 ? "ColGroupeNom" : "";
    case 9: return cle == 1 ? "ColClasseNom" : "";
    case 11: return cle == 1 ? "ColSalleNom" : "";
    case 13:
      if (cle == 1) return autre("ColElevePrenom") ? "ColEleveClasse" : "ColEleveNom";
      // With the name already as first key, the second falls back to the class.
      return autre("ColEleveNom") ? "ColEleveClasse" : "ColEleveNom";
    case 15:
      // The fallbacks of this kind are taken by position, so the table needs at least 15 entries.
      // Position 14 is preferred; if the other key already holds 14, position 13 is used.
      if (ids.size() <= 14) return "";
      return autreCle == 14 ? ids[13] : ids[14];
    case 25: return cle == 1 ? "ColEnseignantDR" : "";
    default: return "";
  }
}

}  // namespace

// ---- catalogue operations

bool TInfosColonneImp::Lire(uint32_t numero, TypeDefinitionColonne& colonne) {
  TypeDefinitionColonne* t = TableColonnes();
  // The record is read into the shared table buffer and then copied, so a later read does not
  // alter the caller's copy. Number 0 is refused, which lets callers use it for "no element".
  if (!t || numero == 0 || !XiExiste(t, numero) || !XiLire(t, numero)) return false;
  colonne = *t;
  return true;
}

bool TInfosColonneImp::Chercher(uint8_t genre, std::string_view identifiant, uint32_t& numero,
                                TypeDefinitionColonne& colonne) {
  // Goes through the kind's columns one by one; when none matches, both output arguments keep
  // their former values.
  for (const uint32_t n : Lister(genre)) {
    TypeDefinitionColonne d;
    if (Lire(n, d) && d.Identifiant.Texte() == identifiant) {
      numero = n;
      colonne = d;
      return true;
    }
  }
  return false;
}

std::vector<uint32_t> TInfosColonneImp::Lister(uint8_t genre) {
  std::vector<uint32_t> numeros;
  TypeDefinitionColonne* t = TableColonnes();
  if (!t) return numeros;
  // The search starts from rank 0 of the kind and the walk ends at the first record of another
  // kind. Numbers are gathered before any record is read, because Lire uses the same buffer and
  // would disturb the walk.
  t->Sorte = genre;
  t->Rang = 0;
  XiChercher(t, IndexColonnesRang);
  while (XiStatut > 0 && t->Sorte == genre) {
    numeros.push_back(XiArticleCourant(t));
    XiSuivant(t, IndexColonnesRang);
  }
  return numeros;
}

std::vector<TypeInfosTailleColonneImp> TInfosColonneImp::TaillesColonnes(uint8_t genre) {
  std::vector<TypeInfosTailleColonneImp> tailles;
  tailles.reserve(20);
  // Outside a run, the screen's own resolution.
  std::unique_ptr<TConvertisseurUnitesImp> ecran;
  // A run under way supplies its own converter, so widths come out in its device units; the
  // temporary screen converter must outlive the loop that uses it.
  const TConvertisseurUnitesImp* c = ConvertisseurUnitesCourant();
  if (!c) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const int32_t dpi = s ? std::max(1, int32_t(s->logicalDotsPerInchX())) : 96;
    ecran = std::make_unique<TConvertisseurUnitesImp>(dpi, dpi, dpi, dpi);
    c = ecran.get();
  }
  for (const uint32_t n : Lister(genre)) {
    TypeDefinitionColonne d;
    if (!Lire(n, d)) continue;
    // Both bits are required: a column still marked as printed but no longer offered is left out.
    if ((d.Indicateurs & (ColonneDisponible | ColonneAffichee)) != (ColonneDisponible | ColonneAffichee)) continue;
    // Widths are stored in tenths of a millimetre, so 250 divided by 100 is 2.5 cm.
    tailles.push_back({d.Identifiant.Texte(), c->CentimetresVersPixelsX(d.Largeurs[kIndiceLargeurImpression] / 100.0L)});
  }
  return tailles;
}

// ---- sort keys

bool TriSurDeuxCles(uint8_t genre) { return genre == 13 || genre == 15; }

// 0 means that the kind has no such key or that none is chosen, except for kind 25, where an unset
// first key is read as the teacher column without being stored.
uint8_t CritereTriImpression(uint8_t genre, int cle) {
  bool* demande = nullptr;
  const uint8_t* c = CritereDeLaSorte(genre, cle, demande);
  if (!c) return 0;
  // The reservation requests sort on the teacher until told otherwise.
  if (genre == 25 && *c == 0) return uint8_t(NumeroColonne(genre, "ColEnseignantDR"));
  return *c;
}

void FixerCritereTriImpression(uint8_t genre, int cle, uint8_t colonne) {
  bool* demande = nullptr;
  uint8_t* c = CritereDeLaSorte(genre, cle, demande);
  // A key the kind does not have, such as the second key of kind 5, is ignored without notice.
  if (!c) return;
  *c = colonne;
  if (demande) *demande = true;
}

// ---- the manager

TGestionnaireColonnes::TGestionnaireColonnes(TQLSkinTransfert* transfert, uint8_t genre, TQLSkinListe* editeur)
    : transfert_(transfert), editeur_(editeur), genre_(genre) {
  if (!transfert_) return;
  // The callbacks capture this manager, so they must not outlive it; the destructor empties them.
  transfert_->SurRequetePassage = [this](uint32_t e) { return SurRequetePassage(e); };
  transfert_->SurRequeteDeplacement = [this](uint32_t e, bool haut) { return haut ? PeutMonter(e) : PeutBouger(e); };
  transfert_->SurChange = [this] { SurListeChange(); };
  transfert_->SurClicUp = [this](uint32_t dessus, uint32_t dessous) { SurClickBoutonHaut(dessus, dessous); };
  transfert_->SurClicDown = [this](uint32_t dessus, uint32_t dessous) { SurClickBoutonBas(dessus, dessous); };
}

TGestionnaireColonnes::~TGestionnaireColonnes() {
  if (transfert_) {
    transfert_->SurRequetePassage = {};
    transfert_->SurRequeteDeplacement = {};
    transfert_->SurChange = {};
    transfert_->SurClicUp = {};
    transfert_->SurClicDown = {};
    // The property is cleared only while it still points to this manager: if another one has since
    // taken over the lists, its link must survive.
    for (TQLSkinListe* l : {transfert_->Origine(), transfert_->Destination()})
      if (GestionnaireDe(l) == this) l->setProperty(kProprieteGestionnaire, QVariant());
  }
  transfert_ = nullptr;
  editeur_ = nullptr;
}

void TGestionnaireColonnes::Initialiser() {
  for (const uint32_t n : TInfosColonneImp::Lister(genre_)) {
    // The hook runs before the record is read: a change it makes to the catalogue is then in the
    // copy written back below, not overwritten by an older one.
    AdapterColonne(n);
    TypeDefinitionColonne d;
    if (!TInfosColonneImp::Lire(n, d)) continue;
    // The answer of EstDisponible is stored as a bit, so TaillesColonnes, which has no manager to
    // ask, can filter on it. With the base version the bit keeps its value.
    d.Indicateurs = EstDisponible(d) ? uint8_t(d.Indicateurs | ColonneDisponible)
                                     : uint8_t(d.Indicateurs & ~ColonneDisponible);
    ModifierDefinitionColonne(d);
  }
}

bool TGestionnaireColonnes::EstDisponible(const TypeDefinitionColonne& colonne) const {
  return (colonne.Indicateurs & ColonneDisponible) != 0;
}

bool TGestionnaireColonnes::EstObligatoire(const TypeDefinitionColonne&) const { return false; }

void TGestionnaireColonnes::AdapterColonne(uint32_t) {}

bool TGestionnaireColonnes::ColonneOeil(std::string_view id) {
  return id == "ColMatiereVisible" || id == "ColProfVisible" || id == "ColClasseVisible" ||
         id == "ColEleveVisible" || id == "ColGroupeVisible" || id == "ColSalleVisible";
}

void TGestionnaireColonnes::ConstruireListes(TDessinTitre dessinerTitre) {
  if (!transfert_) return;
  if (editeur_) {
    // Hidden while its columns are replaced and shown again at the end. Old columns are removed
    // first, so the method can be called again without doubling them.
    editeur_->hide();
    editeur_->SupprimerColonnes();
  }
  for (TQLSkinListe* l : {transfert_->Origine(), transfert_->Destination()}) {
    // The link must be set before the lists draw anything, since both drawing functions start by
    // looking for it.
    l->setProperty(kProprieteGestionnaire, QVariant::fromValue<void*>(this));
    l->SupprimerColonnes();
    l->AjouterColonne("1", LargeurColonneIcone, "", nullptr, DessinerCellule, nullptr, DessinerEntete);
    l->AjouterColonne("2", 100, "", nullptr, DessinerCellule, nullptr, DessinerEntete);
  }
  RemplirElements(true, dessinerTitre);
  if (editeur_) {
    // The sort marks name columns by identifier, so they are set after RemplirElements has created
    // those columns.
    if (editeur_->NombreTris() > 0) MontrerTri();
    editeur_->show();
    editeur_->update();
  }
  LargeursTransfert();
}

void TGestionnaireColonnes::LargeursTransfert() {
  for (TQLSkinListe* l : {transfert_->Origine(), transfert_->Destination()}) {
    l->SetLargeurColonne(1, LargeurColonneIcone);
    // The title column takes what the icon column and 18 pixels leave: a list 300 wide with an
    // icon column of 45 gives 237. A list too narrow gives 0, not a negative width.
    l->SetLargeurColonne(2, std::max(0, l->width() - LargeurColonneIcone - 18));
  }
}

void TGestionnaireColonnes::RemplirElements(bool colonnesEditeur, TDessinTitre dessinerTitre) {
  transfert_->ElementsOrigine().clear();
  transfert_->ElementsDestination().clear();
  for (const uint32_t n : TInfosColonneImp::Lister(genre_)) {
    TypeDefinitionColonne d;
    // A column that is not offered goes in neither transfer list and gets no editor column.
    if (!TInfosColonneImp::Lire(n, d) || !EstDisponible(d)) continue;
    const bool imprimee = (d.Indicateurs & ColonneAffichee) != 0;
    (imprimee ? transfert_->ElementsDestination() : transfert_->ElementsOrigine()).push_back(n);
    // Refreshing after a move passes false: only the transfer lists are refilled, as adding the
    // editor's columns again would double them.
    if (!colonnesEditeur || !editeur_) continue;
    const QString id = QString::fromStdString(d.Identifiant.Texte());
    const int32_t largeur = d.Largeurs[kIndiceLargeurImpression];
    // The width is given twice, in pixels for display and in its stored unit.
    // ActualiserPointeurInfosColonne later writes the editor's column value back to the same
    // catalogue entry.
    editeur_->AjouterColonneEtendue(id, DixiemesVersPixels(editeur_, largeur), QString(), nullptr, nullptr, nullptr,
                                    dessinerTitre, largeur);
    editeur_->DeplacerColonne(id, int32_t(d.Rang));
    editeur_->SetColonneAffichable(id, true);
    // Columns not printed are created too, but hidden, so SurListeChange only has to switch their
    // visibility.
    editeur_->SetColonneVisible(id, imprimee);
  }
  transfert_->Actualiser();
}

void TGestionnaireColonnes::MontrerTri() {
  if (!editeur_) return;
  const auto& ids = IdentifiantsDeLaSorte(genre_);
  // The second mark needs both a kind with two keys and an editor able to show two.
  const int n = TriSurDeuxCles(genre_) && editeur_->NombreTris() >= 2 ? 2 : 1;
  for (int cle = 1; cle <= n; ++cle) {
    editeur_->SetLibelleTri(cle, QString::fromStdString(cle == 1 ? Colonnes_Tri1.Texte() : Colonnes_Tri2.Texte()));
    const uint8_t colonne = CritereTriImpression(genre_, cle);
    if (colonne < ids.size()) editeur_->SetColonneTri(cle, QString::fromStdString(std::string(ids[colonne])));
  }
}

void TGestionnaireColonnes::AjusterTriApresRetrait(const TypeDefinitionColonne& colonne) {
  const uint8_t numero = uint8_t(NumeroColonne(genre_, colonne.Identifiant.Texte()));
  if (numero == 0) return;
  const int n = TriSurDeuxCles(genre_) ? 2 : 1;
  for (int cle = 1; cle <= n; ++cle) {
    // Only a key that sorts on the removed column changes. For kind 15 with keys 14 and 5,
    // removing column 5 sends the second key to 13, since 14 is taken.
    if (CritereTriImpression(genre_, cle) != numero) continue;
    // 3 - cle is the other key, 2 for 1 and 1 for 2; for a kind with a single key it reads as 0.
    const std::string_view repli = RepliTri(genre_, cle, CritereTriImpression(genre_, 3 - cle));
    if (repli.empty()) continue;
    FixerCritereTriImpression(genre_, cle, uint8_t(NumeroColonne(genre_, repli)));
    if (editeur_) editeur_->SetColonneTri(cle, QString::fromStdString(std::string(repli)));
  }
}

void TGestionnaireColonnes::ActualiserPointeurInfosColonne() {
  if (!editeur_) return;
  for (int32_t c = 1; c <= editeur_->NombreColonnes(); ++c) {
    uint32_t numero = 0;
    TypeDefinitionColonne d;
    // An editor column whose identifier is not in the kind's catalogue is skipped; the others give
    // it their rank and printed width.
    if (!TInfosColonneImp::Chercher(genre_, editeur_->IdentifiantColonne(c).toStdString(), numero, d)) continue;
    d.Rang = uint32_t(editeur_->RangColonne(c));
    d.Largeurs[kIndiceLargeurImpression] = editeur_->ValeurColonne(c);
    ModifierDefinitionColonne(d);
  }
}

void TGestionnaireColonnes::SurColonneDeplacee() {
  if (!transfert_) return;
  // The lists are refilled from the catalogue, so an order changed in the editor shows here only
  // once ActualiserPointeurInfosColonne has stored it.
  RemplirElements(false, nullptr);
  if (editeur_) editeur_->update();
}

void TGestionnaireColonnes::SurTrierColonnes(uint8_t cles) {
  if (!editeur_) return;
  for (int cle = 1; cle <= 2; ++cle) {
    // The keys to update come as bits, 2 for the first and 4 for the second, so 6 updates both;
    // bit 0 is not used. The second is ignored for a kind with one key.
    if (!(cles & (1 << cle)) || (cle == 2 && !TriSurDeuxCles(genre_))) continue;
    const std::string id = editeur_->GetColonneTri(cle).toStdString();
    FixerCritereTriImpression(genre_, cle, uint8_t(NumeroColonne(genre_, id)));
  }
}

// After a move, inf stands above sup in the printed list: their order
// numbers follow. Two columns that were in order swap theirs; otherwise
// (equal numbers...) sup takes the one after inf's and each column below
// it moves one further, so that the order of the others is kept.
void TGestionnaireColonnes::Reordonner(uint32_t inf, uint32_t sup) {
  TypeDefinitionColonne a, b;
  if (!TInfosColonneImp::Lire(inf, a) || !TInfosColonneImp::Lire(sup, b)) return;
  // The usual case: inf at 5 and sup at 4 become 4 and 5, and no other column is touched.
  if (a.Rang > b.Rang) {
    std::swap(a.Rang, b.Rang);
    ModifierDefinitionColonne(a);
    ModifierDefinitionColonne(b);
    return;
  }
  const auto& v = transfert_->ElementsDestination();
  auto it = std::find(v.begin(), v.end(), sup);
  if (it == v.end()) return;
  // With inf and sup both at 3 and the next column at 4, sup becomes 4 and the next one 5. Columns
  // outside the printed list keep their numbers.
  b.Rang = a.Rang + 1;
  ModifierDefinitionColonne(b);
  for (++it; it != v.end(); ++it) {
    TypeDefinitionColonne d;
    if (!TInfosColonneImp::Lire(*it, d)) continue;
    ++d.Rang;
    ModifierDefinitionColonne(d);
  }
}

void TGestionnaireColonnes::SurClickBoutonBas(uint32_t inf, uint32_t sup) { Reordonner(inf, sup); }
void TGestionnaireColonnes::SurClickBoutonHaut(uint32_t inf, uint32_t sup) { Reordonner(inf, sup); }

uint32_t TGestionnaireColonnes::ElementChoisi() const {
  TQLSkinListe* dest = transfert_ ? transfert_->Destination() : nullptr;
  // The buttons act on a single column: with no selection or several, the result is 0, which Lire
  // refuses, so both buttons are disabled.
  if (!dest || dest->NombreSelections() != 1) return 0;
  return transfert_->ElementDe(dest, int32_t(dest->LigneSelectionnee(1)));
}

bool TGestionnaireColonnes::PeutBouger(uint32_t element) const {
  // Only columns flagged optional may change place; one that cannot be read may not.
  TypeDefinitionColonne d;
  return TInfosColonneImp::Lire(element, d) && (d.Indicateurs & ColonneOptionnelle) != 0;
}

// Not the first, and both it and the one above may change place.
bool TGestionnaireColonnes::PeutMonter(uint32_t element) const {
  if (!transfert_) return false;
  const auto& v = transfert_->ElementsDestination();
  const auto it = std::find(v.begin(), v.end(), element);
  // The order of the tests matters: the element must be found and not be first before the one
  // above it is read. A column of the offered list is not found and so cannot move up.
  return it != v.end() && it != v.begin() && PeutBouger(element) && PeutBouger(*(it - 1));
}

bool TGestionnaireColonnes::SurAutoriserBoutonBas() { return PeutBouger(ElementChoisi()); }
bool TGestionnaireColonnes::SurAutoriserBoutonHaut() { return PeutMonter(ElementChoisi()); }

bool TGestionnaireColonnes::SurRequetePassage(uint32_t element) {
  TypeDefinitionColonne d;
  // Asked before a column changes list: a mandatory one, or one that cannot be read, stays where
  // it is.
  return TInfosColonneImp::Lire(element, d) && !EstObligatoire(d);
}

void TGestionnaireColonnes::SurListeChange() {
  if (!transfert_) return;
  // Emptying the printed list is refused by leaving the catalogue untouched: after the message,
  // the refill at the end puts the lists back as they were before the move.
  if (transfert_->ElementsDestination().empty()) {
    AfficherBoiteDeDialogue(true, SupImpContenuSelectionColonneObligatoire.Texte(),
                            SupImpContenuSelectionOperationImpossible.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
  } else {
    const bool visible = editeur_ && editeur_->isVisible();
    if (editeur_) editeur_->hide();
    for (const uint32_t n : transfert_->ElementsOrigine()) {
      TypeDefinitionColonne d;
      if (!TInfosColonneImp::Lire(n, d)) continue;
      // Read before the bit is cleared, so the sort keys are adjusted only for columns that have
      // just left the printed set, not for those already out.
      const bool etaitImprimee = (d.Indicateurs & ColonneAffichee) != 0;
      d.Indicateurs &= uint8_t(~ColonneAffichee);
      ModifierDefinitionColonne(d);
      if (etaitImprimee) AjusterTriApresRetrait(d);
      if (editeur_) editeur_->SetColonneVisible(QString::fromStdString(d.Identifiant.Texte()), false);
    }
    for (const uint32_t n : transfert_->ElementsDestination()) {
      TypeDefinitionColonne d;
      if (!TInfosColonneImp::Lire(n, d)) continue;
      d.Indicateurs |= ColonneAffichee;
      ModifierDefinitionColonne(d);
      if (!editeur_) continue;
      const QString id = QString::fromStdString(d.Identifiant.Texte());
      editeur_->SetColonneVisible(id, true);
      // A column that becomes visible again goes back to the place its catalogue rank gives it.
      editeur_->DeplacerColonne(id, int32_t(d.Rang));
    }
    if (visible) editeur_->show();
  }
  // Must come after both loops: the refill clears the very lists they walk through.
  SurColonneDeplacee();
}

}  // namespace vt
