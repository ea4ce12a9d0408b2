/*
 * Drives a print run from a set of printables to a list of recorded pages. Generer applies the
 * target's settings, installs the unit converter and calls Construire, which takes the sources in
 * turn and lets the printables fill blocks of the page zone. Blocks come from ObtenirBloc and go
 * back through LibererBloc, one at a time, and both move a shared cursor made of x_, hautLigne_
 * and basLigne_. The painters stay open during the build, because page numbers are written at its
 * end, and LibererCanvas then closes them. The rest covers options, progress and PNG output of a
 * page.
 */
#include "printing/Rapport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace vt {

// The surface was built on the painter, so it goes first, and the painter ends while its image
// still exists. Image is kept for replay, and a second call does nothing.
void TPageRapport::Fermer() {
  Surface.reset();
  if (Peintre) {
    Peintre->end();
    Peintre.reset();
  }
}

int32_t ResolutionEcranPrincipal() {
  if (auto* ecran = QGuiApplication::primaryScreen()) return std::max(int32_t(ecran->logicalDotsPerInch()), 1);
  return 96;
}

std::unique_ptr<TPageEnregistree> PageVierge(int32_t largeur, int32_t hauteur) {
  return std::make_unique<TPageEnregistree>(largeur, hauteur);
}

void RejouerPage(QPainter& p, const TPageEnregistree& page) { page.Rejouer(p); }

QPainter& PeintreDuBloc(TBlocImpression& bloc) {
  // The cast also gives null for a block with no surface at all, so both cases end in the
  // exception.
  auto* surface = dynamic_cast<TSurfacePeintre*>(bloc.Surface());
  if (!surface) throw EExceptionImpression("Bloc d'impression sans surface de dessin");
  return surface->Peintre();
}

// ---- Printable ----

TImprimable::TImprimable(TRapport& rapport) : rapport_(rapport), options_(std::make_unique<TOptionsImprimable>()) {
  // Registration order is print order, and it also numbers the saved option sets.
  rapport_.imprimables_.push_back(this);
}

TImprimable::~TImprimable() {
  auto& liste = rapport_.imprimables_;
  liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
  // Keeps DebuterPage and the page headers from reaching a destroyed printable through courant_.
  if (rapport_.courant_ == this) rapport_.courant_ = nullptr;
}

// A null argument leaves the present options in place, so options_ can be used without a test.
void TImprimable::FixerOptions(std::unique_ptr<TOptionsImprimable> options) {
  if (options && options.get() != options_.get()) options_ = std::move(options);
}

// By default a printable takes one block as large as the whole zone. The full-height flag makes
// ConstruireSource skip AjusterBasLigne for it.
void TImprimable::DimensionnerBloc(bool, bool, QSize& taille, uint32_t& drapeaux) {
  drapeaux = kBlocHauteurEntiere;
  taille = rapport_.TailleBloc(1, 1, &options_->Gouttieres);
}

void TImprimable::Debuter() {
  rapport_.DebuterProgression(0);
  Vider();
}

// Tells whether pending footnotes go on the current page: mode 0 says no, modes 1 and 2 say yes,
// and other modes wait until the printable has finished its content.
bool TImprimable::ImprimerRenvoisSurPage() {
  if (!RenvoisEnAttente() || options_->RenvoisIgnores) return false;
  switch (options_->GestionRenvois) {
    case 0: return false;
    case 1:
    case 2: return true;
    default: return EstTermine();
  }
}

void TImprimable::ChargerOptions(const TProprietes& p) {
  // The printable's saving holds the options under "OptionsImprimable"; sets
  // saved by earlier versions hold them straight in the printable's sub-set.
  if (!p.Existe("OptionsImprimable")) return options_->Charger(p);
  TypeValeurProp v;
  p.LireValeur("OptionsImprimable", v);
  if (v.genre != tvProprietes) throw EExceptionProprieteTypeMismatch("OptionsImprimable");
  options_->Charger(*v.proprietes);
}

