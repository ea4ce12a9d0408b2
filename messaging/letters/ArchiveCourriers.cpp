/*
 * Lists the letters already sent to students or teachers, lets the planner delete or reprint the
 * selected ones, and shows the single selected letter in a viewer. Reconstruire fills a shared
 * store of rows from the chosen days, visible_ and ouvert_ hold the folding state by store index,
 * and affichees_ maps each displayed row to its store row for drawing, clicks and selection. List
 * and viewer find each other through two static pointers, so either may be built first: the list
 * pushes selection changes, and a new viewer asks for the current selection. Range, sorts and
 * level are kept in the user parameters for each recipient kind.
 */
#include "messaging/letters/ArchiveCourriers.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "data/courrier/SupCourrier.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "database/bases/NetBaseApplication.h"
#include "data/textes/TextesRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Format.h"
#include "messaging/letters/CadreLettre.h"
#include "messaging/letters/Courrier.h"
#include "messaging/letters/FichesCourriers.h"
#include "messaging/letters/ListesCourriers.h"
#include "messaging/letters/PlageJours.h"
#include "messaging/rules/LettresTypes.h"
#include "messaging/rules/CourriersEnvoyes.h"
#include "messaging/rules/RubriquesCourrier.h"
#include "printing/CibleImprimante.h"
#include "screens/resources/rules/ArchiveCourrier.h"
#include "services/contrats/Accesseurs.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesDessinees.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {

// Returns a reference to the static pointer, so the constructor and destructor write through the
// same function that readers use. It is null while no list is registered, and callers must test
// it.
TFicheListeArchiveCourriers*& ListeCourante() {
  static TFicheListeArchiveCourriers* liste = nullptr;
  return liste;
}

TFicheAffichageArchiveCourrier*& VisionneuseCourante() {
  static TFicheAffichageArchiveCourrier* fiche = nullptr;
  return fiche;
}

// A student's diplomas as the archive writes them.
std::string ClassesEleve(uint32_t eleve) {
  // Names are joined with a comma: L1 and L2 give "L1, L2", and a student with none gives an empty
  // text. Reconstruire hands this function to the store as a callback.
  std::string texte;
  for (uint32_t c : RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::Classe))
    texte += (texte.empty() ? "" : ", ") + NomRessource(c);
  return texte;
}

// `destructive`: Yes deletes, and No is the default.
bool Confirmer(const std::string& question, bool destructive = false) {
  // The refusal default is added to the two buttons only for destructive questions. Any answer
  // other than Yes, whatever closed the box, counts as a refusal.
  const uint32_t boutons = MDB_Oui | MDB_Non | (destructive ? MDB_DefautRefus : 0);
  return AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, boutons, GB_Confirmation) ==
         BD_ReponseOui;
}

// The model of a sent letter is missing or its file is gone.
bool ModeleAbsent(uint32_t courrier) {
  // True means trouble: the record cannot be read, it names no model (0), or the model's file is
  // not there. The tests run in that order because the last two need the record that the first one
  // fills.
  TypeCourrierEnvoyeXi c{};
  return !LireCourrierEnvoye(courrier, c) || !c.LettreType || !TLettreType::FichierPresent(c.LettreType);
}

// The sent letter's own file is gone.
bool FichierCourrierAbsent(uint32_t courrier) {
  // Without a database, a file table or a readable record the file counts as absent, as it does
  // when the path is empty or nothing exists there. This queries the database and the disk, so it
  // must stay out of the drawing code.
  TypeCourrierEnvoyeXi c{};
  TNetBase* base = NetBaseApplication(0);
  TNetFichierExterne* f = base ? TableFichiersExternes(base) : nullptr;
  if (!f || !LireCourrierEnvoye(courrier, c)) return true;
  const std::string chemin = f->CheminPhysique(c.FichierExterne);
  return chemin.empty() || !std::filesystem::exists(chemin);
}

// The kept range, level and sort columns of a recipient kind, in the
// planner's parameters.
std::string Cle(int32_t genre, const char* nom) { return "ArchiveCourrier" + std::to_string(genre) + "." + nom; }

// A missing key and a value stored with another type both give 0, which the constructor passes on
// to the day range as the bound.
TDateTime LireDate(const TProprietes& p, const std::string& cle) {
  TypeValeurProp v;
  return p.Chercher(cle, v) && v.genre == tvDateTime ? v.dateTime : 0;
}

using C = TColonneArchiveCourrier;

