#pragma once
// One print run: printables laid out block after block on pages, with the
// page header, footer lines and the mark line; a target builds the pages and
// delivers them. Pages are recorded in the target's device pixels, so that
// a preview, a PDF file or a printer replays them without building them
// again.

#include <QPoint>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

#include "foundation/object/Interface.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/Progression.h"
#include "printing/DessinImp.h"
#include "printing/PageEnregistree.h"
#include "printing/rules/Blocs.h"
#include "printing/rules/Documents.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/Options.h"
#include "printing/rules/Unites.h"

namespace vt {

VT_TEXTE(ImpressionMecanismePage, "Page")
VT_TEXTE(ImpressionMecanisme_RS_BlocVerrouille, "Bloc verrouillé demandé pour impression")

class TRapport;
class TCibleRapport;

// Block flags a printable answers when sizing its next block.
inline constexpr uint32_t kBlocNouvellePage = 1, kBlocNouvelleLigne = 2, kBlocHauteurEntiere = 4,
                          kBlocSauter = 0x20;

// One pass of the printables over their data.
class TSourceImprimable {
 public:
  virtual ~TSourceImprimable() = default;
  bool NouvellePage = true;
};

// The primary screen's resolution (96 without a screen).
int32_t ResolutionEcranPrincipal();
// An empty page of that size in device pixels.
std::unique_ptr<TPageEnregistree> PageVierge(int32_t largeur, int32_t hauteur);

// Replays a page recorded in the device's pixels, one pixel to one unit of
// the painter.
void RejouerPage(QPainter& p, const TPageEnregistree& page);

// The painter of the page a block lies on.
QPainter& PeintreDuBloc(TBlocImpression& bloc);

class TImprimable {
 public:
  explicit TImprimable(TRapport& rapport);
  virtual ~TImprimable();
  TImprimable(const TImprimable&) = delete;
  TImprimable& operator=(const TImprimable&) = delete;

  TRapport& Rapport() const noexcept { return rapport_; }
  TOptionsImprimable& Options() const noexcept { return *options_; }
  void FixerOptions(std::unique_ptr<TOptionsImprimable> options);
  TSourceImprimable* Source() const noexcept { return source_; }
  void FixerSource(TSourceImprimable* source) { source_ = source; }

  virtual bool ImprimerBloc(TBlocImpression& bloc, bool debutPage) = 0;
  virtual void ImprimerRenvois(TBlocImpression&, bool /*tous*/) {}
  virtual void DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille, uint32_t& drapeaux);
  virtual void DimensionnerComplement(TBlocImpression&, int32_t& hauteur, int32_t& nombre) {
    hauteur = 0;
    nombre = 1;
  }
  virtual void ImprimerComplement(TBlocImpression&) {}
  virtual void Debuter();
  virtual void Vider() {}
  virtual void TerminerSource() { source_ = nullptr; }
  virtual void Suivant() = 0;
  virtual bool EstTermine() { return true; }
  virtual bool RenvoisEnAttente() { return false; }
  virtual bool ImprimerRenvoisSurPage();
  // The part repeated at the top of every page; may move the zone's top down.
  virtual void ImprimerEntete(TBlocImpression&, QPoint& /*origine*/, QSize& /*taille*/) {}
  virtual void ChargerOptions(const TProprietes& p);
  virtual void SauverOptions(TProprietes& p);
  // True when the page starts a new document (one resource's pages).
  virtual bool NomDocument(int32_t /*page*/, std::string& nom) {
    nom.clear();
    return false;
  }
  virtual std::string TextePage(int32_t) { return {}; }
  // Landscape wanted for the printable's pages.
  virtual bool Orientation();

