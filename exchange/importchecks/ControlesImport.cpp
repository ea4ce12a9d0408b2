/*
 * Turns the text fields of an import line into checked members of run.Ligne, each with a report
 * for the preview. A factory such as RoutineDuree or RoutineEntier captures a member pointer,
 * bounds and reports in a lambda handed to Cadre; for a field, the lambda calls a reader and maps
 * the code it returns to a report through TRapportsControle::Pour or RapportTexte. The open
 * TImportEnCours carries the shared state: the line, ModeLecture and Privilegie. Column order
 * matters for a cursus, whose name check uses the code already stored on the line. The
 * Lire...Import helpers do without Cadre and find the run through TImportEnCours::Courant().
 */
#include "exchange/importchecks/ControlesImport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/cursus/SupCursus.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "exchange/importchecks/CadreImport.h"
#include "foundation/text/Dictionnaire.h"

namespace vt {

namespace {

// The well-known reports of the checks.
const TRapportImport Aucun{};
const TRapportImport Blancs{&SupImportErreurChampCorrige, &SupImportErreurBlancsEnBoutDeChaine};
const TRapportImport TropLong{&SupImportErreurChampCorrige, &SupImportErreurChampTropLong};
const TRapportImport Negatif{&SupImportErreurChampCorrige, &SupImportErreurValeurNegative};
const TRapportImport NegatifOuNul{&SupImportErreurChampCorrige, &SupImportErreurValeurNegativeOuNulle};
const TRapportImport AuMaximum{&SupImportErreurChampCorrige, &SupImportErreurSeuilMaxDepasse};
const TRapportImport SeuilJour{&SupImportErreurChampCorrige, &SupImportErreurSeuilJourDepasse};
const TRapportImport SeuilSemaine{&SupImportErreurChampCorrige, &SupImportErreurSeuilHebdoDepasse};
const TRapportImport SeuilAnnee{&SupImportErreurChampCorrige, &SupImportErreurSeuilAnnuelDepasse};
// A malformed field has three reports, chosen per column: this one, MalFormeCorrige, which only
// LireEntierImport uses, and MalFormeIgnore for the yearly total, the head-count and the date of
// birth.
const TRapportImport MalFormeDefaut{&SupImportErreurChampCorrige, &SupImportErreurChampMalFormeDefaut};
const TRapportImport MalFormeCorrige{&SupImportErreurChampCorrige, &SupImportErreurChampMalForme};
const TRapportImport MalFormeIgnore{&SupImportErreurChampIgnore, &SupImportErreurChampMalForme};
const TRapportImport NonMultiple{&SupImportErreurChampCorrige, &SupImportErreurValeurNonMultiplePasHoraire};
const TRapportImport Arrondi{&SupImportErreurChampCorrige, &SupImportErreurPonderationArrondie};

// What a check reports for each outcome (an empty report: nothing said).
struct TRapportsControle {
  // Filled by position in the braces of the routines below: under the minimum, over the maximum,
  // malformed, not a multiple. Reordering these members would silently swap the messages.
  TRapportImport bas, haut, malForme, nonMultiple;
  TRapportImport Pour(TypeResultatLectureChamp code) const {
    switch (code) {
      case RLC_Minimum: return bas;
      case RLC_Maximum: return haut;
      case RLC_Invalide: return malForme;
      case RLC_NonMultiple: return nonMultiple;
      // RLC_Accepte and RLC_Blancs both end here, so blanks around a number are not reported,
      // unlike those around a text.
      default: return Aucun;
    }
  }
};

// Four places per hour give 15 minutes. A count that does not divide 60, such as 7, or one of 0
// falls back to 30; testing parHeure > 0 first avoids a division by zero, and the result is never
// 0, so RoutineDuree can take a remainder by it.
int32_t MinutesParPlace() {
  const int32_t parHeure = int32_t(PlacesParHeure());
  return parHeure > 0 && 60 % parHeure == 0 ? 60 / parHeure : 30;
}

// Without teacher-status parameters for the current base, contributions count as yearly.
bool ApportEnAnnuel() {
  const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante());
  return p ? p->ApportEnAnnuel : true;
}

TDateTime Aujourdhui() { return TDateTime(JourEntier(Maintenant())); }

// A duration read in `unite`, bounded, converted and stored (no member: read
// and reported only).
template <typename Conversion>
TFonctionColonne RoutineDuree(int32_t TLigneImport::*membre, TypeUniteDuree unite, int32_t minimum,
                              int32_t (*maximum)(), TRapportsControle rapports, bool nonImporte,
                              Conversion convertir, bool placesEntieres = false) {
  return Cadre(nonImporte, false, [=](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    // The reader starts from the member's present value, brought back to the unit of the field.
    // Without a member it starts from 0 and the result is dropped after the check.
    int32_t valeur = membre ? convertir.Inverse(run.Ligne.*membre) : 0;
    // The maximum is a function called for each field, not a number captured when the routine is
    // built, so the bound follows the time grid and settings in force when the field is read.
    const TypeResultatLectureChamp code =
        LireDuree(texte, true, unite, valeur, maximum(), minimum, int32_t(PlacesParHeure()));
    if (membre) run.Ligne.*membre = convertir(valeur);
    // With 15 minutes per place, 45 minutes pass silently, while 50 leave a remainder of 5 and get
    // the nonMultiple report. Only an accepted value is tested, so a bound or format report is not
    // overwritten.
    TRapportImport rapport = rapports.Pour(code);
    // Minutes that make no whole number of places are said, though kept.
    if (placesEntieres && code == RLC_Accepte && valeur % MinutesParPlace() != 0) rapport = rapports.nonMultiple;
    return rapport;
  });
}

// For members kept in the unit the field is read in, here places of the grid.
struct SansConversion {
  int32_t operator()(int32_t v) const { return v; }
  int32_t Inverse(int32_t v) const { return v; }
};
// Minutes kept as hundredths of an hour.
struct EnCentiemes {
  // 90 minutes give 150 and 50 minutes give 83, the fraction being dropped. The product needs 64
  // bits: the 30000000 minutes MinutesModule allows, times 100, exceed an int32_t, though the
  // quotient of 50000000 fits.
  int32_t operator()(int32_t minutes) const { return int32_t(int64_t(minutes) * 100 / 60); }
  int32_t Inverse(int32_t centiemes) const { return int32_t(int64_t(centiemes) * 60 / 100); }
};

int32_t PlacesJour() { return int32_t(PlacesParJour()); }
int32_t PlacesSemaine() { return int32_t(NombrePlaces()); }
// The year counts as 52 weeks: a grid of 240 places gives 12480. The product is made in 64 bits
// and capped, so a large grid cannot overflow into a negative maximum.
int32_t PlacesAnnee() { return int32_t(std::min<int64_t>(int64_t(NombrePlaces()) * 52, INT32_MAX)); }
// With 15 minutes per place and 240 places, the limit is 3600 minutes a week, or 187200 when
// contributions are yearly.
int32_t MinutesApport() {
  const int64_t semaine = int64_t(MinutesParPlace()) * NombrePlaces();
  return int32_t(std::min<int64_t>(ApportEnAnnuel() ? semaine * 52 : semaine, INT32_MAX));
}
int32_t MinutesModule() { return 30000000; }

// A decimal read, bounded, scaled and rounded to the nearest integer (halves
// to even); a rounding larger than the tolerance is said.
TFonctionColonne RoutineDecimal(int32_t TLigneImport::*membre, double maximum, double echelle, double tolerance,
                                bool regleSeparateur, bool garderDefaut, TRapportsControle rapports) {
  return Cadre(false, regleSeparateur, [=](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    double valeur = 0;
    const TypeResultatLectureChamp code = LireReel(texte, valeur, maximum, 0);
    // With garderDefaut, a malformed field leaves before the store, so the member keeps the value
    // it had. Without it, the store below goes ahead with whatever valeur holds.
    if (code == RLC_Invalide && garderDefaut) return rapports.malForme;
    const double mis = valeur * echelle;
    const double arrondi = std::nearbyint(mis);
    run.Ligne.*membre = int32_t(arrondi);
    // At a scale of 100 and a tolerance of 0.1, 1.234 becomes 123.4, is stored as 123 and is
    // reported. The tolerance also absorbs binary noise: 1.1 times 100 is not exactly 110. A value
    // brought to a bound keeps the report of that bound instead.
    if (code == RLC_Accepte && std::fabs(mis - arrondi) > tolerance) return Arrondi;
    return rapports.Pour(code);
  });
}

TFonctionColonne RoutineEntier(int32_t TLigneImport::*membre, int32_t minimum, int32_t maximum,
                               TRapportsControle rapports) {
  return Cadre(false, false, [=](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    // The member itself is the reader's output, so what LireEntier leaves there is what the line
    // keeps, whatever the outcome.
    return rapports.Pour(LireEntier(texte, minimum, maximum, run.Ligne.*membre));
  });
}

}  // namespace

