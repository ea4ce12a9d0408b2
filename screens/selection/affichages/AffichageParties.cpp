/*
 * Shows and edits the parts of the selected diplomas in three linked lists: partitions, the TD of
 * the chosen partitions, and options. Actualiser reads the diplomas, RafraichirPartitions fills
 * the first list, ReselectionnerPartitions restores the choice kept in memorisees_, then the TD
 * and options are refilled. The rows live in ListesParties(), outside the object, and are emptied
 * when a display is built or destroyed, so they serve one display at a time. A TD or option row
 * stands for the parts sharing its name and code; a successful entry signals the change to the
 * base before the list is refilled.
 */
#include "screens/selection/affichages/AffichageParties.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/commun/GenresListes.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/ComparaisonsCles.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/DimensionsFiche.h"
#include "screens/selection/SelectionDesLignes.h"
#include "screens/selection/affichages/CreationComposant.h"
#include "screens/selection/affichages/rules/PartiesDiplome.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

inline const TChaineRessource Parties_Nom{"SupConstNom", "Nom"};
inline const TChaineRessource Parties_Code{"SupConstCode", "Code"};
inline const TChaineRessource Parties_Eff{"SupConstEff.2", "Eff."};
inline const TChaineRessource Parties_HS{"SupColonHSCourt", "HE"};
inline const TChaineRessource Parties_Parties{"SupConstParties", "Parties"};
inline const TChaineRessource Parties_Options{"SupConstOptions1", "Options"};
inline const TChaineRessource Parties_Nouvelle{"SupConstNouvelle1", "Nouvelle"};
inline const TChaineRessource Parties_Nouveau{"SupConstNouveau1", "Nouveau"};
inline const TChaineRessource Parties_TitreGeneral{"EcrAffPartiesPartiesDe", "Parties"};
inline const TChaineRessource Parties_HintEffectifSaisi{"EcrClasseHintEffectifSaisi", "Effectif saisi"};
inline const TChaineRessource Parties_HintEff{"EcrClasseHintEff", "Effectif"};
inline const TChaineRessource Parties_HintTDHS{"EcrClasseHintTDHS", "TD hors enseignement"};
// Serves for a duplicate found beforehand and also when the function that makes the change answers
// false.
inline const TChaineRessource Parties_NomDejaPris{"SupConstCe_nom_est_déjà_dans_la_liste.10",
                                                  "Ce nom est déjà dans la liste."};
inline const TChaineRessource Parties_DiplomeDisparu{"SupConstLe_diplôme_nexiste_plus5",
                                                     "Le diplôme n'existe plus."};

// Column numbers, in declaration order: code, name, entered head count, then
// the computed head count when students drive them, then (TD) the flag.
enum : int32_t { ColCode = 1, ColNom = 2, ColSaisi = 3 };

// A base without configuration counts as not driven by students.
bool GestionParEleves() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  return c && c->GestionParEleves();
}
// Columns are numbered from 1, so the 0 given without student management matches no column, and
// the tests against ColCalcule() are then simply false.
int32_t ColCalcule() { return GestionParEleves() ? 4 : 0; }
// Number 4 has two meanings: the computed head count with student management, this flag without
// it. Compare with the two functions, not with a literal.
int32_t ColHorsEnseignement() { return GestionParEleves() ? 5 : 4; }

struct TPartie {
  std::string Nom, Code;
  uint32_t Saisi = 0, Calcule = 0;
  bool HorsEnseignement = false;
};
// A resource that cannot be read gives empty texts, zero counts and a false flag, so callers need
// no error path.
TPartie LirePartie(uint32_t n) {
  TPartie p;
  TypeRessourceXi r{};
  if (!TRessource::Lire(n, r)) return p;
  p.Nom = r.nom.Texte();
  p.Code = r.code.Texte();
  p.Saisi = uint32_t(r.effectifSaisi);
  p.Calcule = uint32_t(r.effectifCalcule);
  p.HorsEnseignement = r.horsEnseignement != 0;
  return p;
}

// Only the end is trimmed: " TD 1  " becomes " TD 1". A text made of blanks becomes empty, which
// the callers take as nothing entered.
std::string SansBlancsFinaux(const QString& texte) {
  QString t = texte;
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return t.toStdString();
}

// The holder returned keeps the array alive. Callers pass .get() of a temporary, which lasts until
// the end of the full expression: the pointer is good during the call and must not be stored by
// the caller.
TPossede<TArrayOfNumero> Tableau(const std::vector<uint32_t>& numeros) {
  TPossede<TArrayOfNumero> t(TArrayOfNumero::Create(false, true));
  for (uint32_t n : numeros) t->Ajouter(n);
  return t;
}

void ActiverEtActualiserListeCourante() {
  if (IAffichageListe* l = AffichageListeCourant()) {
    l->Activer();
    l->Actualiser(true);
  }
}

}  // namespace

