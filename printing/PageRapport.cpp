// The page side of a print run: the printing zone, opening and finishing
// pages with their header, footer lines and mark line, copies per sheet and
// the "n/m" page numbers.
#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "foundation/text/Utilitaires.h"
#include "printing/Rapport.h"
#include "printing/UtilitairesImpression.h"

namespace vt {

namespace {

// Font name and pixel height of a print font; a size below one point counts as one.
void AppliquerPoliceImpression(QPainter& p, const TPoliceImpression& police, bool minimum) {
  // Starts from the painter's present font, so weight and slant stay as they were; an empty name
  // keeps the family too.
  QFont f = p.font();
  if (!police.Nom.empty()) f.setFamily(QString::fromStdString(police.Nom));
  int32_t points = minimum ? police.TailleMin : police.TailleSouhaitee;
  // QFont::setPixelSize refuses zero and below, so a conversion that gives 0 pixels is raised to
  // 1.
  f.setPixelSize(std::max(ConvertisseurRequis().PointsVersPixels(std::max(points, 1)), 1));
  p.setFont(f);
}

// Scope guard that puts the painter's font and pen back at the end of the block, also when an
// exception leaves it. Other painter state is not kept.
class TPoliceSauvee {
 public:
  explicit TPoliceSauvee(QPainter& p) : p_(p), police_(p.font()), stylo_(p.pen()) {}
  ~TPoliceSauvee() {
    p_.setFont(police_);
    p_.setPen(stylo_);
  }

