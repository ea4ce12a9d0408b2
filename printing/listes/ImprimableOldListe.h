#pragma once
// The printable of the per-kind list prints: one flat table, a fixed number
// of lines a page, the column titles at the top of every page, each cell
// drawn by the routine its print screen gives for its column. A screen
// declares its columns and positions its own table of rows; the lines per
// page, the refusal when no row fits, the walk and the page breaks are
// done here, with a kit of cell drawings (black and white included).

#include <QColor>
#include <QFont>
#include <functional>
#include <memory>
#include <string>

#include "printing/listes/ImprimableListe.h"
#include "printing/rules/grille/ContenuGrille.h"

class QPainter;

namespace vt {

VT_TEXTE(ImprimableListeTransEspaceInsuffisant,
         "L'espace disponible sur la page est insuffisant pour imprimer une seule ligne de la liste.")

class TImprimableOldListe;

class TOptionsImprimableOldListe : public TOptionsImprimableListe {
 public:
  long double FacteurInterligne = 1.1L;
  // Data lines on a page, computed at each run.
  int32_t LignesParPage = 0;
  // Column-title lines at the top of every page.
  int32_t LignesEntete = 1;

  int32_t HauteurLigneOld() const { return ArrondiImp(HauteurLigne() * FacteurInterligne); }
};

// Nature of a drawn line: a title line, a data line.
inline constexpr uint16_t kNatureTitre = 0x0001, kNatureDonnee = 0x0100;

// Draws everything of one cell: background, text, picture, borders. Ligne
// is the line on the page from 0 (title lines included).
using TRoutineColonneOld = std::function<void(TImprimableOldListe& imprimable, int32_t ligne, uint16_t nature,
                                              int32_t donnee, const TRectImp& rect, QPainter& canevas)>;

class TColonneOldListe : public TColonne {
 public:
  void CopierDe(const TColonne& autre) override;
  TRoutineColonneOld Routine;
  int32_t Donnee = 0;
};

class TColonnesImprimableOldListe : public TColonnesImprimableListe {
 public:
  // Clipped so that the column ends at the right edge at most.
  int32_t MillimetresVersUnites(int32_t dixiemes) const override;
  std::unique_ptr<TColonne> CreerColonne() const override { return std::make_unique<TColonneOldListe>(); }
};

class TOldListe : public TListe {
 public:
  TOldListe() : TListe(std::make_unique<TColonnesImprimableOldListe>()) {}
  void Initialiser() override;
  bool LignesTerminees() const override { return LigneCourante >= NombreLignesOld; }
  // Columns are never paged.
  bool ColonnesTerminees() const override { return true; }

  int32_t NombreLignesOld = 0;
};

class TImprimableOldListe : public TImprimableListe {
 public:
  explicit TImprimableOldListe(TRapport& rapport);

  TOptionsImprimableOldListe& OptionsOld() const { return static_cast<TOptionsImprimableOldListe&>(Options()); }
  // The one list, made on first request.
  TOldListe& ListeOld();
  // Before a run: that many rows, the first one current.
  void FixerNombreLignes(int32_t n);
  // Raises the announced failure when not one data line fits under the titles.
  void CalculerLignesParPage(const TBlocImpression& bloc) { CalculerLignesParPage(bloc.Hauteur()); }
  void CalculerLignesParPage(int32_t hauteurBloc);

  // Columns in declaration order, identifiers 1, 2, 3 ...
  TColonneOldListe& AjouterColonneRoutine(TRoutineColonneOld routine, int32_t dixiemes);
  TColonneOldListe& AjouterColonneDonnee(int32_t donnee, TRoutineColonneOld routine, int32_t dixiemes);
  void ViderColonnes();
  int32_t NombreColonnes() const;

