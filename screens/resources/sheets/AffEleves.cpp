/*
 * Shows the students of the resources selected in the neighbouring list, lets them be added or
 * removed, and supplies the candidates of the student picker. ActualiserAffEleves rebuilds eleves_
 * from the list's selection, Trier orders it, and each data row then stands for the entry at the
 * same place. The list's callbacks turn a row into a student by moving the shared XiEleve cursor,
 * and the columns read their text from that current student. Adding and removing call the
 * services, signal the change and rebuild the whole sheet, so eleves_ is not patched in place.
 */
#include "screens/resources/sheets/AffEleves.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "base/users/DroitsFonctionnels.h"
#include "data/commun/GenresListes.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/ComparaisonsCles.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/resources/lists/CurseursListe.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/ListeSelection.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

inline const TChaineRessource AffEleves_Ajouter{"SupAffRessourceAjouter", "Ajouter"};
inline const TChaineRessource AffEleves_AjouterLong{"EcrAffElevesAjouter", "Cliquez ici pour ajouter des étudiants"};
inline const TChaineRessource AffEleves_Selectionnez{"EcrLstSelectionSelectionnez", "Sélectionnez"};
inline const TChaineRessource AffEleves_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};
inline const TChaineRessource AffEleves_TD{"SupConstTd2", "TD"};
inline const TChaineRessource AffEleves_Options{"SupConstOptions1", "Options"};

namespace {

constexpr uint8_t SorteAffEleves = 12;

// Items for which ElementDeLaListe answers 0 are dropped, so the result can be shorter than items
// and its positions need not match theirs.
std::vector<uint32_t> RessourcesDe(uint8_t genre, const std::vector<uint32_t>& items) {
  std::vector<uint32_t> r;
  for (uint32_t i : items)
    if (const uint32_t n = ElementDeLaListe(genre, i)) r.push_back(n);
  return r;
}

// Only the first "%d" is replaced, and a format without one comes back unchanged, so a translated
// text that lost its marker still displays.
std::string FormatEntier(const std::string& format, uint32_t n) {
  std::string t = format;
  const size_t p = t.find("%d");
  return p == std::string::npos ? t : t.replace(p, 2, std::to_string(n));
}

// One class serves all five columns, with position_ (1 to 5) choosing the text and the title. A
// cell has no student of its own: the list must have made the row's student current before the
// cell is drawn.
class TColonneAffEleves : public TInfoColonneVTClientGraphique {
 public:
  TColonneAffEleves(TFicheAffEleves* fiche, const char* identifiant, int32_t largeur, const QString& bulle,
                    int32_t position)
      : TInfoColonneVTClientGraphique(TypeChaineCourte30::De(identifiant), largeur, bulle),
        fiche_(fiche),
        position_(position) {
    if (auto d = RechercherDefinitionColonne(SorteAffEleves, identifiant)) definition_ = *d;
  }
  // Reads the current student without checking that the table is there; both callers test XiEleve
  // first.
  QString Texte() const {
    switch (position_) {
      case 1: return Q(LibelleEtudiantSelonAffichage(XiArticleCourant(XiEleve)));
      case 2: return Q(DateNaissanceEleveCourant());
      case 3: return Q(TexteClassesEleveCourant());
      case 4: return Q(TexteTDEleveCourant());
      default: return Q(TexteOptionsEleveCourant());
    }
  }
  void DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override {
    QPainter* p = Peintre();
    if (!p || !XiEleve || !Liste) return;
    if (position_ != 1) return DessinerTexte(rect, etat, true, Qt::AlignLeft, Texte());
    // The name: red without a diploma; bold when in every retained element.
    const size_t i = size_t(aRow - Liste->FixedRows());
    // The row index is unsigned: a row above the data, such as row 1 with two fixed rows, gives
    // -1, which wraps to a huge value and fails the size test. Bold also needs at least two
    // retained elements, since being in all of them tells nothing when there is one.
    const auto& eleves = fiche_->Eleves();
    const bool gras = i < eleves.size() && eleves[i].DansToutesLesRessources &&
                      InfosListe(fiche_->GenreListe()).SelectionRetenue.size() > 1;
    p->save();
    QFont f = p->font();
    f.setBold(gras);
    p->setFont(f);
    DessinerTexteCouleur(rect, etat, true, Qt::AlignLeft, Texte(), !EleveCourantAUneClasse(), 0x0000FF);
    p->restore();
  }
  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override {
    QPainter* p = Peintre();
    if (!p || aRow != 0) return;
    // The TD and options titles come from the text constants and are drawn here; the first three
    // columns leave theirs to definition_, which stays at its defaults when no definition was
    // found.
    if (position_ >= 4) {
      p->save();
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      DessinerTexteAvecMarges(*p, rect, Q(position_ == 4 ? AffEleves_TD : AffEleves_Options), 2, 0,
                              Qt::AlignCenter);
      p->restore();
      return;
    }
    DessinerTitreTexte(aRow, rect, definition_);
  }
  // No cell is edited in place: the edit request is cancelled and, on the creation row, turned
  // into the picker. With two fixed rows, row 0 holds the titles and row 1 is the creation row.
  void Modifier(int32_t, int32_t aRow, TypeToucheDeValidation& touche, bool& continuer) override {
    continuer = false;
    touche = TypeToucheDeValidation::tvAucune;
    // Only the creation row adds.
    if (Liste && aRow == Liste->FixedRows() - 1) fiche_->AjouterElevesDepuisCreation();
  }
  // True for each column although no text can be typed, because the creation row's action goes
  // through Modifier.
  bool EstModifiable() const override { return true; }

