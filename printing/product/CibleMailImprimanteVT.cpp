/*
 * Turns one printed report into mail pieces and sends them. EnvoyerCourriers drives the whole: it
 * creates a mail manager, has GenererPiecesJointes fill it, then has it prepare and send the
 * mails. Each generation lends the report a temporary screen or PDF target and files the results
 * under the resource that RessourcesDestinataires gives for a page. These runs share the one
 * report, so guards free its pages and put this target back even when an exception ends a run.
 */
#include "printing/product/CibleMailImprimanteVT.h"

#include <QBuffer>
#include <algorithm>

#include "printing/Cibles.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/RapportVT.h"

namespace vt {

namespace {

// Puts this target back as the run's target however the generation ends.
struct TRetourCible {
  TRapport& rapport;
  TCibleRapport* cible;
  uint8_t genre;
  ~TRetourCible() { rapport.FixerCible(cible, genre); }
};

// Ends the run of a generation (pages and documents freed) however it ends.
struct TFinGeneration {
  TRapport& rapport;
  ~TFinGeneration() { rapport.Liberer(); }
};

}  // namespace

TCibleMailImprimanteVT::TCibleMailImprimanteVT(TRapport& rapport, QPrinter* imprimante)
    : TCibleRapportMailImprimante(rapport, imprimante) {
  // OptionsEmail() uses a static_cast, so the options held here must really be a TOptionsEmail.
  options_ = std::make_unique<TOptionsEmail>();
}

bool TCibleMailImprimanteVT::GenererPiecesJointes(TGestionnaireEmailRessource& gestionnaire) {
  const TOptionsEmail& o = OptionsEmail();
  bool resultat = false;
  // Body images and a type 0 printable version share one call, both being PNG pages. With
  // ApercuDansEditeur and type 1, this step and the PDF step both run.
  if (o.ApercuDansEditeur || (o.DocumentImprimable && o.TypeDocument == 0)) resultat = GenererImages(gestionnaire);
  // The call stands left of the || so that the PDF is made even when the images already gave true.
  if (o.DocumentImprimable && o.TypeDocument == 1) resultat = GenererPieceJointePDF(gestionnaire) || resultat;
  return resultat;
}

bool TCibleMailImprimanteVT::GenererImages(TGestionnaireEmailRessource& gestionnaire) {
  TRapport& r = Rapport();
  const TOptionsEmail& o = OptionsEmail();
  TCibleRapportEcran ecran(r);
  ecran.OptionsImage().RenduImage.Assigner(o.RenduImage);
  // The current kind is read before the target changes. Declared after ecran, this guard is
  // destroyed first, so the report is not left pointing at a destroyed target.
  TRetourCible retour{r, this, r.CibleCourante()};
  r.FixerCible(&ecran, retour.genre);
  if (!PreparerEtape(0)) return false;
  if (o.ApercuDansEditeur) GenererImagesPNG(gestionnaire, false);
  if (!PreparerEtape(1)) return false;
  if (o.DocumentImprimable && o.TypeDocument == 0) GenererImagesPNG(gestionnaire, true);
  return true;
}

void TCibleMailImprimanteVT::GenererImagesPNG(TGestionnaireEmailRessource& gestionnaire, bool imprimable) {
  TRapport& r = Rapport();
  r.AfficherMessageProgression(ImpressionMecanismeTxtCibleGenerationImage.Texte() + " " +
                               (imprimable ? SupImpressionEmail_RS_PourVersionImprimable.Texte()
                                           : SupImpressionEmail_RS_PourEmail.Texte()));
  // The pages go at the end of this call, so the body and printable passes each generate the
  // report anew, after their own PreparerEtape.
  TFinGeneration fin{r};
  r.Generer();
  r.LibererCanvas();
  const int32_t pages = r.NombrePages();
  r.DebuterProgression(uint32_t(std::max(pages, 0)));
  uint32_t precedente = 0;
  for (int32_t p = 1; p <= pages; ++p) {
    r.AvancerProgression(1);
    uint32_t ressource = 0;
    uint8_t genre = 0;
    RessourcesDestinataires(p, ressource, genre);
    // True where a resource's pages begin: resources 7, 7, 9 give true, false, true. The test on p
    // covers a first resource of 0, which equals the starting value of precedente.
    const bool premiere = p == 1 || ressource != precedente;
    precedente = ressource;
    const QByteArray png = r.PageEnPNG(p);
    // p counts over the whole printout, not per resource: with resources 7, 7, 9, the image of 9
    // ends in _3.png.
    std::string nom = NomPieceJointe(ressource, genre) + "_" + std::to_string(p) + ".png";
    if (imprimable)
      gestionnaire.AjouterPiece(ressource, {{}, png.toStdString(), std::move(nom), {}});
    else
      gestionnaire.AjouterPiece(ressource,
                                {png.toStdString(), {}, std::move(nom), TexteImage(p, ressource, genre, premiere)});
  }
}

bool TCibleMailImprimanteVT::GenererPieceJointePDF(TGestionnaireEmailRessource& gestionnaire) {
  TRapport& r = Rapport();
  bool resultat = false;
  TCibleRapportPDFVT pdf(r);
  pdf.OptionsPDF().UnDocumentParRessource = true;
  pdf.OptionsPDF().RenduImage.Assigner(OptionsEmail().RenduImage);
  TRetourCible retour{r, this, r.CibleCourante()};
  r.FixerCible(&pdf, retour.genre);
  if (!PreparerEtape(2)) return false;
  // Writing a document sets the run's orientation page by page.
  struct TOrientation {
    TRapport& r;
    uint8_t valeur;
    ~TOrientation() { r.Options().Orientation = valeur; }
  } orientation{r, r.Options().Orientation};
  r.AfficherMessageProgression(ImpressionMecanismeTxtCibleGenerationImage.Texte());
  // Declared last, so destroyed first: the pages are freed while the PDF target is still in place,
  // then the orientation and the target are restored.
  TFinGeneration fin{r};
  r.Generer();
  r.LibererCanvas();
  pdf.CreerEcrivain(false);
  r.AfficherMessageProgression(SupEmailEmploiCreationPieceJointePDF.Texte());
  // One step a page, made by the writer.
  r.DebuterProgression(uint32_t(std::max(r.NombrePages(), 0)));
  TListeDocuments& documents = pdf.Documents();
  for (int32_t i = 0; i < documents.NombreDocuments(); ++i) {
    const TDocument* d = documents.DocumentParIndice(i);
    if (!d || d->Pages().empty()) continue;
    uint32_t ressource = 0;
    uint8_t genre = 0;
    // The first page decides the recipient for the whole document, as one document per resource
    // was asked for above.
    RessourcesDestinataires(d->Pages().front().Page, ressource, genre);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    // A document that cannot be written was reported by the writer.
    if (!pdf.EcrireDocument(*d, &tampon)) continue;
    gestionnaire.AjouterPiece(ressource, {{}, tampon.data().toStdString(), NomPieceJointe(ressource, genre) + ".pdf", {}});
    resultat = true;
  }
  return resultat;
}

TResultatEnvoiImpression TCibleMailImprimanteVT::EnvoyerCourriers(uint8_t genreImpression,
                                                                   const TTableEmailDestinataires* destinatairesConnus) {
  // The other addresses are those the planner saved with their names: the
  // common options' table when the screen keeps none of its own.
  if (!destinatairesConnus) destinatairesConnus = &DefinitionImpressionApplication().OptionsCommunes().Email.Destinataires;
  TGestionnaireEmailRessource gestionnaire(OptionsEmail(), genreImpression, destinatairesConnus);
  // Nothing to generate for a batch that cannot leave: its report says why.
  if (!gestionnaire.Disponible() || (OptionsEmail().Destinataires & 15) == 0) return gestionnaire.Envoyer();
  try {
    GenererPiecesJointes(gestionnaire);
  } catch (const std::exception& e) {
    // An exception that Traiter does not accept goes on to the caller. Otherwise its message
    // becomes the result and nothing is sent, not even the pieces already made.
    if (!TExceptionImpression::Traiter(e)) throw;
    return {true, e.what()};
  }
  gestionnaire.PreparerCourriers();
  Rapport().AfficherMessageProgression(SupEmailEmploi_RS_EnvoiEmail.Texte());
  return gestionnaire.Envoyer();
}

}  // namespace vt
