/*
 * Shows the families and the rubrics of one selected family in two lists edited in place, each
 * change going straight to the database tables. lignesFamilles_ and lignesRubriques_ hold record
 * numbers in display order, and the list callbacks turn a grid row into an index in them, so they
 * are read again after a creation, a rename or a deletion. Selection goes through
 * SelectionnerFamille, which sets familleSelectionnee_ and reloads the rubrics that depend on it.
 * The constructor turns the rank each kind displayed into a family number, and the destructor
 * turns it back into a rank once the edits are over.
 */
#include "screens/resources/sheets/FicheFamille.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/resources/lists/ListeProfesseur.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/rules/GenresFamille.h"
#include "screens/resources/sheets/ChoixGenreFamille.h"
#include "screens/selection/Confirmation.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "services/traitements/TraitementsVT_SousFamille.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

inline const TChaineRessource FicheFam_Familles{"EcrFamilFamilles", "Familles"};
inline const TChaineRessource FicheFam_Nouvelle{"SupConstNouvelle1", "Nouvelle"};

namespace {

// Passed to the name entry of both families and rubrics, so changing it affects the two lists
// together.
constexpr int32_t LongueurNomFamilleFam = 30;
// The title row (grid row 0) and the creation row (grid row 1); the first record is therefore on
// grid row 2.
constexpr int32_t LignesFixesFam = 2;

// Null when no base is open, so callers test the result before using it.
TNetXi* TableDeNomFam(const char* nom) {
  TNetBase* base = BaseCourante();
  return base ? base->TableParNom(nom) : nullptr;
}

// Guards renames and deletions. The answer is also false for number 0 or when the table cannot be
// reached, so false does not prove that the record exists.
bool EstArticleParDefautFam(const char* table, uint32_t numero) {
  TNetXi* t = TableDeNomFam(table);
  return numero && t && t->NumeroEstArticleParDefaut(numero);
}

// Walks the name index by rank, which counts from 1, and skips a rank that yields no record
// number. The result is empty when the family table is not open.
std::vector<uint32_t> FamillesParNomFam() {
  std::vector<uint32_t> r;
  if (!XiFamille) return r;
  for (uint32_t rang = 1; rang <= XiNombre(XiFamille); ++rang)
    if (const uint32_t n = XiArticleDeRang(XiFamille, rang, IndexFamilleNom)) r.push_back(n);
  return r;
}

// Family 0 stands for no selection and gives an empty list, which lets ActualiserRubriques and
// RelireApresSuppression call this without testing first.
std::vector<uint32_t> RubriquesDeFam(uint32_t famille) {
  std::vector<uint32_t> r;
  if (!famille || !XiSousFamille) return r;
  TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(false, false));
  SousFamillesDeLaFamille(famille, numeros.get());
  for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) r.push_back(numeros->Element(i));
  // In name order, as the family-and-name index keeps them.
  std::sort(r.begin(), r.end(), [](uint32_t a, uint32_t b) { return NomSousFamille(a) < NomSousFamille(b); });
  return r;
}

// Goes through the kinds in enumeration order and puts the separator before every label but the
// first: one kind gives its label alone, none gives an empty text.
std::string TexteGenresFam(uint32_t famille) {
  std::string texte;
  const TypeGenresFamilles genres = GenresDeLaFamille(famille);
  for (uint8_t g = GF_Matieres; g <= GF_Modules; ++g)
    if (genres.Contient(TypeGenreFamilles(g))) texte += (texte.empty() ? "" : ", ") + LibelleGenreFamille(TypeGenreFamilles(g));
  return texte;
}

// Builds a column whose title is drawn in bold by its own callback. The callback keeps a copy of
// titre because it runs long after this function has returned. The identifier matters too: the
// hint callback of the family list recognises the kinds column by "2".
TInfoColonneCallbacks* ColonneFam(const char* id, int32_t largeur, const QString& titre) {
  TypeChaineCourte30 identifiant{};
  identifiant.Definir(id);
  auto* c = new TInfoColonneCallbacks(identifiant, largeur, 0, titre);
  c->SurDessinerTitre = [titre](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    QPainter* p = liste->Canvas();
    if (!p) return;
    QFont gras = p->font();
    gras.setBold(true);
    p->save();
    p->setFont(gras);
    p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignHCenter | Qt::AlignTop, titre);
    p->restore();
  };
  return c;
}