 private:
  TFicheAffEleves* fiche_;
  int32_t position_;
  TypeDefinitionColonne definition_{};
};

}  // namespace

// Creates the widgets, then wires the list's callbacks to this sheet and declares the columns
// last. No student is loaded here: eleves_ stays empty until the first refresh.
TFicheAffEleves::TFicheAffEleves(QWidget* parent, uint8_t genreListe) : QWidget(parent), genreListe_(genreListe) {
  setObjectName("FicheAffEleves");
  titre_ = Nomme(new TQLSkinPanelTitre(this), "PanelTitreEleve");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  message_ = NouveauMessageAucuneSelection(this);
  liste_ = Nomme(new TQLSkinListe(this), "ListeEleve");
  liste_->SetNombreTris(1);
  liste_->SetLibelleCreationCourt(Q(AffEleves_Ajouter));
  liste_->SetLibelleCreationLong(Q(AffEleves_AjouterLong));
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goColSizing,
                 TListOption::goThumbTracking});
  l->Editable = true;
  l->ShowKvdHint = true;
  TKvdOptions options{TKvdOption::AvecMultiSelec, TKvdOption::AvecModification};
  // In the groups tab students are only shown.
  const bool groupes = genreListe_ == GenreListeGroupes;
  // Deletion is offered only if the right is held when the sheet is built, while creation is
  // offered regardless and its right is checked at each request by SurRequeteCreation below.
  if (!groupes) {
    options.Inclure(TKvdOption::AvecCreation);
    if (DroitModifierEtudiants()) options.Inclure(TKvdOption::AvecSuppression);
  }
  l->SetKvdOptions(options);
  // The second fixed row is the creation row, so the count must agree with the AvecCreation option
  // set above.
  l->SetFixedRows(groupes ? 1 : 2);
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return PositionnerLigne(c.Y - s->Liste()->FixedRows() + 1);
  };
  // Advancing can share this function because a row is found by its absolute place, not from the
  // row before it.
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  GarderCurseursPendantParcours(*liste_, XiEleve);
  liste_->SurRequeteCreation = [](TQLSkinListe*, TListCoord) { return DroitModifierEtudiants(); };
  liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
  liste_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) { Trier(); };
  // The hint repeats the cell's own Texte(), so the full text of a narrow cell can be read. The
  // row under the mouse need not be the current student, which is why it is positioned on first; a
  // row without a student gives an empty hint.
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    auto* c = dynamic_cast<TColonneAffEleves*>(s->Liste()->ColonneALaPosition(int32_t(colonne)));
    if (!c || !XiEleve) return QString();
    TPositionXi position(XiEleve);
    if (!PositionnerLigne(int32_t(ligne) - s->Liste()->FixedRows() + 1)) return QString();
    QString texte = c->Texte();
    if (s->IdentifiantColonneAffichee(int32_t(colonne) + 1) == "ColEleveNom" && !EleveCourantAUneClasse())
      texte += " - " + Q(TChaineRessource{"EcrListeEleveHintRougeNomEleve", "sans diplôme"});
    return texte;
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t) {
    if (s->NombreSelections() == 0) return QString();
    const uint32_t ligne = s->LigneSelectionnee(1);
    // Selected lines count from 1. A line of 0 would wrap to a huge index here and be turned away
    // by the size test that follows.
    const size_t i = size_t(ligne) - 1;
    return i < eleves_.size() ? Q(LibelleEtudiantSelonAffichage(eleves_[i].Eleve)) : QString();
  };
  DeclarerColonnes();
}

