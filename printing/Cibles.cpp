/*
 * Turns the pages of a print run into output other than paper: sizes and units for screen images,
 * and PDF documents written to a file or a stream. TCibleRapportPDF::Executer drives a run: it
 * asks for a name if the options want it, generates the pages when the report has none, then
 * passes the documents to EcrireDocument. That method feeds TPDFQuarlo in a fixed order: Debuter,
 * DessinerPage for the pages, Terminer. The writer's state lives between the first and the last of
 * these, and a file takes its final name only in Terminer. The target list holds one target per
 * kind and stores their options under fixed keys.
 */
#include "printing/Cibles.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <filesystem>

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/IdentiteProduit.h"
#include "printing/PermissionsPDF.h"
#include "ui/toolkit/forms/DialogueFichiers.h"

namespace vt {

// ---- Screen images ----

TCibleRapportEcran::TCibleRapportEcran(TRapport& rapport, int32_t dpiReference, int32_t dpiEcran)
    : TCibleRapportEcran(rapport, std::make_unique<TOptionsCibleImage>(), dpiReference, dpiEcran) {}

// A resolution of zero or less falls back to the reference constant or to the primary screen's.
TCibleRapportEcran::TCibleRapportEcran(TRapport& rapport, std::unique_ptr<TOptionsCible> options,
                                       int32_t dpiReference, int32_t dpiEcran)
    : TCibleRapport(rapport),
      dpiReference_(dpiReference > 0 ? dpiReference : kResolutionReference),
      dpiEcran_(dpiEcran > 0 ? dpiEcran : ResolutionEcranPrincipal()) {
  // OptionsImage casts these options without a check, so they must be a TOptionsCibleImage or a
  // type derived from it.
  options_ = std::move(options);
}

// Works out the size in screen pixels, then scales it to reference dots: a custom width of 960 at
// 96 dpi with a reference of 300 gives 960 * 300 / 96 = 3000. A format above 3 leaves both sizes
// at zero.
void TCibleRapportEcran::TailleImprimable(int32_t& largeur, int32_t& hauteur) {
  const TRenduImage& rendu = OptionsImage().RenduImage;
  int32_t l = 0, h = 0;
  if (rendu.Format <= 2) {
    // Paper sizes on the screen, without needing the run's converter.
    l = ArrondiImp(kFormatsPapierMm[rendu.Format][0] * 0.1L * dpiEcran_ / 2.54L);
    h = ArrondiImp(kFormatsPapierMm[rendu.Format][1] * 0.1L * dpiEcran_ / 2.54L);
    if (Rapport().Options().Orientation == 1) std::swap(l, h);
  } else if (rendu.Format == 3) {
    // Custom sizes are already in screen pixels and are not swapped for landscape, unlike the
    // paper formats above.
    l = rendu.LargeurPerso;
    h = rendu.HauteurPerso;
  }
  largeur = MulDivImp(l, dpiReference_, dpiEcran_);
  hauteur = MulDivImp(h, dpiReference_, dpiEcran_);
}

// Here the paper has no margins, so its size is the printable one; the call also records that size
// as the report's zone.
void TCibleRapportEcran::TaillePapier(int32_t& largeur, int32_t& hauteur) {
  TailleImprimable(largeur, hauteur);
  Rapport().FixerTailleZone(largeur, hauteur);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportEcran::CreerConvertisseurUnites() {
  return std::make_unique<TConvertisseurUnitesImp>(dpiReference_, dpiReference_, dpiEcran_, dpiEcran_);
}

std::unique_ptr<TPageEnregistree> TCibleRapportEcran::NouvellePage() {
  int32_t l = 0, h = 0;
  TailleImprimable(l, h);
  return PageVierge(l, h);
}

// Gives the report its page size in tenths of a millimetre, always as the format states it: the
// orientation is not looked at here, and EcrireDocument applies it page by page.
void TCibleRapportEcran::AppliquerReglages() {
  const TRenduImage& rendu = OptionsImage().RenduImage;
  int32_t l = 0, h = 0;
  if (rendu.Format <= 2) {
    l = kFormatsPapierMm[rendu.Format][0] * 10;
    h = kFormatsPapierMm[rendu.Format][1] * 10;
  } else if (rendu.Format == 3) {
    // Pixels to inches to tenths of a millimetre: 960 pixels at 96 dpi are 10 inches, so 960 * 10
    // * 2.54 * 10 / 96 = 2540.
    l = ArrondiImp(rendu.LargeurPerso * 10 * 2.54L * 10 / dpiEcran_);
    h = ArrondiImp(rendu.HauteurPerso * 10 * 2.54L * 10 / dpiEcran_);
  }
  Rapport().FixerTaillePageDixiemesMm(l, h);
}

// ---- PDF writer ----

struct TPDFQuarlo::TEtat {
  // Members are destroyed in reverse order, so the painter goes before the writer, and the writer
  // before the buffer or file it writes to. Keep this order when adding one.
  std::unique_ptr<QSaveFile> fichier;
  std::unique_ptr<QBuffer> tampon;  // a non-printable PDF is encrypted once whole
  std::unique_ptr<QPdfWriter> ecrivain;
  std::unique_ptr<QPainter> peintre;
  // Not owned: either the file above or the caller's stream, which must stay open until Terminer
  // has returned.
  QIODevice* sortie = nullptr;
  bool premierePage = true;
};

TPDFQuarlo::TPDFQuarlo() = default;

void TPDFQuarlo::FixerVersFichier(bool versFichier) {
  VersFichier = versFichier;
  if (!versFichier) NomFichier.clear();
}

// A null stream switches the writer back to file output, with the name still to be set.
void TPDFQuarlo::EcrireDansFlux(QIODevice* flux) {
  NomFichier.clear();
  flux_ = flux;
  VersFichier = flux == nullptr;
}

// Opens the output and prepares the writer, but no painter yet: DessinerPage makes it with the
// first page. Throws when the file cannot be opened or there is no output at all.
void TPDFQuarlo::Debuter(const QPageSize& taille, QPageLayout::Orientation orientation, int32_t resolution) {
  etat_ = std::make_shared<TEtat>();
  QIODevice* sortie = flux_;
  if (VersFichier) {
    QFileInfo f(QString::fromStdString(NomFichier));
    // Only the last part of the path is made file-safe. NomFichier is rewritten with the result,
    // so SupprimerFichier later looks for the file really written.
    std::string nom = TDocument(f.fileName().toStdString()).NomPourFichier();
    NomFichier = (f.dir().path() + "/").toStdString() + nom;
    // QSaveFile writes to a temporary file, so an existing PDF of that name stays as it was until
    // the commit in Terminer.
    etat_->fichier = std::make_unique<QSaveFile>(QString::fromStdString(NomFichier));
    if (!etat_->fichier->open(QIODevice::WriteOnly))
      throw EExceptionImpression(etat_->fichier->errorString().toStdString());
    sortie = etat_->fichier.get();
  }
  if (!sortie) throw EExceptionImpression("Aucune sortie pour le PDF");
  etat_->sortie = sortie;
  QIODevice* cible = sortie;
  // Encryption needs the finished document, so the pages go to memory first and Terminer writes
  // the encrypted bytes to the real output.
  if (!Imprimable) {
    etat_->tampon = std::make_unique<QBuffer>();
    etat_->tampon->open(QIODevice::WriteOnly);
    cible = etat_->tampon.get();
  }
  etat_->ecrivain = std::make_unique<QPdfWriter>(cible);
  // The file names the program that made it; Qt's writer names itself as
  // the producer.
  etat_->ecrivain->setCreator(QString::fromStdString(IdentiteProduit().Nom.Texte()));
  // Painter coordinates are dots at this resolution: at 300, 600 units make two inches.
  etat_->ecrivain->setResolution(resolution);
  etat_->ecrivain->setPageSize(taille);
  etat_->ecrivain->setPageOrientation(orientation);
  etat_->ecrivain->setPageMargins(QMarginsF(0, 0, 0, 0));
}

void TPDFQuarlo::DessinerPage(const TPageEnregistree& image, const QPageSize& taille, QPageLayout::Orientation orientation) {
  if (!etat_) throw EExceptionImpression("Document PDF non commencé");
  if (!etat_->premierePage) {
    // Size and orientation must be set before newPage, since they apply to the page it opens.
    etat_->ecrivain->setPageSize(taille);
    etat_->ecrivain->setPageOrientation(orientation);
    etat_->ecrivain->newPage();
  } else {
    // Starting the painter opens the first page, so the layout comes first and newPage is not
    // called. The layout given to Debuter is replaced because EcrireDocument may have skipped the
    // document's first page.
    etat_->ecrivain->setPageSize(taille);
    etat_->ecrivain->setPageOrientation(orientation);
    etat_->peintre = std::make_unique<QPainter>(etat_->ecrivain.get());
    etat_->premierePage = false;
  }
  RejouerPage(*etat_->peintre, image);
}

void TPDFQuarlo::Terminer() {
  if (!etat_) return;
  // Taken out of the member first, so that a second call does nothing and a failure below leaves
  // no half-ended document behind.
  auto etat = std::move(etat_);
  // The painter must end before its writer is destroyed, and both must be done before the buffer
  // is read, or the PDF would lack its end.
  if (etat->peintre) etat->peintre->end();
  etat->peintre.reset();
  etat->ecrivain.reset();
  if (etat->tampon) {
    QByteArray chiffre = ChiffrerSansImpression(etat->tampon->data());
    if (etat->sortie->write(chiffre) != chiffre.size())
      throw EExceptionImpression(etat->sortie->errorString().toStdString());
  }
  // The commit renames the temporary file over the final name; a throw before this point leaves
  // the earlier file in place.
  if (etat->fichier && !etat->fichier->commit()) throw EExceptionImpression(etat->fichier->errorString().toStdString());
}

bool TPDFQuarlo::SupprimerFichier() {
  return !NomFichier.empty() && QFile::exists(QString::fromStdString(NomFichier)) &&
         QFile::remove(QString::fromStdString(NomFichier));
}

std::string TPDFQuarlo::DossierPDFParDefaut() {
  // The folder beside the program is seldom writable, and a planner would
  // not look for his files there; asked before the application exists too
  // (the print settings' defaults are made at registration).
  return DossierDocuments().toStdString();
}

// False means that nothing was created, either because the folder exists or because none could be
// made. The caller must read the folder back, as it may have become the default one.
bool TPDFQuarlo::CreerDossier(std::string& dossier) {
  if (QFileInfo::exists(QString::fromStdString(dossier))) return false;
  // No folder yet (the first export of the run): the default one, as when
  // the folder asked cannot be made; an empty name is no folder to make.
  if (!dossier.empty() && QDir().mkpath(QString::fromStdString(dossier))) return true;
  dossier = DossierPDFParDefaut();
  if (QFileInfo::exists(QString::fromStdString(dossier))) return false;
  return QDir().mkpath(QString::fromStdString(dossier));
}

namespace {
VT_INSTANCE_STATIQUE(Dialogue, TPDFQuarlo::TDialogueEnregistrer)

bool DialogueParDefaut(std::string& fichier, const std::string& filtre, const std::string& titre,
                       const std::string& dossier, bool confirmer) {
  TOptionsDialogueFichiers o;
  o.Filtre = QString::fromStdString(filtre);
  o.Titre = QString::fromStdString(titre);
  o.DossierInitial = QString::fromStdString(dossier);
  o.Extension = "pdf";
  o.ConfirmerEcrasement = confirmer;
  QString f = QString::fromStdString(fichier);
  if (!DialogueEnregistrer(f, o)) return false;
  fichier = f.toStdString();
  return true;
}
}  // namespace

// Returns the dialog that was installed before, so that a caller can put it back afterwards.
TPDFQuarlo::TDialogueEnregistrer TPDFQuarlo::InstallerDialogueEnregistrer(TDialogueEnregistrer dialogue) {
  auto ancien = Dialogue();
  Dialogue() = std::move(dialogue);
  return ancien;
}

// Both strings are read and rewritten. When accepted, "/d/Plan.pdf" gives the folder "/d" and the
// name "/d/Plan", a full path without its extension. When refused, the folder comes back empty. An
// exception counts as a refusal.
bool TPDFQuarlo::ChoisirFichierPDF(std::string& dossier, std::string& nom, bool confirmerEcrasement) {
  try {
    nom = TDocument(nom).NomPourFichier();
    std::string cree = dossier;
    bool nouveau = CreerDossier(cree);
    // The folder the dialog opens in: the default one when none could be
    // made (or none was named), even when that one was there already.
    dossier = cree;
    std::string filtre = TraduireCle("ImpressionPDFFichiers") + " PDF (*.pdf)";
    std::string titre = TraduireCle("ImpressionPDFEnregistrerFichiers") + " *pdf " + TraduireCle("ImpressionPDFSous") +
                        " :";
    std::string fichier = nom;
    auto& dialogue = Dialogue();
    // An empty function means that no dialog was installed, and the standard one is used.
    bool accepte = dialogue ? dialogue(fichier, filtre, titre, dossier + "/", confirmerEcrasement)
                            : DialogueParDefaut(fichier, filtre, titre, dossier + "/", confirmerEcrasement);
    std::string nouveauDossier;
    if (accepte) {
      QFileInfo f(QString::fromStdString(fichier));
      nouveauDossier = f.absolutePath().toStdString();
      QString complet = f.absoluteFilePath();
      // EcrireDocument adds ".pdf" itself, so the extension is dropped here in upper or lower case
      // to avoid doubling it.
      if (complet.endsWith(".pdf", Qt::CaseInsensitive)) complet.chop(4);
      nom = complet.toStdString();
    }
    // A folder made for this dialog goes again when nothing was put in it.
    if (nouveau && QFileInfo::exists(QString::fromStdString(cree)) &&
        (!accepte || nouveauDossier.rfind(cree, 0) != 0))
      QDir().rmdir(QString::fromStdString(cree));
    dossier = nouveauDossier;
    return accepte;
  } catch (...) {
    return false;
  }
}

// ---- PDF target ----

TCibleRapportPDF::TCibleRapportPDF(TRapport& rapport, int32_t dpiReference, int32_t dpiEcran)
    : TCibleRapportEcran(rapport, std::make_unique<TOptionsCiblePDF>(), dpiReference, dpiEcran) {}

// Returns a reference to one shared function, so assigning to it changes the behaviour for all PDF
// targets; an empty function turns the opening off.
std::function<void(const std::string&)>& TCibleRapportPDF::OuvrirDossier() {
  static std::function<void(const std::string&)> ouvrir = [](const std::string& dossier) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(dossier)));
  };
  return ouvrir;
}

