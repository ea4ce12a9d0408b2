#pragma once
// The sheet beside the teacher, class, group, room and course lists that
// shows and edits availability: the planner paints unavailabilities (red
// brush) or wishes (green brush) on a timetable grid, on the week grid or on
// the planning of the working weeks; the painted rectangle goes to the
// resource or course services when the button is released, and refusals are
// reported. The services check the protections again; the panel's greying
// is advice.

#include <QFrame>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "screens/planning/panneau/PeintureDisponibilites.h"
#include "ui/grid/control/GeometrieGrille.h"
#include "ui/grid/zoom/GeometrieZoom.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace vt {

class TCustomGrilleZoom;
class TQLSkinPanelTitre;

VT_TEXTE(SupConstIndisponibilites2, "Indisponibilités")
VT_TEXTE(SupConstVoeux1, "Voeux")
VT_TEXTE(EcrAffDonneeGrilleKvdAucuneSelectionProf, "Sélectionnez un ou plusieurs enseignants.")
VT_TEXTE(EcrAffDonneeGrilleKvdAucuneSelectionClasse, "Sélectionnez une ou plusieurs classes.")
VT_TEXTE(EcrAffDonneeGrilleKvdAucuneSelectionGroupe, "Sélectionnez un ou plusieurs groupes.")
VT_TEXTE(EcrAffDonneeGrilleKvdAucuneSelectionSalle, "Sélectionnez une ou plusieurs salles.")
VT_TEXTE(EcrAffDonneeGrilleKvdAucuneSelectionCours, "Sélectionnez un ou plusieurs cours.")
VT_TEXTE(EcrAffDonneeGrilleKvdSurLaGrille, "Sur la grille")
VT_TEXTE(EcrAffDonneeGrilleKvdSurLePlanning, "Sur le planning")
VT_TEXTE(SupConstContraintes, "Contraintes")
VT_TEXTE(EcrAffDonneeGrilleKvdContraintesCoursSelectionnes, "Contraintes des cours sélectionnés (")
VT_TEXTE(EcrAffDonneesGrilleKVDDisponibilitesDuCours, "Disponibilités du cours")
VT_TEXTE(EcrAffDonneeGrilleKvdContraintesDe, "contraintes")
VT_TEXTE(EcrAffDonneeGrilleKvdParametresEmploisDuTemps, "Paramètres des emplois du temps")
// The wait window of a stroke sent for more than two resources or courses.
inline const TChaineRessource PanneauTraitementEnCours{"SupConstTraitement_en_cours_...7", "Traitement en cours ..."};

// Counts answered by the availability services.
struct TypeComptesDisponibilite {
  uint32_t totaux = 0, partiels = 0, proteges = 0;
};

// The days the planning shows: the first shown day's position among the
// working days, how many days from it to the last shown day, and how many
// are seen at once (0: all of them).
struct TypeJoursPlanning {
  int32_t premier = 0, nombre = 0, visibles = 0;
  friend bool operator==(const TypeJoursPlanning&, const TypeJoursPlanning&) = default;
};

// What the panel reads and calls; tests fill it with fakes.
struct TypePortPanneauDisponibilites {
  // The selection of the list beside (resource numbers, or courses).
  std::function<std::vector<uint32_t>()> Selection;
  // Resource genre (0 teacher, 1 group, 2 class, 3 TD, 4 option, 5 room).
  std::function<int32_t(uint32_t ressource)> Genre;
  std::function<std::string(uint32_t ressource)> Libelle;
  // Several resources selected: the list's own count of its selection.
  std::function<std::string()> TexteSelection;
  std::function<bool(uint32_t ressource)> Protegee;
  std::function<bool(uint32_t ressource)> EstGroupeDeSalles;
  // The room group of a room, 0 for none.
  std::function<uint32_t(uint32_t salle)> GroupeDeLaSalle;
  std::function<std::vector<uint32_t>(uint32_t groupe)> SallesDuGroupe;
  // The codes of a resource: table 0 the aggregate over the working weeks,
  // then one table per working week in order; P × days places each.
  std::function<TypeCodesPeinture(uint32_t ressource)> Codes;
  std::function<bool(int32_t genre)> Droit;
  std::function<bool()> Consultation;
  std::function<TypeDomaineHebdomadaire()> SemainesATraiter;
  std::function<TypeDomaineHebdomadaire()> SemainesVerrouillees;
  std::function<std::vector<int32_t>()> SemainesTravail;
  std::function<int32_t()> PlacesParJour;
  std::function<QStringList()> TitresJours;
  std::function<bool()> SemainesEnColonnes;
  // The planning: its days, and the title of a working week's line.
  std::function<TypeJoursPlanning()> JoursPlanning;
  std::function<std::string(int32_t semaine)> TitreSemaine;
  // The planning's hints: whether a cell tells its date (the user's
  // setting), the date of working day `jour` (its position among the
  // working days) in a week with the holiday mark, and the text of a week.
  std::function<bool()> DateDansHint;
  std::function<std::string(int32_t semaine, int32_t jour)> TexteDateJour;
  std::function<std::string(int32_t semaine)> TexteSemaine;
  // Resource services (brush as genre).
  std::function<TypeComptesDisponibilite(const std::vector<uint32_t>& ressources, uint8_t genre, bool ajouter,
                                         const TypeAppelDisponibilite& appel)>
      ModifierRessources;
  // The course sheet: per place, how many of its courses are unavailable and
  // how many have a wish; the painted places sent (answers the protected
  // courses left out).
  std::function<uint32_t()> NombreCoursFiche;
  std::function<std::vector<uint32_t>(uint8_t genre)> CoursConcernes;
  std::function<uint32_t(uint8_t genre, bool ajouter, const std::vector<uint32_t>& places)> ModifierCours;
  std::function<bool()> TousCoursProteges;
  // The places of the sheet's course when it holds one placed course.
  std::function<std::vector<uint32_t>()> PlacesDuCoursFiche;
  // The places where the resources of the sheet's one course are taken.
  std::function<std::vector<uint32_t>()> PlacesOccupeesFiche;
  // The course sheet window shown; the sheet computed again (once idle).
  std::function<void()> AfficherFicheCours;
  std::function<void()> MarquerFicheARecalculer;
  // The pointer over a place of one resource: the weeks of its availability
  // entry covering that place, shown highlighted in the domain bar (an empty
  // set takes the highlight off).
  std::function<TypeDomaineHebdomadaire(uint32_t ressource, uint32_t place)> SemainesDisponibiliteALaPlace;
  std::function<void(const TypeDomaineHebdomadaire&)> SurlignerSemaines;
  // The lunch break of the day when its rule concerns the resource genre
  // shown (-1: the course tab, whatever genre); none otherwise.
  std::function<TLimitesJournee(int32_t genre)> LimitesJournee;
  std::function<void(const std::string& texte)> Informer;
  std::function<void()> ApresModification;
  // The main window's display laid out again (the panel's width changes
  // with the choice of display and the planning's days).
  std::function<void()> Redisposer;
  // The stored choice of display (0 grid, 1 planning).
  std::function<int32_t()> ChoixAffichage;
  std::function<void(int32_t)> SetChoixAffichage;
};
TypePortPanneauDisponibilites& PortPanneauDisponibilites();

