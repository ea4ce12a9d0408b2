#pragma once
// The sent letters of the teachers' and students' tabs: the list of the
// letters sent to one kind of recipient, grouped for students by class and
// person with levels that fold and unfold, reprinted or deleted from it;
// and beside it the viewer that shows the selected letter read-only, as it
// was merged and archived.

#include <QWidget>
#include <cstdint>
#include <set>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vt {

class TFrameRichTextWPTools;
class TLignesArchiveCourrier;
class TPlageJoursArchive;
class TQLSkinListe;

VT_TEXTE(EcrListeArchiveCourrierReimprimerLaSelection, "Réimprimer la sélection")
VT_TEXTE(EcrListeArchiveCourrierSupprimerLaSelection, "Supprimer la sélection")
VT_TEXTE(EcrListeArchiveCourrierConfirmationMultiSuppression,
         "Confirmez-vous la suppression des courriers sélectionnés ?")
VT_TEXTE(EcrListeArchiveCourrierConfirmezSuppressionArchive,
         "Confirmez-vous la suppression de cet élément de l'archive ?")
VT_TEXTE(EcrListeArchiveCourrierConfirmationMultiImpression,
         "Confirmez-vous la réimpression des courriers sélectionnés ?")
VT_TEXTE(EcrListeArchiveCourrierHintBtnCumul, "Sans regroupement")
VT_TEXTE(EcrListeArchiveCourrierHintBtnNiv1, "Regroupement par promotion")
VT_TEXTE(EcrListeArchiveCourrierHintBtnNiv2, "Regroupement par étudiant")
VT_TEXTE(EcrListeArchiveCourrierHintBtnNiv3, "Détail des courriers")
// Keys other screens declare too, under names of their own here.
inline const TChaineRessource ArchiveCourrierTri1{"SupConstTri1", "1er tri"};
inline const TChaineRessource ArchiveCourrierTri2{"SupConstTri2", "2e tri"};
inline const TChaineRessource ArchiveCourrierTraitement{"SupConstTraitement_en_cours...6", "Traitement en cours..."};
VT_TEXTE(EcrAffArchiveCourrierArchiveNonPresente, "Le fichier de ce courrier n'est pas présent.")
VT_TEXTE(EcrListeArchiveCourrierAucunCourrierSelectionne, "Aucun courrier n'est sélectionné.")
VT_TEXTE(EcrListeArchiveCourrierAucunCourrierLisible,
         "Aucun des courriers sélectionnés n'a pu être lu : leurs fichiers ne sont pas présents.")
VT_TEXTE(EcrListeArchiveCourrierCourriersIllisibles_DD,
         "%0:d courriers sur %1:d n'ont pas été réimprimés : leurs fichiers ne sont pas présents.")

// The list genre of the sent letters, and the kind of its columns in the
// column catalogue.
inline constexpr int32_t GenreListeArchiveCourriers = 13;
inline constexpr uint8_t SorteListeArchiveCourriers = 27;
// The list's columns, by kind: class, recipient, date, model, category,
// count of a group row.
enum class TColonneArchiveCourrier : int32_t { Classe = 1, Destinataire, Date, Modele, Categorie, Cumul };

class TFicheListeArchiveCourriers : public QWidget, public IAffichageListe {
  Q_OBJECT
 public:
  // genre: 0 teachers, 1 students.
  TFicheListeArchiveCourriers(QWidget* parent, int32_t genre);
  ~TFicheListeArchiveCourriers() override;
  static TFicheListeArchiveCourriers* Courante();

  int32_t GenreListe() const override { return GenreListeArchiveCourriers; }
  // The sent letters of the selected letter rows.
  std::vector<uint32_t> LireSelection() const override;
  int32_t NombreLignesDonnees() const override;
  void Actualiser(bool garderSelection) override;

