#include "exchange/windows/ExportVerdaneFenetres.h"

#include <QApplication>
#include <QHeaderView>
#include <QVBoxLayout>

#include "domain/services/TraitementsCours.h"
#include "exchange/verdane/ExportVerdane.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/Confirmation.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

const TChaineRessource TitreDate{"SupConstDate1", "Date"};
const TChaineRessource TitreDuree{"SupConstDurée", "Durée"};
const TChaineRessource TitreMatiere{"SupConstMatière2", "Matière"};
const TChaineRessource TitreClasse{"SupConstClasse", "Classe"};
const TChaineRessource TitreEnseignant{"SupConstEnseignant1", "Enseignant"};

struct TColonneDetail {
  const char* identifiant;
  int largeur;
  const TChaineRessource* titre;
};
const TColonneDetail ColonnesDetail[TCadreDetailCoursExportVERDANE::NombreColonnes] = {
    {"ColCoursPeriode", 150, &TitreDate},
    {"ColCoursDuree", 50, &TitreDuree},
    {"ColCoursMatiere", 150, &TitreMatiere},
    {"ColCoursClasse", 150, &TitreClasse},
    {"ColCoursProf", 150, &TitreEnseignant},
    {"ColInformation", 200, &EcrAffCoursDetailExportVERDANEInformation},
};

QTableWidgetItem* Cellule(const std::string& texte, bool rouge = false) {
  auto* item = new QTableWidgetItem(Q(texte));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (rouge) item->setForeground(Qt::red);
  return item;
}

}  // namespace

TCadreDetailCoursExportVERDANE::TCadreDetailCoursExportVERDANE(QWidget* parent) : TQLSkinFrame(parent) {
  setObjectName("CadreDetailCoursExportVERDANE");
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  liste_ = new QTableWidget(0, NombreColonnes, this);
  liste_->setObjectName("FListeCours");
  liste_->verticalHeader()->hide();
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont gras = liste_->horizontalHeader()->font();
  gras.setBold(true);
  liste_->horizontalHeader()->setFont(gras);
  for (int c = 0; c < NombreColonnes; ++c) {
    auto* titre = new QTableWidgetItem(Q(*ColonnesDetail[c].titre));
    titre->setData(Qt::UserRole, QString::fromLatin1(ColonnesDetail[c].identifiant));
    titre->setFont(gras);
    liste_->setHorizontalHeaderItem(c, titre);
    liste_->setColumnWidth(c, ColonnesDetail[c].largeur);
  }
  colonne->addWidget(liste_);
}

bool TCadreDetailCoursExportVERDANE::Remplir(uint32_t cours) {
  // The sheet's courses are shown again afterwards: the cut, undone by the
  // rollback, went through their displays.
  TCardinalDynArray fiche;
  SelectionnerCoursFicheTableau(fiche);
  const bool montre = RemplirDetailExportVerdane(lignes_, cours, information_);
  ActualiserAffichagesCours(fiche, false);
  Afficher();
  return montre;
}

void TCadreDetailCoursExportVERDANE::Afficher() {
  liste_->clearSpans();
  liste_->setRowCount(int(lignes_.Nombre()));
  liste_->setColumnHidden(ColInformation, !information_);
  const int derniere = information_ ? ColInformation : ColProf;
  for (int r = 0; r < int(lignes_.Nombre()); ++r) {
    const TypeAffichageDetailExportVerdane& l = lignes_.Ligne(size_t(r));
    liste_->setItem(r, ColPeriode, Cellule(l.quand));
    QTableWidgetItem* duree = Cellule(l.duree);
    duree->setTextAlignment(Qt::AlignCenter);
    liste_->setItem(r, ColDuree, duree);
    if (l.nonExporte) {
      // One cell from the subject to the last shown column, with the reasons.
      liste_->setItem(r, ColMatiere, Cellule(l.raisons, true));
      liste_->setSpan(r, ColMatiere, 1, derniere - ColMatiere + 1);
      continue;
    }
    liste_->setItem(r, ColMatiere, Cellule(l.matiere));
    liste_->setItem(r, ColClasse, Cellule(l.classes));
    liste_->setItem(r, ColProf, Cellule(l.professeurs));
    liste_->setItem(r, ColInformation,
                    Cellule(l.seulementService ? EcrAffCoursDetailExportVERDANEUniquementService.Texte() : "", true));
  }
}

QSize TCadreDetailCoursExportVERDANE::TailleListe() const {
  int largeur = 2 * liste_->frameWidth(), hauteur = 2 * liste_->frameWidth() + liste_->horizontalHeader()->height();
  for (int c = 0; c < NombreColonnes; ++c)
    if (!liste_->isColumnHidden(c)) largeur += liste_->columnWidth(c);
  for (int r = 0; r < liste_->rowCount(); ++r) hauteur += liste_->rowHeight(r);
  return {largeur, hauteur};
}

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
    Patienter2(textes[etape]->Texte(), routine);
  };
  p.ConfirmerGroupes = [](bool& supprimer) {
    bool conserver = true;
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
    AfficherBoiteDeDialogue(true, SupDBaseErreurEcriture.Texte() + (erreur.empty() ? "" : "\r\n" + erreur), "", false,
                            0, 0, 0, nullptr, BD_OK, GB_Alerte);
  };
  LibellesDetailVerdane().Matiere = [](uint32_t matiere) { return LibelleSelonAffichage(CR_Matieres, matiere); };
  LibellesDetailVerdane().Ressource = [](uint32_t ressource) { return LibelleRessourceSelonAffichage(ressource); };
  ModificationsColonnesCours().DetailExport = [](uint32_t cours) { AfficherDetailExportVerdane(cours); };
}

}  // namespace vt
