#pragma once
// The column editor: the modal dialog in which the planner chooses which
// columns a list shows and in which order. The columns of one list kind
// stand in two lists, available and shown; optional columns pass from one
// to the other, shown ones move up and down, and the catalogue widths come
// back on request. Every change reaches the table and the list on screen at
// once; Cancel puts the table back as it was when the dialog opened.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

namespace vt {

class TQLSkinListe;
class TQLSkinTransfert;
class TQLbsSkinButton;
class TQLCheckBox;

// The list kind being edited.
uint8_t& SorteListeEditee();

// What the editor asks of the main window and its list screens.
struct TPortsEditeurColonnes {
  // The genre of the current list of the main window (1 subjects, 3
  // teachers, 4 diplomas, 5 students, 6 groups, 7 rooms, 8 courses, 10
  // reservation requests); nothing leaves the edited kind as it is.
  std::function<std::optional<int32_t>()> GenreListeCourante;
  // The list control of the current genre.
  std::function<TQLSkinListe*()> ListeCible;
  // The list of the current genre applies its columns again; unset, the
  // table is applied to the target list.
  std::function<void()> InitialiserColonnes;
  // The main window lays its current display out again.
  std::function<void()> RecomposerAffichage;
  // The screen's width class (0 to 6).
  std::function<uint8_t()> ClasseLargeur;
  // The teaching-services display, when it is the current display: its view
  // (VueServices: 0 by subject, 1 by teacher, 2 by diploma, 3 by room);
  // nothing otherwise.
  std::function<std::optional<int32_t>()> VueServices;
  // Its services list and, on the view by teacher, its totals list.
  std::function<TQLSkinListe*()> ListeServices, ListeTotaux;
  // It refreshes itself (declaring its family columns again); it lays its
  // panel out again.
  std::function<void()> ActualiserServices, DisposerServices;
  // The base is marked modified.
  std::function<void()> SignalerModification;
};
TPortsEditeurColonnes& PortsEditeurColonnes();

// SorteListeEditee from the current list genre.
void ColonnesListeCourante();
// The dialog for the current list, shown modally and freed.
void EditerColonnesListes(QWidget* parent = nullptr);
// Once the planner validates his columns, a subject, diploma, room, student
// (first key) or course criterion whose column he hid goes back to its
// default, the list's sort cursor with it, and the list sorts again: a list
// must not stay ordered by a column nobody sees.
void ReinitialiserCriteresTriMasques(uint8_t sorte, TQLSkinListe* liste);

class TFicheEditionDesListes : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheEditionDesListes(QWidget* parent, TQLSkinListe* cible);
  ~TFicheEditionDesListes() override;

  TQLSkinTransfert* Transfert() const { return transfert_; }
  TQLbsSkinButton* BoutonFermer() const { return fermer_; }
  TQLbsSkinButton* BoutonAnnuler() const { return annuler_; }
  TQLbsSkinButton* BoutonLargeurs() const { return largeurs_; }
  // The two family boxes, shown on the services view by teacher.
  TQLCheckBox* CaseMatiere() const { return caseMatiere_; }
  TQLCheckBox* CaseClasse() const { return caseClasse_; }
  // The subject-family box (1) or the diploma-family box (2) clicked.
  void ChoisirFamilles(uint8_t choix);
  // The identifier an element of the two lists stands for.
  std::string IdentifiantDe(uint32_t element) const;
  uint32_t ElementDe(std::string_view identifiant) const;
  std::optional<TypeDefinitionColonne> DefinitionDe(uint32_t element) const;

  // The two lists filled again from the table.
  void Remplir();
  void LargeursParDefaut();

 private:
  void ApresPassage();
  void ApresDeplacement(uint32_t dessus, uint32_t dessous, bool versLeHaut);
  void Reappliquer();
  uint8_t Classe() const;
  bool SurServices() const { return vue_.has_value(); }
  bool ParProfesseur() const { return vue_ == 1; }
  bool PeutDeplacer(uint32_t element, bool versLeHaut) const;
  void AfficherColonne(const TypeDefinitionColonne& d, bool affichee);
  int32_t DeplacerColonnes(const TypeDefinitionColonne& d, int32_t rang, bool commeFamille);
  void MettreAJourCases();

  TQLSkinListe* cible_ = nullptr;
  TQLSkinListe* totaux_ = nullptr;
  std::optional<int32_t> vue_;
  TQLCheckBox *caseMatiere_ = nullptr, *caseClasse_ = nullptr;
  TQLSkinTransfert* transfert_ = nullptr;
  TQLbsSkinButton *fermer_ = nullptr, *annuler_ = nullptr, *largeurs_ = nullptr;
  std::vector<std::string> identifiants_;
  bool annule_ = false;
  uint8_t choixFamillesOuverture_ = 0;
  // The columns of the target list's two sort cursors at opening: a column
  // hidden in the dialog sends its cursor to a neighbour, and Cancel brings
  // the cursor back with the column.
  QString curseursOuverture_[2];
  // The table's current record kept around each operation of the panel,
  // one per side.
  uint32_t positions_[2] = {0, 0};
};

}  // namespace vt
