/*
 * Changes the Verdane export status of a set of courses, through callbacks held in one shared
 * instance. InstallerStatusExportVerdane fills them and has to run first, since
 * ModifierStatusExportVerdane returns false without the main ones. That function gets the courses,
 * has a status chosen, asks for confirmation where needed, writes, reports the courses left
 * unchanged and refreshes the displays. The chooser borrows the shared selection window and shows
 * the rows of LignesStatus, and the chosen rank leads back to a status through the same table.
 */
#include "exchange/windows/StatusExportVerdaneFenetres.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <array>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/StatusExportVerdane.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/object/InstanceStatique.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// Bits 1 to 52 are set and bit 0 is clear. Masking a period with it keeps bit 0 from upsetting the
// comparison with the full year.
constexpr uint64_t ToutesLesSemaines = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

struct TLigneStatus {
  TypeStatusExportationVerdane status;
  const char* image;  // the picture's stored name ("Et" for "&")
  const TChaineRessource* texte;
};
// The chooser's rows, in the order of the statuses.
const std::array<TLigneStatus, 3>& LignesStatus() {
  // The drawing, the number of rows shown and the status returned all follow this table, so a row
  // can be moved here without touching the chooser.
  static const std::array<TLigneStatus, 3> lignes{{
      {TypeStatusExportationVerdane::SVD_ExporterNotation, "CoursExportVDCoursEtService",
       &SupAffStatusExportVerdaneSelService},
      {TypeStatusExportationVerdane::SVD_ExporterKVD, "CoursExportVDCours", &SupAffStatusExportVerdaneSelKVD},
      {TypeStatusExportationVerdane::SVD_NonExporte, "CocheCroixRouge", &SupAffStatusExportVerdanePasExporter},
  }};
  return lignes;
}

const TLigneStatus* LigneDeLaListe(int32_t aRow, TKvdCustomAbstractList* l) {
  // With one fixed row, aRow 1 gives index 0 and aRow 4 gives index 3, past the table, hence null.
  // A title row gives a negative index, tested before the cast to size_t would turn it into a huge
  // number.
  const int32_t ligne = aRow - l->FixedRows();
  return ligne >= 0 && size_t(ligne) < LignesStatus().size() ? &LignesStatus()[size_t(ligne)] : nullptr;
}

void DessinerImageStatus(TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  const TLigneStatus* ligne = LigneDeLaListe(aRow, l);
  if (!ligne || !l->Canvas()) return;
  const QImage image = ImageColonne(ligne->image);
  // The picture is centred at its own size: 16 pixels wide in a cell of 25, it starts (25 - 16) /
  // 2 = 4 pixels from the left.
  l->Canvas()->drawImage(QPoint(rect.left() + (rect.width() - image.width()) / 2,
                                rect.top() + (rect.height() - image.height()) / 2),
                         image);
}

void DessinerTexteStatus(TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  const TLigneStatus* ligne = LigneDeLaListe(aRow, l);
  if (!ligne || !l->Canvas()) return;
  l->Canvas()->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(*ligne->texte));
}

}  // namespace

VT_INSTANCE_STATIQUE(ActionsStatusExportVerdane, TActionsStatusExportVerdane)

bool ModifierStatusExportVerdane(bool depuisListe) {
  // These three callbacks are indispensable; the others are tested where they are used and may be
  // absent.
  const TActionsStatusExportVerdane& a = ActionsStatusExportVerdane();
  if (!a.CoursFiche || !a.Choisir || !a.Modifier) return false;
  const TCardinalDynArray cours = a.CoursFiche();
  if (cours.empty()) return false;
  TypeStatusExportationVerdane status{};
  if (!a.Choisir(status)) return false;
  // Stops before any question when the courses all have the chosen status already. Without the
  // Status callback, a course counts as different.
  bool differe = false;
  for (uint32_t c : cours) differe = differe || !a.Status || a.Status(c) != status;
  if (!differe) return false;

  // The status holds for the whole year: asked over a narrower active
  // period, the user is told so, unless the list was clicked on courses
  // lying wholly inside that period.
  const uint64_t periode = (a.PeriodeActive ? a.PeriodeActive() : ToutesLesSemaines) & ToutesLesSemaines;
  const bool pleine = periode == ToutesLesSemaines;
  bool dansLaPeriode = true;
  // `Semaines(c) & ~periode` keeps the course's weeks outside the period. With bits 5 to 10 as the
  // period, a course on bits 9 to 11 leaves bit 11 and is not inside. Without the Semaines
  // callback the result is false, so a narrower period leads to the question.
  for (uint32_t c : cours) dansLaPeriode = dansLaPeriode && a.Semaines && (a.Semaines(c) & ~periode) == 0;
  if (!(depuisListe && (pleine || dansLaPeriode)) && a.Confirmer) {
    bool oui = false;
    if (!pleine) {
      const std::string titre = SupAffStatusExportVerdanePeriodeActive.Texte() + " " +
                                (a.TexteSemaines ? a.TexteSemaines(periode) : std::string());
      const std::string message =
          SupAffStatusExportVerdaneLeStatutNePeutEtre.Texte() + "\r\n" +
          (cours.size() == 1 ? SupAffStatusExportVerdaneConfirmezModificationToutesPeriodesDuCours.Texte()
                             : SupAffStatusExportVerdaneConfirmezModificationToutesPeriodesDesCours.Texte());
      oui = a.Confirmer(titre, message, true);
    } else {
      // Reached only when the command does not come from the list, as a list click over the full
      // year skips the question.
      oui = a.Confirmer("", SupAffStatusExportVerdaneConfirmationModication.Texte(), false);
    }
    if (!oui) return false;
  }

  uint32_t changes = 0;
  // A failed Modifier counts as no change, whatever number it left behind, and ends in the same
  // message.
  if (!a.Modifier(cours, status, changes)) changes = 0;
  if (changes == 0) {
    if (a.Informer) a.Informer(SupAffStatusExportVerdaneAucunCoursModifie.Texte());
  } else if (changes < cours.size() && a.Informer) {
    // The courses left unchanged out of those asked.
    a.Informer(SupAffStatusExportVerdaneDesCoursPasModifies.Texte() + " (" +
               std::to_string(cours.size() - changes) + "/" + std::to_string(cours.size()) + ")");
  }
  // The list's cell concludes itself (the base marked, the list sorted again
  // when the status is a sort key).
  if (changes && !depuisListe && a.Conclure) a.Conclure();
  // Runs even when no course was changed, unlike Conclure.
  if (a.ActualiserAffichages) a.ActualiserAffichages(cours);
  return changes != 0;
}