// The table is indexed by the enum value, with an unused entry at 0. A new column needs an entry
// here at its own rank, and the loops that run from 1 to 6 or 1 to 5 must follow.
const char* IdColonne(C c) {
  static const char* const ids[] = {"",
                                    "ColArcCourrierClasse",
                                    "ColArcCourrierDestinataire",
                                    "ColArcCourrierDate",
                                    "ColArcCourrierModele",
                                    "ColArcCourrierCategorie",
                                    "ColArcCourrierCumul"};
  return ids[int32_t(c)];
}

// The port is an optional callback; when none is installed the width class is 0.
uint8_t ClasseLargeurArchive() {
  const auto& p = PortsEditeurColonnes().ClasseLargeur;
  return p ? p() : 0;
}

}  // namespace

// ---- The list ---------------------------------------------------------------------------------

TFicheListeArchiveCourriers::TFicheListeArchiveCourriers(QWidget* parent, int32_t genre)
    : QWidget(parent), genre_(genre) {
  // The buttons, the range and the list must all exist before the first Reconstruire, because it
  // ends in SelectionChangee, which enables or disables the buttons. That is why the rebuild is
  // the constructor's last step.
  setObjectName("FicheListeArchiveCourriers");
  ListeCourante() = this;
  auto* colonne = new QVBoxLayout(this);
  titre_ = new QLabel(Q(TraduireCle("SupConstListeArchiveCourrier")), this);
  titre_->setObjectName("PanelTitreCourriers");
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);
  colonne->addWidget(titre_);
  TDateTime debut = 0, fin = 0;
  {
    const TProprietes& p = ParametresUtilisateur().ProprietesSupplementaires();
    debut = LireDate(p, Cle(genre_, "Debut"));
    fin = LireDate(p, Cle(genre_, "Fin"));
    // Saved ranks are forced into the columns this recipient kind can sort by, five for students
    // and four otherwise, so a stored 5 becomes 4 in a teachers' list. PlacerColonnes indexes with
    // them unchecked and relies on this.
    const int32_t colonnes = int32_t(ColonnesTriables().size());
    tri1_ = std::clamp(p.LireInteger(Cle(genre_, "Tri1"), 1), 1, colonnes);
    tri2_ = std::clamp(p.LireInteger(Cle(genre_, "Tri2"), 2), 1, colonnes);
    niveau_ = genre_ == 1 ? std::clamp(p.LireInteger(Cle(genre_, "Niveau"), 0), 0, 3) : 0;
  }
  plage_ = new TPlageJoursArchive(this, debut, fin);
  colonne->addWidget(plage_);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeArchive");
  PreparerListeCourriers(liste_, {TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  // Three levels for students (and the button without grouping); teachers
  // have no class: their list is flat.
  if (genre_ == 1) {
    liste_->SetNombreNiveaux(3);
    liste_->SetAvecBoutonSansCumul(true);
    const TChaineRessource* hints[] = {&EcrListeArchiveCourrierHintBtnCumul, &EcrListeArchiveCourrierHintBtnNiv1,
                                       &EcrListeArchiveCourrierHintBtnNiv2, &EcrListeArchiveCourrierHintBtnNiv3};
    for (int32_t n = 0; n <= 3; ++n) liste_->SetHintNiveau(n, Q(*hints[n]));
    // Set before the click handler is attached, so restoring the saved level cannot reach
    // ChoisirNiveau, which rebuilds the list and needs buttons that do not exist yet.
    liste_->SetNiveauCourant(niveau_);
    liste_->OnBoutonNiveauClick = [this](TQLSkinListe* s) { ChoisirNiveau(s->NiveauCourant()); };
  }
  // Classe and Cumul are not added for teachers, so code that touches these columns must first
  // check genre_. The drawing lambda copies c, since the loop variable is gone by the time a cell
  // is painted.
  for (int32_t k = 1; k <= 6; ++k) {
    const C c = C(k);
    if (genre_ != 1 && (c == C::Classe || c == C::Cumul)) continue;
    liste_->AjouterInfoColonne(new TColonneCatalogueDessinee(
        SorteListeArchiveCourriers, IdColonne(c), 80,
        [this, c](int32_t aRow, const QRect& rect, bool selectionnee) { DessinerCellule(c, aRow, rect, selectionnee); }));
  }
  AppliquerTableColonnes(*liste_, SorteListeArchiveCourriers, ClasseLargeurArchive());
  liste_->SurSelection = [this](TQLSkinListe*) { SelectionChangee(); };
  // The list's own delete command on one letter asks about that letter.
  liste_->SurSuppression = [this](TQLSkinListe*) { Supprimer(true, LireSelection().size() == 1); };
  liste_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) { TriChange(); };
  // The column is turned into a rank from 1 and the row loses its fixed rows. Only letter rows
  // give a text, for the first five columns except the date. Group rows and other columns answer
  // an empty text, though nomCol is filled in all cases.
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    const int32_t i = int32_t(ligne) - s->Liste()->FixedRows();
    if (i < 0 || EstGroupe(i)) return QString();
    for (int32_t k = 1; k <= 5; ++k)
      if (nomCol == IdColonne(C(k)) && C(k) != C::Date) return TexteCellule(i, C(k));
    return QString();
  };
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
  // A click on a group row opens or closes it.
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    if (!e || e->button() != Qt::LeftButton) return;
    TKvdStringList* il = s->Liste();
    // Both stay at -1 unless a cell is found, so a click outside the rows fails the test below.
    // Basculer itself ignores letter rows and the flat list.
    int32_t col = -1, ligne = -1;
    il->PointVersCellule(e->position().toPoint().x(), e->position().toPoint().y(), col, ligne);
    if (ligne >= il->FixedRows()) Basculer(ligne - il->FixedRows());
  };
  colonne->addWidget(liste_, 1);
  auto* boutons = new QHBoxLayout;
  supprimer_ = new QPushButton(Q(EcrListeArchiveCourrierSupprimerLaSelection), this);
  supprimer_->setObjectName("BtnSupprimer");
  reimprimer_ = new QPushButton(Q(EcrListeArchiveCourrierReimprimerLaSelection), this);
  reimprimer_->setObjectName("BtnReimprimer");
  boutons->addWidget(supprimer_);
  boutons->addWidget(reimprimer_);
  colonne->addLayout(boutons);
  // The new range is saved first, then the store is read again, since the range decides which
  // letters it holds.
  plage_->SurChangement = [this] {
    NoterParametres();
    Reconstruire();
  };
  connect(supprimer_, &QPushButton::clicked, this, [this] { Supprimer(true); });
  connect(reimprimer_, &QPushButton::clicked, this, [this] { Reimprimer(true); });
  PlacerColonnes();
  Reconstruire();
}