// RLC_Minimum and RLC_Invalide yield no report here; a caller that must speak of them tests the
// code itself, as RoutineEMail does.
TRapportImport RapportTexte(TypeResultatLectureChamp code) {
  return code == RLC_Blancs ? Blancs : code == RLC_Maximum ? TropLong : Aucun;
}

TypeResultatLectureChamp ControlerTexte(std::string_view texte, int32_t minimum, int32_t maximum,
                                        std::string& valeur) {
  // Cleared first, so that text left in the member by an earlier read cannot pass for this field's
  // value.
  valeur.clear();
  return LireChaine(texte, true, minimum, valeur, maximum);
}

void CelluleAvecRapport(TImportEnCours& run, std::string_view texte, uint32_t colonne, bool nonImporte,
                        const TRapportImport& rapport) {
  run.OuvrirCellule(texte, colonne, nonImporte);
  // A null title is what marks an empty report. The correction has to come between opening and
  // validating the cell, since it belongs to the cell then open.
  if (rapport.titre) run.SignalerCorrection(rapport.titre->Texte(), rapport.Detail());
  run.ValiderCellule();
}

// In a file separated by ",", "1..3;5" becomes "1..3,5"; in one separated by ".", "1--3,5" becomes
// the same text. Every occurrence is replaced, wherever it stands, and any other separator leaves
// the text as it is.
std::string RegleSeparateurImport(std::string_view separateur, std::string_view texte) {
  std::string resultat(texte);
  if (separateur == ",")
    std::replace(resultat.begin(), resultat.end(), ';', ',');
  else if (separateur == ".")
    std::replace(resultat.begin(), resultat.end(), '-', '.');
  return resultat;
}