class TFicheAffichageDonneeGrilleKvd : public QFrame, public IAffichageFiche {
  Q_OBJECT
 public:
  // genreListe: 3 teachers, 4 classes, 6 groups, 7 rooms, 8 courses.
  explicit TFicheAffichageDonneeGrilleKvd(int32_t genreListe, QWidget* parent = nullptr);
  ~TFicheAffichageDonneeGrilleKvd() override;

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  TCustomGrilleZoom* Grille() const { return grille_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QLabel* MessageAucuneSelection() const { return aucuneSelection_; }
  QComboBox* ChoixAffichage() const { return choix_; }
  QToolButton* BtnIndisponibilites() const { return btnIndispo_; }
  QToolButton* BtnVoeux() const { return btnVoeux_; }
  bool Editable() const { return editable_; }
  bool Planning() const { return planning_; }
  uint8_t Pinceau() const { return pinceau_; }
  int32_t Curseur() const { return curseur_; }
  const TypeCodesPeinture& Codes() const { return codes_; }

  void SetPlanning(bool planning);
  void ChoisirPinceau(uint8_t pinceau);
  // The title's button: the planning configuration, its grid tab alone;
  // unless cancelled the planning is laid out again with the new days.
  void Configurer();
  // The hint last shown: once per cell or week title entered.
  const QString& Bulle() const { return bulle_; }
  // The day titles written upright beside the places when the weeks are
  // the columns (one per shown day; empty otherwise).
  const QStringList& TitresJoursVerticaux() const { return joursVerticaux_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Construire();
  TypeJoursPlanning Jours() const;
  TypeCelluleDisponibilite Cellule(int32_t colonne, int32_t ligne) const;
  void SurvolerCellule(TCoordonneeGrille c);
  void SurvolerTitre(bool colonnes, int32_t indice);
  void MontrerBulle(QWidget* sous, const QString& texte);
  void DessinerCellule(int32_t colonne, int32_t ligne, const QRect& r);
  void Appuyer(TCoordonneeGrille c);
  void Deplacer(TCoordonneeGrille c);
  void Relacher();
  // Outside a stroke, the pointer entering a place of one resource.
  void ClicLeger(TCoordonneeGrille c);
  void Quitter();
  void DessinerJoursVerticaux();
  void TerminerRessources();
  void TerminerCours();
  bool OngletCours() const { return genreListe_ == 8; }

  int32_t genreListe_;
  TQLSkinPanelTitre* titre_;
  QLabel* aucuneSelection_;
  QWidget* panneau_;
  QComboBox* choix_;
  QToolButton* btnIndispo_;
  QToolButton* btnVoeux_;
  // The brushes' labels choose their brush too.
  QLabel* labelIndispo_;
  QLabel* labelVoeux_;
  TCustomGrilleZoom* grille_;

  bool planning_ = false;
  bool editable_ = false;
  uint8_t pinceau_ = PinceauIndisponibilite;
  int32_t curseur_ = 15;
  std::vector<uint32_t> selection_;
  TypeCodesPeinture codes_, intacts_, groupe_;
  TypeSituationGroupe situation_ = TypeSituationGroupe::Aucune;
  // The course tab: the counts of the sheet and the places painted.
  std::vector<uint32_t> coursIndispo_, coursVoeux_, placesCours_;
  std::vector<bool> occupees_;
  TLimitesJournee limites_;
  QStringList joursVerticaux_;
  // The place of the last light click (-1: none since the pointer came in
  // or a stroke ended).
  int64_t placeLegere_ = -1;
  std::vector<bool> placesPeintes_;
  bool peinture_ = false, ajout_ = true;
  bool construite_ = false;
  // One room group alone is selected: its cells show the rooms taken.
  bool groupeSeul_ = false;
  std::vector<int32_t> semainesConstruites_;
  TypeJoursPlanning joursConstruits_;
  TCoordonneeGrille depart_, courant_;
  // The cell or title whose hint is shown (-1: none); a title is kept as
  // (-2 - index) on its axis so that it never meets a cell.
  TCoordonneeGrille survol_{-1, -1};
  QString bulle_;
};

}  // namespace vt