void TImprimable::SauverOptions(TProprietes& p) {
  auto* sous = new TProprietes();
  // The sub-set is filled after it is attached, which relies on p holding this very object.
  p.DefinirValeur("OptionsImprimable", ValeurPropDepuisProprietes(sous));
  options_->Sauver(*sous);
}

bool TImprimable::Orientation() { return rapport_.orientationDebut_; }

// Footnotes still pending keep the build loop going after the content has ended, unless they are
// ignored.
bool TImprimable::ResteAImprimer() {
  return !EstTermine() || (RenvoisEnAttente() && !options_->RenvoisIgnores);
}

// Resets each style flag because blocks of a page share one painter: bold left by
// ImprimerLigneTitres would otherwise carry on into the next text.
void TImprimable::AppliquerPolice(TBlocImpression& bloc) {
  QPainter& p = PeintreDuBloc(bloc);
  QFont f = p.font();
  f.setFamily(QString::fromStdString(options_->Police.Nom));
  f.setPixelSize(std::max(options_->Police.TailleSouhaiteePixels(), 1));
  f.setBold(false);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  p.setFont(f);
  p.setPen(Qt::black);
}

// The font must be set in pixels beforehand, since QFont::pixelSize gives -1 for one set in
// points. A font of 20 with cell margins of 3 above and below and a factor of 1.5 gives 39;
// factors under 1 count as 1.
void TImprimable::AjusterHauteurLigne(TBlocImpression& bloc, double facteur) {
  QPainter& p = PeintreDuBloc(bloc);
  int32_t h = std::abs(p.font().pixelSize()) + options_->MargesCellule.EnPixels(1) +
              options_->MargesCellule.EnPixels(3);
  bloc.FixerHauteurLigne(ArrondiImp(std::max(facteur, 1.0) * h));
}

TRectImp TImprimable::RectSansMarges(const TRectImp& r, bool horizontal, bool vertical) const {
  TRectImp s = r;
  const TMarges& m = options_->MargesCellule;
  if (horizontal) {
    s.Gauche += m.EnPixels(0);
    s.Droite -= m.EnPixels(2);
  }
  if (vertical) {
    s.Haut += m.EnPixels(1);
    s.Bas -= m.EnPixels(3);
  }
  // Margins wider than the cell give an empty rectangle, not an inverted one: from 0 to 10 with
  // margins of 6, the left is 6 and the right is raised from 4 to 6.
  s.Droite = std::max(s.Droite, s.Gauche);
  s.Bas = std::max(s.Bas, s.Haut);
  return s;
}

// Keeps the rectangle centred: a fraction of 0.8 on a width of 100 takes 10 off either side and
// leaves 80. The cap at half the size stops the sides from crossing when the fraction is zero or
// negative.
void TImprimable::ReduireRect(TRectImp& r, double fraction) {
  int32_t dx = ArrondiImp((1 - fraction) * r.Largeur() / 2), dy = ArrondiImp((1 - fraction) * r.Hauteur() / 2);
  dx = std::min(dx, r.Largeur() / 2);
  dy = std::min(dy, r.Hauteur() / 2);
  r = {r.Gauche + dx, r.Haut + dy, r.Droite - dx, r.Bas - dy};
}

int32_t TImprimable::HauteurPoliceCellule(QPainter& p, const TRectImp& r, const QString& texte) const {
  return TDessinImp::HauteurPoliceAjustee(p, RectSansMarges(r, true, true), texte);
}

void TImprimable::EcrireTexteCellule(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                     int32_t vertical, int32_t horizontal, const QString& texte) const {
  TRectImp s = RectSansMarges(r, true, true);
  if (s.EstVide()) return;
  TDessinImp::EcrireTexte(p, s, suffixe, tronquer, vertical, horizontal, texte);
}