TFicheListeArchiveCourriers::~TFicheListeArchiveCourriers() {
  // Cleared only if it still points here: a list built later has already put itself in its place
  // and must stay registered.
  if (ListeCourante() == this) ListeCourante() = nullptr;
  // The range widget is a child of this one and is destroyed only after this body, so its dates
  // can still be read here.
  NoterParametres();
  LibererLignesArchiveCourrier();
}

TFicheListeArchiveCourriers* TFicheListeArchiveCourriers::Courante() { return ListeCourante(); }

// tri1_ and tri2_ are ranks from 1 in this list, not enum values: rank 2 is Destinataire for
// students but Date for teachers. Changing the order changes the meaning of ranks already saved.
std::vector<C> TFicheListeArchiveCourriers::ColonnesTriables() const {
  if (genre_ == 1) return {C::Classe, C::Destinataire, C::Date, C::Modele, C::Categorie};
  return {C::Destinataire, C::Date, C::Modele, C::Categorie};
}

// The sort cursors sort the flat list only; the count is a group's.
void TFicheListeArchiveCourriers::PlacerColonnes() {
  if (genre_ == 1) liste_->SetColonneVisible(IdColonne(C::Cumul), niveau_ != 0);
  // With levels there are no sort cursors, and the function stops before placing them. tri1_ and
  // tri2_ keep their values meanwhile, so the cursors return to the same columns when the list is
  // flat again.
  liste_->SetNombreTris(niveau_ == 0 ? 2 : 0);
  if (niveau_ != 0) return;
  const std::vector<C> colonnes = ColonnesTriables();
  liste_->SetLibelleTri(1, Q(ArchiveCourrierTri1));
  liste_->SetLibelleTri(2, Q(ArchiveCourrierTri2));
  liste_->SetColonneTri(1, IdColonne(colonnes[size_t(tri1_ - 1)]));
  liste_->SetColonneTri(2, IdColonne(colonnes[size_t(tri2_ - 1)]));
}

// Translates the columns under the cursors back into ranks. ChoisirTri is called only for a cursor
// whose rank really changed, which also ends the exchange when ChoisirTri itself moves a cursor.
void TFicheListeArchiveCourriers::TriChange() {
  const std::vector<C> colonnes = ColonnesTriables();
  for (int32_t curseur = 1; curseur <= 2; ++curseur) {
    const QString id = liste_->GetColonneTri(curseur);
    for (size_t k = 0; k < colonnes.size(); ++k)
      if (id == IdColonne(colonnes[k]) && int32_t(k) + 1 != ColonneTri(curseur)) ChoisirTri(curseur, int32_t(k) + 1);
  }
}

