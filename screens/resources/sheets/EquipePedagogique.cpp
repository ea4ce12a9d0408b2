/*
 * Shows the teachers working with the selected resources, with their subjects and, for users
 * allowed to see them, their durations. Actualiser recreates the columns, gathers the selection,
 * has equipe_ compute the lines at the list's current level and then sets the row count; painting
 * reads those lines through LigneAffichee. The level buttons and the two period choices only lead
 * back to Actualiser. InstallerEquipePedagogique registers the sheet and also lends the same team
 * computation to the course sheet's picker and to the prints, which need no open sheet.
 */
#include "screens/resources/sheets/EquipePedagogique.h"

#include "data/eleves/SupRelationRessourceEleve.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "base/users/DroitsFonctionnels.h"
#include "database/xi/Xi.h"
#include "data/commun/GenresListes.h"
#include "data/fiche/Rubriques.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/InstanceStatique.h"
#include "printing/product/PortsImpression.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/resources/lists/CurseursListe.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/resources/sheets/OccupationMatiere.h"
#include "screens/selection/DimensionsFiche.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/LignesDeLaFiche.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The title row.
constexpr int32_t FixesEquipe = 1;
// Pen of the teacher's name on the rows below level 1, where it only repeats.
const QColor GrisEquipe(0x80, 0x80, 0x80);

// The latest sheet built, not owned; null when that one is gone.
VT_INSTANCE_STATIQUE_VALEUR(InstanceEquipe, TFicheAffEquipePedagogique*, nullptr)

// Personalised subjects of diplomas, TD groups or options exist: the list
// then has a third level.
bool AvecMatieresPersoDesDiplomes() {
  // A single relation of any of the three genres is enough.
  return NombreRelationsDuGenre(G::Classe) + NombreRelationsDuGenre(G::TD) + NombreRelationsDuGenre(G::Option) > 0;
}

// The texts in the user's display formats; the name, or the subject's
// label, when a format gives nothing.
std::string TexteRessource(uint32_t n) {
  std::string texte = LibelleRessourceSelonAffichage(n);
  if (texte.empty()) {
    TypeRessourceXi r{};
    if (TRessource::Lire(n, r)) texte = r.nom.Texte();
  }
  return texte;
}
// Stays empty when the format gives nothing and the subject table is closed or the record cannot
// be read.
std::string TexteMatiere(uint32_t n) {
  std::string texte = LibelleSelonAffichage(CR_Matieres, n);
  if (texte.empty() && XiMatiere) {
    TypeMatiereXi m{};
    if (XiLireDans(XiMatiere, n, &m)) texte = m.Libelle.Texte();
  }
  return texte;
}

// Identifier "2" is the teacher, "3" the subject and "4" the duration. One class draws all three,
// because each depends on the level of the line as much as on the column.
class TInfoColonneVTEquipe : public TInfoColonneVTClientGraphique {
 public:
  TInfoColonneVTEquipe(TFicheAffEquipePedagogique* fiche, const char* id, int32_t largeur, const QString& hint,
                       const TChaineRessource& titre)
      : TInfoColonneVTClientGraphique(DepuisChaine<30>(id), largeur, hint), fiche_(fiche), titre_(titre) {}

  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override {
    if (QPainter* p = Peintre(); p && aRow == 0) DessinerTitreGras(*p, rect, Q(titre_));
  }