void PreparerListeFam(TQLSkinListe* liste, const QString& creationLong) {
  TKvdStringList* l = liste->Liste();
  // LigneDonneeFam and CelluleDeLigne compute with this same constant; a list given another number
  // of fixed rows would edit and draw the wrong records.
  l->SetFixedRows(LignesFixesFam);
  l->SetDefaultRowHeight(19);
  l->SetKvdOptions({TKvdOption::AvecCreation, TKvdOption::AvecSuppression, TKvdOption::AvecModification});
  liste->SetLibelleCreationCourt(Q(FicheFam_Nouvelle));
  liste->SetLibelleCreationLong(creationLong);
}

// Row aRow of a list as a row from 1 below its fixed rows, 0 the creation row.
int32_t LigneDonneeFam(int32_t aRow) { return aRow - LignesFixesFam + 1; }

}  // namespace

// One instance shared by the whole program. The editor reads GenreAffichageServices once, in its
// constructor, so the port has to be filled before the editor is opened to have an effect.
TPortsFicheFamille& PortsFicheFamille() {
  static TPortsFicheFamille ports;
  return ports;
}

TFicheFamille::TFicheFamille(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheFamille");
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName("PanelTitre");
  titre_->SetCaption(Q(EcrFamilEditeurFamilles));
  titre_->SetBoutonAide(true);
  titre_->SetIdentifiantAide("MFicheFamille");
  // The kind of the families created follows the resources of the services
  // display when it is current, otherwise the tab the planner works in.
  const auto& services = PortsFicheFamille().GenreAffichageServices;
  // An unset port counts as no services display, and the choice then falls to the name of the
  // current tab, itself empty when that port is unset.
  if (const std::optional<TypeGenreRessource> genre = services ? services() : std::nullopt) {
    genreNouvelles_ = GenreNouvellesFamillesServices(*genre);
  } else {
    const auto& onglet = PortAffichageCourant().NomOngletCourant;
    genreNouvelles_ = GenreNouvellesFamilles(onglet ? onglet() : std::string(), AffichageModulesPresent());
  }
  // The parameters store a rank among the families of each kind, and a rank shifts as soon as a
  // family is created, renamed or deleted. Record numbers stay valid through the edits, so they
  // are what is kept until the destructor. A rank of 0, or a kind beyond the stored array, gives 0
  // for no family.
  const auto& affichees = EtatsEcransParametres().FamillesAffichees;
  for (uint8_t k = 0; k < affichees_.size(); ++k)
    affichees_[k] = k < affichees.size() && affichees[k] ? NumeroFamilleDuGenreAuRang(affichees[k], TypeGenreFamilles(k)) : 0;

  familles_ = new TQLSkinListe(this);
  familles_->setObjectName("ListeFamilles");
  PreparerListeFam(familles_, Q(EcrFamilNouvelleFamille));
  familles_->ShowHint = true;
  auto* nom = ColonneFam("1", 80, Q(FicheFam_Familles));
  nom->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
    const int32_t r = LigneDonneeFam(aRow);
    if (QPainter* p = l->Canvas(); p && r >= 1 && r <= int32_t(lignesFamilles_.size()))
      p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, Q(NomFamille(lignesFamilles_[size_t(r - 1)])));
  };
  // The creation row arrives here as row 0, so the same callback serves both creating and
  // renaming.
  nom->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                            bool& continuer) { continuer = ModifierNomFamille(LigneDonneeFam(aRow), touche); };
  familles_->AjouterInfoColonne(nom);
  auto* genres = ColonneFam("2", 80, Q(GenresFam_Titre));
  genres->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect,
                                      TListKvdDrawState) {
    const int32_t r = LigneDonneeFam(aRow);
    if (QPainter* p = l->Canvas(); p && r >= 1 && r <= int32_t(lignesFamilles_.size()))
      p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, Q(TexteGenresFam(lignesFamilles_[size_t(r - 1)])));
  };
  genres->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation&, bool& continuer) {
    // Set before the row test so that every way out ends the edit: the kinds are picked through
    // ChoisirGenresFamille, not typed, and the edit must not run on to the next row.
    continuer = false;
    const int32_t r = LigneDonneeFam(aRow);
    if (r < 1 || r > int32_t(lignesFamilles_.size())) return;
    ChoisirGenresFamille(lignesFamilles_[size_t(r - 1)]);
    // A repaint is enough: the kinds do not alter the name order, and the cell text is read from
    // the table at each drawing.
    familles_->Liste()->viewport()->update();
  };
  familles_->AjouterInfoColonne(genres);
  // Only rows holding a record are accepted. The creation row gives 0 and the title row -1, and
  // both are refused.
  familles_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) {
    return LigneDonneeFam(c.Y) >= 1 && LigneDonneeFam(c.Y) <= int32_t(lignesFamilles_.size());
  };
  familles_->SurAvancer = familles_->SurAccederAuPremier;
  // The rubrics belong to one family, so selecting none or several counts as no selection and
  // brings up the message panel.
  familles_->SurSelection = [this](TQLSkinListe* s) {
    SelectionnerFamille(s->NombreSelections() == 1 ? int32_t(s->LigneSelectionnee(1)) : 0);
  };
  familles_->SurSuppression = [this](TQLSkinListe* s) {
    if (s->NombreSelections() > 0) SupprimerFamille(int32_t(s->LigneSelectionnee(1)));
  };
  familles_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t aRow) {
    const int32_t r = LigneDonneeFam(aRow);
    return r >= 1 && r <= int32_t(lignesFamilles_.size()) ? Q(NomFamille(lignesFamilles_[size_t(r - 1)])) : QString();
  };
  familles_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    // The list asks with the column counted from 1 and the row from the
    // first data row.
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne));
    // Already counted from the first data row, so it must not go through LigneDonneeFam as the
    // grid rows of the other callbacks do.
    const int32_t r = int32_t(ligne);
    // Only the kinds column has a hint; the name column returns an empty text.
    if (nomCol != "2" || r < 1 || r > int32_t(lignesFamilles_.size())) return QString();
    return Q(TexteGenresFam(lignesFamilles_[size_t(r - 1)]));
  };

  rubriques_ = new TQLSkinListe(this);
  rubriques_->setObjectName("ListeRubriques");
  PreparerListeFam(rubriques_, Q(EcrFamilNouvelleRubrique));
  auto* rubrique = ColonneFam("1", 196, Q(SupConstRubriques1));
  rubrique->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect,
                                        TListKvdDrawState) {
    const int32_t r = LigneDonneeFam(aRow);
    if (QPainter* p = l->Canvas(); p && r >= 1 && r <= int32_t(lignesRubriques_.size()))
      p->drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, Q(NomSousFamille(lignesRubriques_[size_t(r - 1)])));
  };
  rubrique->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                                 bool& continuer) { continuer = ModifierNomRubrique(LigneDonneeFam(aRow), touche); };
  rubriques_->AjouterInfoColonne(rubrique);
  rubriques_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) {
    return LigneDonneeFam(c.Y) >= 1 && LigneDonneeFam(c.Y) <= int32_t(lignesRubriques_.size());
  };
  rubriques_->SurAvancer = rubriques_->SurAccederAuPremier;
  rubriques_->SurSuppression = [this](TQLSkinListe* s) {
    if (s->NombreSelections() > 0) SupprimerRubrique(int32_t(s->LigneSelectionnee(1)));
  };
  rubriques_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t aRow) {
    const int32_t r = LigneDonneeFam(aRow);
    return r >= 1 && r <= int32_t(lignesRubriques_.size()) ? Q(NomSousFamille(lignesRubriques_[size_t(r - 1)])) : QString();
  };
  // A rubric needs an owning family, so the creation row is refused while none is selected.
  rubriques_->SurRequeteCreation = [this](TQLSkinListe*, TListCoord) { return familleSelectionnee_ != 0; };

  aucune_ = new QWidget(this);
  aucune_->setObjectName("PanelMessageAucuneSelection");
  labelAucune_ = new QLabel(Q(EcrFamilAucuneSelection), aucune_);
  labelAucune_->setObjectName("LabelMessageAucuneSelection");
  labelAucune_->setAlignment(Qt::AlignCenter);
  labelAucune_->setWordWrap(true);
  QFont gras = labelAucune_->font();
  gras.setBold(true);
  labelAucune_->setFont(gras);
  aucune_->hide();
  resize(520, 360);
  // Qt holds back the resize event of a widget not yet shown, so the layout is done here
  // explicitly. All the child widgets must exist by now, since Disposer uses them without testing.
  Disposer();
  RemplirFamilles();
}