TDateTime TFicheListeArchiveCourriers::PremierJour() const { return plage_->Debut(); }
TDateTime TFicheListeArchiveCourriers::DernierJour() const { return plage_->Fin(); }
QComboBox* TFicheListeArchiveCourriers::ComboDateDebut() const { return plage_->ComboDebut(); }
QComboBox* TFicheListeArchiveCourriers::ComboDateFin() const { return plage_->ComboFin(); }

// Keys carry the recipient kind, for example "ArchiveCourrier1.Tri1" for students, so the two
// lists keep separate settings. Everything is written and the parameters are marked modified at
// each call, even when no value changed.
void TFicheListeArchiveCourriers::NoterParametres() const {
  TParametresUtilisateur& u = ParametresUtilisateur();
  TProprietes& p = u.ProprietesSupplementaires();
  p.DefinirValeur(Cle(genre_, "Debut"), ValeurPropDepuisDateTime(plage_->Debut()));
  p.DefinirValeur(Cle(genre_, "Fin"), ValeurPropDepuisDateTime(plage_->Fin()));
  p.DefinirValeur(Cle(genre_, "Tri1"), ValeurPropDepuisInteger(tri1_));
  p.DefinirValeur(Cle(genre_, "Tri2"), ValeurPropDepuisInteger(tri2_));
  p.DefinirValeur(Cle(genre_, "Niveau"), ValeurPropDepuisInteger(niveau_));
  u.MarquerModifie(true);
}

// A rank outside the sortable columns is ignored. With levels the rank is stored but no cursor is
// moved. Only the sort texts of this cursor are computed again before redisplaying; the letters
// are not read again.
void TFicheListeArchiveCourriers::ChoisirTri(int32_t curseur, int32_t colonne) {
  if (colonne < 1 || colonne > int32_t(ColonnesTriables().size())) return;
  (curseur == 2 ? tri2_ : tri1_) = colonne;
  // The cursor is moved only when it is elsewhere: coming from TriChange it is already on the
  // column, and setting it again would be needless.
  if (niveau_ == 0 && liste_->GetColonneTri(curseur) != IdColonne(ColonnesTriables()[size_t(colonne - 1)]))
    liste_->SetColonneTri(curseur, IdColonne(ColonnesTriables()[size_t(colonne - 1)]));
  if (TLignesArchiveCourrier* lignes = LignesArchiveCourrier()) {
    lignes->CalculerTextesTri(curseur, colonne, genre_ == 1);
    Afficher();
  }
  NoterParametres();
}

void TFicheListeArchiveCourriers::Reconstruire() {
  TLignesArchiveCourrier& lignes = CreerLignesArchiveCourrier();
  // The letters of the range; every letter while no week is selected.
  plage_->Remplir();
  // Read after Remplir, because the bounds passed to Construire must be those of the refreshed
  // range. When the range is not active the fixed bounds 0 and 2958465 replace it.
  const bool periode = plage_->Active();
  lignes.Construire(genre_, periode ? plage_->Debut() : 0, periode ? plage_->Fin() : 2958465.0, ClassesEleve);
  const bool avecClasse = genre_ == 1;
  lignes.CalculerTextesTri(1, tri1_, avecClasse);
  lignes.CalculerTextesTri(2, tri2_, avecClasse);
  const size_t n = lignes.Nombre();
  ouvert_.assign(n, 1);
  visible_.assign(n, 1);
  fichierAbsent_.clear();
  modeleAbsent_.clear();
  for (size_t i = 0; i < n; ++i) {
    const TLigneArchiveCourrier& l = lignes.Lignes()[i];
    // The flat list shows letter rows only. With levels, a row is shown when its kind does not
    // exceed the level, and open when its kind is below it: at level 2, kinds 1 and 2 are shown
    // and only kind 1 is open.
    visible_[i] = niveau_ == 0 ? l.genreLigne == ArchiveCourrier : l.genreLigne <= niveau_;
    ouvert_[i] = niveau_ != 0 && l.genreLigne < niveau_;
    // Looked up once here, not at every paint.
    if (!l.lettre) continue;
    if (FichierCourrierAbsent(l.courrier)) fichierAbsent_.insert(l.courrier);
    if (ModeleAbsent(l.courrier)) modeleAbsent_.insert(l.courrier);
  }
  Afficher();
}