bool ChoisirStatusExportVerdane(TypeStatusExportationVerdane& status) {
  TFicheSelection& f = TFicheSelection::Instance();
  // The window is a shared instance, so it is hidden, set up again and emptied of its columns
  // before this chooser adds its own; otherwise those of an earlier use could remain.
  f.hide();
  f.InitialiserSelection(GS_Liste, false, false, false, 0, false);
  f.SetCaption(Q(SupAffSelectionnerStatusExportVerdane));
  f.BoutonAnnuler()->SetCaption(QString::fromStdString(TChaineRessource("SupConstAnnuler", "Annuler").Texte()));
  TQLSkinListe* l = f.ListeSelection();
  l->SupprimerColonnes();
  l->AjouterColonne("1", 25, "", TFicheSelection::ModifierCellule, DessinerImageStatus);
  l->AjouterColonne("2", 300, "", TFicheSelection::ModifierCellule, DessinerTexteStatus);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  // Over the course list when it has the focus, else the main window.
  QWidget* liste = QApplication::focusWidget();
  // The anchor is in screen coordinates: the focused widget's corner is converted, its size kept.
  const QRect ancre = liste ? QRect(liste->mapToGlobal(QPoint(0, 0)), liste->size()) : RectangleFenetrePrincipale();
  if (f.AfficherSelection(ancre, int32_t(LignesStatus().size()), {}, {}, true, false) != 1 ||
      l->NombreSelections() == 0)
    return false;
  // Ranks start at 1: rank 3 reads index 2, SVD_NonExporte. A rank outside the table is refused
  // and leaves `status` untouched.
  const uint32_t rang = l->LigneSelectionnee(1);
  if (rang < 1 || rang > LignesStatus().size()) return false;
  status = LignesStatus()[rang - 1].status;
  return true;
}

void InstallerStatusExportVerdane() {
  TActionsStatusExportVerdane& a = ActionsStatusExportVerdane();
  a.CoursFiche = [] {
    TCardinalDynArray cours;
    SelectionnerCoursFicheTableau(cours);
    return cours;
  };
  a.Status = [](uint32_t cours) {
    // A course that cannot be read gets a status that the chooser does not offer, so it counts as
    // different from the choice.
    TypeCoursXi c{};
    return TCours::Lire(cours, c) ? TypeStatusExportationVerdane(c.statusExportationVerdane)
                                  : TypeStatusExportationVerdane::SVD_ExporterSeulementNotation;
  };
  a.Semaines = SemainesExportVerdane;
  a.PeriodeActive = [] { return ParametresTraitement().DomaineTraitement(true).Semaines(); };
  a.Choisir = ChoisirStatusExportVerdane;
  a.Confirmer = [](const std::string& titre, const std::string& message, bool) {
    // No user setting spares this question yet: the box is always shown.
    return AfficherBoiteDeDialogue(true, message, titre, false, 0, 0, 0, nullptr, BD_Oui | BD_Non, GB_Confirmation) ==
           BD_ReponseOui;
  };
  a.Informer = [](const std::string& message) {
    AfficherBoiteDeDialogue(true, message, "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  a.Modifier = [](const TCardinalDynArray& cours, TypeStatusExportationVerdane status, uint32_t& nombre) {
    return ModifierStatusExportTableauParService(cours, status, nombre);
  };
  a.Conclure = [] {
    SignalerModificationBase();
    // The list rebuilt, and sorted again when the status is one of its keys.
    if (TFicheListeCours2* liste = TFicheListeCours2::Instance()) liste->ApresModificationColonne(CC_StatusExport);
  };
  a.ActualiserAffichages = [](const TCardinalDynArray& cours) { ActualiserAffichagesCours(cours, false); };
  a.TexteSemaines = [](uint64_t semaines) { return DomaineEnTexte(TypeDomaineHebdomadaire::DepuisEntier64(semaines)); };
  // The course list's status column calls the same function, whose `depuisListe` argument then
  // decides on the question and on Conclure.
  ModificationsColonnesCours().StatutExport = ModifierStatusExportVerdane;
}

}  // namespace vt