void TCibleRapportPDF::CreerEcrivain(bool versFichier) {
  ecrivain_ = std::make_unique<TPDFQuarlo>();
  ecrivain_->FixerVersFichier(versFichier);
  // Only a file takes the target's printable setting; a writer for a stream keeps its own default
  // of true.
  if (versFichier) ecrivain_->Imprimable = PDFImprimable;
}

bool TCibleRapportPDF::EcrireDocument(const TDocument& document, QIODevice* flux) {
  // An empty document counts as success and creates no file.
  if (document.Pages().empty()) return true;
  if (!ecrivain_) CreerEcrivain(flux == nullptr);
  TRapport& r = Rapport();
  // NomFichier must come in without its extension and holds it afterwards, so the caller sets it
  // again before the next document, as Executer does.
  std::string nomFichier = ecrivain_->NomFichier + ".pdf";
  try {
    if (flux)
      ecrivain_->EcrireDansFlux(flux);
    else
      ecrivain_->NomFichier = nomFichier;
    const QSize page = r.TaillePageDixiemesMm();
    auto tailleDe = [&](bool paysage) {
      QSizeF mm(page.width() / 10.0, page.height() / 10.0);
      // The size is always given upright and the orientation alone turns it. A page of 2970 by
      // 2100 tenths becomes 210 by 297 mm, plus Landscape for a landscape page; a size left wide
      // would be turned twice.
      if (mm.width() > mm.height()) mm.transpose();
      return std::pair{QPageSize(mm, QPageSize::Millimeter),
                       paysage ? QPageLayout::Landscape : QPageLayout::Portrait};
    };
    auto [taille0, orientation0] = tailleDe(document.Pages().front().Paysage);
    ecrivain_->Debuter(taille0, orientation0, ConvertisseurRequis().DpiX());
    for (const TypePageDocument& p : document.Pages()) {
      const TPageEnregistree* image = r.Page(p.Page);
      // A page the report no longer has is left out without failing the document.
      if (!image) continue;
      r.Options().Orientation = p.Paysage ? 1 : 0;
      auto [taille, orientation] = tailleDe(p.Paysage);
      ecrivain_->DessinerPage(*image, taille, orientation);
      r.AvancerProgression(1);
    }
    ecrivain_->Terminer();
    return true;
  } catch (const EExceptionImpressionInterruption&) {
    // An interruption must reach the caller instead of being shown as a file that could not be
    // written.
    throw;
  } catch (const std::exception&) {
    std::string nom = QFileInfo(QString::fromStdString(nomFichier)).fileName().toStdString();
    AfficherBoiteDeDialogue(true, TraduireCle("VclQrReportVerifiezOuverturePDF"),
                            TraduireCle("VclQrReportCreation") + " \"" + nom + "\" " +
                                TraduireCle("VclQrReportImpossible") + "!",
                            false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  }
}

bool TCibleRapportPDF::Executer() {
  TRapport& r = Rapport();
  TOptionsCiblePDF& o = OptionsPDF();
  r.MasquerProgression();
  // Working copies: a refused dialog leaves the options and the title untouched.
  std::string dossier = o.Dossier, nom = r.Options().Titre;
  bool dialogue = o.DemanderFichier;
  // With one document per resource the chosen name is only a prefix, so asking to overwrite that
  // exact file would be pointless.
  if (dialogue && !TPDFQuarlo::ChoisirFichierPDF(dossier, nom, !o.UnDocumentParRessource)) {
    FixerConvertisseurUnitesCourant(nullptr);
    return false;
  }
  r.AfficherProgression();
  if (dialogue) o.Dossier = dossier;
  // Frees the report and the writer on every way out from here, exceptions included. It is
  // declared after the dialog, so a refusal keeps the report's pages.
  struct Fin {
    TCibleRapportPDF& c;
    ~Fin() {
      c.Rapport().Liberer();
      c.ecrivain_.reset();
    }
  } fin{*this};
  // Pages already generated, for a preview for instance, are reused.
  if (r.NombrePages() == 0) {
    r.AfficherMessageProgression(TraduireCle("ImpressionMecanismeTxtCibleGenerationImage"));
    r.Generer();
  }
  r.LibererCanvas();
  CreerEcrivain(true);
  // Counted in pages, to match the single step EcrireDocument advances for each page drawn.
  r.DebuterProgression(uint32_t(Documents().NombrePages()));
  r.AfficherMessageProgression(TraduireCle("ImpressionCibleCreationFichierPDF") + " ...");
  // Without the dialog, a bare title is written in the options' folder
  // rather than wherever the process happens to stand.
  std::string base = nom;
  if (!dialogue && !o.Dossier.empty() && QFileInfo(QString::fromStdString(nom)).isRelative())
    base = o.Dossier + "/" + nom;
  bool ok = true;
  if (o.UnDocumentParRessource) {
    for (int32_t i = 0; i < Documents().NombreDocuments(); ++i) {
      const TDocument* d = Documents().DocumentParIndice(i);
      ecrivain_->NomFichier = base + " " + d->NomPourFichier();
      // The call stands before "&& ok" so that the remaining documents are still written after one
      // has failed.
      ok = EcrireDocument(*d) && ok;
    }
  } else {
    ecrivain_->NomFichier = base;
    ok = EcrireDocument(Documents().Tous());
  }
  if (o.OuvertureDossier && OuvrirDossier()) OuvrirDossier()(o.Dossier);
  // A file that could not be written was said; the screen that asked stays
  // open instead of closing as if the print were done.
  return ok;
}

// ---- Target list ----

TCibleRapport* TListeCibleRapport::Cible(uint8_t genre) const {
  // Kinds run from 1 to 4 and slots from 0 to 3; kind 0, no target, and unknown kinds give null.
  return genre >= 1 && genre <= 4 ? cibles_[genre - 1].get() : nullptr;
}

void TListeCibleRapport::FixerCible(std::unique_ptr<TCibleRapport> cible, uint8_t genre) {
  // The list takes ownership: the slot's former target is destroyed, and so is the new one when
  // its kind is out of range.
  if (genre >= 1 && genre <= 4) cibles_[genre - 1] = std::move(cible);
}

// These keys name the stored options; changing one would leave options saved earlier unread.
std::string TListeCibleRapport::CleOptions(uint8_t genre) {
  switch (genre) {
    case 1: return "OptionsCibleImprimante";
    case 2: return "OptionsCibleMailImprimante";
    case 3: return "OptionsCiblePDF";
    case 4: return "OptionsCiblePublication";
    default: return {};
  }
}

void TListeCibleRapport::ChargerOptions(const TProprietes& p) {
  for (uint8_t g = 1; g <= 4; ++g) {
    TypeValeurProp v;
    // A target keeps its current options when its key is absent or holds something other than a
    // property set.
    if (cibles_[g - 1] && p.Chercher(CleOptions(g), v) && v.genre == tvProprietes)
      cibles_[g - 1]->ChargerOptions(*v.proprietes);
  }
}

void TListeCibleRapport::SauverOptions(TProprietes& p) {
  for (uint8_t g = 1; g <= 4; ++g) {
    if (!cibles_[g - 1]) continue;
    auto* sous = new TProprietes();
    // The set is attached to its parent first and filled afterwards through the same pointer.
    p.DefinirValeur(CleOptions(g), ValeurPropDepuisProprietes(sous));
    cibles_[g - 1]->SauverOptions(*sous);
  }
}

// Pointers obtained from Cible are invalid after this; the slots can be filled again.
void TListeCibleRapport::Vider() {
  for (auto& c : cibles_) c.reset();
}

}  // namespace vt