 private:
  QPainter& p_;
  QFont police_;
  QPen stylo_;
};

}  // namespace

// Measures at the minimum footer size, the one TerminerPage writes the mark in. A hidden mark
// takes 0 pixels, so no room is reserved for it.
int32_t TRapport::HauteurLigneMarque(QPainter& p) const {
  if (!options_->MarqueVisible) return 0;
  TPoliceSauvee garde(p);
  AppliquerPoliceImpression(p, options_->PolicePied, true);
  return TDessinImp::HauteurTexte(p);
}

// Call it once the page exists: without a painter the mark line counts as 0 pixels high. The
// header band comes off the top and the footer off the bottom of what the margins leave.
void TRapport::CalculerZone() {
  if (!cible_) throw EExceptionImpression("Aucune cible d'impression");
  const TConvertisseurUnitesImp& c = ConvertisseurRequis();
  TOptionsRapport& o = *options_;
  o.Bandes.Unite = impPixel;
  o.Bandes.Haut() = o.AvecEntete() ? o.PoliceEntete.TailleSouhaiteePixels() : 0;
  o.Bandes.Bas() = o.PolicePied.TailleSouhaiteePixels();
  const int32_t bandeEntete = int32_t(o.Bandes.Haut()), bandePied = int32_t(o.Bandes.Bas());

  int32_t largeurPapier = 0, hauteurPapier = 0;
  cible_->TaillePapier(largeurPapier, hauteurPapier);
  const int32_t largeurImprimable = zoneLargeur_, hauteurImprimable = zoneHauteur_;
  // Pixels to hundredths of a centimetre, rounded down: 2480 pixels at 300 dpi give 2480 * 254 /
  // 300 = 2099.
  pageLargeur_ = int32_t(std::floor(largeurPapier * 2.54L * 100 / c.DpiX()));
  pageHauteur_ = int32_t(std::floor(hauteurPapier * 2.54L * 100 / c.DpiY()));

  auto [colonnes, lignes] = TRepartiteurBloc::Repartir(o.ExemplairesParFeuille, o.Orientation == 1);
  const int32_t largeurCellule = largeurPapier / colonnes, hauteurCellule = hauteurPapier / lignes;
  const int32_t mGauche = o.Marges.EnPixels(0) / colonnes, mDroite = o.Marges.EnPixels(2) / colonnes;
  const int32_t mHaut = o.Marges.EnPixels(1) / lignes, mBas = o.Marges.EnPixels(3) / lignes;

  // Margins below the device's unprintable ones are raised to them.
  const TMarges& peripherique = cible_->Options().MargesPeripherique;
  const int32_t pGauche = peripherique.EnPixels(0), pHaut = peripherique.EnPixels(1);
  const int32_t pDroite = peripherique.EnPixels(2), pBas = peripherique.EnPixels(3);
  // Zone coordinates start at the device's printable corner, so just the part of a margin beyond
  // the unprintable one is added: a margin of 100 over 40 gives 60, one of 30 gives 0.
  zoneGauche_ = std::max(mGauche - pGauche, 0);
  zoneHaut_ = std::max(mHaut - pHaut, 0);
  zoneLargeur_ = std::min(largeurCellule - std::max(mDroite, pDroite) - pGauche - zoneGauche_, largeurImprimable);
  zoneHauteur_ = std::min(hauteurCellule - std::max(mBas, pBas) - pHaut - zoneHaut_, hauteurImprimable);

  // With the logical page closed, CanvasCourant below returns the painter of the last sheet.
  pageLogique_.Fermer();
  pageLogique_.Image.reset();

  int32_t hauteurMarque = 0;
  if (QPainter* p = CanvasCourant()) {
    AppliquerPoliceImpression(*p, o.PolicePied, true);
    hauteurMarque = HauteurLigneMarque(*p);
  }
  const int32_t espacement = o.EspacePied.EnPixels(1);
  const int32_t lignesPied = o.AvecPied ? int32_t(o.Pied.size()) : 0;
  // One footer line is reserved even with no footer. With a spacing of 10, two lines of 30 and a
  // mark of 20 the height is 90; with no lines and no mark it is 30.
  hauteurPied_ = std::max(bandePied, espacement + o.PolicePied.TailleSouhaiteePixels() * lignesPied + hauteurMarque);

  zoneHaut_ += bandeEntete;
  zoneHauteur_ -= bandeEntete + hauteurPied_;
  // ImprimerEntete may shrink the live zone, and RepartirPageSurFeuille replaces it by the sheet;
  // DebuterZonePage and TerminerPage work from these copies.
  zoneGaucheSauve_ = zoneGauche_;
  zoneHautSauve_ = zoneHaut_;
  zoneLargeurSauve_ = zoneLargeur_;
  zoneHauteurSauve_ = zoneHauteur_;
  ReinitialiserCurseur();
}

// With dejaTerminee the previous page is not finished here. Otherwise that comes before the
// orientation change, because DebuterPage records the page under the orientation found in the
// options.
void TRapport::NouvellePage(bool dejaTerminee) {
  if (!cible_) throw EExceptionImpression("Aucune cible d'impression");
  if (!pages_.empty() && !dejaTerminee) TerminerPage();
  bool change = false;
  if (courant_) {
    uint8_t voulue = courant_->Orientation() ? 1 : 0;
    change = voulue != options_->Orientation;
    options_->Orientation = voulue;
    cible_->ChangerOrientation(voulue == 1);
  }
  AjouterPage(cible_->NouvellePage());
  if (change) CalculerZone();
  // The first page has no saved zone yet: its caller runs CalculerZone, then DebuterZonePage.
  if (pages_.size() > 1) DebuterZonePage();
}

// With several copies per sheet the content goes to a separate logical page, which TerminerPage
// later replays in the cells. The printable's header gets a block over the whole zone and hands
// back, through origine and taille, what it leaves for the content.
void TRapport::DebuterZonePage() {
  if (options_->ExemplairesParFeuille > 1) {
    pageLogique_.Fermer();
    pageLogique_.Image = cible_->NouvellePage();
    pageLogique_.Peintre = std::make_unique<QPainter>(pageLogique_.Image.get());
    pageLogique_.Surface = std::make_unique<TSurfacePeintre>(*pageLogique_.Peintre);
  }
  zoneGauche_ = zoneGaucheSauve_;
  zoneHaut_ = zoneHautSauve_;
  zoneLargeur_ = zoneLargeurSauve_;
  zoneHauteur_ = zoneHauteurSauve_;
  ReinitialiserCurseur();
  if (courant_) {
    TBlocImpression* bloc = ObtenirBloc(nullptr, QSize(zoneLargeur_, zoneHauteur_), false);
    if (bloc) {
      QPoint origine(zoneGauche_, zoneHaut_);
      QSize taille(zoneLargeur_, zoneHauteur_);
      try {
        courant_->ImprimerEntete(*bloc, origine, taille);
      } catch (...) {
        // A block left locked would make the next ObtenirBloc throw.
        LibererBloc(bloc, false);
        throw;
      }
      zoneGauche_ = origine.x();
      zoneHaut_ = origine.y();
      zoneLargeur_ = taille.width();
      zoneHauteur_ = taille.height();
      LibererBloc(bloc, false);
    }
    // The header's block pushed the cursor to the bottom of the zone; content starts at the top of
    // what is left.
    ReinitialiserCurseur();
  }
}

void TRapport::TerminerPage() {
  if (pages_.empty()) return;
  // Registers the page first, so that the count read below for the page number includes it.
  cible_->DebuterPage(NombrePages());
  QPainter* peintre = CanvasCourant();
  if (!peintre) return;
  QPainter& p = *peintre;
  {
    TPoliceSauvee garde(p);
    const TOptionsRapport& o = *options_;
    const int32_t bandeEntete = int32_t(o.Bandes.Valeurs[1]);
    if (o.AvecEntete()) {
      AppliquerPoliceImpression(p, o.PoliceEntete, false);
      std::vector<std::string> droite;
      if (o.Date) droite.push_back(QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm").toStdString());
      if (o.NumPage) {
        int32_t numero = cible_->Options().UnDocumentParRessource ? cible_->Documents().NombrePagesDernierDocument()
                                                                   : int32_t(cible_->Documents().Tous().Pages().size());
        droite.push_back(ImpressionMecanismePage.Texte() + " " + std::to_string(numero));
      }
      if (o.NomBase && !o.TexteNomBase.empty()) droite.push_back(o.TexteNomBase);
      std::string texteDroite;
      for (auto& t : droite)
        if (!t.empty()) texteDroite += (texteDroite.empty() ? "" : " - ") + t;
      std::string texteGauche = o.NomEtablissement ? o.TexteNomEtablissement : std::string();
      // Placed by the saved zone, because the printable's own header may have moved the live one.
      TRectImp entete{zoneGaucheSauve_, zoneHautSauve_ - bandeEntete, zoneGaucheSauve_ + zoneLargeurSauve_,
                      zoneHautSauve_};
      if (o.TraceCadre) TTraceDebug::TracerCadre(p, entete, "debug entete", Qt::blue);
      // In black whatever the page's content was last written in: a course's
      // white text on a dark subject left the header invisible.
      p.setPen(Qt::black);
      TDessinImp::EcrireDeuxTextes(p, entete, kAlignHaut, o.PoliceEntete.TailleMinPixels(),
                                   QString::fromStdString(texteGauche), QString::fromStdString(texteDroite));
    }
    // Footer: the mark line at the very bottom, the footer lines above it.
    int32_t y = zoneHautSauve_ + zoneHauteurSauve_ + hauteurPied_;
    AppliquerPoliceImpression(p, o.PolicePied, true);
    p.setPen(Qt::black);
    const TRectImp largeurZone{zoneGaucheSauve_, 0, zoneGaucheSauve_ + zoneLargeurSauve_, 0};
    if (o.MarqueVisible && !o.NomProduit.empty()) {
      int32_t h = TDessinImp::HauteurTexte(p);
      TDessinImp::EcrireTexte(p, {largeurZone.Gauche, y - h, largeurZone.Droite, y}, ".", true, kAlignCentre,
                              kAlignDroite, QString::fromStdString(o.NomProduit));
      y -= h;
    }
    if (o.AvecPied && !o.Pied.empty()) {
      AppliquerPoliceImpression(p, o.PolicePied, false);
      // Same line height as in CalculerZone, so the lines fit what was reserved. If the zone ends
      // at 3000 with a footer of 90 and a mark of 20, y is now 3070 and two lines of 30 take 3010
      // to 3040 and 3040 to 3070.
      const int32_t h = o.PolicePied.TailleSouhaiteePixels(), n = int32_t(o.Pied.size());
      for (int32_t i = 0; i < n; ++i)
        TDessinImp::EcrireTexte(p, {largeurZone.Gauche, y - h * (n - i), largeurZone.Droite, y - h * (n - i - 1)},
                                ".", true, kAlignCentre, kAlignGauche, QString::fromStdString(o.Pied[size_t(i)]));
    }
  }
  RepartirPageSurFeuille();
}

void TRapport::RepartirPageSurFeuille() {
  if (!pageLogique_.Peintre) return;
  int32_t l = 0, h = 0;
  cible_->TailleImprimable(l, h);
  zoneGauche_ = zoneHaut_ = 0;
  zoneLargeur_ = l;
  zoneHauteur_ = h;
  auto [colonnes, lignes] = TRepartiteurBloc::Repartir(options_->ExemplairesParFeuille, options_->Orientation == 1);
  QSize cellule(l / colonnes, h / lignes);
  ReinitialiserCurseur();
  // Ends the recording before it is replayed and makes the sheet's painter current again; Fermer
  // leaves Image in place to be taken.
  pageLogique_.Fermer();
  std::unique_ptr<TPageEnregistree> image = std::move(pageLogique_.Image);
  // The same page in every cell of the sheet, left to right then down.
  while (TBlocImpression* bloc = ObtenirBloc(nullptr, cellule, false)) {
    QPainter& p = PeintreDuBloc(*bloc);
    p.save();
    p.translate(bloc->Rect().Gauche, bloc->Rect().Haut);
    image->Rejouer(p);
    p.restore();
    // Releasing without restoring keeps the cursor past this cell, so the next block is the next
    // cell; ObtenirBloc returns null when the sheet is full, which ends the loop.
    LibererBloc(bloc, false);
  }
}

// Must run when the totals are known and the page painters are still open: a closed page has no
// painter and is skipped.
void TRapport::NumeroterPages() {
  if (reservation_.Nombre() == 0 || !cible_) return;
  TListeDocuments& documents = cible_->Documents();
  for (int32_t d = 0; d < documents.NombreDocuments(); ++d) {
    const TDocument* document = documents.DocumentParIndice(d);
    const int32_t total = int32_t(document->Pages().size());
    int32_t j = 0;
    for (const TypePageDocument& page : document->Pages()) {
      // Counted before the skips, so a number is the page's place in its document: if page 2 of 3
      // reserved nothing, the others still read 1/3 and 3/3.
      ++j;
      TRectImp r = reservation_.RectPage(page.Page);
      QPainter* p = CanvasPage(page.Page);
      if (r.EstVide() || !p || (!reservation_.PourPageUnique && total <= 1)) continue;
      TPoliceSauvee garde(*p);
      AppliquerPoliceImpression(*p, reservation_.Police, false);
      QFont f = p->font();
      f.setBold(reservation_.StylePolice & 1);
      f.setItalic(reservation_.StylePolice & 2);
      p->setFont(f);
      if (options_->TraceCadre) TTraceDebug::TracerCadre(*p, r, "debug no page", QColor(0, 128, 0));
      p->setPen(Qt::black);
      std::string texte = std::to_string(j) + "/" + std::to_string(total);
      if (reservation_.AvecLibelle) texte = TReservationRectsNumeroPage::Libelle() + " " + texte;
      int32_t horizontal = reservation_.Alignement == 0 ? kAlignGauche
                           : reservation_.Alignement == 1 ? kAlignDroite
                                                          : kAlignCentre;
      TDessinImp::EcrireTexteLimite(*p, r, "", false, kAlignCentre, horizontal, 1, QString::fromStdString(texte));
    }
  }
}

}  // namespace vt