TFicheAffEleves::~TFicheAffEleves() = default;

// The identifiers are also the keys that Trier and resizeEvent look for, and the last argument is
// the position on which TColonneAffEleves switches, so a change here has to be carried to those
// places too.
void TFicheAffEleves::DeclarerColonnes() {
  liste_->SupprimerColonnes();
  liste_->AjouterInfoColonne(new TColonneAffEleves(
      this, "ColEleveNom", 230, Q(TChaineRessource{"EcrListeEleveHintNomEleve", "Nom de l'étudiant"}), 1));
  liste_->AjouterInfoColonne(new TColonneAffEleves(
      this, "ColEleveNaissance", 66, Q(TChaineRessource{"EcrAffPartiesDateNaissanceEleve", "Date de naissance"}), 2));
  liste_->AjouterInfoColonne(new TColonneAffEleves(
      this, "ColEleveClasse", 120, Q(TChaineRessource{"EcrAffPartiesClasseEleve", "Diplôme"}), 3));
  liste_->AjouterInfoColonne(
      new TColonneAffEleves(this, "44", 205, Q(TChaineRessource{"EcrAffPartiesTDEleve", "TD"}), 4));
  liste_->AjouterInfoColonne(
      new TColonneAffEleves(this, "55", 205, Q(TChaineRessource{"EcrAffPartiesOptionEleve", "Options"}), 5));
  // Shown whatever the student list keeps for its own columns.
  for (const char* id : {"ColEleveNom", "ColEleveNaissance", "ColEleveClasse", "44", "55"})
    liste_->SetColonneVisible(id, true);
  liste_->SetOrdreEdition(1, 1);
  liste_->SetColonneTri(1, "ColEleveNom");
}

bool TFicheAffEleves::PositionnerLigne(int32_t ligne) const {
  if (ligne < 1 || size_t(ligne) > eleves_.size() || !XiEleve) return false;
  return XiLire(XiEleve, eleves_[size_t(ligne) - 1].Eleve);
}

// The width depends only on the size class, and classes beyond the third keep 1050; the height is
// all that is available.
QSize TFicheAffEleves::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  const int32_t largeurs[] = {540, 850, 1050};
  return {largeurs[std::min<int>(int(taille), 2)], disponible.height()};
}