// Writes the titles in row 0 of the block, one per column, then moves on a line. The painter's
// font is still bold on return.
void TImprimable::ImprimerLigneTitres(TBlocImpression& bloc, const std::vector<QString>& titres, int32_t horizontal) {
  constexpr uint32_t kArgent = 12632256;  // RGB 192, 192, 192
  QPainter& p = PeintreDuBloc(bloc);
  QFont gras = p.font();
  gras.setBold(true);
  p.setFont(gras);
  for (size_t i = 0; i < titres.size(); ++i) {
    const TRectImp r = bloc.RectCellule(0, int32_t(i));
    // The fill comes first because it would cover the text, and the borders last so that they lie
    // over both.
    TDessinImp::RemplirRectangle(p, r, kArgent);
    p.setPen(Qt::black);
    EcrireTexteCellule(p, r, ".", true, kAlignCentre, horizontal, titres[i]);
    TDessinImp::DessinerBordures(p, r, kBordCadre);
  }
  bloc.AvancerLignes(1, false);
}

namespace {
// A text written by ecrire in the cell less its margins (nothing when none
// is left), its size not below minimum, or below the printout's own minimum
// when it is 0.
template <class Ecrire>
void EcrireDansCellule(const TImprimable& imprimable, Ecrire ecrire, QPainter& p, const TRectImp& r,
                       const QString& suffixe, bool tronquer, int32_t vertical, int32_t horizontal, int32_t minimum,
                       const QString& texte) {
  const TRectImp s = imprimable.RectSansMarges(r, true, true);
  if (s.EstVide()) return;
  if (minimum == 0) minimum = imprimable.Options().Police.TailleMinPixels();
  ecrire(p, s, suffixe, tronquer, vertical, horizontal, minimum, texte);
}
}  // namespace

void TImprimable::EcrireTexteLimite(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                    int32_t vertical, int32_t horizontal, int32_t minimum,
                                    const QString& texte) const {
  EcrireDansCellule(*this, &TDessinImp::EcrireTexteLimite, p, r, suffixe, tronquer, vertical, horizontal, minimum,
                    texte);
}

void TImprimable::EcrireTexteVertical(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                      int32_t vertical, int32_t horizontal, int32_t minimum,
                                      const QString& texte) const {
  EcrireDansCellule(*this, &TDessinImp::EcrireTexteVerticalLimite, p, r, suffixe, tronquer, vertical, horizontal,
                    minimum, texte);
}

// ---- Target ----

void TCibleRapport::DebuterPage(int32_t n) {
  // The name stays empty when no printable is current.
  std::string nom;
  if (TImprimable* i = rapport_.ImprimableCourant()) i->NomDocument(n, nom);
  documents_.AjouterPage(nom, n, rapport_.Options().Orientation == 1);
}

// ---- Run ----

TRapport::TRapport() : options_(std::make_unique<TOptionsRapport>()) {
  orientationDebut_ = options_->Orientation == 1;
}

// Owns the registered printables, so they must have been created with new. The deletion loop ends
// because ~TImprimable takes itself off the list.
TRapport::~TRapport() {
  ViderPages(false);
  pageLogique_.Fermer();
  // Each printable unregisters itself while it goes.
  while (!imprimables_.empty()) delete imprimables_.back();
  FixerConvertisseurUnitesCourant(nullptr);
}

void TRapport::FixerOptions(std::unique_ptr<TOptionsRapport> options) {
  if (options && options.get() != options_.get()) options_ = std::move(options);
}

void TRapport::FixerCible(TCibleRapport* cible, uint8_t genre) {
  cible_ = cible;
  genreCible_ = genre;
}

TImprimable* TRapport::Imprimable(int32_t i) const {
  return i >= 0 && i < NombreImprimables() ? imprimables_[size_t(i)] : nullptr;
}

// Pages count from 1 and printables from 0; a number out of range gives null.
const TPageEnregistree* TRapport::Page(int32_t n) const {
  return n >= 1 && n <= NombrePages() ? pages_[size_t(n - 1)].Image.get() : nullptr;
}

// Also null once the page has been closed by Fermer: the page can then be replayed but no longer
// drawn on.
QPainter* TRapport::CanvasPage(int32_t n) const {
  return n >= 1 && n <= NombrePages() ? pages_[size_t(n - 1)].Peintre.get() : nullptr;
}

// An open logical page comes before the sheet, so with several copies per sheet the content is
// recorded once and replayed later.
QPainter* TRapport::CanvasCourant() const {
  if (pageLogique_.Peintre) return pageLogique_.Peintre.get();
  return pages_.empty() ? nullptr : pages_.back().Peintre.get();
}

