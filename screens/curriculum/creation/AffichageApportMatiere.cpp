/*
 * Shows the contributions of the selected diplomas, TD groups and options as a list grouped on up
 * to three levels, where periods and ticks are given row by row or through the two title pencils.
 * Actualiser drives a refresh: Remplir rebuilds the table lignes_ from the diplomas list's
 * selection, Montrer derives montrees_, the indices of the rows on show, and the cells draw by
 * going through montrees_ into lignes_. Grouping order, modules, depth and the compatibility
 * filter live in the user's settings, which the helpers read again at each call; the settings
 * dialog writes them directly and the display refreshes once it closes. Edits go to the data
 * services, mark the base as modified and end in Montrer, which repaints.
 */
#include "screens/curriculum/creation/AffichageApportMatiere.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/commun/GenresListes.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/curriculum/creation/CreationCoursDuCursus.h"
#include "screens/curriculum/creation/TitresColonnes.h"
#include "screens/curriculum/rules/LignesMontrees.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "solver/screens/EcranPlacement.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/CrayonListe.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/ClassesLargeur.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {
// A key the language module may lack: its French text stands here.
const TChaineRessource ApportMatiere_LaSelection{"SupConstLa_sélection2", "la sélection"};

// Height of the title bar. PlacerCase and resizeEvent both derive from it: the box is 4 pixels
// less high, and the panel starts 6 pixels below the bar.
constexpr int32_t HauteurTitre = 23;
// The cells' texts stand this far in from either side.
constexpr int32_t MargeTexte = 2;

// Column identifiers and title keys in declaration order.
const std::pair<const char*, const char*> Colonnes[] = {
    {"1", "SupConstDiplome2"}, {"2", "SupConstMatière2"}, {"3", "SupConstDurée2"}, {"5", "SupConstType1"},
    {"6", "SupConstModule"},   {"7", "SupConstPériode2"}, {"8", ""}};

// The column order of each grouping mode.
const char* const Ordres[3][7] = {{"6", "2", "5", "1", "8", "3", "7"},
                                  {"1", "6", "2", "5", "8", "3", "7"},
                                  {"1", "6", "5", "2", "8", "3", "7"}};

// The level hints of each mode, in level order, with and without modules.
const TChaineRessource* const HintsAvecModules[3][4] = {
    {&EcrAffApportMatiereHintCumulModule, &EcrAffApportMatiereHintCumulMatiere, &EcrAffApportMatiereHintCumulType,
     &EcrAffApportMatiereHintDetailDiplome},
    {&EcrAffApportMatiereHintCumulDiplome, &EcrAffApportMatiereHintCumulModule, &EcrAffApportMatiereHintCumulMatiere,
     &EcrAffApportMatiereHintDetailType},
    {&EcrAffApportMatiereHintCumulDiplome, &EcrAffApportMatiereHintCumulModule, &EcrAffApportMatiereHintCumulType,
     &EcrAffApportMatiereHintDetailMatiere}};
// Three hints a mode against four with modules. Actualiser reads these tables at [mode][n - 1] for
// n up to its number of level buttons, so the row lengths must stay equal to that number.
const TChaineRessource* const HintsSansModules[3][3] = {
    {&EcrAffApportMatiereHintCumulMatiere, &EcrAffApportMatiereHintCumulType, &EcrAffApportMatiereHintDetailDiplome},
    {&EcrAffApportMatiereHintCumulDiplome, &EcrAffApportMatiereHintCumulMatiere, &EcrAffApportMatiereHintDetailType},
    {&EcrAffApportMatiereHintCumulDiplome, &EcrAffApportMatiereHintCumulType, &EcrAffApportMatiereHintDetailMatiere}};

// Widths by the display's size (1 to 6) of the diploma and subject columns
// and of the duration's.
const int32_t LargeursNoms[6] = {60, 130, 205, 275, 325, 375};
// These are least widths: AjusterLargeurs widens the duration column beyond them when a text needs
// more.
const int32_t LargeursDurees[6] = {32, 40, 50, 59, 59, 59};

// The size the display asks for: the main window's width class, the
// widest six alike.
int32_t TailleAffichage(const QWidget& w) { return std::clamp(ClasseLargeurDe(w.window()->size()), 1, 6); }

// The skin's colour set: the list's when it is skinned, else that of the
// application's first skin, the one the screen's pictures come from.
TJeuxCouleurs JeuDuSkin(const TKvdCustomAbstractList* liste) {
  // A list that is absent from the skinned ones, or not skinned yet, falls through to the
  // application's skin.
  if (const TQLSkinListe* l = TQLSkinListe::ListeSkinneeDe(liste); l && l->EstSkinnee())
    return l->GetQLSkinData()->SkinJeuxCouleurs();
  // With no skin, or one whose colour set is empty, the default set is returned, so callers can
  // ask for a shade without testing first.
  const TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(0);
  return skin && !skin->SkinJeuxCouleurs().EstVide() ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
}

// A group row's background by its level: the shades a skinned list gives
// the levels above its fourth (6, 5, 3); the duration, period and tick
// columns stand out two shades lighter.
QColor FondGroupe(const TKvdCustomAbstractList* liste, int32_t niveau, const QString& colonne) {
  // Level 1 gives shade 5, or 3 in the duration column. The clamp keeps the index inside the three
  // entries.
  static constexpr int32_t niveaux[] = {6, 5, 3}, chiffres[] = {4, 3, 1};
  const bool chiffre = colonne == "3" || colonne == "7" || colonne == "8";
  const size_t n = size_t(std::clamp(niveau, 0, 2));
  return VersQColor(JeuDuSkin(liste).Teinte(chiffre ? chiffres[n] : niveaux[n]));
}

