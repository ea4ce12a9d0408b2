#pragma once
// The window listing the occurrences of some courses week by week: date and
// hour, duration, type, teachers, diplomas, rooms, memo and programme
// content. Modal, rebuilt from the base at each refresh; the memo column
// shows the whole memo as hint.

#include <QDialog>

class QPainter;
class QRect;
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/courses/detail/Colonnes.h"
#include "screens/courses/occurrences/LignesDetailPlaceCours.h"
#include "screens/selection/SaisiesSimples.h"

class QPushButton;

namespace vt {

class TQLSkinListe;

VT_TEXTE(EcrDetailPlaceCoursTitreFenetre, "Détail des séances")
VT_TEXTE(SupConstFermer1, "Fermer")
VT_TEXTE(SupConstDate1, "Date")
inline const TChaineRessource SupConstDuree{"SupConstDurée", "Durée"};
VT_TEXTE(SupConstType1, "Type")
VT_TEXTE(SupConstEnseignant1, "Enseignant")
VT_TEXTE(SupConstDiplome2, "Diplôme")
inline const TChaineRessource FenetreDetailPlaceCours_SupConstSalle1{"SupConstSalle1", "Salle"};
VT_TEXTE(SupConstMemo1, "Mémo")
VT_TEXTE(SupConstContenu1, "Contenu")
inline const TChaineRessource SupConstNon_placeE3{"SupConstNon_placé3", "Non placé"};
VT_TEXTE(EcrDetailPlaceCoursColonnes, "Choisir les colonnes")
// Where the window keeps its columns and size among the user's properties.
inline constexpr const char* ProprietesDetailPlaceCours = "DetailPlaceCours";
VT_TEXTE(EcrDetailPlaceCoursExplicationArrondi, "durée moyenne par semaine d'un cours mobile non placé")

VT_TEXTE(SupAffCoursModificationMemoLabel, "Mémo du cours :")

// What editing a cell asks outside the window; each member starts on the
// program's own routine (InstallerEcransOccurrences) and a test replaces it.
// The choices answer false when cancelled or left without a row.
struct TypeEditionDetailPlaceCours {
  std::function<bool(uint32_t& typologie)> ChoisirTypologie;
  std::function<bool(uint32_t& duree)> ChoisirDuree;  // in places
  // The memo window, read-only when modifiable is false.
  std::function<bool(std::string& memo, bool modifiable)> SaisirMemo;
  // The user may change courses: the right, and not a consultation session.
  std::function<bool()> PeutModifier;
  // One course, one week.
  std::function<void(uint32_t cours, uint32_t typologie, int semaine)> ModifierTypologie;
  std::function<void(uint32_t cours, uint32_t duree, int semaine)> ModifierDuree;
  std::function<void(uint32_t cours, const std::string& memo, int semaine)> ModifierMemo;
  // The attached documents of these programme contents, with no owner (no
  // document created); shown only when it lists one.
  std::function<void(const std::vector<uint32_t>& contenus, QWidget* parent)> OuvrirDocuments;
};
TypeEditionDetailPlaceCours& EditionDetailPlaceCours();

class TFicheDetailPlaceCours : public QDialog {
  Q_OBJECT
 public:
  static constexpr int NombreColonnes = 8;
  // Identifiers of the columns, in their declaration order, and their default widths.
  static const char* const Identifiants[NombreColonnes];
  static const int LargeursParDefaut[NombreColonnes];

  TFicheDetailPlaceCours(std::vector<TypeEntreeDetailPlaceCours> entrees, const TypeFiltresDetailPlaceCours& filtres,
                         QWidget* parent = nullptr);
  void Actualiser();
  // A click on a data cell: the type, the duration (not when approximate)
  // and the memo are changed for this course in this week alone; the
  // content opens the documents attached to it.
  // ligne: 0 the first data row; colonne: the declared column (0 "JourHeureDate").
  void Modifier(int ligne, int colonne);
  // The user's columns: moved, hidden, widths (kept when the window closes).
  const TColonnes& Colonnes() const noexcept { return colonnes_; }
  void AppliquerColonnes();
  // The key button of the list opens the columns' choice.
  void ChoisirColonnesAffichees();
  void done(int resultat) override;

  const std::vector<TypeAffichageDetailPlaceCours>& Lignes() const noexcept { return lignes_; }
  // The skinned list: a fixed title row, then a row per occurrence.
  TQLSkinListe* Liste() const noexcept { return liste_; }
  QPushButton* BoutonFermer() const noexcept { return fermer_; }
  // What a cell draws (row 0 the first, declared column) and the hint it gives.
  QString TexteCellule(size_t ligne, int colonne) const;
  QString BulleCellule(size_t ligne, int colonne) const;

 private:
  std::vector<TypeEntreeDetailPlaceCours> entrees_;
  TypeFiltresDetailPlaceCours filtres_;
  std::vector<TypeAffichageDetailPlaceCours> lignes_;
  TQLSkinListe* liste_;
  QPushButton* fermer_;
  TColonnes colonnes_;
  void DessinerCellule(int colonne, QPainter& p, const QRect& rect, size_t ligne, bool selectionnee) const;
  // Each row as high as the lines of its content at that column's width (never lowered).
  void AjusterHauteursLignes(int largeur);
  bool application_ = false;
  // The row of the last edit, selected again after the refresh (by course and week).
  uint32_t coursEdite_ = 0;
  int32_t semaineEditee_ = 0;
};

// Shows the window modally over these courses, each with its weeks; the
// main window's current display is refreshed after it, as its edits may
// have changed courses.
void AfficherDetailPlaceCoursListe(const std::vector<TypeEntreeDetailPlaceCours>& entrees,
                                   const TypeFiltresDetailPlaceCours& filtres, QWidget* parent = nullptr);
// The same over one course (the course list's day-and-hour cell and the main
// menu's course details give the current course over all weeks).
void AfficherDetailPlaceCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool avecJoursFeries = true,
                              bool avecCoursNonPlaces = true, QWidget* parent = nullptr);
// The occupation display opens it on the courses of a cell.
void InstallerEcransOccurrences();

}  // namespace vt
