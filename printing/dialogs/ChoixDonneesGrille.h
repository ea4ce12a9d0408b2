#pragma once
// The two small frames every grid print screen embeds: the data choice
// (the selection, the extraction or all of the list, with their counts) and
// the weeks to print, in a one-domain week editor. The screen initialises
// them once with the values it loaded and reads them back when it prints
// and when it saves its settings.

#include <QString>
#include <cstdint>
#include <functional>

#include "foundation/calendar/DomaineDates.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "printing/product/rules/DecomptesDonnees.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QLabel;
class QRadioButton;

namespace vt {

class TQLSkinCustomDomaine;
class TQLSkinObjetDomaine;

inline const TChaineRessource ChoixDonneesExtraction{"SupConstExtraction1", "Extraction"};
inline const TChaineRessource ChoixDonneesTout{"SupConstTout1", "Tout"};

class TFrameImpGrilleChoixDonnees : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpGrilleChoixDonnees(QWidget* parent = nullptr);

  // What there is to print of a list genre (3 teachers, 4 diplomas, 5
  // students, 6 groups, 7 rooms); 0 for any other: the screens refuse to
  // open on it.
  static uint32_t NombreDonneesDuGenre(uint8_t genreListe);

  // The counts of the genre, the enabled choices and the initial one from
  // `Choix` (a saved choice with nothing falls back on the extraction, then
  // on all); no notification fires. Genre 8 (the grid shown) counts 1
  // everywhere and sets nothing else.
  void Initialiser(uint8_t genreListe, bool avecParties, std::function<void()> surChangement,
                   std::function<void(QObject*)> surAvantChangement);
  // The same with counts given (tests, and screens that count otherwise).
  void InitialiserDecomptes(uint8_t genreListe, bool avecParties, const TypeDecomptesChoix& decomptes);
  void AfficherNombres();
  // The three choices one under the other, each with its count, for a
  // screen whose top row has no width to spare.
  void EmpilerChoix();

  // 0 the selection, 1 the extraction, 2 all; kept across Initialiser.
  uint8_t Choix = 0;
  uint8_t Genre = 0;
  bool AvecParties = false;
  const TypeDecomptesChoix& Decomptes() const noexcept { return decomptes_; }

  QRadioButton* RadioButton(uint8_t choix) const { return boutons_[choix > 2 ? 2 : choix]; }
  QLabel* LabelNombre(uint8_t choix) const { return nombres_[choix > 2 ? 2 : choix]; }
  QLabel* LabelNombreDiplomeOuRegroupement() const { return parties_[0]; }
  QLabel* LabelNombreComposanteOuParties() const { return parties_[1]; }

 private:
  void Choisir(uint8_t choix);
  void Appliquer(const TypeDecomptesChoix& decomptes);

  TypeDecomptesChoix decomptes_{};
  std::function<void()> surChangement_;
  std::function<void(QObject*)> surAvantChangement_;
  QRadioButton* boutons_[3] = {};
  QLabel* nombres_[3] = {};
  QLabel* parties_[2] = {};
};

// Gives the prints the main window's lists (the selection each list keeps,
// the entries shown or extracted), at start, unless a screen layer already
// gave them: without them every print screen counts and prints no selection.
void InstallerListesImpression();

class TFrameImpDomaine : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpDomaine(QWidget* parent = nullptr);

  // The weeks shown, whether weeks are named by their calendar number, and
  // the notification of a change by the user.
  void Initialiser(const TypeDomaineHebdomadaire& semaines, bool semainesCalendaires,
                   std::function<void()> surModification);
  TypeDomaineHebdomadaire Semaines() const;
  TQLSkinObjetDomaine* DomaineImp() const { return domaine_; }

 private:
  TQLSkinObjetDomaine* domaine_ = nullptr;
  std::function<void()> surModification_;
};

// The months of the month tables: the month editor with the count of the
// months chosen beside it.
class TFrameImpMois : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpMois(QWidget* parent = nullptr);

  // The months the weeks cover chosen (month 1 the month of week 1's first
  // day, 13 the month of week 52 when it falls in month 1 again), and the
  // notification of a change by the user.
  void Initialiser(const TypeDomaineHebdomadaire& semaines, bool semainesCalendaires,
                   std::function<void()> surModification);
  // Bit m for month m, 1 to 13.
  TypeEnsembleMois Mois() const;
  TQLSkinCustomDomaine* DomaineMoisImp() const { return mois_; }
  QLabel* PanelCompteurMois() const { return compteur_; }

 private:
  void Compter();
  TQLSkinCustomDomaine* mois_ = nullptr;
  QLabel* compteur_ = nullptr;
  std::function<void()> surModification_;
};

}  // namespace vt