  void DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override {
    QPainter* p = Peintre();
    if (!p) return;
    // Null for a row past the computed lines, which is then drawn as "?" rather than read out of
    // range.
    const TLigneEquipe* l = fiche_->LigneAffichee(aRow);
    if (!l) {
      DessinerTexteAvecMarges(*p, rect, QStringLiteral("?"), 3, 3);
      return;
    }
    const std::string id = Identifiant.Texte();
    const int32_t niveaux = fiche_->Liste()->NombreNiveaux();
    // Levels 1 and 2 are shaded; a level 3 line keeps the list's own background, and a selected
    // row its selection colour.
    if (!etat.Contient(TListKvdDrawStateItem::gdSelected) && l->niveau <= 2)
      p->fillRect(rect, VersQColor(TQLSkinListe::CouleurNiveau(Liste, l->niveau, niveaux)));
    // The font and the pen change below, and the painter goes on to serve other cells.
    p->save();
    QFont f = p->font();
    QString texte;
    Qt::Alignment alignement = Qt::AlignLeft;
    if (id == "2") {
      texte = Q(TexteRessource(l->professeur));
      f.setBold(l->niveau == 1);
      if (l->niveau != 1 && !etat.Contient(TListKvdDrawStateItem::gdSelected)) p->setPen(GrisEquipe);
    } else if (id == "3") {
      // A level 1 line sums up a teacher, so its subject cell stays empty.
      if (l->niveau == 2) texte = Q(TexteMatiere(l->matiere));
      if (l->niveau == 3) texte = Q(TexteMatiere(l->matierePerso));
      // With three levels a subject line heads its personalised subjects and is drawn bold; with
      // two it is the detail and stays plain. The duration below follows the same rule.
      f.setBold(l->niveau == 2 && niveaux == 3);
    } else if (id == "4") {
      texte = Q(TexteDureeEquipe(l->duree));
      f.setBold(l->niveau == 1 || (l->niveau == 2 && niveaux == 3));
      alignement = Qt::AlignRight;
    } else {
      texte = QStringLiteral("?");
    }
    p->setFont(f);
    DessinerTexteAvecMarges(*p, rect, texte, 3, 3, alignement);
    p->restore();
  }

 private:
  TFicheAffEquipePedagogique* fiche_;
  // Held by reference: the text passed in must outlive the column, so a temporary would not do.
  const TChaineRessource& titre_;
};

// The selection of the list: its resources, and whether each counts with
// its parts (a folded diploma).
void RessourcesSelectionnees(uint8_t genre, std::vector<uint32_t>& ressources, std::vector<bool>& avecParties) {
  // Links that lead to no existing resource are skipped, so the result can be shorter than the
  // selection, or empty.
  for (uint32_t lien : InfosListe(genre).Selection)
    if (const uint32_t r = ElementDeLaListe(genre, lien); r && TRessource::Existe(r)) {
      // Both vectors grow together: avecParties[i] always describes ressources[i].
      ressources.push_back(r);
      avecParties.push_back(TRessource::Genre(r) == G::Classe && !DiplomesDeployes());
    }
}

}  // namespace

TFicheAffEquipePedagogique::TFicheAffEquipePedagogique(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffEquipePedagogique"));
  IAffichageListe* courante = AffichageListeCourant();
  // Without a current list the sheet behaves as on the diplomas tab.
  genreListe_ = courante ? uint8_t(courante->GenreListe()) : GenreListeDiplomes;
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("PanelTitreEquipePedagogique"));
  options_ = new QWidget(this);
  options_->setObjectName(QStringLiteral("PanelOptions"));
  complete_ = new TQLSkinRadioButton(options_);
  complete_->setObjectName(QStringLiteral("RBEquipePedagogiqueComplete"));
  periode_ = new TQLSkinRadioButton(options_);
  periode_->setObjectName(QStringLiteral("RBEquipePedagogiqueSelonDomaineDeTravail"));
  complete_->SetChecked(true);
  periode_->SetCheckedSansNotification(false);
  // Attached after the initial states are set, so that setting them cannot call Actualiser while
  // liste_ is still null.
  for (TQLSkinRadioButton* b : {complete_, periode_}) b->OnClick = [this](QObject*) { Actualiser(0); };
  message_ = NouveauMessageAucuneSelection(this);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeEquipePedagogique"));
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(FixesEquipe);
  l->SetDefaultRowHeight(19);
  l->Editable = true;
  l->SetKvdOptions({TKvdOption::AvecModification});
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine});
  liste_->ShowHint = true;
  // Puts the resource table on the teacher of the row. It fails for a row without a line, a closed
  // table or an unreadable record.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) {
    const TLigneEquipe* ligne = LigneAffichee(c.Y);
    return ligne && XiRessource && XiLire(XiRessource, ligne->professeur);
  };
  // Advancing uses the same function, as every row leads directly to its teacher.
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  GarderCurseursPendantParcours(*liste_, XiRessource);
  // Three levels on the diplomas tab when their subjects are personalised.
  const int32_t niveaux = genreListe_ == GenreListeDiplomes && AvecMatieresPersoDesDiplomes() ? 3 : 2;
  liste_->SetNombreNiveaux(niveaux);
  // The list opens at its deepest level, with all the detail.
  liste_->SetNiveauCourant(niveaux);
  liste_->SetHintNiveau(1, Q(EcrAffEquipePedagogiqueCumulerParProf));
  liste_->SetHintNiveau(2, Q(EcrAffEquipePedagogiqueCumulerParMatiere));
  if (niveaux == 3) liste_->SetHintNiveau(3, Q(EcrAffEquipePedagogiqueCumulerParMatierePerso));
  // Another level gives other lines, so a selection kept by row would point at something else.
  liste_->OnBoutonNiveauClick = [this](TQLSkinListe* s) {
    s->ViderSelection();
    Actualiser(0);
  };
  InstanceEquipe() = this;
  Actualiser(1);
}