TFicheAffichageParties::TFicheAffichageParties(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageParties");
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName("TitreGeneralPartitions");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  message_ = NouveauMessageAucuneSelection(this, Q(EcrAffPartiesAucuneSelection));
  panneau_ = new QWidget(this);
  panneau_->setObjectName("PanelParties");
  // The names follow the order of TListe, since the loop index is cast to it; a new or moved list
  // must be changed in both arrays and in the enumeration.
  const char* noms[3] = {"ListePartition", "ListeTD", "ListeOption"};
  const char* nomsTitres[3] = {"TitreListePartition", "TitreListeTD", "TitreListeOptions"};
  for (int32_t i = 0; i < 3; ++i) {
    titres_[i] = new TQLSkinPanelTitre(panneau_);
    titres_[i]->setObjectName(nomsTitres[i]);
    listes_[i] = new TQLSkinListe(panneau_);
    listes_[i]->setObjectName(noms[i]);
    TKvdStringList* l = listes_[i]->Liste();
    l->SetDefaultRowHeight(i == LPartitions ? 14 : 19);
    l->Editable = true;
    l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                   TListOption::goVertLine, TListOption::goRangeSelect});
    const auto liste = TListe(i);
    // The size is read at the time of the request, so the callback stays right after a refill. The
    // fixed rows and the rows past the data are refused.
    listes_[i]->SurAccederAuPremier = [this, liste](TQLSkinListe*, TListCoord c) {
      const int32_t d = c.Y - listes_[liste]->Liste()->FixedRows();
      const size_t n = liste == LPartitions ? ListesParties().Partitions.size()
                       : liste == LTD       ? ListesParties().TD.size()
                                            : ListesParties().Options.size();
      return d >= 0 && size_t(d) < n;
    };
    listes_[i]->SurAvancer = listes_[i]->SurAccederAuPremier;
    listes_[i]->SurSelection = [this, liste](TQLSkinListe*) {
      // While the display fills or reselects a list itself, a change of selection is not a choice
      // by the user and must not start ChoisirPartitions in the middle of the refill.
      if (remplissage_) return;
      if (liste == LPartitions) ChoisirPartitions(LignesSelectionnees(LPartitions));
    };
    listes_[i]->SurAccederInfoFantome = [this, liste](TQLSkinListe*, int32_t, int32_t r) {
      const int32_t d = r - listes_[liste]->Liste()->FixedRows();
      if (d < 0) return QString();
      if (liste == LPartitions)
        return size_t(d) < ListesParties().Partitions.size() ? Q(ListesParties().Partitions[size_t(d)].Nom)
                                                              : QString();
      const auto& lignes = liste == LTD ? ListesParties().TD : ListesParties().Options;
      return size_t(d) < lignes.size() ? Q(LibelleTDOptionSelonAffichage(lignes[size_t(d)].Ressource, false, GA_Liste))
                                       : QString();
    };
    listes_[i]->SurParseur = [liste](TQLSkinListe*, const QString& texte) {
      // The position after the last row whose name does not pass the text.
      if (texte.isEmpty()) return 0;
      std::vector<std::string> noms;
      if (liste == LPartitions)
        for (const TLignePartition& p : ListesParties().Partitions) noms.push_back(p.Nom);
      else
        for (const TLignePartie& p : liste == LTD ? ListesParties().TD : ListesParties().Options)
          noms.push_back(LirePartie(p.Ressource).Nom);
      int32_t position = 0;
      for (const std::string& nom : noms) {
        // Counts on rows sorted by name. With rows A, B, C and the text "b", A and B do not pass
        // it and C does: the result is 2, the row of B counted from 1. An empty text, or one
        // placed before the first name, gives 0.
        if (ComparerChainesSansCasse(nom, texte.toStdString()) > 0) break;
        ++position;
      }
      return position == 0 ? 0 : position;
    };
    listes_[i]->SurSuppression = [this, liste](TQLSkinListe*) { SupprimerSelection(liste); };
    l->SurRequeteCreation = [](TKvdCustomAbstractList*, TListCoord) { return DroitCreerTD(); };
    l->SurRequeteModification = [](TKvdCustomAbstractList*, TListCoord) { return DroitModifierTD(); };
    // A new TD or option gathers its name and code over several cells, so it is created when the
    // row ends. A partition has only a name, and ValiderPartition creates it as soon as that is
    // entered.
    if (liste != LPartitions) {
      l->SurTerminerCreation = [this, liste](TKvdCustomAbstractList*) {
        TerminerCreationPartie(liste);
        return false;
      };
      l->SurTerminerEdition = [](TKvdCustomAbstractList*) { ActiverEtActualiserListeCourante(); };
    }
  }
  listes_[LPartitions]->SetLibelleCreationCourt(Q(Parties_Nouvelle));
  listes_[LPartitions]->SetLibelleCreationLong(Q(EcrAffPartiesCliquezPartition));
  listes_[LTD]->SetLibelleCreationCourt(Q(Parties_Nouveau));
  listes_[LTD]->SetLibelleCreationLong(Q(EcrAffPartiesCliquezTD));
  listes_[LOptions]->SetLibelleCreationCourt(Q(Parties_Nouvelle));
  listes_[LOptions]->SetLibelleCreationLong(Q(EcrAffPartiesCliquezOption));
  listes_[LTD]->ShowHint = true;
  listes_[LOptions]->ShowHint = true;
  titres_[LPartitions]->SetCaption(" " + Q(SupConstPartitions1));

  btnTD_ = new TQLbsSkinButton(panneau_);
  btnTD_->setObjectName("BtnCreerTD");
  btnTD_->SetCaption(Q(EcrAffPartiesCreer));
  connect(btnTD_, &QAbstractButton::clicked, this, [this] { OuvrirCreation(true); });
  btnOption_ = new TQLbsSkinButton(panneau_);
  btnOption_->setObjectName("BtnCreerOption");
  btnOption_->SetCaption(Q(EcrAffPartiesCreerOption));
  connect(btnOption_, &QAbstractButton::clicked, this, [this] { OuvrirCreation(false); });

  croixRouge_ = QPixmap(":/vt/images/CocheCroixRouge.png");
  // The grey cross marks a flag that differs between the parts of a row. It is derived from the
  // red one; if that image did not load, both stay null and DessinerCellule draws no mark.
  croixGrise_ = croixRouge_.isNull()
                    ? QPixmap()
                    : QPixmap::fromImage(croixRouge_.toImage().convertToFormat(QImage::Format_Grayscale8));
  ListesParties() = {};
  DeclarerColonnes();
}

TFicheAffichageParties::~TFicheAffichageParties() { ListesParties() = {}; }

