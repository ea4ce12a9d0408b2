/*
 * Prints a report's recorded pages through a QPrinter. LireReglages copies the printer's state
 * into the options, AppliquerReglages writes the options to the printer after saving the user's
 * settings, and Terminer restores those, at the latest on destruction. Executer generates the
 * pages when there are none, has a long run confirmed, then replays the pages as one job or as one
 * job per document. The mail variant follows the same path with printer options supplied
 * separately.
 */
#include "printing/CibleImprimante.h"

#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "printing/UtilitairesImpression.h"

namespace vt {

namespace {
constexpr int16_t kPapierA4 = 9;
constexpr int32_t kReponseOui = 6;

}  // namespace

// A printer passed in stays the caller's and must outlive this object, whose destructor may still
// restore its settings; without one, a QPrinter is created and owned here.
TCibleRapportImprimante::TCibleRapportImprimante(TRapport& rapport, QPrinter* imprimante) : TCibleRapport(rapport) {
  if (!imprimante) {
    propre_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante = propre_.get();
  }
  imprimante_ = imprimante;
  options_ = std::make_unique<TOptionsCibleImprimante>();
}

TCibleRapportImprimante::~TCibleRapportImprimante() { Terminer(); }

void TCibleRapportImprimante::TailleImprimable(int32_t& largeur, int32_t& hauteur) {
  QRect r = imprimante_->pageLayout().paintRectPixels(imprimante_->resolution());
  largeur = r.width();
  hauteur = r.height();
}

void TCibleRapportImprimante::TaillePapier(int32_t& largeur, int32_t& hauteur) {
  int32_t l = 0, h = 0;
  TailleImprimable(l, h);
  // The report is given the printable area as a side effect, while the caller gets the full sheet,
  // from which NouvellePage sizes its blank page.
  Rapport().FixerTailleZone(l, h);
  QRect r = imprimante_->pageLayout().fullRectPixels(imprimante_->resolution());
  largeur = r.width();
  hauteur = r.height();
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseurUnites() {
  int32_t dpi = imprimante_->resolution(), ecran = ResolutionEcranPrincipal();
  return std::make_unique<TConvertisseurUnitesImp>(dpi, dpi, ecran, ecran);
}

std::unique_ptr<TPageEnregistree> TCibleRapportImprimante::NouvellePage() {
  int32_t l = 0, h = 0;
  TaillePapier(l, h);
  return PageVierge(l, h);
}

// Keeps the chosen paper if it is offered, else takes A4, else the first of the list; with an
// empty list the code is left alone.
void TCibleRapportImprimante::VerifierFormatPapier() {
  auto& o = OptionsImprimante();
  if (o.Papiers.empty()) return;
  for (auto& p : o.Papiers)
    if (p.second == o.FormatPapier) return;
  for (auto& p : o.Papiers)
    if (p.second == kPapierA4) {
      o.FormatPapier = kPapierA4;
      return;
    }
  o.FormatPapier = o.Papiers.front().second;
}

bool TCibleRapportImprimante::LireReglages() {
  auto& o = OptionsImprimante();
  QSizeF mm = imprimante_->pageLayout().fullRect(QPageLayout::Millimeter).size();
  Rapport().FixerTaillePageDixiemesMm(int32_t(std::lround(mm.width() * 10)), int32_t(std::lround(mm.height() * 10)));
  o.Copies = imprimante_->copyCount();
  o.CopiesTriees = imprimante_->collateCopies();
  int16_t code = int16_t(imprimante_->pageLayout().pageSize().windowsId());
  // Compared before the overwrite, so the result tells whether the printer's paper differs from
  // the previous options, whatever VerifierFormatPapier then chooses.
  bool change = code != o.FormatPapier;
  o.FormatPapier = code;
  o.Papiers.clear();
  QList<QPageSize> tailles = QPrinterInfo(*imprimante_).supportedPageSizes();
  // Qt's PDF output, which stands for a printer, offers the usual papers.
  if (tailles.isEmpty())
    for (auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
      tailles << QPageSize(id);
  for (const QPageSize& taille : tailles)
    o.Papiers.push_back({taille.name().left(64).toStdString(), int16_t(taille.windowsId())});
  // Pairs sort by name, then by code, so the last resort of VerifierFormatPapier is the first
  // paper by name.
  std::sort(o.Papiers.begin(), o.Papiers.end());
  VerifierFormatPapier();
  return change;
}

void TCibleRapportImprimante::AppliquerReglages() {
  auto& o = OptionsImprimante();
  // The user's settings are kept to be put back at the end of the run.
  if (!sauves_)
    sauves_ = TReglages{imprimante_->pageLayout(), imprimante_->copyCount(), imprimante_->collateCopies(),
                        imprimante_->colorMode()};
  // Zero copies, NoirEtBlanc off or paper 0 each leave the printer's own setting as it is.
  if (o.Copies > 0) imprimante_->setCopyCount(o.Copies);
  imprimante_->setCollateCopies(o.CopiesTriees);
  if (o.NoirEtBlanc) imprimante_->setColorMode(QPrinter::GrayScale);
  if (o.FormatPapier != 0) {
    QPageSize taille(QPageSize::id(o.FormatPapier));
    if (taille.isValid()) imprimante_->setPageSize(taille);
  }
  // Done after the paper size, because the page size and margins passed on there are read from the
  // final layout.
  ChangerOrientation(Rapport().Options().Orientation == 1);
}

void TCibleRapportImprimante::ChangerOrientation(bool paysage) {
  imprimante_->setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
  // The full rectangle follows the orientation: A4 turned to landscape is 297 by 210 mm, told as
  // 2970 by 2100 tenths.
  QSizeF mm = imprimante_->pageLayout().fullRect(QPageLayout::Millimeter).size();
  Rapport().FixerTaillePageDixiemesMm(int32_t(std::floor(mm.width() * 10)), int32_t(std::floor(mm.height() * 10)));
  const int32_t dpi = imprimante_->resolution();
  QRect page = imprimante_->pageLayout().paintRectPixels(dpi);
  OptionsImprimante().LireMargesPeripherique(page.left(), page.top(), dpi, dpi);
}

void TCibleRapportImprimante::Terminer() {
  if (!sauves_) return;
  imprimante_->setPageLayout(sauves_->mise);
  imprimante_->setCopyCount(sauves_->copies);
  imprimante_->setCollateCopies(sauves_->triees);
  imprimante_->setColorMode(sauves_->couleur);
  // Dropping the copy makes a second call do nothing and lets the next AppliquerReglages save
  // afresh.
  sauves_.reset();
}

void TCibleRapportImprimante::ConfirmerNombrePages(int32_t nombre) {
  const auto& o = OptionsImprimante();
  // With a limit of 50, 50 pages pass unasked and 51 bring up the question; a limit of 0 turns it
  // off. An answer other than yes ends the run by exception.
  if (!o.DeclencherAlerte || o.LimiteAlerte <= 0 || nombre <= o.LimiteAlerte) return;
  if (AfficherBoiteDeDialogue(true, Format(ImpressionCible_RS_MsgInfos.Texte(), {nombre}),
                              ImpressionCible_RS_Attention.Texte(), false, 0, 0, 0, nullptr, kBoutonsOuiNon,
                              GB_Confirmation) != kReponseOui)
    throw InterruptionUtilisateur();
}

bool TCibleRapportImprimante::ImprimerDocument(const TDocument& document, int32_t premiere, int32_t derniere,
                                               const std::string& titre) {
  if (document.Pages().empty()) return false;
  TRapport& r = Rapport();
  imprimante_->setDocName(QString::fromStdString(titre));
  // Runs before the painter begins, while the printer can still be set for this job.
  if (AvantTravail) AvantTravail(*imprimante_, titre);
  QPainter p;
  bool premierePage = true;
  try {
    for (const TypePageDocument& page : document.Pages()) {
      if (page.Page < premiere || page.Page > derniere) continue;
      const TPageEnregistree* image = r.Page(page.Page);
      if (!image) continue;
      QPageLayout::Orientation voulue = page.Paysage ? QPageLayout::Landscape : QPageLayout::Portrait;
      // The job starts at the first page found in the range, so a document without one starts no
      // job and the result is false.
      if (premierePage) {
        // Told to the planner (a printer gone, a file that cannot be made),
        // in his language, by the print screen that launched the run.
        if (!p.begin(imprimante_))
          throw EExceptionImpressionAnnoncee(ImpressionCible_RS_ImpressionNonCommencee.Texte());
        premierePage = false;
      } else {
        imprimante_->newPage();
      }
      r.AfficherMessageProgression(TraduireCle("ImpressionMecanismeTxtCibleImpression") + " " +
                                   TraduireCle("ImpressionMecanismeEnCours"));
      p.save();
      if (imprimante_->pageLayout().orientation() != voulue) {
        // A page of the other orientation is turned a quarter turn onto the sheet.
        QRect feuille = imprimante_->pageLayout().paintRectPixels(imprimante_->resolution());
        // The origin moves to the bottom left and x runs up the sheet: on a sheet 6000 high, page
        // point (100, 0) lands at (0, 5900).
        p.translate(0, feuille.height());
        p.rotate(-90);
      }
      RejouerPage(p, *image);
      p.restore();
      r.AvancerProgression(1);
    }
    if (p.isActive()) p.end();
  } catch (...) {
    if (p.isActive()) {
      // Aborted before the painter ends, since ending it normally would complete a partial job.
      imprimante_->abort();
      p.end();
    }
    throw;
  }
  return !premierePage;
}

bool TCibleRapportImprimante::Executer() {
  TRapport& r = Rapport();
  // Frees the report on each way out, exceptions and a refused confirmation included.
  struct Fin {
    TRapport& r;
    ~Fin() { r.Liberer(); }
  } fin{r};
  if (r.NombrePages() == 0) {
    r.AfficherMessageProgression(TraduireCle("ImpressionMecanismeTxtCibleGenerationImage"));
    r.Generer();
  }
  r.LibererCanvas();
  auto& o = OptionsImprimante();
  TListeDocuments& docs = Documents();
  int32_t premiere = 1, derniere = docs.NombrePages();
  if (!o.UnDocumentParRessource) {
    premiere = docs.PremierePage();
    derniere = docs.DernierePage();
  }
  // Both bounds are included: pages 3 to 7 count 5. A last page before the first gives 0 or less,
  // hence the floor on the unsigned progress total below.
  ConfirmerNombrePages(derniere - premiere + 1);
  r.DebuterProgression(uint32_t(std::max(derniere - premiere + 1, 0)));
  const std::string titre = r.Options().Titre;
  if (!o.UnDocumentParRessource) return ImprimerDocument(docs.Tous(), premiere, derniere, titre);
  bool imprime = false;
  for (int32_t i = 0; i < docs.NombreDocuments(); ++i) {
    const TDocument* d = docs.DocumentParIndice(i);
    // The call stands left of the || so that it runs for each document; the other way round, the
    // first success would skip the rest.
    imprime = ImprimerDocument(*d, premiere, derniere, titre + d->NomPourFichier()) || imprime;
  }
  return imprime;
}

TCibleRapportMailImprimante::TCibleRapportMailImprimante(TRapport& rapport, QPrinter* imprimante)
    : TCibleRapportImprimante(rapport, imprimante) {
  options_ = std::make_unique<TOptionsCibleEmail>();
}

// The constructor puts mail options in options_, so the printer's come from optionsImprimante_,
// which must be set before settings are read or applied or the run starts.
TOptionsCibleImprimante& TCibleRapportMailImprimante::OptionsImprimante() const {
  if (!optionsImprimante_) throw EExceptionImpression("Options d'imprimante non fournies à la cible de courrier");
  return *optionsImprimante_;
}

}  // namespace vt
