#pragma once
// Timetables are published by printing them: the timetable print screen
// opened for the web has this one output. Each page of the run becomes a PNG
// image in the kind folder of its resource, and each printed timetable of a
// resource a grid file that lists its images with their footnotes and the
// print's options; the site's pages and scripts are written at the end.
// The same target prints a timetable again from its grid file (the
// supervision's regeneration, the conversion of an older site).

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/Cibles.h"
#include "publishing/rules/FichierGrille.h"
#include "publishing/rules/Supervision.h"

namespace vt {

class TImprimableEmploi;

VT_TEXTE(SupImpressionPreparationEnCours, "Préparation en cours...")
VT_TEXTE(SupImpressionGenerationEnCours, "Génération en cours...")
VT_TEXTE(SupGestImpHtmlProblemeRepertoire, "Impossible de créer le dossier des pages Web dans %s.")
VT_TEXTE(SupGestImpHtmlEcritureImpossible_SS, "Le fichier \"%s\" des pages Web n'a pas pu être écrit : %s")
VT_TEXTE(SupImpressionHtmlConversionGifPng, "Conversion des emplois du temps publiés par la version")
VT_TEXTE(SupImpressionHtmlMsgSuppressionPagesObsoletes, "Suppression des pages Web obsolètes...")

class TCiblePublicationHTMLEmploi : public TCibleRapportEcran {
 public:
  TCiblePublicationHTMLEmploi(TRapport& rapport, TImprimableEmploi& emploi, int32_t dpiReference = 0,
                              int32_t dpiEcran = 0);

  // Footnotes go beside the published images, never on the page.
  void Generer() override;
  // Publishes the report into the site; false when the site folder is not
  // there and cannot be made.
  bool Executer() override;
  void GenererPages();

  // Prints one timetable again from the content of its grid file, or says
  // why it could not.
  static TypeRegenerationGrille RegenererDepuisFichier(const TFichierARegenerer& fichier, const std::string& contenu);
  // Every grid file of a kind folder whose resource still exists; those
  // left out (resource gone, file that does not read) are noted.
  static void RegenererDossier(TypeGenreRessource genre, TGrillesNonRegenerees& manques);
  // A site of an older program (index page without version, or below 6) is
  // cleared of its pages and its timetables printed again, the grid files
  // not printed named to the planner at the end; true when it was. An
  // announced print error stops it: the files left out before it are
  // named, and the error goes on to the caller.
  static bool ConvertirSiteObsolete();

  // How many pages' images are made at once, each on a thread of its own;
  // 0: as many as the machine runs at once; 1: one after the other on the
  // publishing thread.
  static int32_t PagesEncodeesEnParallele;

 private:
  static bool RessourcePubliee(uint32_t ressource);
  // `encoder` gives the page's PNG bytes.
  void PublierPage(int32_t page, bool premiere, std::vector<TypeImagePubliee>& grilles, uint32_t ressource,
                   const std::function<QByteArray()>& encoder);
  // The site's pages and scripts for the report's kind; a file not written
  // raises EExceptionImpressionAnnoncee naming it, with the system's reason.
  void ProduireSite();
  TImprimableEmploi& emploi_;
};

// Gives the timetable print screen its publication target and the web
// commands their publication, regeneration and conversion.
void InstallerPublicationEmplois();

}  // namespace vt