// The mode indexes Ordres and both hint tables, so it has to stay within 0 to 2; the display's
// constructor resets a stored value above 2 before any of them is read.
int32_t ModeCourant() { return ModeApportsUtilisateur(); }
bool AvecModules() { return ModulesApportsUtilisateur(); }
// Depth 0 shows the top groups alone and 3 goes down to the contributions; a larger stored value
// counts as 3.
int32_t NiveauDeploiement() { return int32_t(std::min<uint32_t>(ParametresUtilisateur().AffichageApportMatiere(), 3)); }

// The grouping dimension a column shows: 0 diploma, 1 subject, 2 type, 3 module.
int32_t DimensionDeColonne(const QString& colonne) {
  // Identifiers are compared rather than positions, since the columns change place with the mode.
  // Duration, period and tick give -1, which keeps them out of the greying of repeated texts.
  if (colonne == "1") return DimensionDiplome;
  if (colonne == "2") return DimensionMatiere;
  if (colonne == "5") return DimensionTypologie;
  if (colonne == "6") return DimensionModule;
  return -1;
}

// The genre decides which right applies to a row (diplomas or TD), whether its period may be given
// despite a misfit, and whether its tick may be switched.
bool EstDiplome(uint32_t ressource) { return TRessource::Genre(ressource) == TypeGenreRessource::Classe; }

// A row whose period may be given: a contribution that fits its resource, or
// a diploma's (which takes what its parts have).
bool PeriodeModifiable(const TLigneApportDiplome& l) { return l.Niveau == 3 && (!l.Incompatible || EstDiplome(l.Ressource)); }
// A row whose tick may be switched: a contribution of a TD group or an option
// that fits it.
bool CocheModifiable(const TLigneApportDiplome& l) { return l.Niveau == 3 && !l.Incompatible && !EstDiplome(l.Ressource); }

// A picture centred in a cell.
void DessinerImage(const QImage& image, const QRect& rect, QPainter& p) {
  // A null image draws nothing, so a picture that cannot be found leaves the cell as it is.
  if (!image.isNull()) p.drawImage(rect.center() - QPoint(image.width() / 2, image.height() / 2), image);
}

