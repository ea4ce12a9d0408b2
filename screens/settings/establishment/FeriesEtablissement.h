#pragma once
// The public holidays and first Monday page (settings tab FERIES): a month
// calendar on which holidays are painted by dragging over days, the list of
// the holiday periods (the program's skinned list: Delete removes the
// selected one, whose month the calendar then shows) and the first Monday
// of the year, which warns of the holidays and reservations it would lose.
// Every change goes at once through the holiday and time contracts.

#include <QWidget>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/settings/rules/ReglesEtablissement.h"

class QLineEdit;
class QTabBar;

namespace vt {

class TQLSkinListe;

VT_TEXTE(EcrParametreEtablissementFeriesTitre, "Jours fériés")
VT_TEXTE(EcrParametreEtablissementFeriesTitre2, "Périodes fériées")
VT_TEXTE(EcrParametreEtablissementFeriesTitre1erLundi, "Premier lundi de l'année :")
VT_TEXTE(EcrParametreEtablissementFeriesLun, "Lun")
VT_TEXTE(EcrParametreEtablissementFeriesMar, "Mar")
VT_TEXTE(EcrParametreEtablissementFeriesMer, "Mer")
VT_TEXTE(EcrParametreEtablissementFeriesJeu, "Jeu")
VT_TEXTE(EcrParametreEtablissementFeriesVen, "Ven")
VT_TEXTE(EcrParametreEtablissementFeriesSam, "Sam")
VT_TEXTE(EcrParametreEtablissementFeriesDim, "Dim")
VT_TEXTE(SupConstDuDate1, "Du")
VT_TEXTE(SupConstAu1, "Au")
VT_TEXTE(EcrParametreEtablissementFeriesPerteJoursAttention, "Attention :")
VT_TEXTE(EcrParametreEtablissementFeriesPerteJoursFeries, "les jours fériés du %s au %s seront perdus")
VT_TEXTE(EcrParametreEtablissementFeriesPerteDemande, "%d demande(s) de réservation seront perdues")
VT_TEXTE(EcrParametreEtablissementFeriesContinuer, "Voulez-vous continuer ?")
VT_TEXTE(EcrParametreEtablissementFeriesDateIllisible, "« %s » n'est pas une date valide (jj/mm/aaaa)")

// The 7 x 6 days of a month; a drag paints or clears holidays.
class TCalendrierFeries : public QWidget {
  Q_OBJECT
 public:
  explicit TCalendrierFeries(QWidget* parent);
  QRect RectangleCase(int32_t colonne, int32_t ligne) const;
  static constexpr int32_t LargeurCase = 48, HauteurCase = 36, HauteurTitres = 20;
  std::function<TDateTime()> PremiereCase;
  std::function<void(int32_t c0, int32_t r0, int32_t c1, int32_t r1, bool ferie)> Peindre;
  std::function<void()> Presser;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool CaseAuPoint(const QPoint& p, int32_t& c, int32_t& r) const;
  void RemplirTampon();
  bool tampon_[42] = {}, sauvegarde_[42] = {};
  bool glisse_ = false, valeur_ = false;
  int32_t c0_ = 0, r0_ = 0, c1_ = 0, r1_ = 0;
};

class TFicheParametreEtablissementFeries : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametreEtablissementFeries(QWidget* parent = nullptr);

  QLineEdit* Edit1erLundi() const { return lundi_; }
  QTabBar* TabSetMois() const { return mois_; }
  TCalendrierFeries* GrilleJoursFeries() const { return grille_; }
  TQLSkinListe* ListeJoursFeries() const { return liste_; }
  // The holiday periods in date order.
  struct TLigne {
    uint32_t numero;
    TPeriode periode;
  };
  const std::vector<TLigne>& Lignes() const { return lignes_; }

  // The first Monday typed in the edit is applied (also on Return).
  void ChangerPremierLundi();
  // Deletes the selected period of the list.
  void SupprimerSelection();
  // The period of a grid row of the list (fixed rows counted), null off the periods.
  const TLigne* LigneDeRangee(int32_t rangee) const;

 private:
  void DeclarerColonnes();
  void ConstruireOnglets();
  void ActualiserListe();
  void SuivreSelection();
  QLineEdit* lundi_;
  QTabBar* mois_;
  TCalendrierFeries* grille_;
  TQLSkinListe* liste_;
  std::vector<TLigne> lignes_;
  bool modifiable_ = false;
  bool changementLundi_ = false;
};

}  // namespace vt