TFonctionColonne RoutineTexte(std::string TLigneImport::*membre, int32_t minimum, int32_t maximum) {
  return Cadre(false, false, [=](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    return RapportTexte(ControlerTexte(texte, minimum, maximum, run.Ligne.*membre));
  });
}

TFonctionColonne RoutineMemo() {
  return Cadre(false, false, [](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    const TypeResultatLectureChamp code = ControlerTexte(texte, 0, 255, run.Ligne.Memo);
    // The preview keeps the "§" as the file has it; only the import pass puts the line breaks
    // back.
    if (!run.ModeLecture) {
      // The export wrote each line break of a memo as "§".
      std::string& memo = run.Ligne.Memo;
      // In UTF-8 "§" takes two bytes, as many as CR LF, so the replacement keeps the length
      // checked above. The search resumes two bytes on, just after the break written.
      for (size_t i = memo.find("§"); i != std::string::npos; i = memo.find("§", i + 2)) memo.replace(i, 2, "\r\n");
    }
    return RapportTexte(code);
  });
}

TFonctionColonne RoutineMotDePasse() {
  return Cadre(false, false, [](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    std::string valeur;
    const TypeResultatLectureChamp code = ControlerTexte(texte, 0, 30, valeur);
    // The text goes through a local so that an import without privileges can check it and still
    // leave the line's password untouched. The reading pass stores it in any session.
    if (run.ModeLecture || run.Privilegie) run.Ligne.MotDePasse = std::move(valeur);
    return RapportTexte(code);
  });
}

TFonctionColonne RoutineEMail(std::string TLigneImport::*membre, int32_t maximum) {
  return Cadre(false, false, [=](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    std::string& valeur = run.Ligne.*membre;
    // Done here because LireEMail is called directly, without the clearing in ControlerTexte.
    valeur.clear();
    const TypeResultatLectureChamp code = LireEMail(texte, 0, maximum, valeur);
    if (code == RLC_Invalide) return TRapportImport{&SupImportErreurChampIgnore, &SupImportErreurEMailMalForme};
    return RapportTexte(code);
  });
}

TFonctionColonne RoutineDateNaissance(bool direAvantLimite) {
  return Cadre(false, false, [direAvantLimite](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    // A date the line does not give is absent, not malformed.
    if (RognerBlancs(texte).empty()) {
      run.Ligne.DateNaissance = 0;
      return Aucun;
    }
    // Today is worked out for each field rather than when the routine is built, so a routine kept
    // for long still compares with the present day.
    const TypeResultatLectureChamp code = LireDate(texte, run.Ligne.DateNaissance, 0, Aujourdhui(), 0);
    if (code == RLC_Invalide) return MalFormeIgnore;
    const TRapportImport horsLimites{&SupImportErreurChampCorrige, &SupImportErreurValeurHorsLimites};
    if (code == RLC_Maximum || (code == RLC_Minimum && direAvantLimite)) return horsLimites;
    return Aucun;
  });
}