// Works from the flags and the order already computed, without reading letters again, so a change
// of sort or a fold is cheap. visible_ is indexed by store row and must have been filled for the
// present store.
void TFicheListeArchiveCourriers::Afficher() {
  const std::vector<uint32_t> selection = LireSelection();
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  affichees_.clear();
  if (lignes)
    for (size_t i : lignes->Ordre(niveau_ == 0 ? 3 : 1))
      if (visible_[i]) affichees_.push_back(i);
  liste_->ViderSelection();
  const TKvdStringList* l = liste_->Liste();
  // The last argument is the present top row counted from 1 without the fixed rows, and never
  // below 1: with one fixed row and LigneHaut at 5 it is 5.
  liste_->InitialiserNombreLignes(int32_t(affichees_.size()), 2, std::max(1, l->LigneHaut() - l->FixedRows() + 1));
  for (size_t r = 0; r < affichees_.size(); ++r) {
    const TLigneArchiveCourrier& ligne = lignes->Lignes()[affichees_[r]];
    // The binary search depends on LireSelection returning ascending numbers. Letters are matched
    // by number, because their row may have moved; the list counts selected rows from 1, hence the
    // added one.
    if (ligne.lettre && std::binary_search(selection.begin(), selection.end(), ligne.courrier))
      liste_->AjouterSelection(uint32_t(r) + 1);
  }
  liste_->Liste()->viewport()->update();
  SelectionChangee();
}

// Turns a displayed row, counted from 0 without fixed rows, into an index in the store. With
// affichees_ holding 0, 1, 4, row 2 gives 4 and row 3 gives -1, which callers must test before
// indexing.
int32_t TFicheListeArchiveCourriers::LigneDuMagasin(int32_t ligne) const {
  return ligne >= 0 && size_t(ligne) < affichees_.size() ? int32_t(affichees_[size_t(ligne)]) : -1;
}

// Also false for a row that does not exist, so false alone does not prove that the row is a
// letter.
bool TFicheListeArchiveCourriers::EstGroupe(int32_t ligne) const {
  const int32_t n = LigneDuMagasin(ligne);
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  return n >= 0 && lignes && !lignes->Lignes()[size_t(n)].lettre;
}

bool TFicheListeArchiveCourriers::ColonneAffichee(C colonne) const {
  const int32_t k = liste_->IndiceColonne(IdColonne(colonne));
  return k >= 0 && liste_->EstColonneAffichee(k);
}

QString TFicheListeArchiveCourriers::TexteCellule(int32_t ligne, C colonne) const {
  const int32_t n = LigneDuMagasin(ligne);
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  if (n < 0 || !lignes) return {};
  const TLigneArchiveCourrier& l = lignes->Lignes()[size_t(n)];
  const bool lettre = l.lettre != 0;
  switch (colonne) {
    case C::Classe:
      // Shown on every row: below their group, grey (see the drawing).
      return Q(l.classe);
    case C::Destinataire:
      // A class row has no person and leaves the cell blank; person rows and letters both carry
      // the name.
      return l.genreLigne >= ArchiveTotalPersonne ? Q(l.nom + " " + l.prenom) : QString();
    case C::Date:
      return lettre ? Q(DateCourte(l.date)) : QString();
    case C::Modele:
      return lettre ? Q(l.modele.empty() ? SupListeArchiveCourrierModeleSupprime.Texte() : l.modele) : QString();
    case C::Categorie:
      // The number passed is the rank of Categorie among the sortable columns, 5 with the class
      // column and 4 without it, so it must follow ColonnesTriables.
      return lettre ? Q(TexteColonneArchive(l, genre_ == 1 ? 5 : 4, genre_ == 1)) : QString();
    case C::Cumul:
      return lettre ? QString() : QString::number(l.nombre);
  }
  return {};
}

void TFicheListeArchiveCourriers::DessinerCellule(C colonne, int32_t aRow, const QRect& rect, bool selectionnee) {
  QPainter* p = liste_->Canevas();
  const int32_t i = aRow - liste_->Liste()->FixedRows();
  const int32_t n = LigneDuMagasin(i);
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  if (!p || n < 0 || !lignes) return;
  const TLigneArchiveCourrier& l = lignes->Lignes()[size_t(n)];
  const bool lettre = l.lettre != 0;
  // The painter belongs to the list and serves the following cells too; pen and font changes are
  // undone by the restore at the end.
  p->save();
  // Class rows in the first level's colour, person rows in the second's
  // (but in the first column), letters on the list's background.
  const bool premiere = liste_->ColonneAffichee(1) == liste_->IndiceColonne(IdColonne(colonne));
  if (!selectionnee && (l.genreLigne == ArchiveTotalClasse || (l.genreLigne == ArchiveTotalPersonne && !premiere)))
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurNiveau(liste_->Liste(), l.genreLigne)));
  QFont f = p->font();
  f.setBold(!lettre);
  QColor encre = p->pen().color();
  // A selected row keeps the pen it was given. Otherwise the order matters: grey is chosen first
  // and red replaces it, so a missing file still shows on a repeated name.
  if (!selectionnee) {
    // With levels, what repeats the group above is grey.
    if (niveau_ != 0 && genre_ == 1 &&
        ((colonne == C::Classe && l.genreLigne >= ArchiveTotalPersonne) || (colonne == C::Destinataire && lettre)))
      encre = QColor(0x80, 0x80, 0x80);
    if (lettre && colonne == C::Destinataire && fichierAbsent_.count(l.courrier)) encre = QColor(0xFF, 0, 0);
    if (lettre && colonne == C::Modele && modeleAbsent_.count(l.courrier)) {
      encre = QColor(0xFF, 0, 0);
      f.setItalic(true);
    }
  }
  p->setFont(f);
  p->setPen(encre);
  const Qt::Alignment alignement = colonne == C::Date || colonne == C::Cumul ? Qt::AlignHCenter : Qt::AlignLeft;
  p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | alignement, TexteCellule(i, colonne));
  p->restore();
}

