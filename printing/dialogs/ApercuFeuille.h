#pragma once
// The small live sketch of a printed sheet beside the settings of a grid
// print dialog. It does not use the print engine: from a handful of
// properties it draws a scaled sheet with its margins, the header and foot
// texts, and either sample timetable or planning grids (legends, lines,
// lunch and break lines, four sample courses in the chosen colouring) or
// the boxes of a label sheet. Every change of a property repaints it.

#include <QStringList>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/GroupBox.h"

namespace vt {

VT_TEXTE(VclPreviPiedDePage, "Pied de page")
VT_TEXTE(VclPreviEtablissement, "Etablissement")
VT_TEXTE(VclPreviDate, "Date")
VT_TEXTE(VclPreviPage, "Page")
VT_TEXTE(VclPreviBase, "Base")
VT_TEXTE(VclPreviTitre, "Titre")

class TQLSkinImpressionPrevi : public TQLSkinPanel {
  Q_OBJECT
 public:
  enum TFormat { Portrait, Paysage };
  enum TOrientation { Abscisse, Ordonnee };
  enum TTypeDessin { EmploiDuTemps, Planning, PlancheEtiquettes };
  enum TypeCouleurCoursPrevi {
    PreviCouleurSans,
    PreviCouleurFondSite,
    PreviCouleurTexteSite,
    PreviCouleurFondMatiere,
    PreviCouleurTexteMatiere,
    PreviCouleurFondUni
  };
  enum TypeAffichageHorairesPrevi { PreviHorairesSurGrille, PreviHorairesDansCours, PreviHorairesParSequence };

  explicit TQLSkinImpressionPrevi(QWidget* parent = nullptr);

  // Lengths are in the unit of the page size (millimetres in every screen).
  int32_t HauteurPage = 297, LargeurPage = 210;
  int32_t MargeGauche = 0, MargeDroite = 0, MargeBas = 0, MargeHaut = 0;
  int32_t NombreX = 1, NombreY = 1, NombreRessources = 0;
  bool PiedDePage = false;
  uint32_t CouleurFond = 0xFFFFFF, CouleurMarge = 255, CouleurFont = 0x800000, CouleurDemiPension = 0x00FF00;
  TFormat Format = Portrait;
  TOrientation Orientation = Abscisse;
  TTypeDessin TypeDessin = EmploiDuTemps;
  QStringList Items1, Items2;
  QString LibellePiedDePage;
  bool AfficheLaDate = false, AfficheLeNumeroPage = false, AfficheNomDeLabase = false,
       AfficheNomEtablissement = false, AfficheQuadrillage = false;
  TypeCouleurCoursPrevi CouleurCoursTemoin = PreviCouleurSans;
  bool AfficheDemiPension = false, AfficheContourJours = false, AfficheContourHoraires = false,
       AfficheRecreationMatin = false, AfficheRecreationSoir = false, AvecGrillesAccolees = false;
  QString CommentaireTitre;
  TypeAffichageHorairesPrevi HorairesAffiches = PreviHorairesSurGrille;
  bool ColorierUneLigneSurDeux = false;
  uint32_t CouleurFondUni = 0x80FFFF;
  bool LegendeHaut = true, LegendeBas = false, LegendeGauche = true, LegendeDroite = false;
  // Label sheets, set directly before the panel is repainted.
  int32_t GouttiereHorizontale = 0, GouttiereVerticale = 0, LargeurEtiquette = 10, HauteurEtiquette = 10;
  // Called after each drawing.
  std::function<void(QObject*)> ApresDessin;

  // A setter repaints only when the value changes; 0 grids is ignored.
  template <class T>
  void Fixer(T& champ, const T& valeur) {
    if (champ == valeur) return;
    champ = valeur;
    update();
  }
  void FixerNombreX(int32_t n) {
    if (n != 0) Fixer(NombreX, n);
  }
  void FixerNombreY(int32_t n) {
    if (n != 0) Fixer(NombreY, n);
  }
  // Reverses the list of the current orientation when it changes.
  void FixerSensLectureInverse(bool valeur);
  bool SensLectureInverse() const noexcept { return sensInverse_; }

  // The drawing state of the last paint: the sheet and its scale.
  QRect Feuille() const noexcept { return feuille_; }
  double Echelle() const noexcept { return echelle_; }
  // The rectangles of the grids, labels and sample courses drawn last.
  std::vector<QRect> Grilles, Etiquettes, CoursTemoins;
  // Draws the sheet into a painter of the panel's size (the paint's work).
  void Dessiner(QPainter& p);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool DessinerFeuille(QPainter& p, QRect& interieur);
  void DessinerEnteteEtPied(QPainter& p, const QRect& interieur, int32_t& haut, int32_t& bas);
  void DessinerGrille(QPainter& p, int32_t x, int32_t y, int32_t w, int32_t h);
  void DessinerEtiquettes(QPainter& p, const QRect& interieur);
  void DessinerCours(QPainter& p, const QRect& r, uint32_t couleur);

  bool sensInverse_ = false;
  QRect feuille_;
  double echelle_ = 0;
};

}  // namespace vt