void Informer(const TChaineRessource& texte) {
  AfficherBoiteDeDialogue(true, texte.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

}  // namespace

// ---- The display -----------------------------------------------------------------------------

TFicheAffichageApportMatiere::TFicheAffichageApportMatiere(QWidget* parent) : QWidget(parent) {
  // The constructor builds the widgets and wires them but loads no row: the table, the column
  // order and the widths come with Actualiser.
  setObjectName("FicheAffichageApportMatiere");
  // A stored order that no longer exists goes back to the diplomas'.
  if (ParametresUtilisateur().ApportMatiereParDiplome() > 2) ParametresUtilisateur().DefinirApportMatiereParDiplome(1);
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName("TitreApportMatiere");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  titre_->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  titre_->SetCaption(Q(SupConstApport_matière_par_diplôme6));
  titre_->SetBoutonConfiguration(true);
  titre_->SetHintIcone(Q(EcrAffApportMatièreHintBtnConfigurer));
  titre_->OnConfigurationClick = [this](QObject*) { OuvrirParametres(); };
  compatibles_ = Nomme(new TQLSkinCheckBox(titre_), "CheckBoxUECompatible");
  compatibles_->SetCaption(Q(EcrAffApportMatiereUECompatible));
  // The setting is stored before the refresh because Remplir reads the filter from the settings,
  // not from the box.
  compatibles_->OnClick = [this](QObject*) {
    ParametresUtilisateur().DefinirUECompatible(compatibles_->Checked());
    Actualiser(0);
  };

  panneau_ = Nomme(new QWidget(this), "PanelAffichageApportMatiere");
  liste_ = new TQLSkinListe(panneau_);
  liste_->setObjectName("ListeApportMatiere");
  TKvdStringList* l = liste_->Liste();
  // Two title rows: the first carries the period's and tick's titles, the second their pencils.
  // Cell code subtracts FixedRows to get from a list row to an index in montrees_.
  l->SetFixedRows(2);
  PreparerListeEditable(l, {TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  l->SetFixedColor(15073278);
  // The list's bottom-right corner stays round, whatever its panels show.
  liste_->SetCoinArrondiFixe(true);
  // The width of 100 is provisional, AjusterLargeurs setting the real ones. The tick column has an
  // empty key, which is not translated and leaves it without a title text.
  for (const auto& [id, cle] : Colonnes) {
    const QString colonne = QString::fromLatin1(id);
    auto* c = new TColonneTitreEtendu(TypeChaineCourte30::De(id), 100, 0, *cle ? Q(TraduireCle(cle)) : QString());
    // The period's and the tick's titles take the first row alone, their
    // pencils standing in the second.
    c->SurDeuxLignes = colonne != "7" && colonne != "8";
    if (colonne == "7") {
      c->SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                               TListKvdDrawState etat) {
        if (aRow == 0) DessinerTitreLibelle(liste, aCol, aRow, rect, etat);
      };
    } else if (colonne == "8") {
      // The tick's title is its picture.
      c->SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                               TListKvdDrawState) {
        if (QPainter* p = liste->Canvas(); p && aRow == 0) DessinerImage(ImageColonne("CocheVerte"), rect, *p);
      };
    } else {
      c->SurDessinerTitre = [](TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                               TListKvdDrawState) { DessinerTitreSurLignesFixes(liste, aCol, aRow, rect); };
    }
    // The handler captures the column's identifier, so it draws the right content wherever Ordres
    // has moved the column. Its steps depend on their order: background first, then the tick's
    // early exit, then pen and font, and last the text.
    c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow,
                                            const QRect& rect, TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const int32_t i = aRow - liste->FixedRows();
      // The bounds are tested because Montrer replaces montrees_ before it gives the list its new
      // number of rows, so the two can differ for a moment.
      if (!p || i < 0 || i >= int32_t(montrees_.size())) return;
      const TLigneApportDiplome& x = lignes_[montrees_[size_t(i)]];
      const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
      p->save();
      // A selected row keeps the background and pen it came with, here and in the greying below,
      // so that the selection stays readable.
      if (!selectionnee && x.Niveau < 3) {
        p->fillRect(rect, FondGroupe(liste, x.Niveau, colonne));
        if (x.Niveau == 0) p->setPen(Qt::white);
      }
      if (colonne == "8") {
        // These are exactly the level 3 rows that CocheModifiable refuses; they take the list's
        // own background colour to show that the tick cannot be switched.
        if (!selectionnee && x.Niveau == 3 && (EstDiplome(x.Ressource) || x.Incompatible))
          p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste)));
        const QString coche = TexteCellule(size_t(i), colonne);
        // Any text other than CocheVerte draws the grey tick, and an empty one draws none.
        if (!coche.isEmpty())
          DessinerImage(ImageColonne(coche.toStdString() == CocheVerte ? "CocheVerte" : "CocheGrise"), rect, *p);
        // This early exit has to restore the painter itself to match the save above.
        p->restore();
        return;
      }
      // What a group above already says is written in grey.
      const TOrdreCumulApports ordre = OrdreCumulApports(ModeCourant(), AvecModules());
      const int32_t dimension = DimensionDeColonne(colonne);
      const int32_t niveaux = ordre.AvecModules ? 3 : 2;
      // Only the levels above the row are compared: a row of level 2 looks at the groupings 0 and
      // 1. Without modules there are two groupings while a contribution is still at level 3, hence
      // the cap at two.
      for (int32_t n = 0; n < std::min(x.Niveau, niveaux) && dimension >= 0; ++n)
        if (ordre.Niveaux[n] == dimension && !selectionnee && x.Niveau > 0) p->setPen(QColor(0x80, 0x80, 0x80));
      // AjusterLargeurs measures the texts with the same bold and italic rules; a change here must
      // be made there too, or texts will be cut.
      QFont f = p->font();
      f.setBold(x.Niveau < 3);
      f.setItalic(x.Incompatible);
      p->setFont(f);
      QRect zone = rect;
      QString texte = TexteCellule(size_t(i), colonne);
      // A diploma's top row: its label runs over the next column too, each
      // cell drawing its share, the line between them painted over.
      if (x.Niveau == 0 && ordre.Niveaux[0] == DimensionDiplome) {
        auto* l = static_cast<TKvdStringList*>(liste);
        // PositionAffichage counts from 1 while the cell handlers count columns from 0.
        const int32_t premiere = l->PositionAffichage(l->IndiceColonne("1")) - 1;
        if (aCol == premiere || aCol == premiere + 1) {
          const QRect gauche = l->RectangleCellule(premiere, aRow), droite = l->RectangleCellule(premiere + 1, aRow);
          if (aCol == premiere && !selectionnee)
            p->fillRect(QRect(QPoint(gauche.right() + 1, gauche.top()), QPoint(droite.left() - 1, gauche.bottom())),
                        FondGroupe(liste, 0, "1"));
          zone = gauche.united(droite);
          // Both cells draw the same text in the same joined rectangle, each clipped to its share,
          // so the two halves meet exactly. The first cell's share includes the line between them,
          // up to the pixel before the second cell.
          p->setClipRect(aCol == premiere ? QRect(gauche.topLeft(), QPoint(droite.left() - 1, gauche.bottom())) : rect,
                         Qt::IntersectClip);
          // The second cell must draw the diploma's label as well, in place of its own column's
          // text.
          texte = TexteCellule(size_t(i), "1");
        }
      }
      // A text its cell cannot hold says it is cut.
      const QRect place = zone.adjusted(MargeTexte, 0, -MargeTexte, 0);
      p->drawText(place, Qt::AlignVCenter | (colonne == "3" ? Qt::AlignRight : Qt::AlignLeft),
                  p->fontMetrics().elidedText(texte, Qt::ElideRight, std::max(0, place.width())));
      p->restore();
    };
    // Every column accepts the edit because, outside period and tick, it folds or unfolds a group.
    // Which row accepts what is settled in ModifierCellule.
    c->Modifiable = true;
    c->SurModifier = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, TypeToucheDeValidation&,
                                     bool& continuer) {
      continuer = false;
      const int32_t i = aRow - liste->FixedRows();
      if (i >= 0 && i < int32_t(montrees_.size())) ModifierCellule(size_t(i), colonne);
    };
    liste_->AjouterInfoColonne(c);
  }
  liste_->ShowHint = true;
  liste_->SurAccederHint = [this](TQLSkinListe*, uint32_t colonne, uint32_t, QString& nomCol, int32_t&) {
    // Positions reach this handler counted from 1 and ColonneALaPosition wants them from 0. A
    // position without a column gives an empty name, and so no hint.
    const TInfoColonne* c = liste_->Liste()->ColonneALaPosition(int32_t(colonne) - 1);
    nomCol = c ? QString::fromStdString(c->Identifiant.Texte()) : QString();
    return nomCol == "7"   ? Q(EcrAffApportMatierePeriodeColHint)
           : nomCol == "8" ? Q(EcrAffApportMatiereCocheColHint)
                           : QString();
  };
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString& nomCol) { return nomCol == "7" || nomCol == "8"; };
  liste_->OnBoutonNiveauClick = [this](TQLSkinListe* s) { CliquerNiveau(s->NiveauCourant()); };
  // The pencils are placed by hand over the title cells and do not follow a column that is
  // resized, so each change of width places them again.
  liste_->OnColWidthsChanged = [this](TQLSkinListe*) { PlacerCrayons(); };

  // The pencils stand in the second title row of the period and tick columns.
  const auto crayon = [this](const char* nom, const TChaineRessource& bulle) {
    // The parent is the viewport, so that the rectangles of the list's cells can serve directly as
    // the pencils' coordinates.
    auto* b = Nomme(new TQLFlatBoutonImage(liste_->Liste()->viewport()), nom);
    ChargerCrayonListe(b);
    b->setToolTip(Q(bulle));
    return b;
  };
  crayonPeriode_ = crayon("BtnCrayonPeriode", EcrAffApportMatierePeriodeHint);
  crayonCoche_ = crayon("BtnCrayonCoche", EcrAffApportMatiereBtnCocheHint);
  crayonPeriode_->OnClick = [this] { CrayonPeriodeClick(); };
  crayonCoche_->OnClick = [this] { CrayonCocheClick(); };
  // The viewport can be resized or shown without this widget being resized; eventFilter then
  // places the pencils again.
  liste_->Liste()->viewport()->installEventFilter(this);

  creer_ = new TQLbsSkinButton(panneau_);
  creer_->setObjectName("BtnCreationCours");
  creer_->SetCaption(Q(EcrAffApportMatiereCreerCours));
  connect(creer_, &QAbstractButton::clicked, this, [this] { CreerCours(); });
  message_ = NouveauMessageAucuneSelection(this, Q(EcrAffApportMatiereAucuneSelection));
}

