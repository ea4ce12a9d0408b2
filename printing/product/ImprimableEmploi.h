#pragma once
// The product's printed grids. TImprimableGrilleVT adds to the engine's grid
// a comment line on top of every page, the availability cells as repeated
// marks, fonts derived from the main font, and the three calendar rulers a
// title may show above a grid of several weeks (months, dates of each week,
// week numbers). TImprimableEmploi prints the timetables of resources or
// students, one grid per grid of its source, with the title, the holiday
// marks and, under a grid alone on its page, a table by kind of resource:
// a teacher's apprenticeship-centre follow-up, a group's composition, the
// calendar periods of a diploma or a student. Each document is named after
// the resource printed in it, so that the output can be cut per resource.

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/product/rules/OptionsGrilleVT.h"
#include "printing/product/rules/RessourcesGrilles.h"
#include "printing/rules/TextesImpression.h"

namespace vt {

VT_TEXTE(EcrImpCalendrierNoCalendaire, "N° calendaire")
VT_TEXTE(EcrImpCalendrierNoSemaine, "N° de semaine")
inline const TChaineRessource ImpressionSupConstDuAu{"SupConstdu-au", "du-au"};
VT_TEXTE(SupPrUtlSEMAINE, "SEMAINE")
inline const TChaineRessource ImpressionSupConstT2Programme{"SupConstT2_prog.5", "T2 prog."};
VT_TEXTE(SupConstCUMUL, "CUMUL")
// The contribution column's header; the course screens hold the same key.
inline const TChaineRessource ImpressionSupConstApport{"SupConstApport1", "Apport"};

class TImprimableGrilleVT : public TImprimableGrille {
 public:
  TImprimableGrilleVT(TRapport& rapport, std::unique_ptr<TSourcesGrilles> sources,
                      std::unique_ptr<TOptionsImprimableGrilleVT> options);

  TOptionsImprimableGrilleVT& OptionsVT() const { return static_cast<TOptionsImprimableGrilleVT&>(OptionsGrille()); }
  const std::string& Commentaire() const noexcept { return commentaire_; }
  void FixerCommentaire(const std::string& texte) { commentaire_ = texte; }

  // The comment, untrimmed, when it holds more than spaces.
  void LignesEntete(std::vector<std::string>& lignes) override;
  void DessinerDisponibilites(bool horairesEnLignes, bool premierPassage, TMatriceDisponibilites* matrice,
                              TBlocImpression& bloc) override;
  // The source's title at the first level that fits, then the rulers the
  // title options ask for.
  void ImprimerTitreGrille(TBlocImpression& bloc) override;
  // The title's level: 0, then 1, then 2 until its text fits the width.
  int32_t NiveauTitre(QPainter& p, int32_t largeur, std::string& texte);
  // The title, comment, page-foot, hour and tranche fonts take the main
  // font's name; the hours a point smaller from 9 points up.
  virtual void AdapterPolices();

  // The rulers over the school year; nothing for one week or none.
  void ImprimerRegletteSemaines(TBlocImpression& bloc);
  void ImprimerMois(TBlocImpression& bloc);
  void ImprimerDatesSemaines(TBlocImpression& bloc);

  // The lesson number of a course printed in a grid of one week, when the
  // rendering asks for it: an orange triangle in the bottom right corner.
  void DecorerCours(TCoursDansGrille& cours, QPainter& p, const TRectImp& rect, TypeCoinsCours& coins) override;

  // The marks of a cell: kind 0 "-", 1 "+"; across the width or along the
  // height. The positions of the marks drawn, for tests.
  std::vector<TRectImp> DessinerMarques(QPainter& p, const TRectImp& r, bool largeur, int32_t genre);

 protected:
  // A ruler under the grids (weeks, months, week dates): the pen black, the
  // line height of the comments' font of that size, the ruler's `lignes`
  // lines, its label column and the left and width of its 53 cells.
  struct TReglette {
    TRectImp ligne, libelle;
    int32_t gauche = 0, cellule = 0;
  };
  TReglette DebuterReglette(TBlocImpression& bloc, QPainter& p, int32_t taille, int32_t lignes) const;
  bool AvecPlusieursSemaines() const;

 private:
  std::string commentaire_;
};

class TImprimableEmploi : public TImprimableGrilleVT {
 public:
  TImprimableEmploi(TRapport& rapport, std::unique_ptr<TRessourcesGrilles> source);

  TOptionsImprimableEmploi& OptionsEmploi() const { return static_cast<TOptionsImprimableEmploi&>(OptionsGrille()); }
  TRessourcesGrilles& SourceEmploi() const { return static_cast<TRessourcesGrilles&>(Sources()); }

  void DimensionnerComplement(TBlocImpression& bloc, int32_t& hauteur, int32_t& nombre) override;
  void ImprimerComplement(TBlocImpression& bloc) override;
  bool NomDocument(int32_t page, std::string& nom) override;
  void DessinerTextesFond(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& c) override;
  void AdapterPolices() override;

  int32_t HauteurRecapitulatifCCCA() const;
  // The lines of the table under a group's or a diploma's grid in the
  // painter's comment font, wrapped to the width.
  QStringList LignesComplement(QPainter& p, int32_t largeur);

 private:
  void ImprimerRecapitulatifCCCA(TBlocImpression& bloc);
  void ImprimerLignes(TBlocImpression& bloc);
  void PoliceComplement(QPainter& p) const;
  // The day of horaire i of a tranche: weeks as lines run across the week.
  uint32_t JourHoraire(const TCoordsUtilesGrille& c, int32_t tranche, int32_t i) const;
};

}  // namespace vt
