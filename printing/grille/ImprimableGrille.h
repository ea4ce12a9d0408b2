#pragma once
// The printable of week grids: one grid per block, several blocks per page.
// For each grid of its source it draws the frame (headers, hour scale, day
// names, lines), every course block with its hour boxes and texts, the foot,
// and places the footnotes of the courses whose texts did not fit, under the
// grid or in footnote blocks after it. A grid is never split: a smaller
// block gives smaller cells.

#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "printing/Rapport.h"
#include "printing/grille/EtagementEchelle.h"
#include "printing/rules/grille/ContenuGrille.h"
#include "printing/rules/grille/FormatageCours.h"
#include "printing/rules/grille/Renvois.h"

namespace vt {

class TTexteBlocQt;

VT_TEXTE(ImprimableGrilleAucunCours, "Aucun cours")
VT_TEXTE(ImpressionMecanismeMessageAvertRenvoiTronque,
         "Certains renvois ne peuvent pas être imprimés en entier dans la zone d'impression.")
VT_TEXTE(ImpressionMecanismeMessageAvertInterruption, "Voulez-vous interrompre l'impression ?")

// A day's run of horaires across the grid: its rectangle and its day.
struct TRectJour {
  TRectImp Rect;
  uint32_t Jour = 0;
};

// The footnotes of published grids: per grid its title and one HTML line per
// footnote.
struct TypePublicationRenvois {
  struct Entree {
    std::string Titre;
    std::vector<std::string> Lignes;
  };
  std::vector<Entree> Entrees;
  int32_t Ajouter(std::string titre, std::vector<std::string> lignes) {
    Entrees.push_back({std::move(titre), std::move(lignes)});
    return int32_t(Entrees.size()) - 1;
  }
};

class TImprimableGrille : public TImprimable {
 public:
  TImprimableGrille(TRapport& rapport, std::unique_ptr<TSourcesGrilles> sources,
                    std::unique_ptr<TOptionsImprimableGrille> options = nullptr);
  ~TImprimableGrille() override;

  TOptionsImprimableGrille& OptionsGrille() const;
  TSourcesGrilles& Sources() const noexcept { return *sources_; }
  TRenvoisCoursImp& Renvois() noexcept { return renvois_; }
  const std::vector<TRectJour>& RectsJours() const noexcept { return rectsJours_; }
  int32_t GrillesParPage() const noexcept { return grillesParPage_; }

  bool ImprimerBloc(TBlocImpression& bloc, bool debutPage) override;
  void ImprimerRenvois(TBlocImpression& bloc, bool tous) override;
  void DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille, uint32_t& drapeaux) override;
  void Debuter() override;
  void Vider() override;
  void Suivant() override { sources_->Suivante(); }
  bool EstTermine() override { return sources_->EstTermine(); }
  bool RenvoisEnAttente() override { return !renvois_.EstVide(); }
  void ImprimerEntete(TBlocImpression& bloc, QPoint& origine, QSize& taille) override;
  // "OptionsGrille" first, then the base keys (read later, they win).
  void ChargerOptions(const TProprietes& p) override;