void TFicheAffichageApportMatiere::Remplir() {
  // The diplomas list holds display links: their resources are the diplomas,
  // TD and options concerned.
  const std::vector<uint32_t>& liens = InfosListe(GenreListeDiplomes).SelectionRetenue;
  const TCardinalDynArray ressources =
      TRelationRessources::RessourcesDesRelations(TCardinalDynArray(liens.begin(), liens.end()));
  // Kept for more than the table: an empty list makes Actualiser show the message instead of the
  // panel, and only a single resource allows courses to be created.
  ressources_.assign(ressources.begin(), ressources.end());
  TReglagesApports r;
  r.Ordre = OrdreCumulApports(ModeCourant(), AvecModules());
  r.Profondeur = NiveauDeploiement();
  r.CompatiblesSeulement = ParametresUtilisateur().UECompatible();
  // The whole table is replaced, so the indices held in montrees_ mean nothing until Montrer has
  // run again.
  lignes_ = ConstruireTableApports(FeuillesApportsDesRessources(ressources_), r, RangsApportsDesTables());
}

void TFicheAffichageApportMatiere::Montrer() {
  // Has to follow any change to lignes_ or to the visibility of its rows, since drawing, editing
  // and selection all go through montrees_.
  montrees_ = LignesMontrees(lignes_);
  liste_->InitialiserNombreLignes(int32_t(montrees_.size()), 2, 0);
  // The repaint is asked for explicitly because a changed period or tick leaves the number of rows
  // as it was.
  liste_->Liste()->viewport()->update();
}

QString TFicheAffichageApportMatiere::TexteCellule(size_t montree, const QString& colonne) const {
  // `montree` is a position among the rows on show, not an index in lignes_; one past the end
  // gives an empty text.
  if (montree >= montrees_.size()) return {};
  return TexteDeLigne(lignes_[montrees_[montree]], colonne);
}

QString TFicheAffichageApportMatiere::TexteDeLigne(const TLigneApportDiplome& x, const QString& colonne) const {
  // Works on any row of the table, on show or not, which lets AjusterLargeurs measure folded rows
  // too.
  const TOrdreCumulApports ordre = OrdreCumulApports(ModeCourant(), AvecModules());
  if (colonne == "1") return Q(TexteDiplomeApport(x, ordre));
  if (colonne == "2") return Q(TexteMatiereApport(x));
  if (colonne == "3") return Q(TCustomTime::MinutesVersTexte(x.Duree));
  if (colonne == "5") return Q(TexteTypologieApport(x));
  if (colonne == "6") return Q(TexteModuleApport(x, ordre));
  // Period and tick are asked for at each call, so a repaint after an edit is enough and the table
  // need not be rebuilt.
  if (colonne == "7") return Q(PeriodeEtCocheDeLigne(x).Periode);
  if (colonne == "8") return Q(PeriodeEtCocheDeLigne(x).Coche);
  return {};
}

// Returns indices in lignes_, not list positions. Selections and list rows both count from 1: a
// selected list row 1 gives montrees_[0]. Rows outside those on show are dropped.
std::vector<size_t> TFicheAffichageApportMatiere::LignesSelectionnees() const {
  std::vector<size_t> r;
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i)
    if (const uint32_t ligne = liste_->LigneSelectionnee(i); ligne >= 1 && ligne <= montrees_.size())
      r.push_back(montrees_[ligne - 1]);
  return r;
}

// A refusal opens a message, so callers ask once, for one row. Loops over several rows test the
// rights themselves and skip in silence.
bool TFicheAffichageApportMatiere::DroitSurLaLigne(const TLigneApportDiplome& l) const {
  if (EstDiplome(l.Ressource) ? DroitModifierDiplomes() : DroitModifierTD()) return true;
  Informer(EcrAffApportMatiereDroitInsuffisant);
  return false;
}