// The list numbers its selections and rows from 1 while displayed rows here start at 0: selected
// rows 3 and 1 come back as 0 and 2. Rows beyond those displayed are dropped.
std::vector<int32_t> TFicheListeArchiveCourriers::LignesSelectionnees() const {
  std::vector<int32_t> lignes;
  for (int32_t s = 1; s <= liste_->NombreSelections(); ++s) {
    const uint32_t rang = liste_->LigneSelectionnee(s);
    if (rang >= 1 && rang <= affichees_.size()) lignes.push_back(int32_t(rang) - 1);
  }
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

// Group rows are left out, so a selection made only of groups is empty. The result is sorted by
// letter number, not by display order; Afficher searches it on that basis, and Reimprimer prints
// in that order.
std::vector<uint32_t> TFicheListeArchiveCourriers::LireSelection() const {
  std::vector<uint32_t> courriers;
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  if (!lignes) return courriers;
  for (int32_t r : LignesSelectionnees()) {
    const int32_t n = LigneDuMagasin(r);
    if (n >= 0 && lignes->Lignes()[size_t(n)].lettre) courriers.push_back(lignes->Lignes()[size_t(n)].courrier);
  }
  std::sort(courriers.begin(), courriers.end());
  return courriers;
}

int32_t TFicheListeArchiveCourriers::NombreLignesDonnees() const { return int32_t(affichees_.size()); }

void TFicheListeArchiveCourriers::Actualiser(bool) { Reconstruire(); }

void TFicheListeArchiveCourriers::ChoisirNiveau(int32_t niveau) {
  niveau_ = genre_ == 1 ? std::clamp(niveau, 0, 3) : 0;
  // The list is told only when its level differs, since the call may come from its own level
  // button.
  if (liste_->NiveauCourant() != niveau_ && genre_ == 1) liste_->SetNiveauCourant(niveau_);
  // At these two levels the letters start hidden below their groups, so no earlier selection is
  // carried over.
  if (niveau_ == 1 || niveau_ == 2) liste_->ViderSelection();
  PlacerColonnes();
  NoterParametres();
  Reconstruire();
}

// Opening a group shows only the rows directly below it. Closing it hides every deeper row: a
// closed class hides its persons and their letters. The flags are indexed by store row, so they
// hold whatever the display order.
void TFicheListeArchiveCourriers::Basculer(int32_t ligne) {
  const int32_t n = LigneDuMagasin(ligne);
  const TLignesArchiveCourrier* lignes = LignesArchiveCourrier();
  if (niveau_ == 0 || n < 0 || !lignes) return;
  const TLigneArchiveCourrier& groupe = lignes->Lignes()[size_t(n)];
  if (groupe.lettre) return;
  const bool ouvrir = !ouvert_[size_t(n)];
  ouvert_[size_t(n)] = ouvrir;
  for (size_t i = 0; i < lignes->Nombre(); ++i) {
    const TLigneArchiveCourrier& l = lignes->Lignes()[i];
    // Members are found by comparing texts, the class first and then the name and first name for a
    // person group, and not by their position in the store.
    if (l.classe != groupe.classe) continue;
    if (groupe.genreLigne == ArchiveTotalPersonne && (l.nom != groupe.nom || l.prenom != groupe.prenom)) continue;
    if (l.genreLigne == groupe.genreLigne + 1) {
      visible_[i] = ouvrir;
      // A hidden subgroup is also marked closed. Otherwise, once its class is opened again, it
      // would appear without its letters yet count as open, and the first click on it would seem
      // to do nothing.
      if (!ouvrir) ouvert_[i] = 0;
    } else if (l.genreLigne > groupe.genreLigne + 1 && !ouvrir) {
      visible_[i] = 0;
    }
  }
  Afficher();
}

void TFicheListeArchiveCourriers::SelectionChangee() {
  const std::vector<uint32_t> courriers = LireSelection();
  // Counts group rows as well, which lets the viewer tell one selected group from no selection.
  const bool uneLigne = LignesSelectionnees().size() == 1;
  supprimer_->setEnabled(!courriers.empty() && ModeConnexion() != MC_Consultation);
  reimprimer_->setEnabled(!courriers.empty() && DroitImpression());
  NoterSelectionListe(uint8_t(GenreListeArchiveCourriers), courriers);
  if (TFicheAffichageArchiveCourrier* v = TFicheAffichageArchiveCourrier::Courante()) {
    // The viewer tries to load the letter during this call, so CourrierAffiche can be asked only
    // afterwards.
    v->SelectionChangee(courriers, uneLigne);
    // A letter that cannot be read is not reprinted.
    if (courriers.size() == 1 && v->CourrierAffiche() == 0) reimprimer_->setEnabled(false);
  }
}

// False covers an empty selection, a refused question and a failed deletion. `seul` only chooses
// the wording of the question; the whole selection is deleted either way. The list is read again
// even after a failure.
bool TFicheListeArchiveCourriers::Supprimer(bool confirmer, bool seul) {
  const std::vector<uint32_t> courriers = LireSelection();
  if (courriers.empty()) return false;
  if (confirmer && !Confirmer(seul ? EcrListeArchiveCourrierConfirmezSuppressionArchive
                                   : EcrListeArchiveCourrierConfirmationMultiSuppression,
                              true))
    return false;
  const TCardinalDynArray tableau(courriers.begin(), courriers.end());
  const bool ok = TCourrierEnvoye::SupprimerTableau(tableau);
  if (!ok)
    AfficherBoiteDeDialogue(true, SupConstLettreTypeErreurSuppression, "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  Reconstruire();
  return ok;
}

bool TFicheListeArchiveCourriers::Reimprimer(bool confirmer) {
  // Shows the message and returns false, so each failing path can tell the planner and leave in
  // one statement.
  auto dire = [](const std::string& texte) {
    AfficherBoiteDeDialogue(true, texte, ImpressionUtilImpressionImpossible.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
    return false;
  };
  const std::vector<uint32_t> courriers = LireSelection();
  if (courriers.empty()) return dire(EcrListeArchiveCourrierAucunCourrierSelectionne.Texte());
  if (confirmer && !Confirmer(EcrListeArchiveCourrierConfirmationMultiImpression)) return false;
  // Read before the printer is asked for: a selection none of whose letters
  // can be read is told at once, and a sheet is never started for nothing.
  std::vector<std::unique_ptr<TCourrierVT>> lettres;
  Patienter(ArchiveCourrierTraitement.Texte(), [&] {
    for (uint32_t n : courriers) {
      auto lettre = std::make_unique<TCourrierVT>(nullptr, true);
      if (lettre->ChargerCourrierEnvoye(n)) lettres.push_back(std::move(lettre));
    }
  });
  if (lettres.empty()) return dire(EcrListeArchiveCourrierAucunCourrierLisible.Texte());
  QPrinter imprimante(QPrinter::HighResolution);
  QPrintDialog choix(&imprimante, this);
  if (choix.exec() != QDialog::Accepted) return false;
  // Declared after the printer so that it is destroyed first: a painter must not outlive the
  // device it paints on.
  QPainter p;
  bool commence = true;
  Patienter(ArchiveCourrierTraitement.Texte(), [&] {
    // The first letter starts the print job and each later one starts a new page: three letters
    // give one begin, two page breaks and one end. If the job cannot start, the loop stops,
    // nothing is drawn and end is not called.
    for (size_t i = 0; i < lettres.size() && commence; ++i) {
      lettres[i]->MettreEnPagePeripherique(imprimante);
      if (i == 0)
        commence = p.begin(&imprimante);
      else
        imprimante.newPage();
      if (commence) lettres[i]->DessinerPages(p, imprimante);
    }
    if (commence) commence = p.end();
  });
  if (!commence) return dire(ImpressionCible_RS_ImpressionNonCommencee.Texte());
  // The letters printed are not all that were asked for: the planner is told
  // how many were left out.
  if (lettres.size() < courriers.size()) {
    // With five letters asked for and two unreadable, the figures are 2 and 5. The result is still
    // true, since the readable ones were printed.
    const std::string texte = Format(EcrListeArchiveCourrierCourriersIllisibles_DD.Texte(),
                                     {int32_t(courriers.size() - lettres.size()), int32_t(courriers.size())});
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
  }
  return true;
}

// ---- The viewer -------------------------------------------------------------------------------

TFicheAffichageArchiveCourrier::TFicheAffichageArchiveCourrier(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageArchiveCourrier");
  VisionneuseCourante() = this;
  auto* colonne = new QVBoxLayout(this);
  aucune_ = new QLabel(Q(EcrAffCourrierMessageAucuneSelection), this);
  aucune_->setObjectName("LabelMessageAucuneSelection");
  aucune_->setAlignment(Qt::AlignCenter);
  colonne->addWidget(aucune_);
  modele_ = new QWidget(this);
  modele_->setObjectName("PanelModele");
  auto* dedans = new QVBoxLayout(modele_);
  dedans->setContentsMargins(0, 0, 0, 0);
  cadre_ = new TFrameRichTextWPTools(modele_);
  // Rulers and toolbar hidden; the letter is never changed here.
  cadre_->ChoisirElementsVisibles(1);
  cadre_->AutoriserModification(false);
  cadre_->hide();
  dedans->addWidget(cadre_, 1);
  absente_ = new QLabel(Q(EcrAffArchiveCourrierArchiveNonPresente), modele_);
  absente_->setObjectName("LabelMessageArchiveAbsente");
  absente_->setAlignment(Qt::AlignCenter);
  absente_->hide();
  dedans->addWidget(absente_);
  colonne->addWidget(modele_, 1);
  modele_->hide();
  // Comes last because SelectionChangee uses all the widgets built above. It catches up with a
  // list that was built, and perhaps had a selection, before this viewer.
  if (TFicheListeArchiveCourriers* liste = TFicheListeArchiveCourriers::Courante())
    SelectionChangee(liste->LireSelection(), liste->LignesSelectionnees().size() == 1);
}

TFicheAffichageArchiveCourrier::~TFicheAffichageArchiveCourrier() {
  if (VisionneuseCourante() == this) VisionneuseCourante() = nullptr;
}

TFicheAffichageArchiveCourrier* TFicheAffichageArchiveCourrier::Courante() { return VisionneuseCourante(); }

void TFicheAffichageArchiveCourrier::Masquer() {
  modele_->hide();
  // Forgetting the number makes the next selection load again, even if it is the same letter.
  charge_ = 0;
}

// Asks the list for its selection again. A letter already displayed is not reloaded, since
// SelectionChangee stops when the number has not changed.
void TFicheAffichageArchiveCourrier::Actualiser(int32_t) {
  if (TFicheListeArchiveCourriers* liste = TFicheListeArchiveCourriers::Courante())
    SelectionChangee(liste->LireSelection(), liste->LignesSelectionnees().size() == 1);
}

// Anything but one single letter row hides the letter. The "no selection" message then appears for
// zero or several rows, but not for a single group row, which leaves the viewer blank.
void TFicheAffichageArchiveCourrier::SelectionChangee(const std::vector<uint32_t>& courriers, bool uneLigne) {
  if (!uneLigne || courriers.size() != 1) {
    modele_->hide();
    aucune_->setVisible(!uneLigne);
    charge_ = 0;
    return;
  }
  aucune_->hide();
  modele_->show();
  if (charge_ == courriers[0]) return;
  // charge_ names the letter on display and is 0 when there is none. Cleared before loading, it
  // stays 0 after a failure, so the same letter is tried again at the next notification, and the
  // absence message shows meanwhile.
  charge_ = 0;
  const bool lu = cadre_->Courrier().ChargerCourrierEnvoye(courriers[0]);
  cadre_->setVisible(lu);
  absente_->setVisible(!lu);
  if (lu) {
    charge_ = courriers[0];
    cadre_->AfficherOptionsLettre();
  }
}

// ---- Registration -----------------------------------------------------------------------------

void InstallerEcransArchiveCourriers() {
  // The recipients are the students' in the students' tab, the teachers' elsewhere.
  EnregistrerCadre("TFicheListeArchiveCourriers", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    // A screen without a tab, or in a tab of any other name, gets kind 0, and with it the flat
    // list without class or count.
    const TOnglet* onglet = affichage.Onglet();
    return new TFicheListeArchiveCourriers(parent, onglet && onglet->Nom() == "ETUDIANTS" ? 1 : 0);
  });
  EnregistrerCadre("TFicheAffichageArchiveCourrier", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageArchiveCourrier(parent);
  });
}

}  // namespace vt
