#pragma once
// Free rooms and places: where, and in which rooms, can this course take
// place? For the course of the course sheet (placing mode), or for a course
// still to be created from the room list (creation mode), the search looks
// at every start place of the week over the wanted weeks, shows on a day
// grid how many rooms are free at each place, and lists the free rooms of
// the place the planner picks with the weeks at which each is free. The
// sheet display "RESERVATIONSALLE" of the courses', rooms' and booking
// requests' tabs.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "screens/planning/plannings/rules/PlacesLibres.h"
#include "screens/planning/plannings/rules/RechercheSalles.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QComboBox;
class QLabel;
class QGroupBox;
class QColor;
class QPainter;

namespace vt {

class TDiagnostics;
class TKvdCustomAbstractList;
class TQLCustomGrille;
class TListeCochee;
class TQLSkinCustomDomaine;
class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLSkinCheckBox;
class TQLSkinRadioButton;
class TQLbsSkinButton;
class TQLbsSkinEdit;

// The timetable shown after placing, by the list the search was opened
// from: courses, booking requests or rooms; empty for the others.
std::string AffichageApresPlacement(int32_t genreListe);

class TQLSkinTreeControl;

class TFicRechercheSallesLibres : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  // Rooms (7) create a course; courses (8) and booking requests (10) place one.
  TFicRechercheSallesLibres(QWidget* parent, int32_t genreListe);
  ~TFicRechercheSallesLibres() override;
  static TFicRechercheSallesLibres* Instance();

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille, const QRect&, const QRect& zone) override;
  void Afficher() override { ToutReinitialiser(); }
  void Masquer() override;
  void Actualiser(int32_t code) override;

  bool CreationCours() const { return creation_; }
  uint32_t CoursCherche() const { return cours_; }
  uint32_t Duree() const { return duree_; }
  void SetDuree(uint32_t places);
  void SetCapacite(uint32_t capacite);
  void SetSemainesVoulues(uint64_t semaines);
  uint64_t SemainesVoulues() const;
  void SetAuMoinsUneSemaine(bool b);
  // 0 the selected rooms, 1 the extracted rooms, 2 all rooms.
  void SetChoixSalles(uint8_t choix);

  // The search over the criteria; false with a message when nothing can be searched.
  bool Rechercher();
  const TPlacesLibres* Resultats() const { return places_.get(); }
  // Chooses a start place as a click on the grid does; false when the
  // course would not end within the day.
  bool ChoisirPlace(uint32_t place);
  uint32_t PlaceChoisie() const { return placeChoisie_; }
  // The rows shown for the chosen place, in the list's order.
  const std::vector<TSallePlace>& SallesAffichees() const { return affichees_; }
  void BasculerSalle(int32_t rangee);
  // Placing mode: the ticked rooms join the course over their chosen weeks,
  // then the course is placed at the chosen place, all in one user
  // operation. A refused place leaves the rooms added, and the message
  // names them. Answers whether the course stands at the place.
  // Creation mode: a course of the rooms' booking subject is created with
  // the ticked rooms and placed there, in one user operation.
  bool PlacerCours();
  // The course given the wanted weeks when its own, within the displayed
  // weeks, differ, after leaving a place other than the chosen one; answers
  // the course that carries them.
  uint32_t DonnerSemainesVoulues(uint32_t cours);
  // After a course placed or created: the main window follows, the course
  // sheet window shows.
  void Suivre(uint32_t cours);
  uint32_t CoursCree() const { return coursCree_; }
  QString TexteCumul() const { return texteCumul_; }
  // Under the editors, "3": the weeks covered by the course's rooms and the
  // ticked ones, their counts as its text, read-only.
  TQLSkinListe* ListeCumul() const { return cumul_; }
  TQLSkinCustomDomaine* DomaineCumul() const { return domaineCumul_; }
  // The wanted weeks' editor.
  TQLSkinCustomDomaine* DomaineCours() const { return domaineCours_; }
  TQLCustomGrille* GrilleSalles() const { return grille_; }
  // The rooms of the chosen place: "1" the tick, "2" the name, "4" the
  // access, "5" the capacity; a click on a row ticks or unticks its room.
  TQLSkinListe* ListeSalles() const { return liste_; }
  // Beside it, row for row, "3": each room's week editor over its cell.
  TQLSkinListe* ListeSemaines() const { return semaines_; }
  // When the rooms do not all fit, right of the editors, row for row, "6":
  // the tick again, near the weeks being edited; hidden otherwise.
  TQLSkinListe* ListeCochesADroite() const { return cochesDroite_; }
  // The editor of a shown row (0 the first), null for none.
  TQLSkinCustomDomaine* EditeurSalle(size_t rangee) const;
  TQLbsSkinButton* BoutonRechercher() const { return rechercher_; }
  // Shown only with site management: "all sites", then the sites by name;
  // the course's own site is chosen at first, the others drawn in red.
  QComboBox* ComboSite() const { return site_; }
  uint32_t SiteChoisi() const { return siteChoisi_; }
  // The sites of the combo, `rang` its selected entry (0 all sites).
  void RemplirSites(uint32_t rang);
  // The sort criterion of the room list (1 to 5, see TPlacesLibres::Charger),
  // given by the rooms' list screen; unset or out of range: name order (2).
  static std::function<uint8_t()>& CritereTriSalles();
  // The access cell of a room (its restriction's dot, its owner), filled
  // with the list's background; given by the rooms' list screen; unset:
  // the cell stays empty.
  static std::function<void(uint32_t salle, QPainter& p, const QRect& cellule, const QColor& fond)>& DessinerAcces();
  // The booking requests selected in their list, given by the requests'
  // list screen; unset: none is selected.
  static std::function<std::vector<uint32_t>()>& DemandesSelectionnees();
  // What follows a course placed or created here, given by the main window:
  // the course becomes the selected and kept one of the course list and the
  // window shows the display named (see AffichageApresPlacement).
  static std::function<void(uint32_t cours, const std::string& affichage)>& ApresPlacement();
  // The rubric tree: one folder per room family that has sub-families, a
  // tick per sub-family, those given ticked at first.
  void RemplirRubriques(const std::vector<uint32_t>& preselectionnees);
  TQLSkinTreeControl* Rubriques() const { return rubriques_; }
  // The ticked sub-families, in the tree's order.
  std::vector<uint32_t> RubriquesCochees() const;
  void SetToutesRubriques(bool toutes);
  // The booking request whose course is searched for (0 for none).
  uint32_t DemandeCherchee() const { return demande_; }
  TQLbsSkinButton* BoutonPlacer() const { return placer_; }
  QLabel* Message() const { return message_; }

  // What the cell of (day, slot) shows: the count, its colour and whether
  // the count is put in parentheses.
  struct TCelluleSalles {
    uint32_t nombre = 0;
    uint32_t couleur = 0;  // 0x00BBGGRR; 0xFFFFFFFF: not painted
    bool parentheses = false;
  };
  TCelluleSalles Cellule(int32_t jour, int32_t creneau) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ToutReinitialiser();
  // Some week chosen in the ticked rooms, and a profile that may place.
  bool PlacementPossible() const;
  bool CreerCours();
  void LibellesChoixSalles();
  void Preparer();
  // nouvelle: another place's rooms, shown from the first; otherwise the
  // same rows drawn again where they stand.
  void RemplirListe(bool nouvelle);
  void ViderListe();
  void PreparerListes();
  void PreparerCochesADroite();
  void RemplirCelluleProtegee(TKvdCustomAbstractList* l, int32_t rangee, const QRect& rect) const;
  void PlacerEditeurs();
  void DisposerPanneau();
  void DessinerCellule(int32_t col, int32_t row, const QRect& r);
  void ActualiserCumul();
  // The weeks of the course's rooms over the wanted weeks just chosen.
  void SuivreSemainesVoulues();
  TQLSkinCustomDomaine* CreerEditeurSalle(size_t rangee);
  const TSalleTrouvee* SalleDeRangee(int32_t rangee) const;

  bool creation_ = false;
  int32_t genreListe_ = 0;
  uint32_t cours_ = 0;
  uint32_t demande_ = 0;
  uint32_t duree_ = 0;
  uint32_t placeCours_ = PlaceNonChoisie;  // where the course stands now
  uint64_t voulues_ = 0;                   // the wanted weeks last held, never empty once prepared
  // The course's rooms, their relations' weeks in the base, and the weeks
  // each shows in the cumulated row: within the course's potential weeks
  // at first, then over the wanted weeks the planner chose.
  std::vector<uint32_t> sallesCours_;
  std::vector<uint64_t> relationsSallesCours_;
  std::vector<uint64_t> semainesParSalleCours_;
  uint64_t semainesSallesCours_ = 0;  // their union
  uint64_t potentielCours_ = 0;       // the course's potential weeks in the base
  uint32_t placeChoisie_ = PlaceNonChoisie;
  uint32_t coursCree_ = 0;
  std::unique_ptr<TPlacesLibres> places_;
  std::shared_ptr<TDiagnostics> diagnostics_;
  std::vector<TSallePlace> affichees_;
  QString texteCumul_;

  QLabel* message_;
  QGroupBox* groupeCours_;
  QLabel* labelDuree_;
  QComboBox* saisieDuree_;
  TQLSkinCustomDomaine* domaineCours_;
  QGroupBox* groupeRecherche_;
  QLabel* labelEffectif_;
  QLabel* labelSite_;
  QComboBox* site_;
  uint32_t siteCours_ = 0;   // the course's own site, 0 for none
  uint32_t siteChoisi_ = 0;  // 0: every site
  TQLbsSkinEdit* effectif_;
  TQLSkinRadioButton *selectionnees_, *extraites_, *toutes_;
  TQLSkinCheckBox* auMoinsUneSemaine_;
  QLabel* labelRubriques_;
  TQLSkinTreeControl* rubriques_;
  bool avecFamilles_ = false;  // the rubric controls shown
  QWidget* panneauRubriques_;
  TQLSkinRadioButton *auMoinsUneRubrique_, *toutesRubriques_;
  TQLbsSkinButton* rechercher_;
  // The section titles, skinned bars: the criteria, the place, the rooms
  // and, over the cumulated row, the cumul.
  TQLSkinPanelTitre* labelCritereRecherche_;
  TQLSkinPanelTitre* labelChoixPlace_;
  TQLCustomGrille* grille_;
  TQLSkinPanelTitre* labelChoixSalles_;
  TQLSkinListe* liste_;
  std::unique_ptr<TListeCochee> coches_;
  TQLSkinListe* semaines_;
  TQLSkinListe* cochesDroite_ = nullptr;
  std::vector<TQLSkinCustomDomaine*> editeurs_;
  TQLSkinListe* cumul_ = nullptr;
  TQLSkinCustomDomaine* domaineCumul_ = nullptr;
  TQLSkinPanelTitre* panelLabelCumul_;
  QLabel* labelCumul_;  // the cumulated row's name, at its left
  QLabel* compteurs_;
  TQLbsSkinButton* placer_;
};

}  // namespace vt