bool TFicheAffichageApportMatiere::ChoisirPeriode(uint32_t ressource, const QWidget* controle, int32_t& choix) const {
  // The periods of the resource's own calendar.
  TypeRessourceXi r{};
  // If the resource or its calendar cannot be read, the picker is given no names.
  TypeCalendrierXi c{};
  std::vector<QString> noms;
  if (TRessource::Lire(ressource, r) && TCalendrier::Lire(r.groupe.calendrier, c))
    for (int32_t p = 0; p < NombreMaxPeriodes; ++p) noms.push_back(Q(c.LibellesPeriodes[p].Texte()));
  // Reset first, so that a picker closed without a choice cannot leave an earlier value; true is
  // returned only with a choice of 0 or more.
  choix = -1;
  return SelectionnerPeriodeParmi(controle, noms, choix) && choix >= 0;
}

bool TFicheAffichageApportMatiere::DonnerPeriode(const TLigneApportDiplome& l, int32_t choix) const {
  TypeRessourceXi r{};
  // The resource is read for its calendar, which is stored with the period: choice 2 records
  // period 2 of that calendar, while choice 0 records 0 for both.
  if (!TRessource::Lire(l.Ressource, r)) return false;
  // The first row of the picker takes the period away.
  return choix == 0 ? CreerOuModifierPersonnalisationCursus(l.Ressource, l.Apport, 0, 0)
                    : CreerOuModifierPersonnalisationCursus(l.Ressource, l.Apport, r.groupe.calendrier,
                                                            uint32_t(choix));
}

// One entry for three actions: a period is picked, a tick is switched, and in the other columns a
// group row is folded or unfolded. The index may be out of range, and is then ignored.
void TFicheAffichageApportMatiere::ModifierCellule(size_t montree, const QString& colonne) {
  if (montree >= montrees_.size()) return;
  const size_t indice = montrees_[montree];
  const TLigneApportDiplome x = lignes_[indice];
  if (colonne != "7" && colonne != "8") {
    // The base is marked and the rows shown again only if the group really changed state. The
    // table is not rebuilt, only the rows on show are.
    if (x.Niveau < 3 && BasculerDeploiement(lignes_, indice, AvecModules())) {
      SignalerModificationBase();
      Montrer();
    }
    return;
  }
  if (colonne == "7") {
    // The row is tested before the right, so that a group or a misfit is ignored quietly instead
    // of raising the message about rights.
    if (!PeriodeModifiable(x) || !DroitSurLaLigne(x)) return;
    int32_t choix = -1;
    if (!ChoisirPeriode(x.Ressource, liste_, choix)) return;
    if (DonnerPeriode(x, choix))
      SignalerModificationBase();
    else
      Informer(EcrAffApportMataiereUneCause);
  } else {
    if (!CocheModifiable(x) || !DroitSurLaLigne(x)) return;
    // The new state is the opposite of the one CocheApport reads now, not of the picture on
    // screen.
    if (CreerOuModifierCochePersonnalisationCursus(x.Ressource, x.Apport, !CocheApport(x.Ressource, x.Apport)))
      SignalerModificationBase();
  }
  Montrer();
}

// Gives one period to the whole selection. Rows that cannot take one are filtered out before the
// picker opens, and nothing opens when none is left.
void TFicheAffichageApportMatiere::CrayonPeriodeClick() {
  const std::vector<size_t> choisies = LignesSelectionnees();
  if (choisies.empty()) return;
  std::vector<size_t> lignes;
  for (size_t i : choisies)
    if (PeriodeModifiable(lignes_[i])) lignes.push_back(i);
  // The right is checked aloud for the first row alone; a mixed selection of diplomas and TD
  // groups is sorted out row by row in the loop.
  if (lignes.empty() || !DroitSurLaLigne(lignes_[lignes.front()])) return;
  // The picker lists the periods of the first row's calendar.
  int32_t choix = -1;
  if (!ChoisirPeriode(lignes_[lignes.front()].Ressource, panneau_, choix)) return;
  // Failures are gathered and told once after the loop, rather than with one message a row; the
  // rows that succeeded keep their new period.
  bool echec = false;
  for (size_t i : lignes) {
    const TLigneApportDiplome& x = lignes_[i];
    if (EstDiplome(x.Ressource) ? !DroitModifierDiplomes() : !DroitModifierTD()) continue;
    // The choice is a rank, and DonnerPeriode applies it to each row's own calendar: choice 3 made
    // from the first row's names gives the others period 3 of theirs.
    if (DonnerPeriode(x, choix))
      SignalerModificationBase();
    else
      echec = true;
  }
  if (echec) Informer(EcrAffApportMataiereUneCause);
  Montrer();
}

// The dialog gets two lists: the selected rows as they are, and the tickable rows of the whole
// table. The second is taken from lignes_, so it includes rows folded away.
void TFicheAffichageApportMatiere::CrayonCocheClick() {
  std::vector<TLigneApportDiplome> selection, toutes;
  for (size_t i : LignesSelectionnees()) selection.push_back(lignes_[i]);
  for (const TLigneApportDiplome& l : lignes_)
    if (CocheModifiable(l)) toutes.push_back(l);
  // A table without a tickable row opens nothing. As CocheModifiable excludes diplomas, the right
  // asked for here is the one over TD groups.
  if (toutes.empty() || !DroitSurLaLigne(toutes.front())) return;
  {
    // The dialog receives copies of the rows and so does not depend on lignes_ while it is open.
    // The block destroys it before the list is repainted.
    TFicheSaisieCoche fiche(window(), std::move(selection), std::move(toutes));
    fiche.exec();
  }
  Montrer();
}

void TFicheAffichageApportMatiere::CreerCours() {
  // The creation works on a single resource; the button is disabled in the other cases, and this
  // test also protects the calls to front() below.
  if (ressources_.size() != 1) return;
  AfficherCreationCoursDuCursus(ressources_.front(), EcrAffApportMatiereCreerCoursDuCursus.Texte() + " " +
                                                          LibelleRessourceSelonAffichage(ressources_.front()));
  Actualiser(0);
}

