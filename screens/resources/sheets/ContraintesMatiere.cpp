/*
 * Shows the pairs of subjects declared incompatible on the same day for the subjects selected in
 * the list, and lets the user add or remove pairs. Actualiser fills lignes_ from that selection,
 * and the cell functions, hints and row callbacks read it through Ligne. Additions cross the
 * retained subjects with those chosen in the picker; a removal asks for confirmation first. Both
 * reach the base through the service helpers, then signal the change and start a refresh.
 */
#include "screens/resources/sheets/ContraintesMatiere.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/resources/lists/CurseursListe.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/GenresSelection.h"
#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

constexpr uint8_t GenreListeMatieresContraintes = 1;
constexpr int32_t FixesContraintes = 2;
constexpr uint32_t BoutonsOuiNonContraintes = MDB_Oui | MDB_Non | MDB_DefautRefus;
const TChaineRessource ContraintesMat_Ajouter{"SupAffRessourceAjouter", "Ajouter"};
const TChaineRessource ContraintesMat_Matiere{"SupConstMatière2", "Matière"};
const TChaineRessource ContraintesMat_Fermer{"SupConstFermer1", "Fermer"};
// Grey, for a constraint the daily maximum overrules.
const QColor GrisContrainteIgnoree(128, 128, 128);

// Gives the plain cell functions access to the sheet. It is null while none is registered, so they
// test it.
VT_INSTANCE_STATIQUE_VALEUR(InstanceContraintesMatiere, TFicheAffichageContraintesMatiere*, nullptr)

QString TexteMatiereContrainte(uint32_t m) { return Q(LibelleSelonAffichage(CR_Matieres, m, GA_Liste)); }

void CelluleContrainteMatiere(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                       TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  TFicheAffichageContraintesMatiere* f = InstanceContraintesMatiere();
  const TLigneContrainteMatiere* ligne = f ? f->Ligne(aRow) : nullptr;
  if (!p || !ligne) return;
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  p->save();
  // A selected row keeps the background and pen the list gave it; an ignored constraint is then
  // shown by the strike-out alone.
  if (!selectionnee) p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste)));
  if (ContrainteMatiereIgnoree(ligne->matiere1, ligne->matiere2)) {
    QFont police = p->font();
    police.setStrikeOut(true);
    p->setFont(police);
    if (!selectionnee) p->setPen(GrisContrainteIgnoree);
  }
  // One routine serves both columns: column 0 draws matiere1, the other matiere2.
  DessinerTexteAvecMarges(*p, rect, TexteMatiereContrainte(aCol == 0 ? ligne->matiere1 : ligne->matiere2), 3, 2);
  p->restore();
}

void TitreContrainteMatiere(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  // Row 1 is fixed too but is the creation line, so it gets no heading.
  if (!p || aRow != 0) return;
  DessinerTitreGras(*p, rect.adjusted(3, 0, -3, 0), Q(aCol == 0 ? ContraintesMat_SelectionTitre : ContraintesMat_IncompatibleTitre));
}

// The creation line's cell: the picker of the subjects to add.
void AjouterContrainteParLigneCreation(TKvdCustomAbstractList*, int32_t, int32_t, TypeToucheDeValidation& touche,
                             bool& continuer) {
  // Set before the picker opens, so both outputs hold even when no sheet is registered.
  touche = TypeToucheDeValidation::tvAucune;
  continuer = false;
  if (TFicheAffichageContraintesMatiere* f = InstanceContraintesMatiere()) f->ChoisirMatieres();
}

void CelluleChoixContrainte(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  DessinerLigneSelection(liste, aRow, rect, [](uint32_t n) { return TexteMatiereContrainte(n); });
}

}  // namespace

// Returns whether the service call succeeded. The service gives back the new relation's number
// through cree.
bool CreerIncompatibiliteMatieres(uint32_t premiere, uint32_t seconde) {
  uint32_t cree = 0;
  const bool ok = AppelerService<IServiceIncompatibiliteMatieres>(
      [&](IServiceIncompatibiliteMatieres& s) { return s.Creer(premiere, seconde, cree); });
  // Puts the relation cursor on the new article. A number still at 0 leaves the cursor where it
  // was, and the result stays that of the service.
  if (ok && XiRelationMatieres && cree) XiLire(XiRelationMatieres, cree);
  return ok;
}

bool RendreMatieresCompatibles(uint32_t premiere, uint32_t seconde) {
  return AppelerService<IServiceIncompatibiliteMatieres>(
      [&](IServiceIncompatibiliteMatieres& s) { return s.RendreCompatible(premiere, seconde); });
}