TFicheFamille::~TFicheFamille() {
  // Each kind's lists show the family they showed before, at its new place,
  // or the kind's first family, or none.
  auto& affichees = EtatsEcransParametres().FamillesAffichees;
  for (uint8_t k = 0; k < affichees_.size() && k < affichees.size(); ++k) {
    const auto genre = TypeGenreFamilles(k);
    // Stays 0 when no family was shown for this kind, when the family no longer has the kind, or
    // when its record cannot be read.
    uint32_t rang = 0;
    if (affichees_[k] && XiFamille && GenresDeLaFamille(affichees_[k]).Contient(genre)) {
      TPositionXi position(XiFamille);
      // RangFamilleCouranteDansLeGenre is given no family number and works on the current record,
      // so the family has to be read first.
      if (XiLire(XiFamille, affichees_[k])) rang = RangFamilleCouranteDansLeGenre(genre);
    }
    affichees[k] = FamilleAfficheeApresEditeur(rang, XiFamille ? NombreFamillesDuGenre(genre) : 0);
  }
  IAffichageListe* liste = AffichageListeCourant();
  // The stored ranks are already updated at this point; what follows only refreshes the display,
  // and there is nothing to refresh without a list or with a list of kind 0.
  if (!liste || liste->GenreListe() == 0) return;
  ActualiserAffichageCourant(true, true, true, 0);
  // The teachers' and the courses' lists lay their columns out again, as
  // after the column editor, their places and widths kept, and show again.
  if (auto* professeurs = dynamic_cast<TFicheListeProfesseur*>(liste)) professeurs->InitialiserColonnes(true);
  else if (auto* cours = dynamic_cast<TFicheListeCours2*>(liste)) cours->ChoisirColonnesDepuisTable(true);
  else return;
  // A second refresh, reached only by the two lists whose columns have just been laid out again.
  ActualiserAffichageCourant(true, false, false, 0);
}