void TFicheAffichageApportMatiere::OuvrirParametres() {
  {
    TFicheParamApportMatiere fiche(window());
    fiche.exec();
  }
  // The refresh does not depend on how the dialog was closed, because it stores each setting as
  // soon as it is clicked.
  Actualiser(0);
}

void TFicheAffichageApportMatiere::ReglerNiveauDeploiement(int32_t niveau) {
  // Stored before the recalculation, which reads the level back through NiveauDeploiement.
  ParametresUtilisateur().DefinirAffichageApportMatiere(uint32_t(std::clamp(niveau, 0, 3)));
  RecalculerVisibles(lignes_, NiveauDeploiement(), ParametresUtilisateur().UECompatible());
}

void TFicheAffichageApportMatiere::CliquerNiveau(int32_t bouton) {
  // Without modules the last of the three buttons shows the contributions.
  const int32_t boutons = AvecModules() ? 4 : 3;
  // Buttons count from 1 and levels from 0. With modules, buttons 1 to 4 give levels 0 to 3;
  // without, buttons 1, 2 and 3 give 0, 1 and 3, level 2 being skipped.
  ReglerNiveauDeploiement(bouton >= boutons ? 3 : bouton - 1);
  Actualiser(0);
}

// The order matters: the rows are read first, since the captions, the buttons and the measured
// widths depend on them, and the pencils are placed last. The argument is not used.
void TFicheAffichageApportMatiere::Actualiser(int32_t) {
  Remplir();
  const bool avec = !ressources_.empty();
  for (QWidget* w : std::initializer_list<QWidget*>{titre_, panneau_}) w->setVisible(avec);
  message_->setVisible(!avec);
  // Set without notification: the box's click handler calls Actualiser, which would otherwise
  // start again from here.
  compatibles_->SetCheckedSansNotification(ParametresUtilisateur().UECompatible());
  const int32_t mode = ModeCourant();
  if (avec) {
    TypeRessourceXi r{};
    // False for several resources, and also when the only one cannot be read. The fields of r are
    // used only behind this test.
    const bool une = ressources_.size() == 1 && TRessource::Lire(ressources_.front(), r);
    // Creating courses takes the right to do so, a single resource and a curriculum attached to
    // it.
    creer_->setEnabled(DroitCreerCours() && une && r.groupe.cursus != 0);
    const std::string genre = !une ? ApportMatiere_LaSelection.Texte()
                              : r.genre == TypeGenreRessource::TD     ? EcrAffApportMatiereLeTD.Texte()
                              : r.genre == TypeGenreRessource::Option ? EcrAffApportMatiereLOption.Texte()
                                                                      : EcrAffApportMatiereLeDiplome.Texte();
    compatibles_->SetCaption(Q(EcrAffApportMatiereUECompatible.Texte() + " " + genre));
    // The box's width follows its caption, so it is placed again each time the caption changes.
    PlacerCase();
    const std::string qui =
        une ? LibelleDiplomeSelonAffichage(ressources_.front(), true, GA_Liste)
            : TexteNombreElementsSelection(GenreListeDiplomes, InfosListe(GenreListeDiplomes).SelectionRetenue,
                                           int32_t(InfosListe(GenreListeDiplomes).SelectionRetenue.size()), false);
    titre_->SetCaption(Q(qui + " - " + EcrAffApportMatiereApportMatiereDe.Texte()));
    // A diploma takes every contribution: nothing to tick for it alone.
    crayonCoche_->setEnabled(!(une && r.genre == TypeGenreRessource::Classe));
    // The level buttons: one a grouping level, and the contributions.
    const bool modules = AvecModules();
    const int32_t niveaux = modules ? 4 : 3;
    liste_->SetNombreNiveaux(niveaux);
    const int32_t niveau = NiveauDeploiement();
    // The reverse of CliquerNiveau. Without modules, level 3 lights button 3, and a level 2 kept
    // from the display with modules lights button 2, the last grouping.
    liste_->SetNiveauCourant(niveau >= 3 ? niveaux : std::min(niveau + 1, niveaux - 1));
    for (int32_t n = 1; n <= niveaux; ++n)
      liste_->SetHintNiveau(n, Q(modules ? *HintsAvecModules[mode][n - 1] : *HintsSansModules[mode][n - 1]));
  }
  // Positions count from 1.
  for (int32_t k = 0; k < 7; ++k) liste_->DeplacerColonne(QString::fromLatin1(Ordres[mode][k]), k + 1);
  // The module column is moved along with the others even when hidden, so it is in its place when
  // it is shown again.
  liste_->SetColonneVisible("6", AvecModules());
  AjusterLargeurs();
  Montrer();
  // The pencils come last because their cells depend on the order, the visibility and the widths
  // set above.
  PlacerCrayons();
}

QSize TFicheAffichageApportMatiere::CalculerDimensions(TClasseTaille, const QRect& disponible, bool&) {
  return {LargeurFicheSelonClasse(TailleAffichage(*this)), disponible.height()};
}

void TFicheAffichageApportMatiere::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