// A value under the minimum gets an empty report here and in the weekly maximum, whereas the
// course and contribution durations say it.
TFonctionColonne RoutineMaxHeuresJour() {
  return RoutineDuree(&TLigneImport::MaxHeuresJour, UD_Places, 0, PlacesJour,
                      {Aucun, SeuilJour, MalFormeDefaut, NonMultiple}, false, SansConversion{});
}

TFonctionColonne RoutineMaxHeuresSemaine() {
  return RoutineDuree(&TLigneImport::MaxHeuresSemaine, UD_Places, 0, PlacesSemaine,
                      {Aucun, SeuilSemaine, MalFormeDefaut, NonMultiple}, false, SansConversion{});
}

// The minimum is one place, so 0 is out of bounds and reported together with the negative values.
TFonctionColonne RoutineDureeCours() {
  return RoutineDuree(&TLigneImport::Duree, UD_Places, 1, PlacesJour,
                      {NegatifOuNul, SeuilJour, MalFormeDefaut, NonMultiple}, false, SansConversion{});
}

// The null member makes RoutineDuree check and report without storing, and the true flag marks the
// cell as not imported.
TFonctionColonne RoutineDureeAnnuelleCours() {
  return RoutineDuree(nullptr, UD_Places, 0, PlacesAnnee, {Negatif, SeuilAnnee, MalFormeIgnore, NonMultiple}, true,
                      SansConversion{});
}

TFonctionColonne RoutineApport() {
  auto routine = [](TRapportImport haut) {
    return RoutineDuree(&TLigneImport::Apport, UD_Minutes, 0, MinutesApport,
                        {Negatif, haut, MalFormeDefaut, NonMultiple}, false, EnCentiemes{}, true);
  };
  // A report is fixed when its routine is built, hence one routine per threshold, both made once
  // on the first call. The choice waits for each field and asks ApportEnAnnuel(), as MinutesApport
  // does for the limit, so the message and the bound agree.
  static const TFonctionColonne annuel = routine(SeuilAnnee), hebdomadaire = routine(SeuilSemaine);
  // The threshold said follows the teacher-status setting of the base read.
  return [](TKvdFichierImportExport& l, int32_t c, int32_t& t, int32_t la, int32_t d, bool& co, std::string& tx,
            bool& e) { (ApportEnAnnuel() ? annuel : hebdomadaire)(l, c, t, la, d, co, tx, e); };
}

// No whole number of places is required here: 50 minutes are stored as 83 without a report.
TFonctionColonne RoutineDureeModule() {
  return RoutineDuree(&TLigneImport::ModuleDuree, UD_Minutes, 0, MinutesModule,
                      {Negatif, AuMaximum, MalFormeDefaut, Aucun}, false, EnCentiemes{});
}

TFonctionColonne RoutineNombreSeances() {
  return RoutineEntier(&TLigneImport::NombreSeances, 1, 999, {NegatifOuNul, AuMaximum, MalFormeDefaut, Aucun});
}

TFonctionColonne RoutineEffectif(int32_t maximum) {
  return RoutineEntier(&TLigneImport::Effectif, 0, maximum, {Negatif, AuMaximum, MalFormeIgnore, Aucun});
}

TFonctionColonne RoutineNombreSalles() {
  return RoutineEntier(&TLigneImport::NombreSalles, 1, 99, {NegatifOuNul, AuMaximum, MalFormeDefaut, Aucun});
}

// 12.5 is stored as 1250. The first flag asks Cadre for the separator rule, as a decimal may hold
// the file's separator; the second lets a malformed field go on to the store.
TFonctionColonne RoutineCoefficient() {
  return RoutineDecimal(&TLigneImport::Coefficient, 100, 100, 0.1, true, false,
                        {Negatif, AuMaximum, MalFormeDefaut, Aucun});
}

// With a unit of 36000, 1.5 is stored as 54000 exactly; 0.33333 gives 11999.88, is stored as 12000
// and is reported, 0.12 being over the tolerance of 0.001.
TFonctionColonne RoutinePonderation(int32_t TLigneImport::*membre) {
  return RoutineDecimal(membre, 10, PonderationUnite, 0.001, false, true, {Negatif, AuMaximum, MalFormeDefaut, Aucun});
}