// Student management decides which columns exist, and ColCalcule(), ColHorsEnseignement() and
// Dimensionner ask for it again at each use. If the mode changes while the display lives, the
// columns must be declared anew; the old ones are removed first, so the method can be run again.
void TFicheAffichageParties::DeclarerColonnes() {
  const bool eleves = GestionParEleves();
  auto titreGras = [](TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
    QPainter* p = liste->Canvas();
    const TInfoColonne* c = static_cast<TKvdDrawAbstractList*>(liste)->ColonneALaPosition(aCol);
    if (!p || !c) return;
    p->save();
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    p->drawText(rect, Qt::AlignCenter, c->GetLibelle());
    p->restore();
  };
  struct TColonne {
    int32_t numero;
    const TChaineRessource* titre;
    QString bulle;
  };
  for (int32_t i = 0; i < 3; ++i) {
    const auto liste = TListe(i);
    TKvdStringList* l = listes_[i]->Liste();
    listes_[i]->SupprimerColonnes();
    std::vector<TColonne> colonnes;
    if (liste == LPartitions) {
      colonnes = {{1, &Parties_Nom, {}}};
    } else {
      colonnes = {{ColCode, &Parties_Code, {}}, {ColNom, &Parties_Nom, {}}};
      colonnes.push_back({ColSaisi, &Parties_Eff, Q(eleves ? Parties_HintEffectifSaisi : Parties_HintEff)});
      if (eleves)
        colonnes.push_back(
            {ColCalcule(), &SupConstEffCal, Q(liste == LTD ? EcrAffPartiesEffEleveTD : EcrAffPartiesEffEleveOption)});
      if (liste == LTD) colonnes.push_back({ColHorsEnseignement(), &Parties_HS, Q(Parties_HintTDHS)});
    }
    int32_t numeroNom = 0, numeroCode = 0;
    for (const TColonne& x : colonnes) {
      const std::string id = std::to_string(x.numero);
      // The column's identifier is its number written as text. Dimensionner finds the columns by
      // the same texts, "1" to "5", so a renumbering has to be carried there too.
      auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), 42, 0, Q(*x.titre));
      c->SurDessinerTitre = titreGras;
      const int32_t colonne = x.numero;
      c->SurDessinerCellule = [this, liste, colonne](TKvdCustomAbstractList*, int32_t, int32_t aRow, const QRect& rect,
                                                     TListKvdDrawState etat) {
        DessinerCellule(liste, colonne, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
      };
      // The computed head count is the one column that takes no entry. Without student management
      // ColCalcule() is 0 and the test excludes nothing.
      c->Modifiable = !(liste != LPartitions && colonne == ColCalcule());
      if (c->Modifiable)
        c->SurModifier = [this, liste, colonne](TKvdCustomAbstractList*, int32_t, int32_t aRow,
                                                TypeToucheDeValidation& touche, bool& continuer) {
          (void)touche;
          Modifier(liste, colonne, aRow, continuer);
        };
      const int32_t n = listes_[i]->AjouterInfoColonne(c);
      // The partition list has its name in column 1, the number that means the code in the two
      // other lists; that is why the list is tested along with the column.
      if (colonne == ColNom || liste == LPartitions) numeroNom = n;
      if (colonne == ColCode && liste != LPartitions) numeroCode = n;
    }
    // The name is typed first.
    if (liste != LPartitions) {
      listes_[i]->SetOrdreEdition(numeroNom, 1);
      listes_[i]->SetOrdreEdition(numeroCode, 2);
    }
    std::vector<std::pair<QString, QString>> bulles;
    for (const TColonne& x : colonnes) bulles.emplace_back(QString::number(x.numero), x.bulle);
    // The callback keeps its own copy of the texts, as the local vector ends with this turn of the
    // loop. Columns count from 1: column 3 reads bulles[2], and 0 or a number past the end gives
    // no text.
    listes_[i]->SurAccederHint = [bulles](TQLSkinListe*, uint32_t colonne, uint32_t, QString& nomCol, int32_t&) {
      if (colonne < 1 || colonne > bulles.size()) return QString();
      nomCol = bulles[colonne - 1].first;
      return bulles[colonne - 1].second;
    };
    listes_[i]->SurAutoriserHint = [bulles](TQLSkinListe*, uint32_t, const QString& nomCol) {
      for (const auto& [id, bulle] : bulles)
        if (id == nomCol) return !bulle.isEmpty();
      return false;
    };
    (void)l;
  }
}

// ---- Reading the selection and the refreshes ------------------------------------------

void TFicheAffichageParties::LireDiplomes() {
  diplomes_.clear();
  for (uint32_t lien : InfosListe(GenreListeDiplomes).SelectionRetenue) {
    uint32_t numero = 0, ressource = 0;
    G genre = G::Professeur;
    // Lines that cannot be read or are not of genre Classe are passed over, and a diploma reached
    // through several lines is kept once, at its first place. A selection without any diploma
    // leaves the vector empty, which shows the message instead of the lists.
    if (!LireElementSelection(GenreListeDiplomes, lien, numero, genre, ressource)) continue;
    if (genre == G::Classe && std::find(diplomes_.begin(), diplomes_.end(), ressource) == diplomes_.end())
      diplomes_.push_back(ressource);
  }
}

namespace {
// Title rows: one, and the creation row under it when there is one.
void DefinirCreation(TQLSkinListe* liste, bool avec, bool droit, int32_t lignes) {
  // Sets the options before the row counts. The creation option and the second fixed row go
  // together: one without the other would leave a data row under the title treated as the creation
  // row, or the reverse.
  TKvdStringList* l = liste->Liste();
  TKvdOptions options{TKvdOption::AvecMultiSelec, TKvdOption::AvecModification};
  if (avec) options.Inclure(TKvdOption::AvecCreation);
  if (droit) options.Inclure(TKvdOption::AvecSuppression);
  l->SetKvdOptions(options);
  if (l->RowCount() < 2) l->SetRowCount(2);
  // The first data row is grid row 2 with a creation row and 1 without. Callbacks therefore
  // subtract FixedRows() at the time of use and never a constant.
  l->SetFixedRows(avec ? 2 : 1);
  liste->InitialiserNombreLignes(lignes, 2, 0);
}
}  // namespace