void TFicheAffichageApportMatiere::AjusterLargeurs() {
  // The widest size whose frame the width holds: the window's class when the
  // frame has the width it asks for.
  int32_t s = 1;
  while (s < 6 && LargeurFicheSelonClasse(s + 1) <= width()) ++s;
  const bool modules = AvecModules();
  // At size 3 with modules, the subject starts from 205 - 25 - 100 = 80, and the diploma from 205
  // - 25 - 20 = 160 plus the scroll bar and 4. At size 1 the subject falls below zero, which the
  // floor of 40 corrects when the widths are set.
  int32_t diplome = LargeursNoms[s - 1], matiere = LargeursNoms[s - 1];
  int32_t type = 200;
  if (modules) {
    diplome -= 25;
    matiere -= 25;
    type = 100;
  }
  // The period and tick columns take their room from the subject and the
  // diploma; the diploma leaves the vertical bar its own.
  matiere -= 100;
  diplome -= 20;
  diplome += TQLSkinListe::LargeurAscenseur + 4;
  // The rows' texts in the cells' fonts (groups bold, what does not fit the
  // resource italic): no duration is cut, and a subject is cut only past
  // the names' width of the size, or of the third size on a narrow screen
  // (the list then scrolls).
  const auto plusLarge = [this](const QString& colonne) {
    int32_t largeur = 0;
    // Folded rows are measured too, so unfolding a group needs no new widths: ModifierCellule only
    // calls Montrer.
    for (const TLigneApportDiplome& x : lignes_) {
      QFont f = liste_->Liste()->font();
      f.setBold(x.Niveau < 3);
      f.setItalic(x.Incompatible);
      largeur = std::max(largeur, QFontMetrics(f).horizontalAdvance(TexteDeLigne(x, colonne)));
    }
    // Adds the inset on both sides and one pixel to spare, 5 in all, so that a text which just
    // fits is not elided.
    return largeur + 2 * MargeTexte + 1;
  };
  liste_->SetLargeurColonneNommee("1", std::max(40, diplome));
  // At size 5 without modules the subject starts from 325 - 100 = 225: a longest text of 180
  // leaves 225, one of 300 gives 300, and one of 400 stops at 325. At size 1 the limit is 205,
  // from the third size.
  liste_->SetLargeurColonneNommee(
      "2", std::max({40, matiere, std::min(plusLarge("2"), std::max(LargeursNoms[s - 1], LargeursNoms[2]))}));
  liste_->SetLargeurColonneNommee("3", std::max(LargeursDurees[s - 1], plusLarge("3")));
  liste_->SetLargeurColonneNommee("5", type);
  liste_->SetLargeurColonneNommee("6", 150);
  liste_->SetLargeurColonneNommee("7", 100);
  liste_->SetLargeurColonneNommee("8", 20);
}

void TFicheAffichageApportMatiere::PlacerCrayons() {
  // Width changes are connected before the pencils are created, so this can be called while there
  // are none.
  if (!crayonPeriode_ || !crayonCoche_) return;
  TKvdStringList* l = liste_->Liste();
  const auto placer = [l](TQLFlatBoutonImage* b, const char* colonne) {
    const int32_t n = l->IndiceColonne(QString::fromLatin1(colonne));
    // Row 1 is the second title row, counted from 0. A column that is not found, or whose cell is
    // empty, hides its pencil.
    const QRect cellule = n >= 0 ? l->RectangleCellule(l->PositionAffichage(n) - 1, 1) : QRect();
    if (cellule.isEmpty()) return b->hide();
    // Centred under the column's title, two pixels lower.
    b->move(cellule.left() + (cellule.width() - b->width()) / 2,
            cellule.top() + (cellule.height() - b->height()) / 2 + 2);
    b->show();
  };
  placer(crayonPeriode_, "7");
  placer(crayonCoche_, "8");
}

bool TFicheAffichageApportMatiere::eventFilter(QObject* objet, QEvent* e) {
  // The pencils are placed and the event then goes on its normal way, so the viewport still
  // handles it.
  if (objet == liste_->Liste()->viewport() && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) PlacerCrayons();
  return QWidget::eventFilter(objet, e);
}

void TFicheAffichageApportMatiere::PlacerCase() {
  // The box stands at the title's right end, before its button.
  const int32_t w = titre_->width();
  // The 30 pixels leave room for the tick box beside the text; half the title is the limit, so
  // that the title's own text keeps the other half.
  const int32_t largeur = std::min(w / 2, compatibles_->fontMetrics().horizontalAdvance(compatibles_->Caption()) + 30);
  const QWidget* bouton = titre_->BoutonConfigurationControle();
  // A button standing in the left half is not taken as a limit, and the box then goes to the right
  // edge. With a title of 600, a caption of 150 and the button at 580, the box is 180 wide and
  // starts at 576 - 180 = 396.
  const int32_t droite = bouton && bouton->x() > w / 2 ? bouton->x() - 4 : w - 4;
  compatibles_->setGeometry(std::max(0, droite - largeur), 2, largeur, HauteurTitre - 4);
}

void TFicheAffichageApportMatiere::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int32_t w = std::max(0, width()), hBouton = 26;
  titre_->setGeometry(0, 0, w, HauteurTitre);
  PlacerCase();
  // The panel is sized before its children, whose heights are taken from it. For a height of 400
  // the panel starts at 29 and is 371 high, the list takes 339 and the button starts at 343.
  panneau_->setGeometry(0, HauteurTitre + 6, w, std::max(0, height() - HauteurTitre - 6));
  liste_->setGeometry(0, 0, w, std::max(0, panneau_->height() - hBouton - 6));
  creer_->setGeometry(std::max(0, w - 280), panneau_->height() - hBouton - 2, std::min(280, w), hBouton);
  message_->setGeometry(10, (height() - 40) / 2, std::max(0, w - 20), 40);
  // The size of the columns depends on the new width, and the pencils on the columns, hence this
  // order.
  AjusterLargeurs();
  PlacerCrayons();
}

// ---- The settings dialog ---------------------------------------------------------------------