namespace {

// An owner of a course or a room: the importing user's stays unless the
// session is privileged; the preview says what the import will keep.
TFonctionColonne RoutineProprietaire(bool salle) {
  return Cadre(false, false, [salle](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    std::string login;
    const TypeResultatLectureChamp code = ControlerTexte(texte, 1, 3, login);
    // An empty field keeps the importing user, as a line without the column.
    if (code == RLC_Minimum) return Aucun;
    TypeReferenceUtilisateur proprietaire;
    proprietaire.DepuisChaine(login);
    // The import pass says nothing, since the preview has already shown the outcome. It takes the
    // owner even when the text had to be trimmed or cut.
    if (!run.ModeLecture) {
      if (run.Privilegie) run.Ligne.Proprietaire = proprietaire;
      return Aucun;
    }
    if (code != RLC_Accepte) return RapportTexte(code);
    const uint32_t numero = proprietaire.Numero();
    // A privileged session may name any user with a number; another session only its own user. A
    // number of 0 is handled as an unknown login.
    if (run.Privilegie ? numero != 0 : numero == NumeroUtilisateurCourant()) return Aucun;
    // For a room, another known user is answered with the missing rights. For a course the same
    // case falls through to the replacement message, as an unknown login does for both.
    if (salle && !run.Privilegie && numero != 0) {
      // The rights text is the resource screens' own, read by its key.
      TRapportImport rapport(&SupImportErreurChampSallesIgnore, nullptr);
      rapport.detailTexte = TraduireCle("EslPrincipalVosDroitsInsuff");
      return rapport;
    }
    // The detail holds the current login, so it is a text built now and not one of the fixed
    // resources; the resource pointer therefore stays null.
    TRapportImport rapport(&SupImportErreurChampCorrige, nullptr);
    rapport.detailTexte = TraduireCleFormat(SupConstUtilisateurInconnu.Cle(), {LoginCourant()});
    return rapport;
  });
}

}  // namespace

TFonctionColonne RoutineProprietaireCours() { return RoutineProprietaire(false); }
TFonctionColonne RoutineProprietaireSalle() { return RoutineProprietaire(true); }

TFonctionColonne RoutineCodeCursusDiplome() {
  return Cadre(false, false, [](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    const TRapportImport rapport = RapportTexte(ControlerTexte(texte, 0, 20, run.Ligne.CursusCode));
    // A text report takes precedence. Otherwise any code that is not empty is said to be
    // insufficient in the preview, without a search in the base or a look at the name.
    if (rapport.titre || !run.ModeLecture || run.Ligne.CursusCode.empty()) return rapport;
    return TRapportImport(&SupImportErreurChampInsuffisant, &SupImportErreurChampAvecNomCursus);
  });
}

TFonctionColonne RoutineCursusDiplome() {
  return Cadre(false, false, [](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    const TRapportImport rapport = RapportTexte(ControlerTexte(texte, 0, 50, run.Ligne.CursusNom));
    const std::string& nom = run.Ligne.CursusNom;
    // Without the cursus index there is nothing to compare with, so the name is kept and no report
    // is made.
    if (rapport.titre || !run.ModeLecture || nom.empty() || !XiCursus) return rapport;
    // The code read so far on the line, empty when its column comes later.
    TypeChaineCourte20 code;
    code.Definir(run.Ligne.CursusCode);
    TypeChaineCourte50 libelle;
    libelle.Definir(nom);
    // The search and the scan move the current position of the cursus index. It is saved here and
    // restored below, so no return may be added between the two calls.
    EmpilerPositionCursus();
    const bool trouve = ChercherCursusDeLibelleEtCode(code, libelle);
    bool memeNom = false;
    if (!trouve)
      ParcourirCursus(
          [&](void*) {
            // memeNom is overwritten at each record, so the result relies on the scan ending as
            // soon as the callback returns true.
            memeNom = ComparerChainesSansCasse(LibelleCursus(XiArticleCourant(XiCursus)), libelle.Texte()) == 0;
            return memeNom;
          },
          nullptr);
    DepilerPositionCursus();
    if (trouve) return Aucun;
    // The name exists but not with this code, or no code was read yet: the code is asked for. If
    // no record bears the name, ignoring case, the cursus is unknown.
    return memeNom ? TRapportImport(&SupImportErreurChampInsuffisant, &SupImportErreurChampAvecCodeCursus)
                   : TRapportImport(&SupImportErreurChampIgnore, &SupImportErreurCursusInconnu);
  });
}