// A subject paired with itself gets a different wording from two distinct subjects: 7 and 7 take
// the first text, 7 and 9 the second.
std::string QuestionSuppressionContrainte(uint32_t premiere, uint32_t seconde) {
  return ContraintesMat_VoulezVous.Texte() + " " +
         (premiere == seconde ? SupAffContraintesMatiereSuppressionLaContrainte.Texte()
                              : SupAffContraintesMatiereSuppressionDesContraintes.Texte());
}

TFicheAffichageContraintesMatiere* TFicheAffichageContraintesMatiere::Courante() { return InstanceContraintesMatiere(); }

TFicheAffichageContraintesMatiere::TFicheAffichageContraintesMatiere(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageContraintesMatiere"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("TitreListeContraintesMatiere"));
  titre_->SetCaption(Q(EcrAffContraintesMatiereIncompatiblesMemeJournee));
  message_ = NouveauMessageAucuneSelection(this, Q(EcrAffContraintesMatiereAucuneSelection));
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeContraintesMatiere"));
  TKvdStringList* l = liste_->Liste();
  // Must match the constant subtracted in Ligne, or rows would show and delete the wrong pair.
  l->SetFixedRows(FixesContraintes);
  l->SetDefaultRowHeight(19);
  l->Editable = true;
  l->SetKvdOptions({TKvdOption::AvecCreation, TKvdOption::AvecSuppression});
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect});
  l->ShowKvdHint = true;
  liste_->SetLibelleCreationCourt(Q(ContraintesMat_Ajouter));
  liste_->SetLibelleCreationLong(Q(EcrAffContraintesMatiereAjouter));
  liste_->AjouterColonne("1", 184, QString(), AjouterContrainteParLigneCreation, CelluleContrainteMatiere, nullptr, TitreContrainteMatiere);
  liste_->AjouterColonne("2", 184, QString(), nullptr, CelluleContrainteMatiere, nullptr, TitreContrainteMatiere);
  // Columns count from 1: the first column's cell opens the picker.
  liste_->SetOrdreEdition(1, 1);
  // A row is accepted as soon as it holds a constraint. The relation cursor is moved to it on the
  // way, but the outcome of that read does not affect the answer.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) {
    const TLigneContrainteMatiere* ligne = Ligne(c.Y);
    if (ligne && XiRelationMatieres) XiLire(XiRelationMatieres, ligne->relation);
    return ligne != nullptr;
  };
  // Copies the callback, so it has to follow the assignment above.
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  GarderCurseursPendantParcours(*liste_, XiMatiere, XiRelationMatieres);
  liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { titre_->SetCaption(TexteTitre()); };
  // Explains the strike-out: the returned text is empty for a constraint that applies and for a
  // row without one.
  liste_->SurAccederHint = [this](TQLSkinListe*, uint32_t, uint32_t ligne, QString&, int32_t&) {
    const TLigneContrainteMatiere* l = Ligne(int32_t(ligne));
    return l && ContrainteMatiereIgnoree(l->matiere1, l->matiere2) ? Q(EcrAffContraintesMatiereContrainteIgnoree)
                                                                     : QString();
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t) {
    // Selected rows count from 1 after the fixed rows, so selection 1 becomes row 1 + 2 - 1 = 2,
    // which is index 0 in lignes_.
    const TLigneContrainteMatiere* l =
        s->NombreSelections() > 0 ? Ligne(int32_t(s->LigneSelectionnee(1)) + FixesContraintes - 1) : nullptr;
    return l ? TexteMatiereContrainte(l->matiere1) + " - " + TexteMatiereContrainte(l->matiere2) : QString();
  };
  InstanceContraintesMatiere() = this;
}

TFicheAffichageContraintesMatiere::~TFicheAffichageContraintesMatiere() {
  // A sheet built later may have taken the pointer, and must then keep it.
  if (InstanceContraintesMatiere() == this) InstanceContraintesMatiere() = nullptr;
}

// Gives null for the fixed rows and past the end: with two constraints, rows 2 and 3 are valid, 1
// and 4 are not. The pointer leads into lignes_ and dies when Actualiser replaces the vector, so
// it must not be kept across a refresh.
const TLigneContrainteMatiere* TFicheAffichageContraintesMatiere::Ligne(int32_t aRow) const {
  const int32_t i = aRow - FixesContraintes;
  return i >= 0 && i < int32_t(lignes_.size()) ? &lignes_[size_t(i)] : nullptr;
}

QSize TFicheAffichageContraintesMatiere::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return {taille == TClasseTaille::Petite ? 400 : 540, disponible.height()};
}