TFicheAffEquipePedagogique::~TFicheAffEquipePedagogique() {
  // A newer sheet may have taken the place already; its pointer must survive the end of this one.
  if (InstanceEquipe() == this) InstanceEquipe() = nullptr;
}

const TLigneEquipe* TFicheAffEquipePedagogique::LigneAffichee(int32_t aRow) const {
  const int32_t i = aRow - FixesEquipe;
  return i >= 0 && size_t(i) < equipe_.NombreExtraits() ? &equipe_.Lignes()[size_t(i)] : nullptr;
}

// Called by each Actualiser, hence the removal of the columns first. The right to see durations is
// read again each time, and avecDuree_ remembers whether column "4" exists.
void TFicheAffEquipePedagogique::InitialiserListeEquipe() {
  liste_->SupprimerColonnes();
  avecDuree_ = DroitConsulterOccupationEnseignants();
  liste_->AjouterInfoColonne(
      new TInfoColonneVTEquipe(this, "2", 190, Q(EcrAffEquipePedagogiqueHintNom), EcrAffEquipePedagogiqueNom));
  liste_->AjouterInfoColonne(new TInfoColonneVTEquipe(this, "3", 190, QString(), EcrAffEquipePedagogiqueMatiere));
  if (avecDuree_)
    liste_->AjouterInfoColonne(
        new TInfoColonneVTEquipe(this, "4", 50, Q(EcrAffEquipePedagogiqueHintDuree), EcrAffEquipePedagogiqueDuree));
  liste_->Liste()->SetDefaultRowHeight(19);
  titre_->SetCaption(Q(EcrAffEquipePedagogiqueTitre));
  complete_->SetCaption(Q(EcrAffEquipePedagogiqueAnnuelle));
  periode_->SetCaption(Q(EcrAffEquipePedagogiquePeriode));
  message_->setText(Q(genreListe_ == GenreListeDiplomes ? EcrAffEquipePedagogiqueMessageEquipe
                                                          : EcrAffEquipePedagogiqueMessageEquipeSalle));
}

QSize TFicheAffEquipePedagogique::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return DimensionsSelonTaille(taille, disponible, 400, 540, 700);
}

// The sheet takes its own geometry first, since all that follows reads width() and height(). For a
// width of 540, the half is 270: the first choice runs from 10 over 250 pixels, the second from
// 270 over 260. A title 30 high puts the options at 32 and the list at 60.
void TFicheAffEquipePedagogique::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  const int32_t hTitre = PlacerTitreEnHaut(*titre_, size());
  constexpr int32_t hOptions = 24;
  options_->setGeometry(0, hTitre + 2, width(), hOptions);
  const int32_t moitie = std::max(width() / 2, 0);
  complete_->setGeometry(10, 3, std::max(moitie - 20, 0), 18);
  periode_->setGeometry(moitie, 3, std::max(moitie - 10, 0), 18);
  const int32_t haut = hTitre + hOptions + 6;
  liste_->setGeometry(0, haut, width(), std::max(0, height() - haut));
  message_->setGeometry(0, std::max(0, height() / 2 - 20), width(), 40);
  AjusterColonnesEquipe();
}

// Column "4" may not exist, so its width is set only when avecDuree_ says so.
void TFicheAffEquipePedagogique::AjusterColonnesEquipe() {
  const TLargeursEquipe l = LargeursEquipe(liste_->width() - 4, TQLSkinListe::LargeurAscenseur, avecDuree_);
  liste_->SetLargeurColonneNommee(QStringLiteral("2"), l.nom);
  liste_->SetLargeurColonneNommee(QStringLiteral("3"), l.matiere);
  if (avecDuree_) liste_->SetLargeurColonneNommee(QStringLiteral("4"), l.duree);
}