void TFicheAffEleves::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffEleves::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int32_t h = PlacerTitreEtContenu(*titre_, *liste_, size(), 4);
  message_->setGeometry(0, (height() - h + 6) / 2, width(), std::max(message_->sizeHint().height(), 40));
  // The five columns share the width: 4, 1, 2, 3 and 3 thirteenths.
  const int32_t w = liste_->width() - 20;
  // For a list 680 wide, w is 660, u is 50 and r is 10, giving 199, 49, 99, 149 and 159. Each
  // column gives up one pixel, and the last takes the remainder of the division so that none of
  // the width is lost to rounding.
  if (w > 0 && liste_->NombreColonnes() == 5) {
    const int32_t u = w / 13, r = w % 13;
    const int32_t parts[] = {4 * u - 1, u - 1, 2 * u - 1, 3 * u - 1, 3 * u + r - 1};
    const char* ids[] = {"ColEleveNom", "ColEleveNaissance", "ColEleveClasse", "44", "55"};
    for (int32_t n = 0; n < 5; ++n) liste_->SetLargeurColonneNommee(ids[n], parts[n]);
  }
}

// The code is ignored: each request rebuilds the whole sheet.
void TFicheAffEleves::Actualiser(int32_t) { ActualiserAffEleves(); }

// The row selection is cleared first because its line numbers refer to the old eleves_ and would
// point at other students after the rebuild.
void TFicheAffEleves::ActualiserAffEleves() {
  const TInfosListe& infos = InfosListe(genreListe_);
  liste_->ViderSelection();
  if (infos.Selection.empty()) {
    liste_->hide();
    titre_->hide();
    // Emptied along with hiding the list, so that PositionnerLigne and the other row lookups find
    // nothing left from the former selection.
    eleves_.clear();
    message_->setText(Q(genreListe_ == GenreListeGroupes ? AffEleves_SelectionnezGroupe : AffEleves_SelectionnezClasse));
    message_->show();
    return;
  }
  titre_->show();
  message_->hide();
  liste_->show();
  const std::vector<uint32_t> ressources = RessourcesDe(genreListe_, infos.Selection);
  // The first resource is the one AjouterEleves fills. With several, plusieurs_ stops the creation
  // row, since the target would be arbitrary.
  ressourceAffichee_ = ressources.empty() ? 0 : ressources.front();
  plusieurs_ = ressources.size() > 1;
  std::string titre;
  if (!plusieurs_) {
    // A single element gives its own label, chosen by whether it is a group; several give a count,
    // taken from the retained selection.
    titre = TRessource::Genre(ressourceAffichee_) == TypeGenreRessource::Groupe
                ? LibelleRegroupementSelonAffichage(ressourceAffichee_, false, GA_Liste)
                : LibelleDiplomeSelonAffichage(ressourceAffichee_, true, GA_Liste);
  } else {
    titre = TexteNombreElementsSelection(genreListe_, infos.SelectionRetenue, int32_t(infos.SelectionRetenue.size()),
                                         false);
  }
  titre += " - " + AffEleves_ElevesDuGroupe.Texte();
  titre_->SetCaption(Q(titre));
  // Two sets go in: the selected elements, and the retained ones against which the bold of the
  // name column is decided.
  eleves_ = ElevesDesRessources(ressources, RessourcesDe(genreListe_, infos.SelectionRetenue));
  Trier();
  // The row count is set from the new eleves_; if the two differed, rows would be blank or
  // students unreachable.
  liste_->InitialiserNombreLignes(int32_t(eleves_.size()), 2, 1);
  liste_->Liste()->viewport()->update();
}