void TFicheAffichageContraintesMatiere::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  const int32_t hTitre = PlacerTitreEtContenu(*titre_, *liste_, size(), 6);
  // Centres the message's top edge, not its middle, in the space under the title: a height of 500
  // and a title of 30 give (500 - 30 + 6) / 2 = 238.
  message_->setGeometry(0, (height() - hTitre + 6) / 2, width(), 40);
  // The two columns share the width left of the list's own bar and border
  // (columns are numbered from 1). A column cut at the right edge would be
  // brought into view by a click on the creation line, scrolling the first
  // one out of sight.
  const int32_t w = liste_->width() - TQLSkinListe::LargeurAscenseur - 2;
  // A width of 400 gives each column 199, which leaves 2 for the column lines. Neither goes below
  // 20.
  liste_->SetLargeurColonne(1, std::max(20, w / 2 - 1));
  liste_->SetLargeurColonne(2, std::max(20, w / 2 - 1));
}

QString TFicheAffichageContraintesMatiere::TexteTitre() const {
  // The title follows the retained selection, whereas the rows come from the current one. A single
  // subject is named; otherwise the count is shown, so three subjects start the title with "3".
  const std::vector<uint32_t>& retenue = InfosListe(GenreListeMatieresContraintes).SelectionRetenue;
  const std::string debut = retenue.size() == 1 ? LibelleSelonAffichage(CR_Matieres, retenue.front(), GA_Liste)
                                                : std::to_string(retenue.size()) + " " + EcrImportMatieresP.Texte();
  return Q(debut + " - " + EcrAffContraintesMatieresIncompatibles.Texte() + " " +
           EcrAffContraintesMatieresDansLaMemeJournee.Texte());
}

void TFicheAffichageContraintesMatiere::Actualiser(int32_t) {
  // Cleared while the selected rows still match the old lignes_, which the next line replaces.
  liste_->ViderSelection();
  lignes_ = LignesContraintesMatiere(InfosListe(GenreListeMatieresContraintes).Selection);
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 1);
  // Visibility depends on the selected subjects, not on the rows found: a subject without
  // constraints still shows the list, whose creation line is needed to add the first one.
  const bool avec = !InfosListe(GenreListeMatieresContraintes).Selection.empty();
  liste_->setVisible(avec);
  titre_->setVisible(avec);
  message_->setVisible(!avec);
  titre_->SetCaption(TexteTitre());
}

void TFicheAffichageContraintesMatiere::AjouterIncompatibilites(const std::vector<uint32_t>& choisies) {
  const TInfosListe& infos = InfosListe(GenreListeMatieresContraintes);
  // The picker may return nothing, and this method can be called without it, so the retained
  // selection is tested here as well as in ChoisirMatieres.
  if (choisies.empty() || infos.SelectionRetenue.empty() || !TMatiere::Existe(infos.ElementCourant)) return;
  // A refusal leaves the others to be tried, each in its own call.
  for (uint32_t choisie : choisies)
    for (uint32_t s : infos.SelectionRetenue) CreerIncompatibiliteMatieres(s, choisie);
  // Results of the separate calls are not gathered, so the change is signalled and the sheet read
  // again even if some pairs were refused. Two retained and three chosen subjects make six calls.
  SignalerModificationBase();
  Actualiser(0);
}

void TFicheAffichageContraintesMatiere::ChoisirMatieres() {
  // Stops before the picker opens, since a choice could not be paired with anything.
  if (InfosListe(GenreListeMatieresContraintes).SelectionRetenue.empty()) return;
  TChoixDansSelection choix;
  choix.genre = GS_Matieres;
  choix.titre = Q(ContraintesMat_Matiere);
  choix.fermer = Q(ContraintesMat_Fermer);
  choix.largeur = 220;
  choix.cellule = CelluleChoixContrainte;
  AjouterIncompatibilites(ChoisirDansSelection(choix, QRect(liste_->mapToGlobal(QPoint(0, 0)), liste_->size())));
}

void TFicheAffichageContraintesMatiere::SupprimerSelection() {
  if (liste_->NombreSelections() == 0) return;
  // Handles one pair per call, that of the first selected row.
  const TLigneContrainteMatiere* ligne = Ligne(int32_t(liste_->LigneSelectionnee(1)) + FixesContraintes - 1);
  if (!ligne) return;
  // The numbers are copied before the dialog opens, because a refresh while it is up would replace
  // lignes_ and leave the pointer dangling.
  const uint32_t premiere = ligne->matiere1, seconde = ligne->matiere2;
  // An answer other than yes leaves the pair and the display as they are.
  if (AfficherBoiteDeDialogue(true, QuestionSuppressionContrainte(premiere, seconde), "", false, 0, 0, 0, nullptr,
                              BoutonsOuiNonContraintes, GB_Confirmation) != BD_ReponseOui)
    return;
  RendreMatieresCompatibles(premiere, seconde);
  SignalerModificationBase();
  ActualiserAffichageCourant(false, true, true, 0);
}

void InstallerContraintesMatiere() {
  // Registers a factory under the class name; the sheet itself is built when the factory is
  // called, with the parent given then.
  EnregistrerCadre("TFicheAffichageContraintesMatiere", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageContraintesMatiere(parent);
  });
}

}  // namespace vt