void TFicheAffichageParties::Actualiser(int32_t) {
  LireDiplomes();
  RafraichirPartitions();
}

void TFicheAffichageParties::RafraichirPartitions() {
  remplissage_ = true;
  RemplirListePartitionsParties(diplomes_);
  std::string titre;
  if (diplomes_.size() < 2) {
    const std::string diplome = diplomes_.empty() ? std::string() : LibelleDiplomeSelonAffichage(diplomes_.front(), false, GA_Liste);
    // An unreadable or absent diploma gives a single blank as title, not a dash with nothing
    // before it.
    titre = diplome.empty() ? " " : diplome + " - " + Parties_TitreGeneral.Texte();
  } else {
    titre = TexteNombreElementsSelection(GenreListeDiplomes, InfosListe(GenreListeDiplomes).SelectionRetenue,
                                         int32_t(InfosListe(GenreListeDiplomes).SelectionRetenue.size()), true) +
            " - " + Parties_TitreGeneral.Texte();
  }
  titre_->SetCaption(Q(titre));
  titres_[LOptions]->SetCaption(Q(Parties_Options));
  const bool avec = !diplomes_.empty();
  DefinirCreation(listes_[LPartitions], avec, DroitSupprimerTD(), int32_t(ListesParties().Partitions.size()));
  message_->setVisible(!avec);
  titre_->setVisible(avec);
  panneau_->setVisible(avec);
  // The flag is a plain bool, not a count. It is lowered before the next call, which raises and
  // lowers it for itself; nesting the two would end the protection too early.
  remplissage_ = false;
  ReselectionnerPartitions();
}

void TFicheAffichageParties::ReselectionnerPartitions() {
  remplissage_ = true;
  listes_[LPartitions]->ViderSelection();
  listes_[LTD]->ViderSelection();
  std::vector<size_t> lignes;
  const std::vector<TLignePartition>& partitions = ListesParties().Partitions;
  // The choice is found again by name, without regard to case, because one row stands for the
  // partitions of that name in several diplomas. If partitions 12 and 40 are both called
  // "Langues", they lead to the same row, which is kept once.
  for (uint32_t p : memorisees_) {
    const std::string nom = NomPartition(p);
    for (size_t i = 0; i < partitions.size(); ++i)
      if (ComparerChainesSansCasse(partitions[i].Nom, nom) == 0 &&
          std::find(lignes.begin(), lignes.end(), i) == lignes.end())
        lignes.push_back(i);
  }
  for (size_t i : lignes) listes_[LPartitions]->AjouterSelection(uint32_t(i + 1));
  // Rebuilt from the rows found and the present diplomas, so that partitions whose name is no
  // longer listed drop out. It must be done before RafraichirTD, which fills its list from
  // memorisees_.
  memorisees_ = lignes.empty() ? std::vector<uint32_t>{} : PartitionsDesLignes(lignes, diplomes_);
  listes_[LPartitions]->Liste()->viewport()->update();
  remplissage_ = false;
  RafraichirTD();
  RafraichirOptions();
}

void TFicheAffichageParties::RafraichirTD() {
  remplissage_ = true;
  RemplirListeTDParties(memorisees_);
  std::string titre;
  // Rows are counted here, not partitions: one chosen row can stand for several partitions in
  // memorisees_, and the title then still shows a single name.
  const size_t choisies = LignesSelectionnees(LPartitions).size();
  if (choisies == 1 && !memorisees_.empty())
    titre = NomPartition(memorisees_.front()) + " - " + Parties_Parties.Texte();
  else if (choisies > 1)
    titre = std::to_string(choisies) + " " + SupConstPartitions2.Texte() + " - " + Parties_Parties.Texte();
  else
    titre = Parties_Parties.Texte();
  titres_[LTD]->SetCaption(Q(titre));
  // A TD is created inside a partition, so the creation row is there only while at least one is
  // chosen.
  DefinirCreation(listes_[LTD], !memorisees_.empty(), DroitSupprimerTD(), int32_t(ListesParties().TD.size()));
  listes_[LTD]->Liste()->viewport()->update();
  remplissage_ = false;
  Dimensionner();
}

void TFicheAffichageParties::RafraichirOptions() {
  remplissage_ = true;
  RemplirListeOptionsParties(diplomes_);
  const bool avec = !diplomes_.empty();
  // The options and both buttons depend on the diplomas, not on the chosen partitions: a TD can be
  // started from the button with no partition selected.
  btnTD_->setEnabled(DroitCreerTD() && avec);
  btnOption_->setEnabled(DroitCreerTD() && avec);
  DefinirCreation(listes_[LOptions], avec, DroitSupprimerTD(), int32_t(ListesParties().Options.size()));
  listes_[LOptions]->Liste()->viewport()->update();
  remplissage_ = false;
}

std::vector<size_t> TFicheAffichageParties::LignesSelectionnees(TListe l) const {
  std::vector<size_t> r;
  const size_t n = l == LPartitions ? ListesParties().Partitions.size()
                   : l == LTD       ? ListesParties().TD.size()
                                    : ListesParties().Options.size();
  // Selected rows count from 1, so row 3 becomes index 2 below. A row past the data is turned into
  // 0, and the loop relies on ElementsDesLignesSelectionnees to drop it: 0 - 1 would wrap to a
  // huge index.
  const auto donnee = [n](uint32_t ligne) { return ligne <= n ? ligne : 0; };
  for (uint32_t ligne : ElementsDesLignesSelectionnees(*listes_[l], donnee)) r.push_back(ligne - 1);
  return r;
}

