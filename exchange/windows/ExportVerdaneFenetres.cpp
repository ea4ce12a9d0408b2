/*
 * Shows how one course would be exported to Verdane and connects the export to the application's
 * dialogs. The frame fills its lines for a course, then draws each cell from them at paint time,
 * the list holding no text of its own. A course that is not exported has its reasons spread over
 * several columns as one cell, which the text, span, colour and drawing methods must all treat
 * alike. InstallerExportVerdaneFenetres fills the shared ports, and through them the course list's
 * detail command opens this dialog.
 */
#include "exchange/windows/ExportVerdaneFenetres.h"

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/services/TraitementsCours.h"
#include "exchange/verdane/ExportVerdane.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

const TChaineRessource TitreDate{"SupConstDate1", "Date"};
const TChaineRessource TitreDuree{"SupConstDurée", "Durée"};
const TChaineRessource TitreMatiere{"SupConstMatière2", "Matière"};
const TChaineRessource TitreClasse{"SupConstClasse", "Classe"};
const TChaineRessource TitreEnseignant{"SupConstEnseignant1", "Enseignant"};

// The title is held by pointer, so the table can be built without reading the text, which is only
// fetched when the frame creates its columns.
struct TColonneDetail {
  const char* identifiant;
  int largeur;
  const TChaineRessource* titre;
};
// Indexed by Colonne, so the rows must keep the order of that enumeration. The identifiers are
// also used to find a column in the list again, when drawing or hiding it.
const TColonneDetail ColonnesDetail[TCadreDetailCoursExportVERDANE::NombreColonnes] = {
    {"ColCoursPeriode", 150, &TitreDate},
    {"ColCoursDuree", 50, &TitreDuree},
    {"ColCoursMatiere", 150, &TitreMatiere},
    {"ColCoursClasse", 150, &TitreClasse},
    {"ColCoursProf", 150, &TitreEnseignant},
    {"ColInformation", 200, &EcrAffCoursDetailExportVERDANEInformation},
};

}  // namespace

