#pragma once
// What the export to Verdane shows: the wait text of each step, the question
// on the groups it made, the failure of a table; and the detail of a course's
// export, opened from the course list's status cell: a dialog holding the
// frame of the cuts.

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

#include "exchange/verdane/DetailExportVerdane.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/SkinFrame.h"

namespace vt {

VT_TEXTE(SupDBasePreparationExport, "Préparation de l'export ...")
VT_TEXTE(SupDBaseExportVerdaneEnCours, "Export vers Verdane en cours ...")
VT_TEXTE(SupDBaseRestaurationEnCours, "Restauration en cours ...")
VT_TEXTE(SupDBaseExportVerdaneTitre1,
         "Des groupes ont été créés pour les cours suivis par plusieurs classes ou parties de classe.")
VT_TEXTE(SupDBaseExportVerdaneTitre2, "Groupes créés par l'export")
VT_TEXTE(SupDBaseExportVerdaneConservation, "Conserver ces groupes dans la liste des groupes")
VT_TEXTE(SupDBaseExportVerdaneSuppression, "Supprimer ces groupes")
VT_TEXTE(SupDBaseErreurEcriture, "Les tables Verdane n'ont pas toutes pu être écrites.")

VT_TEXTE(EcrListeCoursDetaildesCours, "Détail de l'export du cours")
VT_TEXTE(EcrAffCoursDetailExportVERDANEInformation, "Information")
VT_TEXTE(EcrAffCoursDetailExportVERDANEUniquementService, "Exporté pour les services uniquement")
VT_TEXTE(EcrAffCoursDetailExportVERDANEAucunePiece,
         "Ce cours n'est pas exporté vers Verdane : il n'a pas de détail d'export.")

class TQLSkinListe;

// The cuts of one course, one row each, in date order, in the program's
// skinned list under its title row.
class TCadreDetailCoursExportVERDANE : public TQLSkinFrame {
 public:
  enum Colonne { ColPeriode, ColDuree, ColMatiere, ColClasse, ColProf, ColInformation, NombreColonnes };
  explicit TCadreDetailCoursExportVERDANE(QWidget* parent = nullptr);

  // The rows of the course; false when it has none.
  bool Remplir(uint32_t cours);
  TQLSkinListe* ListeCours() const noexcept { return liste_; }
  // What a cut's row (from 0) shows in a column, and over how many shown
  // columns the cell spreads: the reasons of a cut that is not exported
  // take the subject's cell to the last shown column (0 for the cells they
  // cover).
  QString TexteCellule(int ligne, Colonne colonne) const;
  int EtendueCellule(int ligne, Colonne colonne) const;
  // The reasons and the services-only mark are written in red.
  bool CelluleEnRouge(int ligne, Colonne colonne) const;
  const TAffichageDetailExportVerdane& Lignes() const noexcept { return lignes_; }
  bool InformationVisible() const noexcept { return information_; }
  // The list's whole width and height.
  QSize TailleListe() const;

 private:
  void Afficher();
  void DessinerCellule(Colonne colonne, int32_t ligne, const QRect& rect, bool selectionnee);
  Colonne DerniereColonneAffichee() const { return information_ ? ColInformation : ColProf; }
  TQLSkinListe* liste_;
  TAffichageDetailExportVerdane lignes_;
  bool information_ = false;
};

// The dialog of the course's detail, shown modally over `parent`; false,
// after a message saying why, when the course has no row to show.
bool AfficherDetailExportVerdane(uint32_t cours, QWidget* parent = nullptr);

// The export's wait texts, question and message, the labels of the detail's
// rows, the course list's detail mark, the manual export's port and the
// automatic exchange's slot.
void InstallerExportVerdaneFenetres();

}  // namespace vt