  int32_t Genre() const noexcept { return genre_; }
  // 0 flat (letters only); 1 to 3 the class, person and letter levels.
  int32_t Niveau() const noexcept { return niveau_; }
  void ChoisirNiveau(int32_t niveau);
  // A group row opens or closes (the row shown, from 0).
  void Basculer(int32_t ligne);
  // The row's index in the store for a shown row; -1 beyond.
  int32_t LigneDuMagasin(int32_t ligne) const;
  // What a cell of a shown row (from 0) says, as drawn; a group row is bold.
  QString TexteCellule(int32_t ligne, TColonneArchiveCourrier colonne) const;
  bool EstGroupe(int32_t ligne) const;
  // Whether the list shows that column.
  bool ColonneAffichee(TColonneArchiveCourrier colonne) const;
  // `seul`: the question about the one letter selected.
  bool Supprimer(bool confirmer, bool seul = false);
  bool Reimprimer(bool confirmer);
  // The range of days (see TPlageJoursArchive).
  TDateTime PremierJour() const;
  TDateTime DernierJour() const;
  // A sort cursor (1 or 2) set on a column (1 .. the columns of the kind:
  // with the class column class, person, date, model, category), as the
  // list's cursor is moved onto that column's title.
  void ChoisirTri(int32_t curseur, int32_t colonne);
  int32_t ColonneTri(int32_t curseur) const noexcept { return curseur == 2 ? tri2_ : tri1_; }
  // Shown rows selected (from 0), as the planner clicks them.
  std::vector<int32_t> LignesSelectionnees() const;

  TQLSkinListe* Liste() const noexcept { return liste_; }
  QPushButton* BoutonSupprimer() const noexcept { return supprimer_; }
  QPushButton* BoutonReimprimer() const noexcept { return reimprimer_; }
  QComboBox* ComboDateDebut() const;
  QComboBox* ComboDateFin() const;

 private:
  void NoterParametres() const;
  void Reconstruire();
  void Afficher();
  void SelectionChangee();
  void PlacerColonnes();
  void TriChange();
  void DessinerCellule(TColonneArchiveCourrier colonne, int32_t aRow, const QRect& rect, bool selectionnee);
  // The columns the kind offers, in the sort cursors' numbering.
  std::vector<TColonneArchiveCourrier> ColonnesTriables() const;

  int32_t genre_;
  int32_t niveau_ = 0;
  // Per row of the store: folded (group rows) and shown.
  std::vector<uint8_t> ouvert_, visible_;
  std::vector<size_t> affichees_;  // store rows in the order shown
  // Letters whose own file, or whose model, is gone.
  std::set<uint32_t> fichierAbsent_, modeleAbsent_;
  QLabel* titre_;
  TPlageJoursArchive* plage_;
  int32_t tri1_ = 1, tri2_ = 2;
  TQLSkinListe* liste_;
  QPushButton *supprimer_, *reimprimer_;
};

class TFicheAffichageArchiveCourrier : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageArchiveCourrier(QWidget* parent = nullptr);
  ~TFicheAffichageArchiveCourrier() override;
  static TFicheAffichageArchiveCourrier* Courante();

  void Masquer() override;
  void Actualiser(int32_t code) override;
  // The list's selection changed: the letter shown when it is one letter.
  void SelectionChangee(const std::vector<uint32_t>& courriers, bool uneLigne);

  uint32_t CourrierAffiche() const noexcept { return charge_; }
  QLabel* MessageAucuneSelection() const noexcept { return aucune_; }
  QLabel* MessageArchiveAbsente() const noexcept { return absente_; }
  TFrameRichTextWPTools* Cadre() const noexcept { return cadre_; }

 private:
  uint32_t charge_ = 0;
  QWidget* modele_;
  QLabel *aucune_, *absente_;
  TFrameRichTextWPTools* cadre_;
};

// The frames of the ARCHIVELETTRETYPE displays of both tabs.
void InstallerEcransArchiveCourriers();

}  // namespace vt