// Sorts the two sides instead of swapping them, so a repeated call changes nothing: 2100 by 2970
// becomes 2970 by 2100 in landscape and stays so.
void TRapport::PreparerCible() {
  if (!cible_) throw EExceptionImpression("Aucune cible d'impression");
  cible_->AppliquerReglages();
  int32_t petit = std::min(pageLargeur_, pageHauteur_), grand = std::max(pageLargeur_, pageHauteur_);
  if (options_->Orientation == 1) {
    pageLargeur_ = grand;
    pageHauteur_ = petit;
  } else {
    pageLargeur_ = petit;
    pageHauteur_ = grand;
  }
}

// The converter is created once the settings are applied, and before Construire, whose size
// computations need it. On failure the pages, the target's documents and the converter are dropped
// before the exception goes on.
void TRapport::Generer() {
  if (!cible_) throw EExceptionImpression("Aucune cible d'impression");
  try {
    cible_->AppliquerReglages();
    FixerConvertisseurUnitesCourant(cible_->CreerConvertisseurUnites());
    Construire(false);
  } catch (...) {
    Liberer();
    FixerConvertisseurUnitesCourant(nullptr);
    throw;
  }
}

void TRapport::Preparer() {
  if (!cible_) throw EExceptionImpression("Aucune cible d'impression");
  cible_->Generer();
  // Ends the recording of the pages, so nothing may be drawn on them from here on.
  LibererCanvas();
}

void TRapport::LibererCanvas() {
  for (auto& p : pages_) p.Fermer();
}

// Drops the result of a run, while the options, sources and registered printables stay.
void TRapport::Liberer() {
  ViderPages(false);
  pageLogique_.Fermer();
  pageLogique_.Image.reset();
  FixerConvertisseurUnitesCourant(nullptr);
  if (cible_) {
    cible_->Terminer();
    cible_->Documents().Vider();
  }
  courant_ = nullptr;
}

void TRapport::LibererPages() {
  if (cible_) cible_->Liberer();
}

bool TRapport::Executer() {
  if (!cible_) throw EExceptionImpression("Aucune cible d'impression");
  return cible_->Executer();
}

void TRapport::FixerPlagePages(int32_t premiere, int32_t derniere) {
  if (!cible_) return;
  cible_->Documents().FixerPremierePage(premiere);
  cible_->Documents().FixerDernierePage(derniere);
}

QByteArray TRapport::PageEnPNG(int32_t n) const {
  // Tested first, so that a page number out of range gives an empty array without asking for a
  // converter.
  if (!Page(n)) return {};
  return PageEnPNG(n, ConvertisseurRequis());
}

