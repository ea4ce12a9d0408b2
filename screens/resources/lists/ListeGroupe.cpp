/*
 * Shows the student groups as rows of a skinned list, with the components of a deployed group as
 * further rows, and handles their drawing, editing and creation. The frame declares the columns
 * and wires the list's callbacks; a column object then reads the resource of the current row for
 * each cell it draws or edits. A deployed group is one whose links to its components are marked as
 * shown, and those marks are stored apart from the frame. The static flags and ports also live
 * outside it, so they survive when a display switch destroys the list. A single student list,
 * placed in a panel through a port, follows the selection kept for the diploma or group list.
 */
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/lists/CompteExtraction.h"
#include "screens/resources/lists/PanneauEtudiants.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "screens/planning/occupation/TexteOccupationSalle.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/rules/ElevesDesRessources.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "screens/selection/Confirmation.h"
#include "services/contrats/Accesseurs.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/core/ListeDessinee.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

const TChaineRessource ListeGroupe_Titre{"SupConstGroupes1", "Groupes"};
const TChaineRessource ListeGroupe_Nouveau{"SupConstNouveau1", "Nouveau"};
const TChaineRessource ListeGroupe_Cliquez{"EcrListeGroupeCliquez", "Cliquez ici pour créer un nouveau regroupement"};
const TChaineRessource ListeGroupe_Existant{"EcrGroupeRessourceExistante",
                                            "Un regroupement de même code ou de même nom existe déjà."};
const TChaineRessource ListeGroupe_Regroupement{"SupConstRegroupement", "regroupement"};
const TChaineRessource ListeGroupe_HintEffEleves{"EcrgroupeHintEffectifEleve", "Effectif calculé d'après les étudiants"};
const TChaineRessource ListeGroupe_HintEffSaisi{"EcrClasseHintEffectifSaisi", "Effectif saisi"};
const TChaineRessource ListeGroupe_HintOcc{"EcrGroupeHintOcc", "Occupation du regroupement"};
const TChaineRessource ListeGroupe_HintProprietaire{"EcrListeGroupeHintProprietaire", "Propriétaire du regroupement"};
const TChaineRessource ListeGroupe_HintProfil{"EcrListeGroupeHintProfilUtilisation",
                                              "Profil d'utilisation du propriétaire"};
const TChaineRessource ListeGroupe_HintVisible{"EcrGroupeHintColProfVisible", "Regroupement visible"};
const TChaineRessource ListeGroupe_Afficher{"EcrGroupeBoutonAfficherComposantes", "Afficher les composantes"};
const TChaineRessource ListeGroupe_Masquer{"EcrGroupBoutonMasquerComposantes", "Masquer les composantes"};
const TChaineRessource ListeGroupe_ListeEtudiants{"SupConstListeEtudiants", "Liste des étudiants"};
const TChaineRessource ListeGroupe_Deployer{"EcrListeClasseDeployerListe", "Déployer la liste"};
const TChaineRessource ListeGroupe_Refermer{"EcrListeClasseRefermerListe", "Refermer la liste"};

using G = TypeGenreRessource;

QString IdentifiantColonneGroupe(uint8_t numero) { return IdentifiantColonneDeLaSorte(SorteListeGroupes, numero); }

// Works on a copy of the current occupation settings and replaces its weeks: the full domain for
// the annual column, the treatment domain for the period column. The settings the user chose are
// left as they were.
QString OccupationGroupe(uint32_t groupe, bool annuelle) {
  TypeReglagesOccupation reglages = ReglagesOccupationCourants();
  reglages.semaines = annuelle ? DomainePlein : ParametresTraitement().DomaineTraitement(true);
  // The groups are counted as the diplomas' list counts them.
  return Q(TexteOccupationRessource(groupe, GenreListeDiplomes, reglages));
}

}  // namespace

// State kept outside the frame: whether groups are deployed by default, whether the students panel
// is unfolded (true at the start) and the ports filled by other layers. The accessors below return
// references, so callers change this state by writing through them.
VT_INSTANCE_STATIQUE(DeploiementGroupesListe, bool)
VT_INSTANCE_STATIQUE_VALEUR(PanneauEtudiantsGroupesDeplieInstance, bool, true)
VT_INSTANCE_STATIQUE(PortsListeGroupesInstance, TypePortsListeGroupes)