void TFicheAffichageParties::ChoisirPartitions(const std::vector<size_t>& lignes) {
  // Stored first, as ReselectionnerPartitions works from memorisees_ and not from the rows on
  // screen.
  memorisees_ = PartitionsDesLignes(lignes, diplomes_);
  ReselectionnerPartitions();
}

// Turns a row into the parts it stands for: those with the name and code of its resource, looked
// for in the chosen partitions for a TD and in the diplomas for an option. It reads the present
// name and code, so it must be called before a change of either. A row out of range gives an empty
// result.
std::vector<uint32_t> TFicheAffichageParties::PartiesDeLaLigne(TListe l, size_t ligne) const {
  const auto& lignes = l == LTD ? ListesParties().TD : ListesParties().Options;
  if (ligne >= lignes.size()) return {};
  const TPartie p = LirePartie(lignes[ligne].Ressource);
  return l == LTD ? TDDeMemeNom(p.Nom, p.Code, memorisees_) : OptionsDeMemeNom(p.Nom, p.Code, diplomes_);
}

// ---- Cells -------------------------------------------------------------------------------

QString TFicheAffichageParties::TexteCellule(TListe l, size_t ligne, int32_t colonne, bool* gras) const {
  // Set at once, so that rows out of range and columns without a bold rule leave a definite value.
  if (gras) *gras = false;
  if (l == LPartitions) {
    const auto& partitions = ListesParties().Partitions;
    if (ligne >= partitions.size()) return {};
    // Bold marks a partition common to the selected diplomas; for TD and options below, the name
    // and code follow the same idea.
    if (gras) *gras = PartitionCommuneAuxDiplomes(partitions[ligne].Nom, diplomes_);
    return Q(NomPartition(partitions[ligne].Partition));
  }
  const auto& lignes = l == LTD ? ListesParties().TD : ListesParties().Options;
  if (ligne >= lignes.size()) return {};
  const TPartie p = LirePartie(lignes[ligne].Ressource);
  const std::vector<uint32_t> memes = PartiesDeLaLigne(l, ligne);
  if (colonne == ColCode || colonne == ColNom) {
    if (gras)
      *gras = l == LTD ? TDCommunAuxPartitions(p.Nom, p.Code, memorisees_)
                       : OptionCommuneAuxDiplomes(p.Nom, p.Code, diplomes_);
    return Q(colonne == ColCode ? p.Code : p.Nom);
  }
  // A star means that the parts behind the row disagree: head counts of 20 and 25 show "*", while
  // 20 and 20 show "20".
  if (colonne == ColSaisi) return EffectifsSaisisDifferents(memes) ? "*" : QString::number(p.Saisi);
  if (colonne == ColCalcule()) return EffectifsCalculesDifferents(memes) ? "*" : QString::number(p.Calcule);
  if (l == LTD && colonne == ColHorsEnseignement())
    return HorsEnseignementDifferents(memes) ? "*" : p.HorsEnseignement ? "X" : QString();
  return {};
}

void TFicheAffichageParties::DessinerCellule(TListe l, int32_t colonne, int32_t aRow, const QRect& rect,
                                             bool selectionnee) {
  QPainter* p = listes_[l]->Canevas();
  const int32_t d = aRow - listes_[l]->Liste()->FixedRows();
  if (!p || d < 0) return;
  bool gras = false;
  const QString texte = TexteCellule(l, size_t(d), colonne, &gras);
  // What cannot be typed on this row shows the list's own background.
  const bool plusieurs = diplomes_.size() > 1 || (l == LTD && memorisees_.size() > 1);
  // The next lines follow the same limits as the entry methods: with several diplomas, or several
  // partitions for a TD, the entered head count and the flag cannot be changed. Keep them in step
  // with ValiderEffectif and BasculerHorsEnseignement. A selected cell keeps its selection
  // background.
  const bool calcule = l != LPartitions && colonne == ColCalcule();
  const bool fige = l != LPartitions && (colonne == ColSaisi || (l == LTD && colonne == ColHorsEnseignement()));
  if (!selectionnee && (calcule || (fige && plusieurs)))
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(listes_[l]->Liste())));
  if (l == LTD && colonne == ColHorsEnseignement()) {
    // The picture is chosen from the text of TexteCellule: "*" gives the grey cross, another
    // non-empty text the red one, an empty text none. Changing those marks there changes the
    // drawing here.
    const QPixmap& image = texte == "*" ? croixGrise_ : texte.isEmpty() ? QPixmap() : croixRouge_;
    if (!image.isNull()) {
      // Width and height are limited separately: a 16 by 16 picture in a cell 40 by 12 is drawn 16
      // by 12, centred.
      const QSize s = image.size().boundedTo(rect.size());
      p->drawPixmap(QRect(rect.center() - QPoint(s.width() / 2, s.height() / 2), s), image);
    }
    return;
  }
  p->save();
  QFont f = p->font();
  f.setBold(gras);
  p->setFont(f);
  const bool nombre = l != LPartitions && colonne != ColCode && colonne != ColNom;
  p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | (nombre ? Qt::AlignRight : Qt::AlignLeft), texte);
  p->restore();
}

// ---- In-place entries ----------------------------------------------------------------------

