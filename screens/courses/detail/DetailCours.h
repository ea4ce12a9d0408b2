#pragma once
// The courses behind a total of the apprenticeship-centre recap columns: the
// courses of the subjects of one course sub-family over a period, optionally
// only those of one teacher, each with its minutes over the counted weeks,
// in the course list's order. Read-only.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

class QPushButton;

namespace vt {

class TPositionXi;
class TQLSkinListe;

VT_TEXTE(EcrDetailCoursTitreFenetre, "Détail des cours de '")
VT_TEXTE(EcrDetailCoursTitreFenetrePourLeProf, "pour '")
VT_TEXTE(EcrDetailCoursTitreCumulDureeCours, "Cumul")

// True while the weekly follow-up of the apprenticeship-centre teachers is
// shown in the main window: the detail then gives the weekly average of the
// unplaced mobile courses instead of their share of the period.
extern bool SuiviHebdomadaireCFAAffiche;

// The weekly average in minutes of an unplaced mobile course of `duree`
// places to be placed `nombreSemaines` times over its potential weeks. The
// remainder of the division goes, one minute each, to its first potential
// weeks: a one-week period that is one of them gets it. None without places
// per hour or potential weeks. 64-bit.
std::optional<int64_t> MinutesMoyennesCoursMobile(uint32_t duree, uint32_t placesParHeure, uint32_t nombreSemaines,
                                                  const TypeDomaineHebdomadaire& potentielles,
                                                  const TypeDomaineHebdomadaire& periode);

struct TypeLigneDetailCours {
  uint32_t cours = 0;
  int32_t cle1 = 0, cle2 = 0;  // the course list's sort keys
  int64_t minutes = 0;
};

// Rows of a sub-family over a period; teacher 0 for all. Each course once,
// ordered by the two sort keys.
std::vector<TypeLigneDetailCours> CalculerCoursDetail(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode,
                                                      uint32_t enseignant, bool compterNonPlaces);

class TFicheDetailCours : public QDialog {
  Q_OBJECT
 public:
  // The follow-up variant is the one of SuiviHebdomadaireCFAAffiche.
  TFicheDetailCours(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode, uint32_t enseignant,
                    QWidget* parent = nullptr);
  ~TFicheDetailCours() override;
  bool Suivi() const noexcept { return suivi_; }
  const std::vector<TypeLigneDetailCours>& Lignes() const noexcept { return lignes_; }
  // The skinned list: the two duration columns ("1" a session, "0" the
  // period's total or, in the follow-up, the weekly average) then the course
  // list's own columns.
  TQLSkinListe* Liste() const noexcept { return liste_; }
  // The text of a row's duration ("1") or total ("0") cell, 0 the first row.
  QString TexteDuree(size_t ligne) const;
  QString TexteCumul(size_t ligne) const;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  class TEcran;
  std::vector<TypeLigneDetailCours> lignes_;
  TypeDomaineHebdomadaire periode_;
  bool suivi_ = false;
  std::unique_ptr<TEcran> ecran_;
  std::unique_ptr<TPositionXi> position_;
  TQLSkinListe* liste_;
  QPushButton* fermer_;
};

void AfficherDetailCours(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode, uint32_t enseignant,
                         QWidget* parent = nullptr);

}  // namespace vt