bool& DeploiementGroupes() { return DeploiementGroupesListe(); }
bool& PanneauEtudiantsGroupesDeplie() { return PanneauEtudiantsGroupesDeplieInstance(); }
TypePortsListeGroupes& PortsListeGroupes() { return PortsListeGroupesInstance(); }

// Any resource that is not a group answers false, as does a closed relation table, so a component
// row can be asked without a test beforehand.
bool ComposantesDuGroupeDeployees(uint32_t groupe) {
  if (!XiRelationRessources || TRessource::Genre(groupe) != G::Groupe) return false;
  TCardinalDynArray composantes;
  ComposantesDuGroupe(groupe, composantes);
  return MembreDuGroupeDeploye(groupe, composantes);
}

// Gives all the links from the group to its components the same mark, the opposite of the present
// state. With group 12 deployed over components 30 and 31, the links 12-30 and 12-31 are both
// marked hidden. The rows are not rebuilt here: ModifierCellule passes TrierListeGroupes along
// with this function for that.
bool BasculerComposantesDuGroupe(uint32_t groupe) {
  if (!TRessource::Existe(groupe) || TRessource::Genre(groupe) != G::Groupe) return false;
  TCardinalDynArray composantes;
  if (ComposantesDuGroupe(groupe, composantes) == 0) return false;
  // Worked out once before the loop. Marking the first link may change what
  // ComposantesDuGroupeDeployees answers, and links marked from a fresh answer each time could end
  // up different from one another.
  const bool afficher = !ComposantesDuGroupeDeployees(groupe);
  for (uint32_t c : composantes) MarquerLienAffiche(groupe, c, afficher);
  return true;
}

// Brings links that have just been added into line with the rest of the group. It does not check
// the kind of the resource, so the caller must pass a group. With none of the links shown and the
// list's flag set, they all become shown; with neither, they all become hidden.
void AlignerComposantesSurGroupe(uint32_t groupe) {
  TCardinalDynArray composantes;
  ComposantesDuGroupe(groupe, composantes);
  // A group whose components were not shown yet follows the list's button.
  const bool deploye = MembreDuGroupeDeploye(groupe, composantes) || DeploiementGroupes();
  for (uint32_t c : composantes) MarquerLienAffiche(groupe, c, deploye);
}

// ---- Columns ---------------------------------------------------------------------------------

QString TInfoColonneVTListeGroupe::TexteCellule() const {
  // Everything below speaks of the current list row, so the list's cursor must already stand on
  // the wanted one.
  const TypeRessourceXi r = LireRessourceLigneListe();
  const bool groupe = r.genre == G::Groupe;
  switch (NumeroColonne) {
    case CG_Code: return Q(r.code.Texte());
    case CG_Nom: return Q(r.nom.Texte());
    case CG_OccAnnuelle: return OccupationGroupe(RessourceLigneListe(), true);
    case CG_OccPeriode: return OccupationGroupe(RessourceLigneListe(), false);
    // The typed headcount belongs to a group; a component gets an empty cell rather than a 0 that
    // would look like an entry.
    case CG_EffSaisi: return groupe ? QString::number(r.effectifSaisi) : QString();
    case CG_EffCalcule:
      // A group carries its computed headcount in its own record, while the count of a component
      // is asked for separately by its number.
      return QString::number(groupe ? r.effectifCalcule : EffectifRessource(RessourceLigneListe()));
    case CG_Proprietaire: return Q(r.proprietaire.EnChaine());
    // The profile is not a field of the resource: it is looked up from the owner's login and the
    // current profile number, so it follows a change of owner without being stored.
    case CG_Profil: return Q(NomGroupeUtilisateurDeLogin(r.proprietaire.NomProtege(), NumeroProfilCourant()));
    case CG_Identifiant: return Q(r.identifiant.Texte());
    // CG_Visible ends here: its state is drawn as an eye and has no text.
    default: return {};
  }
}