void TFicheAffichageParties::Modifier(TListe l, int32_t colonne, int32_t aRow, bool& continuer) {
  TKvdStringList* kl = listes_[l]->Liste();
  // Rows above the data belong to creation and become line -1, the value by which ValiderPartition
  // knows that it must create and not rename.
  const bool creation = aRow < kl->FixedRows();
  const int32_t ligne = creation ? -1 : aRow - kl->FixedRows();
  const QRect rect = kl->RectangleCellule(kl->Courante().X, aRow);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // By default the entry stops at this cell; the creation paths below set it to true to pass on to
  // the next one.
  continuer = false;
  // The entry runs its own loop: the display may go meanwhile (a tab left),
  // and then the typed text is dropped.
  QPointer<TFicheAffichageParties> vivante(this);
  auto saisir = [&](QString& texte, int32_t longueur) {
    // False covers both an entry that was not completed and a display destroyed during it. After
    // false, the callers return without touching a member, and new code here must do the same.
    return SaisirTexteDansListe(kl, rect, texte, touche, {}, 0, longueur) && vivante;
  };
  if (l == LPartitions) {
    QString texte = creation ? QString() : TexteCellule(l, size_t(ligne), 1);
    if (saisir(texte, 30)) ValiderPartition(ligne, texte);
    return;
  }
  if (colonne == ColCode || colonne == ColNom) {
    const bool code = colonne == ColCode;
    // On the creation row nothing is written to the base yet: name and code wait in nomNouveau_
    // and codeNouveau_ until TerminerCreationPartie. Coming back to the cell offers the waiting
    // text again.
    QString texte = creation ? (code ? codeNouveau_[l] : nomNouveau_[l]) : TexteCellule(l, size_t(ligne), colonne);
    if (!saisir(texte, code ? 16 : 30)) return;
    if (creation) {
      (code ? codeNouveau_[l] : nomNouveau_[l]) = Q(SansBlancsFinaux(texte));
      // An empty name leaves the creation row as it was.
      continuer = code || !nomNouveau_[l].isEmpty();
      return;
    }
    ValiderCodeOuNom(l, ligne, code, texte);
    return;
  }
  // Head counts and the flag belong to a part that exists, so on the creation row these cells are
  // passed over.
  if (creation) {
    continuer = true;
    return;
  }
  if (colonne == ColSaisi) {
    QString texte = TexteCellule(l, size_t(ligne), colonne);
    // Checked before typing, so that no entry opens on a value that ValiderEffectif would turn
    // down.
    const bool un = diplomes_.size() <= 1 && (l == LOptions || memorisees_.size() <= 1);
    if (un && saisir(texte, 5)) ValiderEffectif(l, ligne, texte);
    return;
  }
  if (l == LTD && colonne == ColHorsEnseignement()) BasculerHorsEnseignement(ligne);
}

// Creates when ligne is negative, renames otherwise, and returns the name saved. An empty result
// means nothing was done: empty name, unchanged name, row out of range, or a refusal already
// announced. It works on ListesParties() and not on a display, so those rows must be filled for a
// rename.
std::string EnregistrerPartitionSaisie(int32_t ligne, const QString& texte, const std::vector<uint32_t>& diplomes,
                                       bool sansQuestion) {
  const std::string nom = SansBlancsFinaux(texte);
  const auto& partitions = ListesParties().Partitions;
  if (nom.empty() || (ligne >= 0 && size_t(ligne) >= partitions.size())) return {};
  const auto refuser = [](const TChaineRessource& texte) {
    RefuserAvecBip(texte.Texte());
    return std::string();
  };
  if (diplomes.empty()) return refuser(Parties_DiplomeDisparu);
  bool fait = false;
  if (ligne >= 0) {
    const std::string ancien = partitions[size_t(ligne)].Nom;
    // A selected diploma may lack the partition of this row, so the rename goes just to those that
    // have it.
    const std::vector<uint32_t> concernes = DiplomesAvecPartition(ancien, diplomes);
    if (concernes.empty() || ancien == nom) return {};
    fait = ModifierNomPartitionPourTableauClasses(Tableau(concernes).get(), ancien, nom);
  } else {
    std::vector<uint32_t> gardes;
    // Both ways leave in gardes the diplomas that are to receive the partition. Without question,
    // if A lacks the name and B has it, gardes holds A; if both have it, the entry is refused.
    // Otherwise DiplomesSansPartition decides: false is a refusal, true with nothing kept ends
    // quietly.
    if (sansQuestion) {
      for (uint32_t d : diplomes)
        if (DiplomesAvecPartition(nom, {d}).empty()) gardes.push_back(d);
      if (gardes.empty()) return refuser(Parties_NomDejaPris);
    } else if (!DiplomesSansPartition(nom, diplomes, gardes)) {
      return refuser(Parties_NomDejaPris);
    }
    if (gardes.empty()) return {};
    fait = CreerPartitionPourTableauClasse(nom, Tableau(gardes).get());
  }
  if (!fait) return refuser(Parties_NomDejaPris);
  SignalerModificationBase();
  return nom;
}

bool TFicheAffichageParties::ValiderPartition(int32_t ligne, const QString& texte) {
  const bool creation = ligne < 0;
  const std::string nom = EnregistrerPartitionSaisie(ligne, texte, diplomes_, false);
  if (nom.empty()) return false;
  ActualiserAffichageCourant(true, true, false, 0);
  // The new or renamed partition is the one the TD list shows.
  memorisees_ = PartitionsDeNom(nom, diplomes_);
  RafraichirPartitions();
  // A new partition is made to hold TD: their creation row opens at once,
  // once the partition's entry has ended.
  if (creation)
    QMetaObject::invokeMethod(
        listes_[LTD],
        [liste = QPointer<TQLSkinListe>(listes_[LTD])] {
          // The call runs later from the event loop, when the list may be gone; the guarded
          // pointer is then null.
          if (liste) liste->Liste()->OuvrirLigneCreation();
        },
        Qt::QueuedConnection);
  return true;
}