void TFicheFamille::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// Two equal lists under the title with a margin of 4 around them. At 520 by 360, each is (520 -
// 12) / 2 = 254 wide and 360 - 26 - 4 = 330 high; the second starts at 262 and ends at 516, which
// leaves the right margin.
void TFicheFamille::Disposer() {
  const int32_t haut = 26, marge = 4;
  titre_->setGeometry(0, 0, width(), haut - 2);
  const int32_t largeur = (width() - 3 * marge) / 2;
  const int32_t hauteur = height() - haut - marge;
  familles_->setGeometry(marge, haut, largeur, hauteur);
  rubriques_->setGeometry(2 * marge + largeur, haut, largeur, hauteur);
  // The message panel takes exactly the place of the rubric list, as ActualiserRubriques shows one
  // or the other.
  aucune_->setGeometry(rubriques_->geometry());
  // The family list's two columns share its width; the rubric column takes it whole.
  const int32_t utile = largeur - TQLSkinListe::LargeurAscenseur - 2;
  familles_->SetLargeurColonne(1, utile / 2);
  familles_->SetLargeurColonne(2, utile / 2);
  rubriques_->SetLargeurColonne(1, utile);
  // The width is fixed before adjustSize so that the height found is that of the wrapped text; the
  // vertical centring below depends on it.
  labelAucune_->setFixedWidth(aucune_->width());
  labelAucune_->adjustSize();
  labelAucune_->move(0, aucune_->height() / 2 - labelAucune_->height() / 2);
}

// The inverse of LigneDonneeFam: row 0 gives grid row 1, the creation row, and row 1 gives grid
// row 2. Columns count from 0 here, whereas SetLargeurColonne is called with columns from 1.
QRect TFicheFamille::CelluleDeLigne(TQLSkinListe* liste, int32_t ligne, int32_t colonne) const {
  return liste->Liste()->RectangleCellule(colonne, ligne + LignesFixesFam - 1);
}

// Takes the selection back from the list as a row number, then selects whatever family now stands
// on that row. To follow a given family through a change of order, use AfficherFamilles, which
// searches by record number.
void TFicheFamille::RemplirFamilles() {
  lignesFamilles_ = FamillesParNomFam();
  familles_->InitialiserNombreLignes(int32_t(lignesFamilles_.size()), 2, 0);
  familles_->Liste()->viewport()->update();
  SelectionnerFamille(familles_->NombreSelections() == 1 ? int32_t(familles_->LigneSelectionnee(1)) : 0);
}