void TFicheAffEquipePedagogique::Actualiser(int32_t) {
  InitialiserListeEquipe();
  std::vector<uint32_t> ressources;
  std::vector<bool> avecParties;
  RessourcesSelectionnees(genreListe_, ressources, avecParties);
  const bool avecSelection = !ressources.empty();
  options_->setVisible(avecSelection);
  liste_->setVisible(avecSelection);
  titre_->setVisible(avecSelection);
  message_->setVisible(!avecSelection);
  // Emptied even without a selection, so that the row count set below falls to zero.
  equipe_.Vider();
  if (avecSelection) {
    // The level must be set before Calculer, which groups the lines by it.
    equipe_.DefinirNiveau(std::max(liste_->NiveauCourant(), 1));
    // The full choice covers weeks 1 to 52; the other takes the period from the user's occupation
    // options.
    const uint64_t semaines = complete_->Checked() ? TypeDomaineHebdomadaire::Plage(1, 52).Semaines()
                                                   : OptionsOccupationUtilisateur().periode.Semaines();
    equipe_.Calculer(ressources, avecParties, semaines, true);
    std::string titre;
    if (ressources.size() == 1) {
      titre = TexteRessource(ressources.front());
      // A folded diploma is counted with its parts, and the title says so.
      if (avecParties.front()) titre += " " + SupAffCoursDeRessourceEtSesParties.Texte();
    } else {
      titre = TexteNombreElementsSelection(genreListe_, InfosListe(genreListe_).Selection,
                                           int32_t(InfosListe(genreListe_).Selection.size()), false);
    }
    titre_->SetCaption(Q(titre + " - " + EcrAffEquipePedagogiqueTitre.Texte()));
  }
  liste_->InitialiserNombreLignes(int32_t(equipe_.NombreExtraits()), 2, 1);
  // The columns were recreated above with their starting widths, so they need fitting again.
  AjusterColonnesEquipe();
  liste_->update();
}

// Each port is filled only if still empty: one installed earlier is kept, and a second call
// changes none of them.
void InstallerEquipePedagogique() {
  EnregistrerCadre("TFicheAffEquipePedagogique",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffEquipePedagogique(parent); });
  // The course sheet's picker: the teaching team of the sheet's one
  // diploma, TD group or option, over the year.
  TPortsFicheSelection& fiche = PortsFicheSelection();
  if (!fiche.DansLEquipe)
    fiche.DansLEquipe = [](uint32_t professeur) {
      uint32_t groupe = 0;
      for (G g : {G::Classe, G::TD, G::Option})
        if (const TRubrique* r = FicheCours().RubriqueDeCategorie(1, GenreVersCategorie(uint8_t(g)))) {
          // A second genre found on the sheet means there is no single group to take the team
          // from, so nobody is in it. A sheet with a diploma and a TD group therefore answers
          // false for every teacher.
          if (groupe) return false;
          groupe = r->Element;
        }
      if (!groupe) return false;
      const std::vector<uint32_t> equipe =
          CollecterIntervenantsRessource(groupe, false, TypeDomaineHebdomadaire::Plage(1, 52).Semaines());
      // The search relies on the collected teachers being in ascending order; in another order it
      // would miss some of them.
      return std::binary_search(equipe.begin(), equipe.end(), professeur);
    };
  // The prints' members: the team's teachers, one per teacher, in the
  // team's order.
  TPortsImpression& impression = PortsImpression();
  if (!impression.EquipePedagogique)
    impression.EquipePedagogique = [](uint32_t ressource, const TypeDomaineHebdomadaire& semaines, bool avecLiees,
                                      bool avecTD, bool avecOptions) {
      TEquipePedagogique equipe;
      // Level 1 groups the lines by teacher, which gives the prints one entry for each.
      equipe.DefinirNiveau(1);
      if (avecTD || avecOptions)
        equipe.AjouterRessourceEtParties(ressource, avecTD, avecOptions, semaines.Semaines(), false);
      else
        equipe.AjouterRessource(ressource, avecLiees, semaines.Semaines(), false);
      // When TD groups or options are asked for, they decide which parts are added, and avecLiees
      // is not consulted.
      return equipe.ProfesseursExtraits();
    };
  // And the students of a class, TD group or option.
  if (!impression.EtudiantsDeRessource)
    impression.EtudiantsDeRessource = [](uint32_t ressource) { return ElevesDeLaRessource(ressource); };
}

}  // namespace vt