// Draws two kinds of row. A group gets its deploy mark and its name from 15 pixels in; a component
// starts at 35 pixels, which sets it visibly under its group.
void TInfoColonneVTListeGroupe::DessinerNom(const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  const uint32_t n = RessourceLigneListe();
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  MettreAJourRessourceCouranteSiNecessaire();
  if (r.genre == G::Groupe) {
    // The cell is drawn first with no text, then the mark and the name go on top. In another order
    // this call could cover them.
    DessinerTexte(rect, etat, false, Qt::AlignLeft, QString());
    DessinerMarqueDeploiement(rect, ComposantesDuGroupeDeployees(n));
    TCardinalDynArray composantes;
    // The pen colour may change below. The matching restore() keeps the red from carrying over to
    // the next thing drawn with this painter; a selected row keeps the pen it had.
    p->save();
    // A group without components is written in red.
    if (!selectionnee && ComposantesDuGroupe(n, composantes) == 0) p->setPen(QColor(255, 0, 0));
    DessinerTexteAvecMarges(*p, rect.adjusted(15, 0, 0, 0), Q(r.nom.Texte()), 3, 2);
    p->restore();
    return;
  }
  // A component under its group: on the skin's colour, moved right.
  DessinerTexte(rect, etat, true, Qt::AlignLeft, QString());
  // The label of a component follows the user's display preference for lists, unlike a group,
  // which shows its plain name.
  const QString texte = Q(LibelleRessourceSelonAffichage(n, false, GA_Liste));
  // TD groups and options also get a 5 by 7 pixel box, 25 pixels in and 5 down. Their text offset
  // is 35, the same as in the other branch, so the labels line up: in a cell starting at x = 100
  // the box is at 125 and the text offset leads to 135.
  if (r.genre == G::TD || r.genre == G::Option)
    DessinerPartieEnRetrait(*p, rect, r, QRect(rect.left() + 25, rect.top() + 5, 5, 7), 35, texte);
  else
    DessinerTexteAvecMarges(*p, rect.adjusted(35, 0, 0, 0), texte, 0, 2);
}

void TInfoColonneVTListeGroupe::DessinerCellule(int32_t, int32_t, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p) return;
  const TypeRessourceXi r = LireRessourceLigneListe();
  switch (NumeroColonne) {
    case CG_Code: DessinerCode(rect, etat); return;
    case CG_Nom: DessinerNom(rect, etat); return;
    case CG_EffSaisi:
      MettreAJourRessourceCouranteSiNecessaire();
      // A component's cell takes the skin's colour, as the read-only columns do, which matches
      // ModifierCellule refusing to edit it.
      DessinerTexte(rect, etat, r.genre != G::Groupe, Qt::AlignRight, TexteCellule());
      return;
    case CG_EffCalcule:
    case CG_OccAnnuelle:
    case CG_OccPeriode:
      MettreAJourRessourceCouranteSiNecessaire();
      DessinerTexte(rect, etat, true, Qt::AlignRight, TexteCellule());
      return;
    case CG_Profil:
    case CG_Identifiant: DessinerTexte(rect, etat, true, Qt::AlignLeft, TexteCellule()); return;
    case CG_Visible: DessinerOeil(rect, RessourceVisible(RessourceLigneListe())); return;
    default: DessinerTexte(rect, etat, false, Qt::AlignLeft, TexteCellule()); return;
  }
}

// The title area may span several rows and this is called for each of them; drawing on the last
// one keeps the title from being repeated.
void TInfoColonneVTListeGroupe::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  if (!Liste || !Fiche) return;
  if (aRow != DerniereLigneDeTitre(*Liste)) return;
  switch (NumeroColonne) {
    // The two columns given a button here must be the ones BoutonDeColonne names, or a button
    // would be drawn that does not answer, or the reverse.
    case CG_OccAnnuelle: DessinerTitreAvecBouton(aRow, rect, uint8_t(TBoutonTitre::OccupationAnnuelle)); return;
    case CG_OccPeriode: DessinerTitreAvecBouton(aRow, rect, uint8_t(TBoutonTitre::OccupationPeriode)); return;
    case CG_Visible: DessinerTitreOeil(0, rect); return;
    default: DessinerTitreColonne(rect); return;
  }
}