bool TFicheAffichageParties::ValiderCodeOuNom(TListe l, int32_t ligne, bool code, const QString& texte) {
  const std::string valeur = SansBlancsFinaux(texte);
  if (valeur.empty() || ligne < 0) return false;
  // The set is taken before the change, since it is found by the present name and code. The new
  // value goes to the whole set in one call.
  const std::vector<uint32_t> memes = PartiesDeLaLigne(l, size_t(ligne));
  if (memes.empty()) return false;
  const TCardinalDynArray parties(memes.begin(), memes.end());
  const bool fait = code ? ModifierCodeTableauRessources(parties, valeur) : ModifierNomTableauRessources(parties, valeur);
  if (!fait) {
    RefuserAvecBip(Parties_NomDejaPris.Texte());
    // The cell is repainted to show the value still in the base.
    listes_[l]->Liste()->viewport()->update();
    return false;
  }
  SignalerModificationBase();
  // A new option name has the class list sorted again before the options are refilled; a code, or
  // a change to a TD, does not.
  if (l == LOptions && !code) TrierListeClasses(0, true, false);
  if (l == LTD)
    RafraichirTD();
  else
    RafraichirOptions();
  return true;
}

bool TFicheAffichageParties::ValiderEffectif(TListe l, int32_t ligne, const QString& texte) {
  // With one diploma at most, and one partition for a TD, changing the resource of the row is
  // enough; the other parts of the same name need not be looked up.
  if (ligne < 0 || diplomes_.size() > 1 || (l == LTD && memorisees_.size() > 1)) return false;
  const auto& lignes = l == LTD ? ListesParties().TD : ListesParties().Options;
  if (size_t(ligne) >= lignes.size()) return false;
  bool nombre = false;
  // "12" gives 12. An empty text, letters, a negative number or one too large for an int gives 0.
  const int32_t valeur = texte.trimmed().toInt(&nombre);
  if (!ModifierEffectifSaisiRessource(lignes[size_t(ligne)].Ressource, uint32_t(nombre && valeur > 0 ? valeur : 0)))
    return false;
  SignalerModificationBase();
  if (l == LTD)
    RafraichirTD();
  else
    RafraichirOptions();
  return true;
}

bool TFicheAffichageParties::BasculerHorsEnseignement(int32_t ligne) {
  const auto& lignes = ListesParties().TD;
  if (ligne < 0 || size_t(ligne) >= lignes.size() || diplomes_.size() > 1 || memorisees_.size() >= 2) return false;
  const std::vector<uint32_t> memes = PartiesDeLaLigne(LTD, size_t(ligne));
  // The new value is the opposite of that of the row's own resource and is given to the whole set,
  // so parts that differed agree afterwards.
  const bool hors = !LirePartie(lignes[size_t(ligne)].Ressource).HorsEnseignement;
  if (!ModifierHorsEnseignementTableauTDs(TCardinalDynArray(memes.begin(), memes.end()), hors)) return false;
  SignalerModificationBase();
  RafraichirTD();
  return true;
}

void TFicheAffichageParties::TerminerCreationPartie(TListe l) {
  const std::string nom = SansBlancsFinaux(nomNouveau_[l]), code = SansBlancsFinaux(codeNouveau_[l]);
  if (nom.empty()) return;
  std::vector<uint32_t> partitions;
  if (l == LTD) {
    partitions = memorisees_;
  } else {
    // Options go into the partition that PartitionSansNom gives for a diploma; a diploma for which
    // it answers 0 is left out.
    for (uint32_t d : diplomes_)
      if (uint32_t p = PartitionSansNom(d)) partitions.push_back(p);
  }
  std::vector<uint32_t> gardes;
  const bool possible = l == LTD ? PartitionsSansTD(nom, code, partitions, gardes)
                                 : PartitionsSansOption(nom, code, partitions, gardes);
  // False is refused aloud, while a true answer with nothing in gardes ends quietly. In both cases
  // the name and code typed are kept, so the creation row can offer them again.
  if (!possible) {
    RefuserAvecBip(Parties_NomDejaPris.Texte());
    return;
  }
  if (gardes.empty()) return;
  TCardinalDynArray crees;
  const TCardinalDynArray tableau(gardes.begin(), gardes.end());
  const bool fait = l == LTD ? CreerTDsPourTableauPartition(code, nom, tableau, true, 0, crees)
                             : CreerOptionsPourTableauPartition(code, nom, tableau, 0, crees);
  if (!fait) {
    RefuserAvecBip(Parties_NomDejaPris.Texte());
    return;
  }
  // Emptied only once the parts exist, for the next creation to start blank.
  nomNouveau_[l].clear();
  codeNouveau_[l].clear();
  // A new TD is shown under its diploma when the diploma shows its
  // components; a new option always.
  for (uint32_t n : crees)
    if (l == LOptions || RessourceAvecLienObligatoire(RessourcePrincipale(n))) CocherRessource(n, true);
  SignalerModificationBase();
  if (l == LTD)
    RafraichirTD();
  else
    RafraichirOptions();
}

void TFicheAffichageParties::SupprimerSelection(TListe l) {
  if (!DroitSupprimerTD()) return;
  const std::vector<size_t> lignes = LignesSelectionnees(l);
  if (lignes.empty()) return;
  std::vector<uint32_t> membres;
  // Adds a part once, even if several rows lead to it, so the deletion receives no number twice.
  auto ajouter = [&membres](const std::vector<uint32_t>& v) {
    for (uint32_t n : v)
      if (std::find(membres.begin(), membres.end(), n) == membres.end()) membres.push_back(n);
  };
  bool confirme = false;
  if (l == LPartitions) {
    for (size_t i : lignes) ajouter(PartitionsDeNom(ListesParties().Partitions[i].Nom, diplomes_));
    confirme = SupprimerPartitionsSelectionnees(membres);
    if (confirme) {
      SignalerModificationBase();
      // Emptied before the refill, or the reselection would look for the names of partitions that
      // were just deleted.
      memorisees_.clear();
      RafraichirPartitions();
    }
  } else {
    for (size_t i : lignes) ajouter(PartiesDeLaLigne(l, i));
    confirme = l == LTD ? SupprimerTDSelectionnes(membres) : SupprimerOptionsSelectionnees(membres);
    if (confirme) {
      SignalerModificationBase();
      listes_[l]->ViderSelection();
      if (l == LTD)
        RafraichirTD();
      else
        RafraichirOptions();
    }
  }
  // Runs even when the deletion was not confirmed, which brings the user back to the current list
  // in both cases.
  ActiverEtActualiserListeCourante();
}