// choisie is a copy, so a caller may pass familleSelectionnee_ although this method rewrites it. A
// family no longer in the list gives row 0, which leaves nothing selected and the message panel
// shown.
void TFicheFamille::AfficherFamilles(std::vector<uint32_t> familles, uint32_t choisie) {
  lignesFamilles_ = std::move(familles);
  familles_->InitialiserNombreLignes(int32_t(lignesFamilles_.size()), 2, 0);
  familles_->ViderSelection();
  const auto p = std::find(lignesFamilles_.begin(), lignesFamilles_.end(), choisie);
  const int32_t ligne = p != lignesFamilles_.end() ? int32_t(p - lignesFamilles_.begin()) + 1 : 0;
  if (ligne) familles_->AjouterSelection(uint32_t(ligne));
  familles_->Liste()->viewport()->update();
  SelectionnerFamille(ligne);
}

// Compares the tables with what is on screen to learn whether anything went, so a deletion refused
// entirely neither marks the base as modified nor disturbs the selection. For example, with 3, 7,
// 9 shown and 7 selected, deleting 7 leaves 3, 9: the lists differ, the base is marked, and 7 is
// not found again, so no family stays selected.
void TFicheFamille::RelireApresSuppression() {
  std::vector<uint32_t> familles = FamillesParNomFam();
  const bool restee = std::find(familles.begin(), familles.end(), familleSelectionnee_) != familles.end();
  if (familles == lignesFamilles_ && RubriquesDeFam(restee ? familleSelectionnee_ : 0) == lignesRubriques_) return;
  SignalerModificationBase();
  AfficherFamilles(std::move(familles), familleSelectionnee_);
}

// A row outside the list, 0 included, means no family. The rubric selection is cleared because its
// rows referred to the previous family.
void TFicheFamille::SelectionnerFamille(int32_t ligne) {
  familleSelectionnee_ = ligne >= 1 && ligne <= int32_t(lignesFamilles_.size()) ? lignesFamilles_[size_t(ligne - 1)] : 0;
  rubriques_->ViderSelection();
  ActualiserRubriques();
}

// Relies on familleSelectionnee_ being up to date, and on nothing else: call it after any change
// to the selected family or to its rubrics.
void TFicheFamille::ActualiserRubriques() {
  lignesRubriques_ = RubriquesDeFam(familleSelectionnee_);
  const bool avec = familleSelectionnee_ != 0;
  rubriques_->setVisible(avec);
  aucune_->setVisible(!avec);
  if (!avec) Disposer();
  rubriques_->InitialiserNombreLignes(int32_t(lignesRubriques_.size()), 2, 0);
  rubriques_->Liste()->viewport()->update();
}

// Row 0 creates, a row from 1 renames, and other rows are refused. A dismissed entry or a blank
// name leaves the tables untouched without a message, while a name the table refuses is reported
// as already in the list.
bool TFicheFamille::ModifierNomFamille(int32_t ligne, TypeToucheDeValidation& touche) {
  const bool creation = ligne == 0;
  if (!creation && (ligne < 1 || ligne > int32_t(lignesFamilles_.size()))) return false;
  const uint32_t famille = creation ? 0 : lignesFamilles_[size_t(ligne - 1)];
  // Tested before the entry opens, so the planner is told at once rather than after typing.
  if (!creation && EstArticleParDefautFam("FAMILLE", famille)) {
    AfficherInformation(EcrFamilleNonEditable.Texte());
    return false;
  }
  QString texte = creation ? QString() : Q(NomFamille(famille));
  if (!SaisirTexteDansListe(familles_->Liste(), CelluleDeLigne(familles_, ligne, 0), texte, touche, {}, 0,
                            LongueurNomFamilleFam))
    return false;
  const std::string nom = texte.trimmed().toStdString();
  if (nom.empty()) return false;
  if (creation) {
    TypeGenresFamilles genres;
    genres.Inclure(genreNouvelles_);
    if (!CreerFamille(genres, nom)) {
      AfficherInformation(CellulesRes_NomDejaDansListe.Texte());
      return false;
    }
    SignalerModificationBase();
    // The new family is identified as the current record of XiFamille, so nothing that moves that
    // table may be inserted between its creation and this call. Selecting it here is what gives
    // the rubric entries below their family.
    AfficherFamilles(FamillesParNomFam(), XiArticleCourant(XiFamille));
    // The new family's first rubrics at once, one after the other.
    TypeToucheDeValidation suite = TypeToucheDeValidation::tvAucune;
    // Each turn creates one rubric. The loop ends when ModifierNomRubrique returns false: entry
    // dismissed, blank name, name refused, or focus lost.
    while (familleSelectionnee_ && ModifierNomRubrique(0, suite)) {
    }
    return false;
  }
  // An unchanged name lets the edit go on without writing anything or marking the base as
  // modified.
  if (nom == NomFamille(famille)) return true;
  // The qualifier is required: without it the call would resolve to this class's own method of the
  // same name, which hides the function that writes the record.
  if (!vt::ModifierNomFamille(famille, nom)) {
    AfficherInformation(CellulesRes_NomDejaDansListe.Texte());
    return false;
  }
  SignalerModificationBase();
  RemplirFamilles();
  // The family is searched by number because the new name may have moved it. Renamed from row 5 to
  // row 2, it gives 2 < 5 and the edit goes on; moved to row 8, it gives false and the edit stops.
  const auto p = std::find(lignesFamilles_.begin(), lignesFamilles_.end(), famille);
  // Moved up in the name order: the edit goes on to the next row; moved down, it ends.
  return p != lignesFamilles_.end() && int32_t(p - lignesFamilles_.begin()) + 1 < ligne;
}