TFicheParamApportMatiere::TFicheParamApportMatiere(QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheParamApportMatiere");
  SetCaption(Q(EcrParamApportMatiereParametreDuCursus));
  auto* colonne = new QVBoxLayout(Client());
  modules_ = Nomme(new TQLSkinCheckBox(Client()), "CheckBoxModule");
  modules_->SetCaption(Q(EcrParamapportMatiereAfficherLesModules));
  // The state is set before OnClick is assigned, so that opening the dialog stores nothing.
  modules_->SetChecked(AvecModules());
  modules_->setMinimumHeight(20);
  modules_->OnClick = [this](QObject*) {
    // A click that leaves the setting as it is stores nothing and keeps the texts.
    if (modules_->Checked() == AvecModules()) return;
    ParametresUtilisateur().DefinirApportMatiereModules(modules_->Checked() ? 1 : 0);
    MettreAJourLeTexteDesRadioBtn();
  };
  colonne->addWidget(modules_);
  auto* options = Nomme(new QGroupBox(Q(EcrParamApportMatiereMultiSelectionDeDiplome), Client()), "GB_Options");
  auto* dedans = new QVBoxLayout(options);
  dedans->addWidget(Nomme(new QLabel(Q(EcrParamapportMatiereOrdreDesColonnes), options), "LabelColonnes"));
  auto* groupe = new QButtonGroup(this);
  // In the order of the stored form: diploma (Tag 1), subject (0), type (2).
  const std::pair<int32_t, const char*> boutons[] = {{1, "RadioBtnDiplome"}, {0, "RadioBtnMatiere"}, {2, "RadioBtnType"}};
  for (const auto& [mode, nom] : boutons) {
    // The same number is the index in modes_, the button's id in the group and the stored mode, so
    // the order of display can differ from the order of the modes.
    modes_[mode] = Nomme(new QRadioButton(options), nom);
    groupe->addButton(modes_[mode], mode);
    modes_[mode]->setChecked(mode == ModeCourant());
    modes_[mode]->setMinimumHeight(20);
    // The clicked signal comes from the user and not from setChecked, so ticking the current mode
    // above does not write the setting.
    connect(modes_[mode], &QRadioButton::clicked, this,
            [m = mode] { ParametresUtilisateur().DefinirApportMatiereParDiplome(uint32_t(m)); });
    dedans->addWidget(modes_[mode]);
  }
  colonne->addWidget(options, 1);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{fermer_, Q(ecrcalcu::SupConstFermer), "BtnFermer"}}));
  connect(fermer_, &QAbstractButton::clicked, this, [this] { done(2); });
  // The radio buttons were created without text and get it here.
  MettreAJourLeTexteDesRadioBtn();
  SetClientSize(409, 191);
}

void TFicheParamApportMatiere::MettreAJourLeTexteDesRadioBtn() {
  // Each text names the grouping with or without modules, so this is called again when the modules
  // box changes.
  const bool avec = AvecModules();
  modes_[1]->setText(Q(avec ? EcrParamApportMatiereCumulParDiplomeModule : EcrParamApportMatiereCumulParDiplome));
  modes_[0]->setText(Q(avec ? EcrParamApportMatiereCumulParMatièreModule : EcrParamApportMatiereCumul_par_matière2));
  modes_[2]->setText(Q(avec ? EcrParamApportMatiereCumulParTypeModule : EcrParamApportMatiereCumul_par_Type2));
}

// ---- The tick dialog -------------------------------------------------------------------------

TFicheSaisieCoche::TFicheSaisieCoche(QWidget* parent, std::vector<TLigneApportDiplome> selection,
                                     std::vector<TLigneApportDiplome> toutes)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)),
      selection_(std::move(selection)),
      toutes_(std::move(toutes)) {
  PreparerFicheDialogue(*this, "FicheSaisieCoche");
  SetCaption(Q(EcrSaisieCocheTitre));
  auto* colonne = new QVBoxLayout(Client());
  auto* groupe = new QButtonGroup(this);
  // The buttons share one exclusive group: with one of them checked from the start, exactly one
  // choice stands when the dialog is validated.
  const auto bouton = [&](const TChaineRessource& texte, const char* nom) {
    auto* b = Nomme(new QRadioButton(Q(texte), Client()), nom);
    b->setMinimumHeight(20);
    groupe->addButton(b);
    colonne->addWidget(b);
    return b;
  };
  mettre_ = bouton(EcrSaisieCocheMettreSelection, "RBMettreSelection");
  enlever_ = bouton(EcrSaisieCocheEnleverSelection, "RBEnleverSelection");
  enleverTous_ = bouton(EcrSaisieCocheEnleverTous, "RBEnleverTous");
  mettre_->setChecked(true);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{fermer_, Q(ecrplacement::SupConstAnnuler), "BtnFermer"},
                                                    {valider_, Q(ecrplacement::SupConstValider), "BtnValider"}}));
  connect(fermer_, &QAbstractButton::clicked, this, [this] { done(2); });
  // Both buttons close with the same result; what sets them apart is that this one applies the
  // choice first.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    Valider();
    done(2);
  });
  SetClientSize(359, 132);
}

void TFicheSaisieCoche::Valider() {
  // Two buttons are enough to tell the three choices apart: removing all the ticks leaves mettre_
  // unchecked, so it clears over toutes_, while removing from the selection clears over
  // selection_.
  const bool cocher = mettre_->isChecked();
  for (const TLigneApportDiplome& l : enleverTous_->isChecked() ? toutes_ : selection_) {
    // The selection arrives unfiltered and may hold groups, diplomas or contributions that do not
    // fit; these are passed over.
    if (!CocheModifiable(l)) continue;
    if (!DroitModifierTD()) continue;
    // The base is marked only for a change the service accepted.
    if (CreerOuModifierCochePersonnalisationCursus(l.Ressource, l.Apport, cocher)) SignalerModificationBase();
  }
}

void InstallerAffichageApportMatiere() {
  // Only the way to build the display is registered here; each call of the function creates a new
  // one, owned by the parent it is given.
  EnregistrerCadre("TFicheAffichageApportMatiere", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageApportMatiere(parent);
  });
}

}  // namespace vt
