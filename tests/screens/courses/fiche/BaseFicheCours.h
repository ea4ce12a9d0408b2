#pragma once
// The course sheet's screens on a small base: the fixture the sheet's test
// units share. Its bodies are in BaseFicheCours.cpp, compiled once.

#include <cstdint>
#include <vector>

#include "base/temps/Jours.h"
#include "tests/domain/relations/BaseRelations.h"

#include <QPoint>
#include <QString>

namespace vt {
struct TypePortSaisieDomaines;
class TFicheCours;
}  // namespace vt

namespace vt::essai {

class FicheCoursEcran : public BaseRelations {
 protected:
  // Out of line, so that a test unit does not make the bases' inline
  // virtual bodies and tables again: those were most of its compile time.
  FicheCoursEcran();
  ~FicheCoursEcran() override;
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;
  // Extracted and through the filter, so that the lists show it.
  void Montrer(uint32_t cours, bool extrait = true);
  void Compacter(uint32_t cours);
  std::vector<uint32_t> CoursFiche();
  // A father and two sons, all shown.
  struct Famille {
    uint32_t pere, a, b;
  };
  Famille CreerFamille();
  // The week-domain entry on the sheet's courses, with the right to change them.
  TypePortSaisieDomaines& InstallerSaisieSurFiche();
  TJoursOuvres ouvres_{TypeEnsembleJours(0x3E)};

 public:
  // The sheet's lists driven as the planner does (`rang` 1 the creation
  // row, 2 the first rubric): the row's centre in its inner list's
  // viewport, a click on it (Ctrl adds to the selection), a double click.
  static QPoint CentreLigneFiche(TFicheCours& fiche, int kind, int rang, int colonne = 0);
  static void CliquerLigneFiche(TFicheCours& fiche, int kind, int rang, bool ajouter = false);
  static void DoubleCliquerLigneFiche(TFicheCours& fiche, int kind, int rang);
  // The rows of a kind's list, its creation row included; a row's numbers
  // in its markers' column.
  static int LignesFiche(const TFicheCours& fiche, int kind);
  static QString NombresLigneFiche(const TFicheCours& fiche, int kind, int rang);
};

}  // namespace vt::essai