  // Valid while a block is printed.
  TBlocImpression* BlocCourant() const noexcept { return blocCourant_; }
  // Left and right of columns premiere .. derniere (from 1) of the block.
  void ColonnesRect(TRectImp& r, int32_t premiere, int32_t derniere) const;
  // Top and bottom of lines premiere .. derniere (from 0).
  void LignesRect(TRectImp& r, int32_t premiere, int32_t derniere) const;
  void RectBloc(TRectImp& r) const;
  // The block less its title lines; the line height.
  int32_t RectLignesDonnees(TRectImp& r) const;
  // The printable width of the page in millimetres.
  long double LargeurUtileMm() const;
  int32_t NumeroPage() const { return Rapport().NombrePages(); }

  bool ImprimerBloc(TBlocImpression& bloc, bool debutPage) override;
  void Debuter() override;
  void Vider() override;
  void Suivant() override;

  // The screen's columns, declared at each page.
  virtual void DeclarerColonnes() = 0;
  // Positions the screen's rows on row numero (from 1); called once past the
  // last row too, and must then position nothing.
  virtual void PositionnerArticle(int32_t numero) = 0;

  // The cell kit.
  void PeindreFond(QPainter& p, const TRectImp& r, bool appliquer, uint32_t couleur) const;
  void FixerPoliceCellule(QPainter& p, uint32_t couleur, int32_t style) const;
  static void EcrireTexte(QPainter& p, const TRectImp& r, const QString& marque, bool tronquer, int32_t format,
                          const QString& texte);
  // Whether the text was cut.
  static bool TronquerTexte(QString& texte, const QPainter& p, int32_t largeur, const QString& marque,
                            const TRectImp& r);
  static void AjusterTexte(QPainter& p, QString& texte, const QString& marque, bool tronquer, int32_t tailleMin,
                           const TRectImp& r);
  // A text wider than its cell: on two lines where its words break, the
  // font lowered as far as tailleMin points while neither one line nor the
  // lines fit; cut with the mark only when even that leaves it too wide. The
  // painter keeps the font it had.
  static void EcrireTexteAjuste(QPainter& p, const TRectImp& r, const QString& marque, int32_t format,
                                int32_t tailleMin, const QString& texte);
  // The font lowered a point at a time, not under tailleMin points, while
  // the text is wider than largeur less twice "i" (taller than hauteur).
  static void ReduirePoliceLargeur(QPainter& p, const QString& texte, int32_t tailleMin, int32_t largeur);
  static void ReduirePoliceHauteur(QPainter& p, const QString& texte, int32_t tailleMin, int32_t hauteur);
  // The text turned by angle degrees, its start half the height h of "T"
  // above the bottom: at the left + h (position 0), at the right - 1.5 h
  // (position 2), else centred.
  static void EcrireTexteOblique(QPainter& p, const TRectImp& r, int32_t position, int32_t angle,
                                 const QString& texte);
  // The band niveau (from 1) of slanted bars stacked from the bottom: each
  // as high as the rectangle, as wide, leaning by angle degrees.
  static void DessinerParallelogramme(QPainter& p, const TRectImp& r, uint32_t couleur, int32_t angle,
                                      int32_t niveau);
  // Sides: 8 top, 4 right, 2 bottom, 1 left.
  static void TracerBordures(QPainter& p, const TRectImp& r, uint32_t couleur, int32_t cotes);
  void EcrireCellule(QPainter& p, const TRectImp& r, bool tronquer, uint32_t couleurTexte, int32_t styleTexte,
                     uint32_t couleurFond, int32_t cotes, int32_t format, const QString& texte) const;

 private:
  TOldListe* liste_ = nullptr;
  TBlocImpression* blocCourant_ = nullptr;
};

// Font styles of the kit: those of the grids' text items (kStyleGras,
// kStyleItalique, kStyleSouligne), one set for every printed text.
// Colours of the kit, $BBGGRR.
inline constexpr uint32_t kCouleurNoire = 0x000000, kCouleurBlanche = 0xFFFFFF, kCouleurGrise = 0x808080,
                          kCouleurArgent = 0xC0C0C0, kCouleurGrisClair = 0xD9D9D9, kCouleurRouge = 0x0000FF;

}  // namespace vt