// Computes one key per student, sorts the pairs, then writes the students back. Without the
// student table the order is left as it is.
void TFicheAffEleves::Trier() {
  if (!XiEleve) return;
  const QString colonne = liste_->GetColonneTri(1);
  std::vector<std::pair<std::string, TEleveAffiche>> cles;
  {
    // The inner block confines the position guard to the reading of the keys; the sort itself
    // needs no current student.
    TPositionXi position(XiEleve);
    for (const TEleveAffiche& e : eleves_) {
      // The fallback key, meant to fall at the end, serves unreadable students, missing dates and
      // unknown columns. An empty TD, options or diploma text does not get it and stays an empty
      // key.
      std::string cle = "zzzz";
      if (XiLire(XiEleve, e.Eleve)) {
        if (colonne == "44") cle = TexteTDEleveCourant();
        else if (colonne == "55") cle = TexteOptionsEleveCourant();
        else if (colonne == "ColEleveClasse") cle = TexteClassesEleveCourant();
        else if (colonne == "ColEleveNom" || colonne.isEmpty()) cle = NomEleveCourant();
        else if (colonne == "ColEleveNaissance") {
          // Year first, as the student list sorts it; no date sorts last.
          const std::optional<std::string> date = TexteTriEleve("ColEleveNaissance", e.Eleve);
          if (date && !date->empty()) cle = *date;
        }
      }
      // Keys are cut to 255 bytes, so students whose texts differ only beyond that count as equal.
      cles.push_back({cle.substr(0, 255), e});
    }
  }
  // Being stable, the sort keeps the former order among equal keys: sorting by name and then by
  // diploma leaves the names in order within each diploma, until the next rebuild.
  std::stable_sort(cles.begin(), cles.end(),
                   [](const auto& a, const auto& b) { return ComparerChainesSansCasse(a.first, b.first) < 0; });
  for (size_t i = 0; i < cles.size(); ++i) eleves_[i] = cles[i].second;
  liste_->Liste()->viewport()->update();
}

// Adds to ressourceAffichee_ without checking that it is the only element shown;
// AjouterElevesDepuisCreation makes that check before calling. An empty choice returns at once
// with no refresh.
uint32_t TFicheAffEleves::AjouterEleves(const TCardinalDynArray& choisis) {
  TCardinalDynArray eleves = choisis;
  if (eleves.empty()) return 0;
  const size_t avant = eleves.size();
  // The filter shrinks the copy in place, so the refusals are the difference in size: 5 chosen and
  // 3 left make 2 refused. The remaining 3 are still added after the message.
  FiltrerElevesAffectables(eleves, ressourceAffichee_);
  const uint32_t refuses = uint32_t(avant - eleves.size());
  if (refuses > 0)
    AfficherInformation(TexteAffectationImpossible(refuses));
  if (!eleves.empty())
    Patienter2(AffEleves_Traitement.Texte(),
               [&] { InsererTableauElevesDansLaRessource(eleves, ressourceAffichee_); });
  SignalerModificationBase();
  ActualiserAffEleves();
  return refuses;
}

void TFicheAffEleves::AjouterElevesDepuisCreation() {
  // With several elements, or none resolved, there is no single target to add to.
  if (plusieurs_ || ressourceAffichee_ == 0) return;
  if (NombreEleves(1) == 0) {
    AfficherInformation(AffEleves_PasEleve.Texte());
    return;
  }
  // The picker opens even when its filter leaves no row: students without
  // a diploma, those a new diploma is filled with, are hidden until its box
  // is ticked, and an empty picker left unshown answered the click with
  // nothing.
  std::vector<uint32_t> choisis;
  // Any answer other than 1 leaves the links untouched, whatever choisis holds.
  if (AfficherListeSelection(nullptr, mapToGlobal(QPoint(300, 200)), Q(AffEleves_Selectionnez), {}, true, {},
                             ConfigurerSelectionEleves, {}, &choisis) != 1)
    return;
  AjouterEleves(TCardinalDynArray(choisis.begin(), choisis.end()));
}

