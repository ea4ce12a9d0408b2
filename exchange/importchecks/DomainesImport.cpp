/*
 * Checks the fields that place a course in time, as week expressions or as a named period of a
 * calendar. The Verifier functions trim the text, store it, then test it against the domain parser
 * or the base's calendars, and the column routines turn RLC_Invalide into a report. The stored
 * value remains text: the weeks computed here serve only to tell whether it reads.
 */
#include "exchange/importchecks/DomainesImport.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "exchange/importchecks/CadreImport.h"
#include "foundation/calendar/Domaine.h"

namespace vt {

namespace {

// Blanks at either end said, then the text trimmed.
TypeResultatLectureChamp Rogner(std::string_view texte, bool rogner, std::string_view& rogne) {
  rogne = texte;
  if (!rogner || texte.empty()) return RLC_Accepte;
  rogne = RognerBlancs(texte);
  // Only a space counts as a blank here. The emptiness test above must come first, since front()
  // and back() need a character.
  return texte.front() == ' ' || texte.back() == ' ' ? RLC_Blancs : RLC_Accepte;
}

}  // namespace

TypeDomaineHebdomadaire DomaineDepuisTexteImport(std::string_view expression) {
  TypeDomaineHebdomadaire domaine = TMethodesDomaine::DomaineDepuisTexte(
      expression, ParametresUtilisateur().AffichageSemaines(), TTempsVT::PremiereDate());
  // Bits outside the weeks are masked off, so that comparing with 0 means that no week is named.
  return TypeDomaineHebdomadaire::DepuisEntier64(domaine.EnEntier64() & TypeDomaineHebdomadaire::MasqueSemaines);
}

TypeResultatLectureChamp VerifierDomaineImport(std::string_view texte, bool rogner, std::string& valeur) {
  std::string_view rogne;
  const TypeResultatLectureChamp code = Rogner(texte, rogner, rogne);
  valeur = std::string(rogne);
  // The field comes without brackets, so "1..3,5" is parsed as "[1..3,5]". A failure here
  // outweighs the RLC_Blancs of the trimming.
  const TypeDomaineHebdomadaire domaine = DomaineDepuisTexteImport("[" + valeur + "]");
  return domaine.EnEntier64() == 0 ? RLC_Invalide : code;
}

bool DecouperCalendrierPeriode(std::string_view texte, std::string& calendrier, std::string& periode) {
  texte = RognerBlancs(texte);
  const size_t chevron = texte.find('>');
  // This return also covers an empty text, on which substr(1) below would throw.
  if (chevron == std::string_view::npos) return false;
  // In "<C1>P1" the ">" is at index 3, so two characters from index 1 give "C1" and the rest gives
  // "P1". "<C1>" has no period and fails, though calendrier has been set by then.
  calendrier = std::string(RognerBlancs(texte.substr(1, chevron - 1)));
  periode = std::string(RognerBlancs(texte.substr(chevron + 1)));
  return !calendrier.empty() && !periode.empty();
}

TypeResultatLectureChamp VerifierPeriodeCalendrierImport(std::string_view texte, bool rogner, std::string& valeur) {
  std::string_view rogne;
  const TypeResultatLectureChamp code = Rogner(texte, rogner, rogne);
  valeur = std::string(rogne);
  std::string calendrier, periode;
  uint64_t semaines = 0;
  // The base is searched only once the text has split. The weeks found are not used; only the
  // existence of the period counts.
  if (!DecouperCalendrierPeriode(valeur, calendrier, periode) ||
      !DomainePeriodeCalendrier(periode, calendrier, semaines))
    return RLC_Invalide;
  return code;
}

TFonctionColonne RoutineDomaineCours() {
  return Cadre(false, true, [](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    // Blanks removed are not reported, only an expression without weeks, whose text stays in the
    // line all the same.
    if (VerifierDomaineImport(texte, true, run.Ligne.Domaine) == RLC_Invalide)
      return TRapportImport(&SupImportErreurChampIgnore, &SupImportErreurFormatDomaine);
    return TRapportImport{};
  });
}

TFonctionColonne RoutinePeriodeCalendrier() {
  return Cadre(false, false, [](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    if (VerifierPeriodeCalendrierImport(texte, true, run.Ligne.CalendrierPeriode) == RLC_Invalide)
      return TRapportImport(&SupImportErreurChampIgnore, &SupImportErreurFormatDomaineCalendrier);
    return TRapportImport{};
  });
}

void LireDomaineTexteImport(TKvdFichierImportExport& lecteur, uint32_t colonne, int32_t maximum, std::string& valeur,
                            std::string_view texte, bool& continuer) {
  TImportEnCours* courant = TImportEnCours::Courant();
  if (!courant) return;
  TImportEnCours& run = *courant;
  // The import pass checks the text alone; whether the weeks read is tested only for the preview.
  if (!run.ModeLecture) {
    if (run.LigneRejetee) return;
    ControlerTexte(texte, 1, maximum, valeur);
    continuer = true;
    return;
  }
  TRapportImport rapport = RapportTexte(ControlerTexte(texte, 1, maximum, valeur));
  // The file wrote the calendar's separators as the column rule says; the
  // brackets are the field's own.
  const std::string copie = RegleSeparateurImport(lecteur.Separateur(), valeur);
  // An empty field is not tested. A failure replaces any report of the text check, as a cell shows
  // one report.
  if (!copie.empty() && DomaineDepuisTexteImport(copie).EnEntier64() == 0)
    rapport = TRapportImport(&ImportDomaines_RS_ChampIgnore, &ImportDomaines_RS_ExpressionMalFormee);
  CelluleAvecRapport(run, texte, colonne, false, rapport);
}

}  // namespace vt