  bool ResteAImprimer();
  void AppliquerPolice(TBlocImpression& bloc);
  void AjusterHauteurLigne(TBlocImpression& bloc, double facteur);
  TRectImp RectSansMarges(const TRectImp& r, bool horizontal, bool vertical) const;
  void RetirerMargesCellule(TRectImp& r) const { r = RectSansMarges(r, true, true); }
  static void ReduireRect(TRectImp& r, double fraction);
  int32_t HauteurPoliceCellule(QPainter& p, const TRectImp& r, const QString& texte) const;
  void EcrireTexteCellule(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer, int32_t vertical,
                          int32_t horizontal, const QString& texte) const;
  // The column titles of a table at the block's current line, one a cell
  // from the first column: silver, bold black text cut with ".", framed;
  // then the line is passed. The font and the line height are the caller's.
  void ImprimerLigneTitres(TBlocImpression& bloc, const std::vector<QString>& titres, int32_t horizontal);
  void EcrireTexteLimite(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer, int32_t vertical,
                         int32_t horizontal, int32_t minimum, const QString& texte) const;
  void EcrireTexteVertical(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer, int32_t vertical,
                           int32_t horizontal, int32_t minimum, const QString& texte) const;

 private:
  TRapport& rapport_;
  std::unique_ptr<TOptionsImprimable> options_;
  TSourceImprimable* source_ = nullptr;
};

// A page being drawn: its recording and the painter drawing into it.
struct TPageRapport {
  std::unique_ptr<TPageEnregistree> Image;
  std::unique_ptr<QPainter> Peintre;
  std::unique_ptr<TSurfacePeintre> Surface;
  void Fermer();
};

class TRapport {
 public:
  TRapport();
  virtual ~TRapport();
  TRapport(const TRapport&) = delete;
  TRapport& operator=(const TRapport&) = delete;

  TOptionsRapport& Options() noexcept { return *options_; }
  void FixerOptions(std::unique_ptr<TOptionsRapport> options);
  void FixerCible(TCibleRapport* cible, uint8_t genre);
  TCibleRapport* Cible() const noexcept { return cible_; }
  uint8_t CibleCourante() const noexcept { return genreCible_; }
  void AjouterSource(std::unique_ptr<TSourceImprimable> source) { sources_.push_back(std::move(source)); }
  void ViderSources() { sources_.clear(); }
  TImprimable* Imprimable(int32_t i) const;
  int32_t NombreImprimables() const noexcept { return int32_t(imprimables_.size()); }
  TImprimable* ImprimableCourant() const noexcept { return courant_; }

  int32_t NombrePages() const noexcept { return int32_t(pages_.size()); }
  const TPageEnregistree* Page(int32_t n) const;
  QPainter* CanvasPage(int32_t n) const;
  QPainter* CanvasCourant() const;

  void PreparerCible();
  void Generer();
  void Preparer();
  void LibererCanvas();
  void Liberer();
  void LibererPages();
  bool Executer();
  void FixerPlagePages(int32_t premiere, int32_t derniere);
  QByteArray PageEnPNG(int32_t n) const;
  // The same with the run's converter given: it reads nothing else than the
  // page, so pages recorded and no longer drawn on can be encoded on several
  // threads at once.
  QByteArray PageEnPNG(int32_t n, const TConvertisseurUnitesImp& c) const;

  // Progress through the wait screen, when one is given.
  void FixerProgression(IProgression* progression) { progression_ = progression; }
  IProgression* Progression() const { return progression_.get(); }
  void DebuterProgression(uint32_t n);
  void AvancerProgression(uint32_t pas);
  void AfficherMessageProgression(const std::string& texte);
  void AfficherInfoProgression(const std::string& texte);
  void MasquerProgression();
  void AfficherProgression();

  virtual void Construire(bool modeleSeul);
  virtual bool ChargerOptions(const TProprietes& p);
  virtual bool SauverOptions(TProprietes& p);

  // Page layout.
  void CalculerZone();
  void NouvellePage(bool dejaTerminee);
  void DebuterZonePage();
  void TerminerPage();
  void RepartirPageSurFeuille();
  void NumeroterPages();
  QSize TailleBloc(int32_t colonnes, int32_t lignes, const TGouttieres* gouttieres) const;
  static QSize CalculerTailleBloc(int32_t colonnes, int32_t lignes, QSize zone, QSize gouttieres);
  TBlocImpression* ObtenirBloc(const TGouttieres* gouttieres, QSize taille, bool nouvelleLigne);
  void LibererBloc(TBlocImpression*& bloc, bool restaurer);
  void AjusterBasLigne(const TBlocImpression& bloc) { basLigne_ = bloc.BasUtilise(); }
  void ReinitialiserCurseur();
  void SupprimerDernierePage();
  void ViderPages(bool garderImages);