// Same row convention as ModifierNomFamille, but after a creation true means that another rubric
// can be entered, which drives the loop that follows the creation of a family.
bool TFicheFamille::ModifierNomRubrique(int32_t ligne, TypeToucheDeValidation& touche) {
  if (!familleSelectionnee_) return false;
  // A click on another family ends the entry and selects that family: the
  // rubric typed still goes to the family it was typed under.
  const uint32_t famille = familleSelectionnee_;
  const bool creation = ligne == 0;
  if (!creation && (ligne < 1 || ligne > int32_t(lignesRubriques_.size()))) return false;
  // Resolved to a record number before the entry opens, since a click elsewhere during the entry
  // can reload lignesRubriques_ and make the row point to another rubric.
  const uint32_t rubrique = creation ? 0 : lignesRubriques_[size_t(ligne - 1)];
  if (!creation && EstArticleParDefautFam("SOUSFAMILLE", rubrique)) {
    AfficherInformation(EcrFamilleRubriqueNonEditable.Texte());
    return false;
  }
  QString texte = creation ? QString() : Q(NomSousFamille(rubrique));
  const bool garde = SaisirTexteDansListe(rubriques_->Liste(), CelluleDeLigne(rubriques_, ligne, 0), texte, touche, {},
                                          0, LongueurNomFamilleFam);
  // Taken right after the entry it describes. Losing the focus may still keep the text: the rubric
  // is then created, but the method returns false so that no further entry opens.
  const bool arret = (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) != 0;
  if (!garde) return false;
  const std::string nom = texte.trimmed().toStdString();
  if (nom.empty()) return false;
  const bool ok = creation ? CreerSousFamille(nom, famille) : ModifierNomSousFamille(rubrique, nom);
  if (!ok) {
    AfficherInformation(CellulesRes_NomDejaDansListe.Texte());
    return false;
  }
  SignalerModificationBase();
  // Reloads the rubrics of the family selected now, which may differ from the one that received
  // the rubric if the planner clicked another family.
  ActualiserRubriques();
  return creation ? !arret : true;
}

// Receives only the first selected row from the list callback. The default family is refused
// before any deletion is attempted.
void TFicheFamille::SupprimerFamille(int32_t ligne) {
  if (ligne < 1 || ligne > int32_t(lignesFamilles_.size())) return;
  const uint32_t famille = lignesFamilles_[size_t(ligne - 1)];
  if (EstArticleParDefautFam("FAMILLE", famille)) {
    AfficherInformation(EcrFamilleNonSupprimable.Texte());
    return;
  }
  TPositionXi position(XiFamille);
  // Whatever the deletion answers, the lists are read again: a refusal in
  // part may have taken some rows already, and the deletion has told the
  // planner what stayed.
  SupprimerFamillesSelectionnees({famille});
  RelireApresSuppression();
}

// Works as SupprimerFamille does, on the rubric table. The selected family remains, so
// RelireApresSuppression detects the change by comparing rubrics and then selects that same family
// again.
void TFicheFamille::SupprimerRubrique(int32_t ligne) {
  if (ligne < 1 || ligne > int32_t(lignesRubriques_.size())) return;
  const uint32_t rubrique = lignesRubriques_[size_t(ligne - 1)];
  if (EstArticleParDefautFam("SOUSFAMILLE", rubrique)) {
    AfficherInformation(EcrFamilleRubriqueNonSupprimable.Texte());
    return;
  }
  SupprimerRubriques({rubrique});
  RelireApresSuppression();
}

}  // namespace vt