// Setting Continuer to false is how a cell refuses the edit. The cases with an editor are the
// columns that DeclarerColonnes declares editable; some of them still refuse component rows.
void TInfoColonneVTListeGroupe::ModifierCellule(TInfoModificationCellule& m) {
  const TypeRessourceXi r = LireRessourceLigneListe();
  switch (NumeroColonne) {
    case CG_Code: ModifierCode(m); break;
    case CG_Nom: {
      // The deploy zone of a group shows or hides its components.
      if (BasculerSiZoneDeploiement(m, BasculerComposantesDuGroupe, TypeListeTriee::Groupes, TrierListeGroupes)) break;
      // The deploy zone was tested first, so a click on the mark does not open the name editor.
      // The creation line is let through whatever the kind of the current row, because that row is
      // not the resource being typed.
      if (!EnCreation() && r.genre != G::Groupe) {
        m.Continuer = false;
        break;
      }
      ModifierNom(m);
      break;
    }
    case CG_EffSaisi:
      // A component's headcount is its own list's.
      if (r.genre != G::Groupe) {
        m.Continuer = false;
        break;
      }
      ModifierEffectif(m);
      break;
    // The owner is changed on the group; a component row refuses.
    case CG_Proprietaire:
      if (r.genre != G::Groupe) {
        m.Continuer = false;
        break;
      }
      ModifierProprietaire(m);
      break;
    // Visibility is the one edit besides the code that is handed on without looking at the row's
    // kind here.
    case CG_Visible: BasculerVisibilite(m); break;
    default: m.Continuer = false; break;
  }
}

// ---- The frame ---------------------------------------------------------------------------------

TFicheListeGroupe::TFicheListeGroupe(QWidget* parent)
    : TFicheListeAvecEtudiants(parent, GenreListeGroupes, TypeGenreRessource::Groupe, SorteListeGroupes,
                               "FicheListeGroupe") {
  PreparerListeAvecCreation("PanelTitreGroupes", "ListeGroupes", ListeGroupe_Nouveau, ListeGroupe_Cliquez);
  liste_->SetAvecBouton(TBoutonListe::Deploiement, true);
  // The callbacks capture this frame, so the list must not call them once the frame is gone.
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherCompteurs(); };
  liste_->Liste()->SurTerminerCreation = [this](TKvdCustomAbstractList*) { return TerminerCreation(); };
  liste_->OnBoutonDeploiementClick = [this](TQLSkinListe*) { BasculerDeploiement(); };
  // The hint reuses the text of the cell under the mouse, so TexteCellule has to stay free of side
  // effects.
  BrancherHints<TInfoColonneVTListeGroupe>(liste_, [this](auto* s, auto& c, uint32_t colonne, uint32_t ligne) {
    return HintCellule(s, colonne, ligne, [&c] { return c.TexteCellule(); });
  });
  // The students panel under the list.
  CreerPanneauEtudiants(Q(ListeGroupe_ListeEtudiants), PanneauEtudiantsGroupesDeplie(), Q(ListeGroupe_Refermer),
                        Q(ListeGroupe_Deployer));
  titre_->SetCaption(Q(ListeGroupe_Titre));
  // The occupation menu of a release on a title opens at the cell's top.
  menuSousLeTitre_ = false;
  // The selection is stored outside the frame, which lets a rebuilt list take up the one its
  // predecessor left.
  SelectionnerElements(InfosListe(GenreListeGroupes).Selection);
}

void TFicheListeGroupe::Colonne(uint8_t numero, int32_t largeur, bool modifiable, const QString& hint) {
  liste_->AjouterInfoColonne(new TInfoColonneVTListeGroupe(this, numero, largeur, hint, modifiable));
}

// The editable flag given here and the cases of ModifierCellule go together: code, name, typed
// headcount, owner and visibility. A column made editable here without a case there would refuse
// each entry.
void TFicheListeGroupe::DeclarerColonnes() {
  const QString occupation = Q(ListeGroupe_HintOcc);
  Colonne(CG_Code, 62, true);
  Colonne(CG_Nom, 92, true);
  Colonne(CG_Identifiant, 62, false, HintIdentifiantUnique(ListeGroupe_Regroupement.Texte()));
  Colonne(CG_EffCalcule, 42, false, Q(ListeGroupe_HintEffEleves));
  Colonne(CG_EffSaisi, 42, true, Q(ListeGroupe_HintEffSaisi));
  Colonne(CG_OccAnnuelle, 42, false, occupation);
  Colonne(CG_OccPeriode, 42, false, occupation);
  Colonne(CG_Proprietaire, 50, true, Q(ListeGroupe_HintProprietaire));
  Colonne(CG_Profil, 250, false, Q(ListeGroupe_HintProfil));
  Colonne(CG_Visible, 42, true, Q(ListeGroupe_HintVisible));
}

