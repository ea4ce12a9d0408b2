#pragma once
// The printable of tabular prints: its lists printed one block a page, with
// the page title at the top of every page, a heading per list, column
// titles, and rows that stop when the page is full. Concrete prints say how
// to declare the columns and print the heading and the rows.

#include <memory>
#include <string>
#include <vector>

#include "printing/Rapport.h"
#include "printing/rules/listes/Listes.h"

namespace vt {

VT_TEXTE(ImprimableListe_RS_ReduisezPolice, "Reduisez la police ou les marges")

class TOptionsImprimableListe : public TOptionsImprimable {
 public:
  TOptionsImprimableListe();

  bool AvecTitre = true;
  // Each list ends its page (the screens' choice of one list per page).
  bool AutoriserSautPageAnticipe = false;
  // Cell margins as a fraction of the font height; not stored.
  long double FacteurMargeHorizontale = 0.2L;
  long double FacteurMargeVerticale = 0.2L;

  // A key that is missing keeps its value.
  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
};

class TImprimableListe : public TImprimable {
 public:
  explicit TImprimableListe(TRapport& rapport,
                            std::unique_ptr<TOptionsImprimableListe> options = std::make_unique<TOptionsImprimableListe>());

  TOptionsImprimableListe& OptionsListe() const { return static_cast<TOptionsImprimableListe&>(Options()); }
  TListe* ListeCourante() const { return Sources.Courante(); }
  // Black and white only for a printer target that asks for it.
  bool EnNoirEtBlanc() const;
  bool UnDocumentParRessource() const;
  // Whether the height still fits in the block, above its reserve.
  static bool Tient(const TBlocImpression& bloc, int32_t hauteur);
  bool PlaceEpuisee(TBlocImpression& bloc) { return !Tient(bloc, HauteurLigneListe(bloc)); }
  // Cell margins from a font size in points, through the run's converter.
  void AjusterMargesCellules(int32_t taillePoints);
  // The title, comment and report fonts after the main font; at each run.
  void AdapterPolices();

  bool ImprimerBloc(TBlocImpression& bloc, bool debutPage) override;
  void DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille, uint32_t& drapeaux) override;
  // Subclasses build their lists first.
  void Debuter() override;
  void Vider() override { Sources.Vider(); }
  void TerminerSource() override {}
  void Suivant() override { Sources.Avancer(); }
  bool EstTermine() override { return Sources.EstTermine(); }
  void ImprimerEntete(TBlocImpression& bloc, QPoint& origine, QSize& taille) override;
  bool NomDocument(int32_t page, std::string& nom) override;

  virtual void PreparerColonnes(TBlocImpression& bloc);
  // Rows while they fit; whether anything was printed.
  virtual bool ImprimerLignes(TBlocImpression& /*bloc*/, bool /*debutPage*/) { return false; }
  virtual int32_t HauteurLigneListe(TBlocImpression& bloc);
  virtual void ImprimerEnteteListe(TBlocImpression& /*bloc*/, bool /*debutPage*/) {}
  virtual int32_t HauteurEnteteListe(TBlocImpression& /*bloc*/, bool /*debutPage*/) { return 0; }
  virtual void ApresLignes(TBlocImpression& /*bloc*/, bool /*debutPage*/) {}
  virtual int32_t HauteurSupplementaire(TBlocImpression& /*bloc*/, bool /*debutPage*/) { return 0; }
  virtual int32_t HauteurReserve(TBlocImpression& /*bloc*/, bool /*debutPage*/) { return 0; }
  virtual void ImprimerReserve(TBlocImpression& /*bloc*/) {}
  virtual bool ImprimerTitrePage(TBlocImpression& bloc);
  virtual void ApresTitrePage(TBlocImpression& /*bloc*/) {}

  // Texts above the page title, one line each.
  std::vector<std::string> LignesEntete;
  TSourcesListes Sources;

 private:
  // A list that found no room below what the page held goes to a new page.
  bool pageAFermer_ = false;
};

}  // namespace vt