void TFicheAffichageParties::OuvrirCreation(bool td) {
  if (SaisieEnCours(false)) return;
  std::vector<uint32_t> rendues;
  {
    // The dialog lives in its own block: its choice is copied out, then it is destroyed before the
    // lists it was given are refilled. The result of exec is not used, and the refresh below
    // follows however it was closed.
    TFicheCreationComposant fiche(this, td, LignesSelectionnees(LPartitions), memorisees_, diplomes_);
    fiche.exec();
    rendues = fiche.PartitionsChoisies();
  }
  TrierListeClasses(0, true, false);
  // Only the TD dialog replaces the chosen partitions, and an empty answer keeps the earlier
  // choice. This precedes RafraichirPartitions, which reselects from memorisees_.
  if (td && !rendues.empty()) memorisees_ = rendues;
  ActiverEtActualiserListeCourante();
  RafraichirPartitions();
}

// ---- Layout ----------------------------------------------------------------------------------

QSize TFicheAffichageParties::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return DimensionsSelonTaille(taille, disponible, 420, 520, 620);
}

void TFicheAffichageParties::Disposer(TClasseTaille, const QRect&, const QRect& zone) { setGeometry(zone); }

// Lays out the partitions on the left third, the TD on the right, and the options below over the
// full width. For 612 by 500, w is 600 and the panel 472 high: the partitions are 200 wide, the TD
// 394, both 237 high; the options title is at 297 and its list 115 high. In a small window the
// minimums win, and the panel cuts off what does not fit.
void TFicheAffichageParties::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int32_t marge = 6, hTitre = 22, hBouton = 26;
  const int32_t w = std::max(0, width() - 2 * marge);
  titre_->setGeometry(marge, 0, w, hTitre);
  message_->setGeometry(marge, hTitre, w, 60);
  panneau_->setGeometry(marge, hTitre + marge, w, std::max(0, height() - hTitre - marge));
  const int32_t h = panneau_->height();
  const int32_t gauche = std::max(80, w / 3);
  const int32_t droite = std::max(0, w - gauche - marge);
  const int32_t haut = std::max(60, (h - 2 * hBouton - 4 * marge) * 3 / 5);
  titres_[LPartitions]->setGeometry(0, 0, gauche, hTitre);
  listes_[LPartitions]->setGeometry(0, hTitre, gauche, haut);
  titres_[LTD]->setGeometry(gauche + marge, 0, droite, hTitre);
  listes_[LTD]->setGeometry(gauche + marge, hTitre, droite, haut);
  btnTD_->setGeometry(std::max(0, w - 160), hTitre + haut + marge, 160, hBouton);
  const int32_t yOptions = hTitre + haut + 2 * marge + hBouton;
  titres_[LOptions]->setGeometry(0, yOptions, w, hTitre);
  const int32_t hOptions = std::max(40, h - yOptions - hTitre - hBouton - 2 * marge);
  listes_[LOptions]->setGeometry(0, yOptions + hTitre, w, hOptions);
  btnOption_->setGeometry(std::max(0, w - 160), yOptions + hTitre + hOptions + marge, 160, hBouton);
  Dimensionner();
}

void TFicheAffichageParties::Dimensionner() {
  const bool eleves = GestionParEleves();
  auto largeurs = [](TQLSkinListe* liste, const std::vector<std::pair<const char*, int32_t>>& parts, int32_t unites) {
    // Splits the width into equal units; each column gives up one pixel for its line, and the last
    // takes the remainder. With 200 pixels and 18 units, a unit is 11 and 2 are left: the columns
    // get 43, 87, 21, 21 and 23.
    const int32_t w = std::max(unites, liste->width() - TQLSkinListe::LargeurAscenseur);
    const int32_t u = w / unites, reste = w % unites;
    for (size_t i = 0; i < parts.size(); ++i)
      liste->SetLargeurColonneNommee(parts[i].first,
                                     parts[i].second * u - 1 + (i + 1 == parts.size() ? reste : 0));
  };
  listes_[LPartitions]->SetLargeurColonneNommee(
      "1", std::max(20, listes_[LPartitions]->width() - TQLSkinListe::LargeurAscenseur - 1));
  // The last figure must equal the sum of the shares, as 4 + 8 + 2 + 2 + 2 = 18; otherwise the
  // columns overrun the list or leave a gap. The identifiers must match those declared for the
  // same mode.
  if (eleves) {
    largeurs(listes_[LTD], {{"1", 4}, {"2", 8}, {"3", 2}, {"4", 2}, {"5", 2}}, 18);
    largeurs(listes_[LOptions], {{"1", 3}, {"2", 6}, {"3", 2}, {"4", 2}}, 13);
  } else {
    largeurs(listes_[LTD], {{"1", 4}, {"2", 8}, {"3", 1}, {"4", 1}}, 14);
    largeurs(listes_[LOptions], {{"1", 3}, {"2", 6}, {"3", 1}}, 10);
  }
}

// Registers a way to build the display under its name; no widget exists until that function is
// called, and the parent passed then owns the new one.
void InstallerAffichageParties() {
  EnregistrerCadre("TFicheAffichageParties",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageParties(parent); });
}

}  // namespace vt
