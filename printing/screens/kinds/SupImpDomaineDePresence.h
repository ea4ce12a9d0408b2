#pragma once
// The dates drawn inside list prints, with the cell kit of the old-list
// printable (black and white included): the year calendar of month boxes,
// whose day cells a subclass fills; the presence calendar, whose days are
// marked when the teacher or student has a course that day; the presence
// weeks of a resource and the bands of the months across one cell.

#include <array>
#include <cstdint>
#include <functional>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "printing/rules/Blocs.h"

class QGroupBox;
class QPainter;
class QPushButton;

namespace vt {

class TImprimableOldListe;

VT_TEXTE(EcrImpCalendrierNoSem, "N° sem.")
VT_TEXTE(EcrImpCalendrierImprimerMoisAImprimer, "Mois à imprimer")

class TDessinCalendrier {
 public:
  TDessinCalendrier(TImprimableOldListe& imprimable, bool portrait, uint16_t mois, QPainter& canevas);
  virtual ~TDessinCalendrier() = default;

  void Dessiner(const TRectImp& r, bool avecNumerosSemaine, bool avecLegende);
  uint32_t CouleurJourNonOuvre() const;

 protected:
  virtual int32_t NombreLignesLegende() const { return 0; }
  virtual void DessinerLegende(const TRectImp&) {}
  // The cell of a day of the month shown.
  virtual void DessinerJour(const TRectImp& r, int32_t jour, TDateTime date) = 0;

  TImprimableOldListe& Imprimable;
  QPainter& Canevas;
  bool Portrait;
  uint16_t Mois;
  bool AvecNumerosSemaine = false;
  bool AvecLegende = false;
  bool EnNoirEtBlanc;
  TDateTime DebutAnnee, FinAnnee;

 private:
  void DessinerMois(const TRectImp& r, int32_t position);
  void DessinerNumerosSemaine(const TRectImp& premiere, TDateTime lundi);
  void DessinerJours(const TRectImp& r, int32_t position);
};

// Marks the days on which the resource has a course; whether it has one on
// a date is the print's question (a teacher's courses, a student's
// through the resources he belongs to).
class TDessinCalendrierPresence : public TDessinCalendrier {
 public:
  using TPresent = std::function<bool(TDateTime date, int32_t semaine)>;
  TDessinCalendrierPresence(TImprimableOldListe& imprimable, bool portrait, uint16_t mois, QPainter& canevas,
                            TPresent present);

 protected:
  void DessinerJour(const TRectImp& r, int32_t jour, TDateTime date) override;

 private:
  TPresent present_;
};

class TDessinDomaineDePresence {
 public:
  TDessinDomaineDePresence() = delete;
  // The weeks of semaines (bit n) as a row of framed week cells.
  static void DessinerSemaines(TImprimableOldListe& imprimable, QPainter& canevas, uint64_t semaines,
                               uint32_t couleur, bool noirEtBlanc, int32_t nombreSemaines, TDateTime premierJour,
                               const TRectImp& r);
  static void DessinerBandesMois(TImprimableOldListe& imprimable, QPainter& canevas, uint32_t couleurA,
                                 uint32_t couleurB, bool noirEtBlanc, bool avecNoms, int32_t nombreSemaines,
                                 TDateTime premierJour, const TRectImp& r);
};

class TProprietes;
class TQLSkinCustomDomaine;

// The sub-set of that name in a print's property set, made empty when
// missing: the prints that keep one set of settings a form.
TProprietes* SousEnsembleImpression(TProprietes& racine, const char* nom);

// The months-to-print box of the calendar prints: a month editor from the
// year's first day, selecting *mois (month positions 1 to 13), which each
// edit updates.
QGroupBox* CreerGroupeMoisAImprimer(uint16_t* mois, TQLSkinCustomDomaine*& editeur);

// The colours box of the presence prints and of the courses' start: a
// button a colour (the presence weeks, then the two month backgrounds that
// alternate), placed in *panneaux, a click on one calling choisir with its
// rank; and the button that calls retablir to put the defaults back. The
// screens keep the colours: the buttons only show them.
QGroupBox* CreerGroupeCouleurs(std::array<QPushButton*, 3>& panneaux, const std::function<void(int)>& choisir,
                               const std::function<void()>& retablir);
// A colour button filled with a colour of the cell kit.
void PeindrePanneauCouleur(QPushButton& panneau, uint32_t couleur);
// The colour chooser opened on a colour of the cell kit, which it gets in
// its plain form (a system colour resolved); false when the planner gives up.
bool ChoisirCouleurImp(uint32_t& couleur);

// The button face of the platform, as the cell kit takes colours.
uint32_t CouleurFaceBouton();
// The i-th colour of the application's first colour set.
uint32_t CouleurDuJeu(int32_t i);
// Its sixth colour: presence.
uint32_t CouleurPresenceParDefaut();

}  // namespace vt