TFonctionColonne RoutineCalendrierDiplome() {
  return Cadre(false, false, [](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    const TRapportImport rapport = RapportTexte(ControlerTexte(texte, 0, 30, run.Ligne.Calendrier));
    if (rapport.titre || !run.ModeLecture) return rapport;
    const std::string& nom = run.Ligne.Calendrier;
    // The default calendar's name is taken for it, whether the base names one so or not.
    if (nom == TraduireCle("SupConstDéfaut2")) return Aucun;
    // The position is saved around the search, as for the cursus. The name stays in the line
    // whether or not it is found.
    EmpilerPositionCalendrier();
    const bool trouve = ChercherCalendrierParLibelle(nom);
    DepilerPositionCalendrier();
    return trouve ? Aucun : TRapportImport(&SupImportErreurChampCorrige, &SupImportErreurCalendrierInconnu);
  });
}

TFonctionColonne RoutineColonneIgnoree() {
  return [](TKvdFichierImportExport&, int32_t colonne, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool&) {
    // This routine bypasses Cadre, so it looks for the open run itself; outside the reading pass
    // it does nothing.
    TImportEnCours* run = TImportEnCours::Courant();
    if (!run || !run->ModeLecture) return;
    run->OuvrirCellule(texte, uint32_t(colonne), true);
    run->ValiderCellule();
  };
}

// ---- Helpers of later kinds ----------------------------------------------------------

void LireTexteImport(TKvdFichierImportExport&, uint32_t colonne, int32_t maximum, std::string& valeur,
                     std::string_view texte, bool& continuer) {
  // With no run open, valeur and continuer are left as the caller set them.
  TImportEnCours* courant = TImportEnCours::Courant();
  if (!courant) return;
  TImportEnCours& run = *courant;
  if (run.ModeLecture) {
    CelluleAvecRapport(run, texte, colonne, false, RapportTexte(ControlerTexte(texte, 1, maximum, valeur)));
  } else if (!run.LigneRejetee) {
    ControlerTexte(texte, 1, maximum, valeur);
    // Set only in the import pass, for a line not rejected: it tells the caller that valeur holds
    // a field to use. The preview branch leaves it alone.
    continuer = true;
  }
}

int32_t LireDureeImport(TKvdFichierImportExport&, uint32_t colonne, int32_t maximum, std::string_view texte,
                        bool& continuer) {
  TImportEnCours* courant = TImportEnCours::Courant();
  if (!courant) return -1;
  TImportEnCours& run = *courant;
  if (!run.ModeLecture && run.LigneRejetee) return -1;
  // As the minimum is 0, no duration within bounds can equal -1, which is thus free to mean that
  // nothing was read.
  int32_t valeur = -1;
  const TypeResultatLectureChamp code = LireDuree(texte, true, UD_Centiemes, valeur, maximum, 0);
  const TRapportImport rapport = TRapportsControle{Negatif, AuMaximum, MalFormeDefaut, Aucun}.Pour(code);
  if (run.ModeLecture) {
    CelluleAvecRapport(run, texte, colonne, false, rapport);
  } else {
    continuer = true;
  }
  return valeur;
}

int32_t LireEntierImport(TKvdFichierImportExport&, uint32_t colonne, int32_t minimum, int32_t maximum,
                         std::string_view texte, bool& continuer) {
  TImportEnCours* courant = TImportEnCours::Courant();
  if (!courant) return 0;
  TImportEnCours& run = *courant;
  // A rejected line gives 0 even when the minimum is higher, and continuer stays as it was, so the
  // caller must look at continuer before using the result.
  if (!run.ModeLecture && run.LigneRejetee) return 0;
  int32_t valeur = minimum;
  const TypeResultatLectureChamp code = LireEntier(texte, minimum, maximum, valeur);
  if (run.ModeLecture) {
    CelluleAvecRapport(run, texte, colonne, false,
                       TRapportsControle{Negatif, AuMaximum, MalFormeCorrige, Aucun}.Pour(code));
    return valeur;
  }
  continuer = true;
  // With bounds of 1 and 99, "150" is imported as 1, not 99: any code other than RLC_Accepte falls
  // back to the minimum.
  return code == RLC_Accepte ? valeur : minimum;
}

}  // namespace vt