  TReservationRectsNumeroPage& Reservation() noexcept { return reservation_; }
  // The printing zone of the page in device pixels.
  QRect Zone() const { return QRect(zoneGauche_, zoneHaut_, zoneLargeur_, zoneHauteur_); }
  QSize TaillePageDixiemesMm() const { return QSize(pageLargeur_, pageHauteur_); }
  void FixerTaillePageDixiemesMm(int32_t l, int32_t h) {
    pageLargeur_ = l;
    pageHauteur_ = h;
  }
  void FixerTailleZone(int32_t l, int32_t h) {
    zoneLargeur_ = l;
    zoneHauteur_ = h;
  }
  int32_t HauteurPied() const noexcept { return hauteurPied_; }
  // How far down the current page's zone the blocks already placed reach.
  int32_t HauteurUtiliseePage() const noexcept { return basLigne_ > zoneHaut_ ? basLigne_ - zoneHaut_ : 0; }
  // Lengths of the options in device pixels.
  QSize GouttieresEnPixels(const TGouttieres* g) const;

 protected:
  bool ConstruireSource(TSourceImprimable* source);

 private:
  friend class TImprimable;
  int32_t HauteurLigneMarque(QPainter& p) const;
  void AjouterPage(std::unique_ptr<TPageEnregistree> image);

  TBlocImpression bloc_;
  bool blocVerrouille_ = false;
  TPageRapport pageLogique_;
  TReservationRectsNumeroPage reservation_;
  IPtr<IProgression> progression_;
  std::vector<TImprimable*> imprimables_;
  std::vector<std::unique_ptr<TSourceImprimable>> sources_;
  TCibleRapport* cible_ = nullptr;
  uint8_t genreCible_ = 0;
  std::unique_ptr<TOptionsRapport> options_;
  TImprimable* courant_ = nullptr;
  std::vector<TPageRapport> pages_;
  int32_t zoneGauche_ = 0, zoneHaut_ = 0, zoneLargeur_ = 0, zoneHauteur_ = 0;
  int32_t zoneGaucheSauve_ = 0, zoneHautSauve_ = 0, zoneLargeurSauve_ = 0, zoneHauteurSauve_ = 0;
  int32_t pageLargeur_ = 0, pageHauteur_ = 0;
  int32_t hauteurPied_ = 0;
  int32_t x_ = 0, hautLigne_ = 0, basLigne_ = 0;
  int32_t xSauve_ = 0, hautLigneSauve_ = 0, basLigneSauve_ = -1;
  bool orientationDebut_ = false;
  // State of a build.
  bool debutPage_ = true, imprime_ = true, passeRenvois_ = false, derniereSupprimee_ = false;
};

// An output target; the concrete ones make pages for their device.
class TCibleRapport {
 public:
  explicit TCibleRapport(TRapport& rapport) : rapport_(rapport) {}
  virtual ~TCibleRapport() = default;

  TRapport& Rapport() const noexcept { return rapport_; }
  TOptionsCible& Options() const noexcept { return *options_; }
  TListeDocuments& Documents() noexcept { return documents_; }

  // The physical page size in device pixels; stores the printable area into
  // the run's zone size.
  virtual void TaillePapier(int32_t& largeur, int32_t& hauteur) = 0;
  virtual void Terminer() = 0;
  virtual void TailleImprimable(int32_t& largeur, int32_t& hauteur) = 0;
  virtual void DebuterPage(int32_t n);
  virtual void ChargerOptions(const TProprietes& p) { options_->Charger(p); }
  virtual void SauverOptions(TProprietes& p) { options_->Sauver(p); }
  virtual std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseurUnites() = 0;
  virtual std::unique_ptr<TPageEnregistree> NouvellePage() = 0;
  // True when the paper changed.
  virtual bool LireReglages() = 0;
  virtual void AppliquerReglages() = 0;
  virtual void ChangerOrientation(bool paysage) = 0;
  virtual void Generer() { rapport_.Generer(); }
  virtual void Liberer() { rapport_.Liberer(); }
  virtual bool Executer() = 0;

 protected:
  std::unique_ptr<TOptionsCible> options_;

 private:
  TRapport& rapport_;
  TListeDocuments documents_;
};

}  // namespace vt