void TFicheListeGroupe::Activer() {
  // The creation line asks the name only.
  ActiverAvecCreation(false, true, {IdentifiantColonneGroupe(CG_Nom)});
  liste_->SetOrdreEdition(0, 2);
  // The flag may have been changed while another list was displayed, so the button's caption is
  // set again on activation.
  MettreAJourBoutonComposantes();
  ActiverPanneauEtudiants();
}

TFicheListeGroupe::~TFicheListeGroupe() = default;

void TFicheListeGroupe::AfficherCompteurs() {
  if (!XiRelationRessources) return;
  titre_->SetCaption(Q(ListeGroupe_Titre));
  AfficherCompteExtraction(*liste_, G::Groupe);
}

// Creates the group, makes it the selection and then asks for the components display. It returns
// false on both paths, so the result does not tell success from refusal; the selection and the
// display switch do.
bool TFicheListeGroupe::TerminerCreation() {
  TypeRessourceXi& e = RessourceEnSaisie();
  const uint32_t cree = CreerGroupe(e.code.Texte(), e.nom.Texte(), 0);
  // A number of 0 means the group was refused. The typed record is not cleared on this path, so
  // the user can correct the code or name.
  if (cree == 0) {
    RefuserAvecBip(ListeGroupe_Existant.Texte());
    return false;
  }
  // The group's own row rests on a link from the group to itself. That link must be marked as
  // shown for the new group to appear.
  MarquerLienAffiche(cree, cree, true);
  // The new group becomes the selection, which the components display shows.
  uint32_t lien = 0;
  // The block limits the saved position: the cursor goes back when it ends, after the link's
  // number has been copied out. Reading the number later would give the article the cursor
  // returned to.
  if (XiRelationRessources) {
    TPositionSauvee position(XiRelationRessources);
    if (ExisteRelationEntreRessources(cree, cree)) lien = XiArticleCourant(XiRelationRessources);
  }
  // The sort comes before the selection so that the new link has a row to select.
  TrierListeGroupes(0, true, false);
  if (lien) {
    // The selection holds links while the current element is a resource. If group 57 has link 903
    // to itself, the selection becomes {903} and ElementCourant becomes 57.
    TInfosListe& infos = InfosListe(GenreListeGroupes);
    infos.Selection = infos.SelectionRetenue = {lien};
    infos.ElementCourant = cree;
    SelectionnerElements({lien});
  }
  SignalerModificationBase();
  ActualiserAffichageCourant(true, true, true, 0);
  // Cleared last, because e refers to this same record. Without it the next creation would start
  // from the code and name just used.
  ViderRessourceEnSaisie();
  // The switch destroys this list: it waits until the creation is over.
  QTimer::singleShot(0, qApp, [] {
    // The port is read when the timer fires and may still be empty. The lambda captures nothing,
    // so it does not matter whether the list still exists by then.
    const auto& afficher = PortsListeGroupes().AfficherParNom;
    if (afficher) afficher(AffichageComposantesGroupes);
  });
  return false;
}

// With the relation table closed the list simply has no rows.
int32_t TFicheListeGroupe::NombreLignesDonnees() const {
  // The common count keeps to links between resources of one kind, which
  // would leave out a group's components.
  return XiRelationRessources ? int32_t(NombreRessourcesDuGenreEtendu(G::Groupe, 2, true)) : 0;
}

// The caption names what a click will do: hide while the flag says deployed, show otherwise.
void TFicheListeGroupe::MettreAJourBoutonComposantes() {
  MontrerBoutonDeploiement(DeploiementGroupes(), ListeGroupe_Masquer, ListeGroupe_Afficher);
}