// Replays the page scaled from device to screen resolution: with EcranX at 96 and DpiX at 300 the
// scale is 0.32, and a page 2480 pixels wide gives an image of about 794.
QByteArray TRapport::PageEnPNG(int32_t n, const TConvertisseurUnitesImp& c) const {
  const TPageEnregistree* image = Page(n);
  if (!image) return {};
  QRect cadre = image->boundingRect();
  // QRect::right is the last column inside the rectangle, hence the + 1. At least one pixel is
  // kept, because a painter cannot open on an empty image.
  int32_t l = std::max(c.PixelsVersPixelsEcranX(cadre.right() + 1), 1);
  int32_t h = std::max(c.PixelsVersPixelsEcranY(cadre.bottom() + 1), 1);
  QImage png(l, h, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and the recorded page brings no background of its own.
  png.fill(Qt::white);
  QPainter p(&png);
  p.scale(double(c.EcranX()) / c.DpiX(), double(c.EcranY()) / c.DpiY());
  image->Rejouer(p);
  p.end();
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  png.save(&tampon, "PNG");
  return octets;
}

void TRapport::DebuterProgression(uint32_t n) {
  if (!progression_) return;
  progression_->SetValeurMin(0);
  progression_->SetValeur(0);
  progression_->SetValeurMax(n);
}

// An interruption leaves as an exception, before the step is counted. Event handlers run in here
// in the middle of a build, so they must not destroy the report or its pages.
void TRapport::AvancerProgression(uint32_t pas) {
  if (!progression_) return;
  if (progression_->Interrompu()) throw InterruptionUtilisateur();
  progression_->Avancer(pas);
  // The wait screen's interrupt button is seen between two pages.
  QCoreApplication::processEvents();
}

void TRapport::AfficherMessageProgression(const std::string& t) {
  if (progression_) progression_->SetMessage(t);
}
void TRapport::AfficherInfoProgression(const std::string& t) {
  if (progression_) progression_->SetTexteInfoProgression(t);
}
void TRapport::MasquerProgression() {
  if (progression_) progression_->Masquer();
}
void TRapport::AfficherProgression() {
  if (progression_) progression_->Afficher();
}

// Sub-sets are found by position, Imprimable1 for imprimables_[0], so the printables must be
// registered in the same order as when they were saved. A value that is not a sub-set throws, and
// options read before it stay changed.
bool TRapport::ChargerOptions(const TProprietes& p) {
  auto sousEnsemble = [&](const std::string& nom) -> const TProprietes& {
    TypeValeurProp v;
    p.LireValeur(nom, v);
    if (v.genre != tvProprietes) throw EExceptionProprieteTypeMismatch(nom);
    return *v.proprietes;
  };
  options_->Charger(sousEnsemble("OptionsRapport"));
  for (int32_t i = 0; i < NombreImprimables(); ++i) {
    // Through the printable, which may read more than its options (the grid
    // printable reads an "OptionsGrille" sub-set first).
    const TProprietes& sous = sousEnsemble("Imprimable" + std::to_string(i + 1));
    imprimables_[size_t(i)]->ChargerOptions(sous);
  }
  return true;
}

// Unlike loading, a failure is reported by false; what was written before it stays in p.
bool TRapport::SauverOptions(TProprietes& p) {
  try {
    auto* sous = new TProprietes();
    p.DefinirValeur("OptionsRapport", ValeurPropDepuisProprietes(sous));
    options_->Sauver(*sous);
    for (int32_t i = 0; i < NombreImprimables(); ++i) {
      auto* s = new TProprietes();
      p.DefinirValeur("Imprimable" + std::to_string(i + 1), ValeurPropDepuisProprietes(s));
      // Through the printable, which writes its options in an
      // "OptionsImprimable" sub-set of its own.
      imprimables_[size_t(i)]->SauverOptions(*s);
    }
    return true;
  } catch (...) {
    return false;
  }
}

// With modeleSeul it prepares one page with its zone and the first printable's header, and prints
// no content. Otherwise it runs the sources, finishes the last page and numbers the pages.
void TRapport::Construire(bool modeleSeul) {
  if (modeleSeul) {
    // No printable is current yet, at least from this branch, so the first page keeps the
    // orientation of the options unless courant_ was already set.
    NouvellePage(true);
    CalculerZone();
    courant_ = Imprimable(0);
    DebuterZonePage();
    courant_ = nullptr;
    return;
  }
  reservation_.Vider();
  // NouvellePage overwrites the orientation with that of the current printable; Fin puts this one
  // back.
  const uint8_t orientation = options_->Orientation;
  orientationDebut_ = orientation == 1;
  bool resultat = false;
  derniereSupprimee_ = false;
  passeRenvois_ = false;
  debutPage_ = true;
  imprime_ = true;
  // Its destructor runs on return and on exceptions alike, so the report does not keep a
  // printable's orientation or a locked block.
  struct Fin {
    TRapport& r;
    uint8_t orientation;
    ~Fin() {
      r.options_->Orientation = orientation;
      if (r.blocVerrouille_) {
        TBlocImpression* b = &r.bloc_;
        r.LibererBloc(b, false);
      }
    }
  } fin{*this, orientation};
  // Without sources the printables run once, with a null source.
  if (sources_.empty()) {
    resultat = ConstruireSource(nullptr);
  } else {
    for (auto& source : sources_) {
      try {
        // The call stands left of || on purpose: the other way round, once one source had printed,
        // the following ones would be skipped. An aborted source gives up its own remainder and
        // the next one goes on.
        resultat = ConstruireSource(source.get()) || resultat;
      } catch (const EAbortImpressionSource&) {
      }
    }
  }
  if (blocVerrouille_) {
    TBlocImpression* b = &bloc_;
    LibererBloc(b, false);
  }
  // Reached when no block was printed from any source; Generer then releases what was built.
  if (!resultat) throw EExceptionImpressionAucuneDonnee();
  // The last page has no successor to finish it. NumeroterPages must come after, because finishing
  // a page is what registers it in the documents whose totals it reads.
  if (!pages_.empty() && !derniereSupprimee_ && (!debutPage_ || imprime_)) TerminerPage();
  NumeroterPages();
  reservation_.Vider();
}

// Prints the printables in turn from one source and tells whether a block was printed. debutPage_
// means that nothing has been printed on the page yet, passeRenvois_ that blocks go to footnotes,
// and imprime_ holds the outcome of the last block.
bool TRapport::ConstruireSource(TSourceImprimable* source) {
  bool resultat = false;
  for (int32_t i = 0; i < NombreImprimables(); ++i) {
    TImprimable* imprimable = imprimables_[size_t(i)];
    if (!pages_.empty() && !derniereSupprimee_) TerminerPage();
    derniereSupprimee_ = false;
    courant_ = imprimable;
    imprimable->FixerSource(source);
    imprimable->Debuter();
    TBlocImpression* bloc = nullptr;
    try {
      if (pages_.empty()) {
        // The order matters: the zone is measured with the page's painter, and the header starts
        // from the zone saved by CalculerZone.
        NouvellePage(true);
        CalculerZone();
        DebuterZonePage();
      } else if ((source && source->NouvellePage && i == 0) ||
                 (!debutPage_ && imprimable->Orientation() != (options_->Orientation == 1))) {
        if (blocVerrouille_) {
          TBlocImpression* b = &bloc_;
          LibererBloc(b, false);
        }
        debutPage_ = true;
        passeRenvois_ = false;
        imprime_ = false;
        NouvellePage(true);
      }
      while (imprimable->ResteAImprimer()) {
        QSize taille;
        uint32_t drapeaux = 0;
        imprimable->DimensionnerBloc(debutPage_, passeRenvois_, taille, drapeaux);
        // The element is passed over without taking a block. Clearing imprime_ lets a page with
        // nothing but skipped elements be removed after the loop.
        if ((drapeaux & kBlocSauter) && !passeRenvois_ && !imprimable->EstTermine()) {
          imprimable->Suivant();
          imprime_ = false;
          continue;
        }
        const TGouttieres* gouttieres = &imprimable->Options().Gouttieres;
        bloc = ObtenirBloc(gouttieres, taille, drapeaux & kBlocNouvelleLigne);
        if (imprimable->EstTermine() && debutPage_ && imprimable->ImprimerRenvoisSurPage()) {
          // The content is over but footnotes remain for this page: the block goes back with the
          // cursor restored, and the size is asked again for footnotes.
          if (bloc) LibererBloc(bloc, true);
          passeRenvois_ = true;
          imprimable->DimensionnerBloc(debutPage_, true, taille, drapeaux);
          bloc = ObtenirBloc(gouttieres, taille, drapeaux & kBlocNouvelleLigne);
        } else if (!debutPage_ && (!bloc || (drapeaux & kBlocNouvellePage))) {
          // The block must be released before NouvellePage, which may itself take one for the
          // header. The size is asked again because the new page can have another zone. On a fresh
          // page this branch is not taken, or a block too large would start pages without end.
          if (bloc) LibererBloc(bloc, false);
          NouvellePage(false);
          debutPage_ = true;
          passeRenvois_ = imprimable->ImprimerRenvoisSurPage();
          imprimable->DimensionnerBloc(debutPage_, passeRenvois_, taille, drapeaux);
          bloc = ObtenirBloc(gouttieres, taille, drapeaux & kBlocNouvelleLigne);
        }
        if (!bloc) {
          // Larger than a whole page: it gets the whole zone of this one.
          bloc = ObtenirBloc(gouttieres, TailleBloc(1, 1, gouttieres), false);
          // A block of the full zone fits only with the cursor in the zone's corner, so the second
          // attempt puts it back there and drops the gutters.
          if (!bloc) {
            ReinitialiserCurseur();
            bloc = ObtenirBloc(nullptr, TailleBloc(1, 1, nullptr), false);
          }
        }
        if (bloc) {
          QPainter& p = PeintreDuBloc(*bloc);
          QFont f = p.font();
          f.setFamily(QString::fromStdString(imprimable->Options().Police.Nom));
          p.setFont(f);
        }
        if (passeRenvois_) {
          if (bloc) imprimable->ImprimerRenvois(*bloc, !imprimable->Options().EstRenvoisParBloc);
          imprime_ = true;
        } else if (imprimable->EstTermine()) {
          imprime_ = true;
        } else {
          try {
            // A block that fails with EExceptionImpressionErreur counts as not printed, and the
            // run goes on with the next element.
            imprime_ = bloc ? imprimable->ImprimerBloc(*bloc, debutPage_) : false;
          } catch (const EExceptionImpressionErreur&) {
            imprime_ = false;
          }
          // Moves on even after a failed block; otherwise the loop would meet the same element
          // again.
          imprimable->Suivant();
        }
        if (!bloc) continue;
        if (imprime_) {
          resultat = true;
          debutPage_ = false;
          // Must come before LibererBloc, which sets bloc to null.
          if (!(drapeaux & kBlocHauteurEntiere)) AjusterBasLigne(*bloc);
          LibererBloc(bloc, false);
        } else {
          // Nothing was printed, so the cursor goes back and the next block takes the same place.
          LibererBloc(bloc, true);
        }
        // Footnotes placed: the pass ends with them.
        if (passeRenvois_ && !imprimable->RenvoisEnAttente()) passeRenvois_ = false;
      }
      // The page was opened but nothing was printed on it, so it is removed. derniereSupprimee_
      // then keeps TerminerPage from running again on the page before it.
      if (!imprime_ && debutPage_) {
        if (bloc) LibererBloc(bloc, false);
        SupprimerDernierePage();
        imprime_ = true;
        debutPage_ = false;
        derniereSupprimee_ = true;
      }
    } catch (...) {
      // The lock is lifted and the source ended on failure too, so that the next source can start
      // after an abort.
      if (bloc) LibererBloc(bloc, false);
      imprimable->TerminerSource();
      throw;
    }
    imprimable->TerminerSource();
  }
  return resultat;
}

QSize TRapport::GouttieresEnPixels(const TGouttieres* g) const {
  if (!g) return QSize(0, 0);
  return QSize(g->EnPixels(0), g->EnPixels(1));
}

// Columns are separated by one gutter fewer than their number: a width of 1000 in 3 columns with
// gutters of 20 gives (1000 - 40) / 3 = 320. Remainders are dropped.
QSize TRapport::CalculerTailleBloc(int32_t colonnes, int32_t lignes, QSize zone, QSize g) {
  if (colonnes <= 0 || lignes <= 0) throw EExceptionImpression("Répartition de blocs sur zéro colonne ou ligne");
  return QSize((zone.width() - g.width() * (colonnes - 1)) / colonnes,
               (zone.height() - g.height() * (lignes - 1)) / lignes);
}

QSize TRapport::TailleBloc(int32_t colonnes, int32_t lignes, const TGouttieres* gouttieres) const {
  return CalculerTailleBloc(colonnes, lignes, QSize(zoneLargeur_, zoneHauteur_), GouttieresEnPixels(gouttieres));
}

// Places a block to the right of the last one, or else in a new row under the lowest block of the
// current row. Null means that it fits in neither place, and the cursor has not moved. A second
// call before LibererBloc throws.
TBlocImpression* TRapport::ObtenirBloc(const TGouttieres* gouttieres, QSize taille, bool nouvelleLigne) {
  if (blocVerrouille_) throw EExceptionImpression(ImpressionMecanisme_RS_BlocVerrouille.Texte());
  xSauve_ = x_;
  hautLigneSauve_ = hautLigne_;
  basLigneSauve_ = basLigne_;
  QSize g = GouttieresEnPixels(gouttieres);
  const int32_t droiteZone = zoneGauche_ + zoneLargeur_, basZone = zoneHaut_ + zoneHauteur_;
  // Gutters go between blocks, not at the edge of the zone: with the zone at 50 and a gutter of
  // 10, the first block starts at 50, and after one ending at 250 the next starts at 260.
  int32_t gauche = x_ + (x_ > zoneGauche_ ? g.width() : 0);
  int32_t haut = hautLigne_ + (hautLigne_ > zoneHaut_ ? g.height() : 0);
  int32_t droite = gauche + taille.width(), bas = haut + taille.height();
  if (nouvelleLigne || droite > droiteZone || bas > basZone) {
    gauche = zoneGauche_;
    haut = basLigne_ + (basLigne_ > zoneHaut_ ? g.height() : 0);
    droite = gauche + taille.width();
    bas = haut + taille.height();
    if (droite > droiteZone || bas > basZone) {
      basLigneSauve_ = -1;
      return nullptr;
    }
    x_ = droite;
    // Taken before basLigne_ changes, and without the gutter: after a row ending at 300 with a
    // gutter of 10, hautLigne_ is 300 and the blocks of the new row all compute a top of 310.
    hautLigne_ = basLigne_;
    basLigne_ = bas;
  } else {
    x_ = droite;
    // Blocks in a row may differ in height; the next row starts below the lowest.
    basLigne_ = std::max(basLigne_, bas);
  }
  QPainter* p = CanvasCourant();
  if (!p) throw EExceptionImpression("Aucune page pour le bloc d'impression");
  // The painter is shared, so clipping left by an earlier block would cut this one.
  p->setClipping(false);
  TPageRapport& page = pageLogique_.Peintre ? pageLogique_ : pages_.back();
  // The same bloc_ object serves each time, so the pointer must not be used after LibererBloc.
  bloc_.Initialiser(page.Surface.get(), {gauche, haut, droite, bas});
  blocVerrouille_ = true;
  return &bloc_;
}

// Unlocks the report and clears the caller's pointer; nothing is deleted. With restaurer the
// cursor returns to where it was before ObtenirBloc, as if the block had not been taken, and a
// saved bottom of -1 means there is none to restore.
void TRapport::LibererBloc(TBlocImpression*& bloc, bool restaurer) {
  blocVerrouille_ = false;
  if (restaurer) {
    x_ = xSauve_;
    hautLigne_ = hautLigneSauve_;
    if (basLigneSauve_ >= 0) basLigne_ = basLigneSauve_;
  } else {
    basLigneSauve_ = -1;
  }
  bloc = nullptr;
}

// Needed after a change of zone, since ObtenirBloc compares the cursor with the zone's edges.
void TRapport::ReinitialiserCurseur() {
  x_ = zoneGauche_;
  hautLigne_ = basLigne_ = zoneHaut_;
  basLigneSauve_ = -1;
}

void TRapport::AjouterPage(std::unique_ptr<TPageEnregistree> image) {
  TPageRapport page;
  page.Image = std::move(image);
  // The painter and surface point to heap objects, whose addresses stay the same when the page is
  // moved into pages_ or the vector grows.
  page.Peintre = std::make_unique<QPainter>(page.Image.get());
  page.Surface = std::make_unique<TSurfacePeintre>(*page.Peintre);
  pages_.push_back(std::move(page));
}

void TRapport::SupprimerDernierePage() {
  if (pages_.empty()) return;
  // The painter must end before the image it draws on is destroyed.
  pages_.back().Fermer();
  pages_.pop_back();
}

// With garderImages the pages are closed but can still be replayed.
void TRapport::ViderPages(bool garderImages) {
  for (auto& p : pages_) p.Fermer();
  if (!garderImages) pages_.clear();
}

}  // namespace vt