// Works on the selection of the diplomas list whatever genreListe_ is, which fits the constructor
// giving the groups tab no deletion option.
void TFicheAffEleves::SupprimerSelection() {
  const int32_t n = liste_->NombreSelections();
  const TInfosListe& diplomes = InfosListe(GenreListeDiplomes);
  if (n == 0 || diplomes.Selection.empty()) return;
  // Only an explicit yes goes on; no and cancel both leave everything in place.
  if (AfficherBoiteDeDialogue(true, FormatEntier(AffEleves_ConfirmationSuppression.Texte(), uint32_t(n)), "", false,
                              0, 0, 0, nullptr, MDB_Oui | MDB_Non | MDB_Annuler | MDB_DefautRefus, GB_Confirmation) !=
          BD_ReponseOui)
    return;
  TCardinalDynArray eleves;
  // Line numbers are turned into student numbers before anything is removed, because the refresh
  // at the end clears the selection and rebuilds eleves_. Lines beyond the students shown are
  // passed over.
  for (int32_t i = 1; i <= n; ++i) {
    const size_t ligne = size_t(liste_->LigneSelectionnee(i));
    if (ligne >= 1 && ligne <= eleves_.size()) eleves.push_back(eleves_[ligne - 1].Eleve);
  }
  const std::vector<uint32_t> r = RessourcesDe(GenreListeDiplomes, diplomes.Selection);
  const TCardinalDynArray ressources(r.begin(), r.end());
  // Both arrays go in whole: the selected students are taken out of all the selected elements, not
  // just the first one shown.
  Patienter2(AffEleves_Traitement.Texte(), [&] { RetirerTableauElevesDuTableauRessources(eleves, ressources); });
  SignalerModificationBase();
  // The neighbouring list is reached through its interface, so the cast finds the widget to
  // repaint; with no current list the step is skipped.
  if (IAffichageListe* l = AffichageListeCourant())
    if (auto* w = dynamic_cast<QWidget*>(l)) w->update();
  ActualiserAffEleves();
}

// Registers how the sheet is made and where the picker gets its students, so it has to run before
// either is asked for.
void InstallerFicheAffEleves() {
  EnregistrerCadre("TFicheAffEleves",
                   [](QWidget* parent, TAffichage& affichage) -> QWidget* {
                     const TOnglet* onglet = affichage.Onglet();
                     // The tab's name decides the list genre; a display without a tab is treated
                     // as the diplomas one.
                     const bool groupes = onglet && onglet->Nom() == "GROUPES";
                     return new TFicheAffEleves(parent, groupes ? GenreListeGroupes
                                                                : GenreListeDiplomes);
                   });
  // The picker offers the visible students, those already in the current
  // element marked, each with whether it may join.
  PortsSelectionEleves().Candidats = [] {
    std::vector<TEleveCandidat> r;
    IAffichageListe* l = AffichageListeCourant();
    // Read anew at each call, so the marks follow the element current at that moment. Without a
    // current list the element is 0: no student is marked as linked and all may join.
    const uint32_t element = l ? InfosListe(uint8_t(l->GenreListe())).ElementCourant : 0;
    if (!XiEleve) return r;
    TPositionXi position(XiEleve);
    for (uint32_t rang = 1; rang <= XiNombre(XiEleve); ++rang) {
      const uint32_t e = XiArticleDeRang(XiEleve, rang, 1);
      // The reading has to succeed before the visibility test, which, like the texts and counts
      // below, looks at the current student.
      if (e == 0 || !XiLire(XiEleve, e) || !EleveCourantVisible()) continue;
      TEleveCandidat c;
      c.Numero = e;
      // x refers to the shared current record, not to a copy, so it describes e only while the
      // cursor stays there.
      const TypeEleveXi& x = *static_cast<TypeEleveXi*>(XiEleve);
      c.Nom = x.Nom.Texte();
      c.Prenom = x.Prenom.Texte();
      c.Diplomes = TexteClassesEleveCourant();
      c.AvecDiplome = EleveCourantAUneClasse();
      c.AvecTDOuOption = NombreTDDeLEleveCourant() + NombreOptionsDeLEleveCourant() > 0;
      c.DejaLie = element != 0 && EleveDansElement(e, element);
      // The check requires this array, but its content is not used here; a new one for each
      // student keeps results from piling up.
      TCardinalDynArray aLier;
      c.PeutRejoindre = element == 0 || ControlerInsertionEleve(e, element, aLier);
      r.push_back(std::move(c));
    }
    return r;
  };
}

}  // namespace vt