// Hands the shared flag with the per-group test and toggle to the common routine, so the button
// and a click in a group's deploy zone mark links in the same way.
void TFicheListeGroupe::BasculerDeploiement() {
  DeployerChaqueGroupe(
      DeploiementGroupes(), [] { return true; }, ComposantesDuGroupeDeployees, BasculerComposantesDuGroupe,
      [this] { MettreAJourBoutonComposantes(); });
}

std::optional<TBoutonTitre> TFicheListeGroupe::BoutonDeColonne(uint8_t n) const {
  if (n == CG_OccAnnuelle) return TBoutonTitre::OccupationAnnuelle;
  if (n == CG_OccPeriode) return TBoutonTitre::OccupationPeriode;
  return std::nullopt;
}

// Turns the selected links into resources, then into students. A list kind other than diplomas or
// groups gives an empty result.
std::vector<uint32_t> ElevesDeLaSelection(uint8_t genre) {
  if (genre != GenreListeDiplomes && genre != GenreListeGroupes) return {};
  std::vector<uint32_t> ressources;
  // A link that no longer leads to a resource gives 0 and is dropped: with links 903 and 904
  // selected and 904 giving 0, the students come from 903 alone.
  for (uint32_t lien : InfosListe(genre).Selection)
    if (const uint32_t n = ElementDeLaListe(genre, lien)) ressources.push_back(n);
  std::vector<uint32_t> eleves;
  for (const TEleveAffiche& e : ElevesDesRessources(ressources, {})) eleves.push_back(e.Eleve);
  return eleves;
}

namespace {

// The one student list put under a diploma or group list.
QPointer<TFicheListeEtudiants>& ListeElevesSelection() {
  // A QPointer goes back to null when its widget is destroyed, so this static does not dangle when
  // the page that owns the list is deleted first.
  static QPointer<TFicheListeEtudiants> fiche;
  return fiche;
}

// Three cases: a null page removes the list, a page other than the present parent has it rebuilt,
// and the same page just refreshes it.
void IntegrerListeElevesSelection(QWidget* page) {
  QPointer<TFicheListeEtudiants>& fiche = ListeElevesSelection();
  // The list is deleted rather than moved because its source is bound to the kind of the list it
  // was built under. After the delete the QPointer reads null, which sends the code into the
  // creation branch below.
  if (fiche && (!page || fiche->parentWidget() != page)) delete fiche.data();
  if (!page) return;
  if (!fiche) {
    // The students of the list the page lies under.
    uint8_t genre = 0;
    // Climbs from the page itself to the nearest resource list and takes its kind. If there is
    // none, the kind stays 0 and ElevesDeLaSelection returns no students.
    for (QWidget* w = page; w && !genre; w = w->parentWidget())
      if (auto* liste = dynamic_cast<TFicheListeRessource*>(w)) genre = uint8_t(liste->GenreListe());
    fiche = new TFicheListeEtudiants(page);
    // The kind is captured by value, since the source is called long after this function has
    // returned.
    fiche->IntegrerSousUneListe([genre] { return ElevesDeLaSelection(genre); });
    // A widget holds one layout, so the one left by an earlier student list is reused and a new
    // one is made for a bare page.
    auto* disposition = qobject_cast<QVBoxLayout*>(page->layout());
    if (!disposition) {
      disposition = new QVBoxLayout(page);
      disposition->setContentsMargins(0, 0, 0, 0);
    }
    disposition->addWidget(fiche);
    fiche->Activer();
  }
  // Reached for a new list and for one already in place, so a repeated call with the same page
  // recounts the students.
  fiche->Actualiser(false);
  fiche->show();
}

}  // namespace

// Does nothing while no student list is in place, so it can be called at each selection change.
void ActualiserListeElevesSelection() {
  if (TFicheListeEtudiants* fiche = ListeElevesSelection()) fiche->Actualiser(false);
}

// Must run before a group list is created by name or its students panel is filled. Only Integrer
// is set here; AfficherParNom is left to the shell.
void InstallerListeGroupe() {
  EnregistrerCadre("TFicheListeGroupe", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheListeGroupe(parent);
  });
  PortsListeGroupes().Integrer = IntegrerListeElevesSelection;
}

}  // namespace vt