TCadreDetailCoursExportVERDANE::TCadreDetailCoursExportVERDANE(QWidget* parent) : TQLSkinFrame(parent) {
  setObjectName("CadreDetailCoursExportVERDANE");
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("FListeCours");
  PreparerListeLignes(liste_, 1, {}, TScrollStyle::ssBoth, [this](int32_t ligne) {
    const int32_t r = ligne - liste_->Liste()->FixedRows();
    return r >= 0 && size_t(r) < lignes_.Nombre();
  });
  for (int c = 0; c < NombreColonnes; ++c) {
    TypeChaineCourte30 id{};
    id.Definir(ColonnesDetail[c].identifiant);
    auto* info = new TInfoColonneCallbacks(id, ColonnesDetail[c].largeur, 0, Q(*ColonnesDetail[c].titre));
    info->SurDessinerTitre = DessinerTitreLibelle;
    // `c` is captured by value because each column keeps its own callback after the loop has moved
    // on.
    info->SurDessinerCellule = [this, c](TKvdCustomAbstractList* liste, int32_t, int32_t ligne, const QRect& rect,
                                         TListKvdDrawState etat) {
      DessinerCellule(Colonne(c), ligne - liste->FixedRows(), rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    liste_->AjouterInfoColonne(info);
  }
  colonne->addWidget(liste_);
}

// For a course not exported, the period and the duration stay, the subject column carries the
// reasons and the columns after it are empty. A line out of range gives an empty text.
QString TCadreDetailCoursExportVERDANE::TexteCellule(int ligne, Colonne colonne) const {
  if (ligne < 0 || size_t(ligne) >= lignes_.Nombre()) return {};
  const TypeAffichageDetailExportVerdane& l = lignes_.Ligne(size_t(ligne));
  if (l.nonExporte && colonne >= ColMatiere) return colonne == ColMatiere ? Q(l.raisons) : QString();
  switch (colonne) {
    case ColPeriode: return Q(l.quand);
    case ColDuree: return Q(l.duree);
    case ColMatiere: return Q(l.matiere);
    case ColClasse: return Q(l.classes);
    case ColProf: return Q(l.professeurs);
    case ColInformation:
      return l.seulementService ? Q(EcrAffCoursDetailExportVERDANEUniquementService) : QString();
    default: return {};
  }
}

// Number of columns a cell covers: 1 for an ordinary one, 0 for a column not shown or lying under
// the reasons. If the teacher is the last column shown, the reasons cover 4 - 2 + 1 = 3 columns;
// with the information column they cover 4.
int TCadreDetailCoursExportVERDANE::EtendueCellule(int ligne, Colonne colonne) const {
  if (ligne < 0 || size_t(ligne) >= lignes_.Nombre() || colonne > DerniereColonneAffichee()) return 0;
  if (!lignes_.Ligne(size_t(ligne)).nonExporte || colonne < ColMatiere) return 1;
  return colonne == ColMatiere ? DerniereColonneAffichee() - ColMatiere + 1 : 0;
}

// Red marks the reasons for not exporting and the remark that only the service is exported; the
// test follows the same cases as TexteCellule.
bool TCadreDetailCoursExportVERDANE::CelluleEnRouge(int ligne, Colonne colonne) const {
  if (ligne < 0 || size_t(ligne) >= lignes_.Nombre()) return false;
  const TypeAffichageDetailExportVerdane& l = lignes_.Ligne(size_t(ligne));
  return (l.nonExporte && colonne >= ColMatiere) || (colonne == ColInformation && l.seulementService);
}

void TCadreDetailCoursExportVERDANE::DessinerCellule(Colonne colonne, int32_t ligne, const QRect& rect,
                                                    bool selectionnee) {
  TKvdStringList* l = liste_->Liste();
  QPainter* p = l->Canvas();
  if (!p || ligne < 0 || size_t(ligne) >= lignes_.Nombre()) return;
  QRect zone = rect;
  Colonne source = colonne;
  // True for the subject column of a course not exported and also for the columns it covers, whose
  // span is 0: each of them has to paint its share.
  const bool etendue = EtendueCellule(ligne, colonne) != 1;
  if (etendue) {
    // The reasons' cell spreads from the subject to the last shown column:
    // each of its columns paints its part of the one cell, the lines between
    // them included.
    const auto position = [this](Colonne c) {
      // Columns are looked up by identifier and placed by their display position, so the geometry
      // follows the list's layout, not the enumeration.
      return liste_->PositionAffichageColonne(liste_->IndiceColonne(ColonnesDetail[c].identifiant)) - 1;
    };
    const int32_t y = ligne + l->FixedRows(), x = position(colonne);
    // The whole spread cell, from the subject to the last column shown. Every slice draws the same
    // text from this same left edge, which is what makes the words continue from one column to the
    // next.
    const QRect cellule = l->RectangleCellules(position(ColMatiere), y, position(DerniereColonneAffichee()), y);
    zone = QRect(QPoint(cellule.left(), rect.top()), QPoint(cellule.right(), rect.bottom()));
    source = ColMatiere;
    // The slice runs up to the pixel before the next column, so it covers the separating line; the
    // last column stops at its own edge.
    const int32_t droite = colonne == DerniereColonneAffichee() ? rect.right() : l->RectangleCellule(x + 1, y).left() - 1;
    p->save();
    // The clip keeps each column from painting over its neighbours, since the fill and the text
    // below address the whole spread cell. The matching restore() at the end removes it.
    p->setClipRect(QRect(rect.topLeft(), QPoint(droite, rect.bottom())), Qt::IntersectClip);
    p->fillRect(zone, VersQColor(selectionnee ? l->CouleurSelection() : l->Color()));
  }
  const QPen ancien = p->pen();
  if (CelluleEnRouge(ligne, source)) p->setPen(Qt::red);
  // Centring applies to the duration alone, a column that the reasons never cover.
  DessinerTexteAvecMarges(*p, zone, TexteCellule(ligne, source), 3, 2,
                          colonne == ColDuree ? Qt::AlignHCenter : Qt::AlignLeft);
  p->setPen(ancien);
  if (etendue) p->restore();
}

bool TCadreDetailCoursExportVERDANE::Remplir(uint32_t cours) {
  // The sheet's courses are shown again afterwards: the cut, undone by the
  // rollback, went through their displays.
  TCardinalDynArray fiche;
  // The selection is taken before the fill, so that the same courses can be refreshed once it is
  // over. information_ is handed to the fill and read by Afficher, which therefore comes last.
  SelectionnerCoursFicheTableau(fiche);
  const bool montre = RemplirDetailExportVerdane(lignes_, cours, information_);
  ActualiserAffichagesCours(fiche, false);
  Afficher();
  return montre;
}

// The column is shown or hidden before the size is read by TailleListe. The repaint is requested
// explicitly because a new course may have as many lines as the previous one, with other texts.
void TCadreDetailCoursExportVERDANE::Afficher() {
  liste_->SetColonneVisible(ColonnesDetail[ColInformation].identifiant, information_);
  liste_->InitialiserNombreLignes(int32_t(lignes_.Nombre()), 0, 0);
  liste_->Liste()->viewport()->update();
}

QSize TCadreDetailCoursExportVERDANE::TailleListe() const { return {liste_->LargeurTotale(), liste_->HauteurTotale()}; }

// Returns false, after a message, when there is nothing to show; the window has been built by then
// but is never opened. Without a parent, the active window takes its place.
bool AfficherDetailExportVerdane(uint32_t cours, QWidget* parent) {
  TQLSkinFormArrondie fiche(parent ? parent : QApplication::activeWindow(), QString(),
                            ServicesApplicationToolkit().GetSkinData(1));
  PreparerFicheDialogue(fiche, "FicheDetailCoursExportVERDANE");
  fiche.SetCaption(Q(EcrListeCoursDetaildesCours));
  auto* colonne = new QVBoxLayout(fiche.Client());
  auto* cadre = new TCadreDetailCoursExportVERDANE(fiche.Client());
  colonne->addWidget(cadre);
  if (!cadre->Remplir(cours)) {
    AfficherBoiteDeDialogue(true, EcrAffCoursDetailExportVERDANEAucunePiece.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_InformationSimple);
    return false;
  }
  // The dialog takes the list's whole width and height, within the screen.
  const QSize taille = cadre->TailleListe();
  // Leaves 40 in width and 80 in height around the list: 850 by 300 asks for at least 890 by 380.
  // expandedTo never makes the window smaller than it already is.
  fiche.resize(fiche.size().expandedTo(taille + QSize(40, 80)));
  fiche.exec();
  return true;
}

void InstallerExportVerdaneFenetres() {
  InstallerExportVerdane();
  TypePortsExportVerdane& p = PortsExportVerdane();
  p.Patienter = [](TypeEtapeExportVerdane etape, const std::function<void()>& routine) {
    // The groups the planner does not keep go with the rollback: no step of
    // their own.
    const TChaineRessource* textes[] = {&SupDBasePreparationExport, &SupDBaseExportVerdaneEnCours,
                                        &SupDBaseRestaurationEnCours};
    // The step's value is the index, so the three texts must follow the order of
    // TypeEtapeExportVerdane, and a step added to it needs its own text here.
    Patienter2(textes[etape]->Texte(), routine);
  };
  p.ConfirmerGroupes = [](bool& supprimer) {
    bool conserver = true;
    // Reset before the question, so a value left by the caller cannot pass for a tick. The answer
    // itself comes back as the return value; `conserver` is needed by the call but not read
    // afterwards.
    supprimer = false;
    // Yes with "Supprimer ces groupes" ticked deletes them: No, which keeps
    // them, is the default.
    const int32_t reponse = DemanderConfirmationAvecDeuxChoix(
        SupDBaseExportVerdaneTitre1.Texte(), SupDBaseExportVerdaneConservation.Texte(),
        SupDBaseExportVerdaneSuppression.Texte(), true, true, false, conserver, supprimer,
        SupDBaseExportVerdaneTitre2.Texte(), false, true);
    return reponse == 6;
  };
  p.SignalerErreur = [](const std::string& erreur) {
    // The detail goes on a line of its own, and only if there is one, so an empty error leaves no
    // blank line.
    AfficherBoiteDeDialogue(true, SupDBaseErreurEcriture.Texte() + (erreur.empty() ? "" : "\r\n" + erreur), "", false,
                            0, 0, 0, nullptr, BD_OK, GB_Alerte);
  };
  LibellesDetailVerdane().Matiere = [](uint32_t matiere) { return LibelleSelonAffichage(CR_Matieres, matiere); };
  LibellesDetailVerdane().Ressource = [](uint32_t ressource) { return LibelleRessourceSelonAffichage(ressource); };
  // Called without a parent, so the dialog opens over the active window. Its result is not needed,
  // as the empty case has already been told to the user.
  ModificationsColonnesCours().DetailExport = [](uint32_t cours) { AfficherDetailExportVerdane(cours); };
}

}  // namespace vt
