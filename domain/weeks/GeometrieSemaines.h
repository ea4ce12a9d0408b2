#pragma once
// Where the parts of a week editor and of a stack of editors go, apart from
// any window: the editor's label, value field, week row, month strip, period
// strip and buttons; the editors and separators of the multi-editor control
// and its side panels; the period markers over the row. Also the small rules
// of the value field, the last day and the calendar list. A part not shown is
// parked at (-2, -2), 1 by 1 pixel.

#include <cstdint>
#include <string>
#include <vector>

#include "domain/weeks/SelectionSemaines.h"
#include "foundation/calendar/Dates.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt {

struct TPlace {
  int32_t x = -2;
  int32_t y = -2;
  int32_t largeur = 1;
  int32_t hauteur = 1;
  bool visible = false;
  int32_t Droite() const noexcept { return x + largeur; }
  int32_t Bas() const noexcept { return y + hauteur; }
  static TPlace Montree(int32_t x, int32_t y, int32_t l, int32_t h) { return {x, y, l, h, true}; }
  friend bool operator==(const TPlace&, const TPlace&) = default;
};

// What the editor's layout reads.
struct TEntreeDispositionEditeur {
  int32_t largeur = 0, hauteur = 0;  // W, H
  int32_t nombreSemaines = 52;
  TypeModeEditionCustomDomaine mode = meDomaine;
  bool libelle = false;  // a label text is set
  bool afficherTotal = false;
  bool editionValeur = false;
  int32_t leftDomaine = -1;
  bool infosMois = false, separateursMois = false, infosPeriodes = true, infosSemaines = true;
  int32_t hauteurPoliceMois = 13, hauteurPolicePeriodes = 13;  // pixel heights
  bool bouton = false, boutonLarge = false;  // SurClickBouton set; its text provider set
  bool verrou = false;                       // SurClickVerrou set
  int32_t largeurBoutonVerrou = 22;
  // The row's place before this layout (the period and number strips follow it).
  int32_t gaucheRangeeActuelle = 0, largeurRangeeActuelle = 0;
};

struct TDispositionEditeur {
  TPlace mois, periodes, numeros, libelle, editionLibelle, valeur, rangee, bouton, verrou;
  int32_t gauche = 0;  // L
  int32_t hauteurPeriodes = 0;  // d
};

TDispositionEditeur DisposerEditeur(const TEntreeDispositionEditeur& e);
// The height the month strip takes: 6 + its font's pixel height with the
// strip, else 0.
int32_t HauteurMois(bool infosMois, int32_t hauteurPoliceMois) noexcept;

// The multi-editor control.
enum TypeOrientationBoutons : uint8_t { ObHaut, ObDroite };
enum TypeOptionDomaine : uint8_t { OdNormal, OdEdition, OdDefinition, OdSansBouton };

struct TEntreeDispositionObjet {
  int32_t largeur = 0, hauteur = 0;
  TypeOrientationBoutons orientation = ObDroite;
  TypeOptionDomaine option = OdNormal;
  int32_t nombreDomaines = 5;
  bool infoAssigne = false;          // SurClickInfoDomaine or SurClickBoutonCloturer set
  bool clicInfoAssigne = false;      // SurClickInfoDomaine set
  bool avecCopie = false;
  int32_t largeurBoutonInfo = 20, hauteurBoutonInfo = 20;
};
struct TDispositionObjet {
  TPlace conteneur, calendrier, info, boutons;
  bool placerBoutonsInfo = false;
  TPlace boutonInfo, boutonCloturer;  // inside the information panel, when placed
};
TDispositionObjet DisposerObjet(const TEntreeDispositionObjet& e);

// The calendar panel's inside: the list, and the calendar button at its right.
struct TDispositionCalendrier {
  TPlace liste, bouton;
};
TDispositionCalendrier DisposerCalendrier(int32_t largeur, int32_t hauteur);

// The buttons panel of validation: cancel on the left, validate on the right.
struct TDispositionBoutons {
  TPlace annuler, valider;
};
TDispositionBoutons DisposerBoutons(int32_t largeur, int32_t hauteur);

// The editors stacked in the container, editor 1 at the bottom.
struct TEntreeEmpilement {
  int32_t largeur = 0, hauteur = 0;  // of the container
  std::vector<int32_t> hauteursMois;         // per editor
  std::vector<bool> separateursVisibles;     // per editor
  std::vector<int32_t> hauteursSeparateurs;  // per editor
  bool avecTraitSeparation = true;
};
struct TEmpilement {
  std::vector<TPlace> editeurs, separateurs;
  int32_t hauteurEditeur = 0;  // h, without the month strip
};
TEmpilement EmpilerDomaines(const TEntreeEmpilement& e);

// A period marker over the row: its left for a week, within the strip.
int32_t GaucheMarqueur(int32_t semaine, int32_t largeurMarqueur, int32_t largeurParent) noexcept;
// The week whose start lies nearest x (row coordinates), within 1..N.
int32_t SemaineLaPlusProche(int32_t x, int32_t largeurCellule, int32_t nombre) noexcept;

// The outcome of a marker dropped after a drag.
enum class TypeIssueMarqueur : uint8_t { Selection, Deplacement, Suppression };
struct TIssueMarqueur {
  TypeIssueMarqueur issue = TypeIssueMarqueur::Selection;
  int32_t semaine = 0;            // the new week g
  bool agrandirPrecedent = false;
};
// precedente and suivante are the weeks of the neighbouring markers (0: none);
// centre is the marker's centre in row coordinates.
TIssueMarqueur IssueMarqueur(int32_t ancienne, int32_t precedente, int32_t suivante, int32_t centre,
                             int32_t largeurCellule, int32_t largeurMarqueur, int32_t nombre) noexcept;

// The periods: the sorted starts, week 1 first, and the period of a week.
std::vector<int32_t> DebutsPeriodes(const TypeDomaineHebdomadaire& periodes, int32_t nombre);
// The list position (0 for the period of week 1) of the period holding s.
int32_t PeriodeDeSemaine(const std::vector<int32_t>& debuts, int32_t s) noexcept;

// The value field.
bool ValeurEditable(int32_t minimum, int32_t maximum) noexcept;
// "xxx" for no value (negative), else the number.
std::string TexteValeur(int32_t valeur);
// A bound set: the value, when it lies beyond a bound that is not negative.
int32_t ValeurDansBorne(int32_t valeur, int32_t borne, bool minimum) noexcept;
enum class TypeSaisieValeur : uint8_t { Inchangee, HorsIntervalle, Modifiee };
// A typed text confirmed over the value: "999" over no value keeps it.
TypeSaisieValeur ConfirmerValeur(const std::string& texte, int32_t valeur, int32_t minimum, int32_t maximum,
                                 int32_t& nouvelle);

// The last day moved to the end of the first day's week, and the number of
// weeks up to it.
TDateTime AjusterDernierJour(TDateTime premier, TDateTime dernier, int32_t& nombre) noexcept;

// The calendar list: entries "1" to "n", and the chosen index after the change.
std::vector<std::string> EntreesCalendriers(int32_t nombre, int32_t indexActuel, int32_t& index);

}  // namespace vt