  // Prints the current grid's title at the top of the block and moves down.
  virtual void ImprimerTitreGrille(TBlocImpression& bloc) = 0;
  virtual void LignesEntete(std::vector<std::string>& lignes) { lignes.clear(); }
  virtual void DessinerGrilleHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& c);
  virtual void DessinerGrilleHorairesEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& c);
  virtual void DessinerTextesFond(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& c);
  // Availability cells, before the grid lines (premierPassage) and after;
  // the matrix is null when none is shaded.
  virtual void DessinerDisponibilites(bool /*horairesEnLignes*/, bool /*premierPassage*/,
                                      TMatriceDisponibilites* /*matrice*/, TBlocImpression&) {}
  virtual int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, int32_t& colonnes);
  virtual void ImprimerPied(TBlocImpression& bloc, TCoursDansGrille& cours);
  // A course of the grid in its rectangle; a grid that shows no course
  // (the occupations) draws nothing.
  virtual void DessinerCours(TCoursDansGrille& cours, QPainter& p, const TRectImp& rect) {
    ImprimerCours(cours, p, rect);
  }
  // Extra marks in the corners of a course, recording the space they take.
  virtual void DecorerCours(TCoursDansGrille&, QPainter&, const TRectImp&, TypeCoinsCours&) {}

  void DessinerGrille(TBlocImpression& bloc, TCoordsUtilesGrille& c);
  int32_t HauteurLignesCommentaire(int32_t n) const;
  int32_t CompterGrillesPage();
  void ImprimerCours(TCoursDansGrille& cours, QPainter& p, const TRectImp& rect);
  uint32_t NumeroRenvoi(const TypeInfosCours& infos);
  bool ImprimerRenvoisSousGrille(TBlocImpression& bloc, int32_t lignes);
  std::string RenvoisHTML(const std::vector<uint32_t>& grilles, bool avecTitres);
  void RenvoisPublication(const std::vector<uint32_t>& grilles, TypePublicationRenvois& publication);

  // Frame pieces (also used by the screens that preview a grid).
  void DessinerLignesGrille(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool quadrillerColonnes,
                            bool quadrillerLignes);
  void ImprimerAucunCours(QPainter& p, const TRectImp& rect, bool vertical);
  std::vector<TRectJour> CalculerRectsJours(TBlocImpression& bloc, TCoordsUtilesGrille& c);
  static void FixerBasRectsJours(int32_t bas, std::vector<TRectJour>& rects);
  void DessinerJours(TBlocImpression& bloc, TCoordsUtilesGrille& c);
  // The inner margin of hour boxes (0.3 mm), at least one pixel.
  static int32_t MargeEtiquette();
  // The size of an hour box in a course (its font left set on the painter).
  QSize TailleEtiquette(QPainter& p, const TRectImp& rectCours, uint32_t duree, uint8_t style,
                        const std::string& texte) const;
  // An hour box (forme 0) or triangle (forme 1) in corner coin of a course,
  // its size recorded in coins.
  void DessinerEtiquette(QPainter& p, TRectImp rectCours, TypeCoinsCours& coins, uint32_t duree, uint8_t style,
                         uint32_t couleurTexte, uint32_t couleurFond, int32_t forme, int32_t coin,
                         const std::string& texte);

 protected:
  // The fonts of the frame, in device pixels.
  void PoliceTranches(QPainter& p, uint8_t style) const;
  void PoliceHoraires(QPainter& p, uint8_t style) const;
  int32_t HauteurLignePolice(QPainter& p, double facteur) const;

 private:
  enum class Issue { Aucune, Reessayer, Fait };
  void EnteteTranchesLigne(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool bas);
  void EnteteTranchesColonne(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool droite, int32_t colonne);
  // The size of the tranche labels in ref: the long labels' when all of them
  // fit at the minimum size or more (formeLongue), else the short ones'.
  int32_t HauteurTranches(QPainter& p, const TRectImp& ref, const TCoordsUtilesGrille& c, bool& formeLongue) const;
  void EchelleColonne(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool droite);
  void EchelleCoursColonne(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool droite);
  void EchelleSequences(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool droite, bool enLigne, bool bas);
  void EchelleLigne(TBlocImpression& bloc, TCoordsUtilesGrille& c, const TypeSegmentsHoraires& s, bool bas);
  // The height of an hour scale row and its number k of label lines.
  int32_t HauteurEchelleLigne(TBlocImpression& bloc, TCoordsUtilesGrille& c, const TypeSegmentsHoraires& s,
                              int32_t& k);
  // The boxes of the scale row's segments (on the block's current line) and
  // their labels' widths in the painter's font.
  std::vector<TMesureSegmentEchelle> MesurerSegmentsEchelle(TBlocImpression& bloc, const TypeSegmentsHoraires& s,
                                                            std::vector<TRectImp>& boites);
  void LignesDemiPension(TBlocImpression& bloc, TCoordsUtilesGrille& c, bool enLignes);
  void DessinerTexteFond(QPainter& p, TRectImp r, bool vertical, const std::string& texte);

  std::unique_ptr<TSourcesGrilles> sources_;
  TColonnesImprimableGrille colonnes_;
  TRenvoisCoursImp renvois_;
  std::vector<TRectJour> rectsJours_;
  int32_t grillesParPage_ = 0;
  struct BlocPage {
    uint32_t drapeaux = 0;
    uint32_t grille = 0;
  };
  QSize tailleBlocPage_;
  std::vector<BlocPage> blocsPage_;
  int32_t indiceBloc_ = 0;
  bool avertissementRenvois_ = false;
  std::unique_ptr<TTexteBlocQt> mesure_;
};

}  // namespace vt
