#pragma once
// The apprenticeship-centre teacher list of the teachers tab, behind three
// displays: the weekly follow-up ("CFASUIVIHEBDO", the follow-up sheet
// beside it), the statutory annual base ("CFABASESTATUTAIRE") and the
// annual recap ("CFARECAPANNUEL"). Identity and quota columns edited in
// place, teachers created on the creation row, a two-row title with group
// titles; in the recap, the base menu (statutory or actualised) and the
// preferences window of its overtime columns. The figures come from the
// centre's follow-up of each row's teacher, computed once per row drawn.

#include <QCheckBox>
#include <QRect>
#include <functional>
#include <cstdint>

#include "screens/resources/lists/ListeProfesseur.h"
#include "screens/resources/rules/ProfesseursCFA.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QGroupBox;
class QPainter;
class QToolButton;

namespace vt {

VT_TEXTE(EcrListeProfesseurCFATitre, "Préférences du récapitulatif annuel")
inline const TChaineRessource ProfCFA_CocheHSS{"EcrParamRecapitulatifAnnuelCFA/CheckBoxHSS",
                                               "Afficher les heures supplémentaires hebdomadaires"};
inline const TChaineRessource ProfCFA_CocheHSA{"EcrParamRecapitulatifAnnuelCFA/CheckBoxHSA",
                                               "Afficher les heures supplémentaires annuelles"};
inline const TChaineRessource ProfCFA_CocheHC{"EcrParamRecapitulatifAnnuelCFA/CheckBoxHC",
                                              "Afficher les heures complémentaires"};

// The follow-up of a list row's teacher: the row's cells come one after
// another, so one computation serves them all until the row changes.
class TSuiviParLigneCFA {
 public:
  bool Suivre(uint32_t professeur, int32_t ligne);
  // The figures may have changed with the base: computed again when drawn.
  void Oublier() {
    professeur_ = 0;
    ligne_ = -1;
  }

 private:
  uint32_t professeur_ = 0;
  int32_t ligne_ = -1;
  bool reussi_ = false;
};

// The name and first-name columns share the width the other columns leave
// in the title panel: each widened by half of it, at most 350 pixels, less
// `retrait`, from the declared width; not at all when that is not positive.
void ElargirColonnesNomsCFA(TQLSkinListe& liste, int32_t largeurTitre, int32_t largeurDeclaree, int32_t retrait = 0);
// The duration columns at least as wide as the widest duration of a year
// in the list's font, so that no figure is cut into a smaller one.
void ElargirColonnesDureesCFA(TQLSkinListe& liste);

// The preference windows of the centre lists: titled `titre`, their choices
// in the box "GB_Options" (captioned `preferences`) that the first call makes
// and returns; the second, once the box is filled, puts the Close button
// under it.
QGroupBox* OuvrirPreferencesCFA(TQLSkinFormArrondie& fiche, const char* nom, const QString& titre,
                                const QString& preferences);
void FermerPreferencesCFA(TQLSkinFormArrondie& fiche, QGroupBox* options, const QString& fermer);

// A title cell of the centre lists: the sub-title over both title rows for
// a column standing alone (`seule`), else in the second title row, and the
// group title across the group's cells in the first, cut to the cell drawn.
// `groupe` answers the group's first and last positions and its title, only
// when the first row is drawn. Answers the group's zone, empty otherwise.
struct TTitreGroupeCFA {
  int32_t Debut = -1;
  int32_t Fin = -1;
  QString Titre;
};
QRect DessinerTitreColonneCFA(QPainter& p, TKvdCustomAbstractList& liste, int32_t aRow, const QRect& rect, bool seule,
                              const QString& sousTitre, const std::function<TTitreGroupeCFA()>& groupe);

class TFicheListeProfesseursCFA : public TFicheListeProfesseur {
  Q_OBJECT
 public:
  TFicheListeProfesseursCFA(QWidget* parent, TAffichageCFA affichage);
  TAffichageCFA Affichage() const noexcept { return affichage_; }
  void Activer() override;
  void InitialiserColonnes(bool garder) override;
  void Actualiser(bool actualiserFiche) override;
  bool SuivreProfesseur(uint32_t professeur, int32_t ligne) { return suivi_.Suivre(professeur, ligne); }
  // The quotas shown are the follow-up's (the recap on the actualised base).
  bool QuotitesCalculees() const;
  // The base menu: statutory or actualised, the current one ticked; the
  // list declared and refreshed again after a change.
  void OuvrirMenuBase(const QPoint& global);
  void ChoisirBase(bool actualisee);
  // The recap's preferences window, then the list declared and refreshed.
  void OuvrirParametres();
  // The button of the base menu, at the left end of the base's title.
  QToolButton* BoutonBase() const { return boutonBase_; }
  void PlacerBoutonBase(const QRect& zone);
  // The courses of the rubric of a clicked recap cell ("T1", "A1", "A2").
  void AfficherCoursRubrique(const char* rubrique, uint32_t professeur);

 protected:
  void DeclarerColonnes() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void RelacherSourisCFA(QMouseEvent* e);
  void DeplacerSourisCFA(QMouseEvent* e);
  TAffichageCFA affichage_;
  TSuiviParLigneCFA suivi_;
  QToolButton* boutonBase_ = nullptr;
};

// The overtime columns of the annual recap, each box applied at once.
class TFicheParamRecapitulatifAnnuelCFA : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheParamRecapitulatifAnnuelCFA(QWidget* parent);
  QCheckBox* Case(uint32_t option) const;

 private:
  QCheckBox* cases_[3] = {};
};

// The frame registered for the three displays.
void InstallerListeProfesseursCFA();

}  // namespace vt
