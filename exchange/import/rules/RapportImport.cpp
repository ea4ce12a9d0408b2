/*
 * Turns the counts of a finished import into the text shown to the user, without changing the
 * counters it reads. A kind lays its counts out as a flat list in which each count is followed by
 * two numbers, and those numbers pick the wording from a table of key names. The first singular
 * number of the created and of the modified counts does more than that: it also chooses the
 * sentence used for a zero count and switches on the extra lines of some kinds. The notes on
 * homonyms, cursus, parts, national numbers and ignored lines come from the counters instead. The
 * corrected values form a separate text built from the run itself.
 */
#include "exchange/import/rules/RapportImport.h"

#include <array>
#include <string_view>

#include "foundation/text/Dictionnaire.h"

namespace vt {

// Two sorts of text live here: sentences holding %d, whose number is put in by Formater, and bare
// words, which get the number and a space in front. A key must stay of its sort. The table below
// repeats these names as strings, so a key renamed here has to be renamed there too; the compiler
// does not link the two.
VT_TEXTE(EcrImportFormatMessageFinMatieresS, "%d matière a été créée")
VT_TEXTE(EcrImportFormatMessageFinMatieresP, "%d matières ont été créées")
VT_TEXTE(EcrImportSousFamillesS, "sous-famille")
VT_TEXTE(EcrImportSousFamillesP, "sous-familles")
VT_TEXTE(EcrImportFormatMessageFinProfesseursS, "%d enseignant a été créé")
VT_TEXTE(EcrImportFormatMessageFinProfesseursP, "%d enseignants ont été créés")
VT_TEXTE(EcrImportCivilitesS, "civilité")
VT_TEXTE(EcrImportCivilitesP, "civilités")
VT_TEXTE(EcrImportFormatMessageFinGroupesS, "%d regroupement a été créé")
VT_TEXTE(EcrImportFormatMessageFinGroupesP, "%d regroupements ont été créés")
VT_TEXTE(EcrImportFormatMessageFinClassesS, "%d diplôme a été créé")
VT_TEXTE(EcrImportFormatMessageFinClassesP, "%d diplômes ont été créés")
VT_TEXTE(EcrImportFormatMessageFinSallesS, "%d salle a été créée")
VT_TEXTE(EcrImportFormatMessageFinSallesP, "%d salles ont été créées")
VT_TEXTE(EcrImportFormatMessageFinCoursS, "%d cours a été créé")
VT_TEXTE(EcrImportFormatMessageFinCoursP, "%d cours ont été créés")
VT_TEXTE(EcrImportMatieresS, "matière")
VT_TEXTE(EcrImportProfesseursS, "enseignant")
VT_TEXTE(EcrImportProfesseursP, "enseignants")
VT_TEXTE(EcrImportClassesS, "diplôme")
VT_TEXTE(EcrImportClassesP, "diplômes")
VT_TEXTE(EcrImportOptionsS, "option")
VT_TEXTE(EcrImportOptionsP, "options")
VT_TEXTE(EcrImportTDsS, "TD")
VT_TEXTE(EcrImportTDsP, "TD")
VT_TEXTE(EcrImportPartitionsS, "partition")
VT_TEXTE(EcrImportPartitionsP, "partitions")
VT_TEXTE(EcrImportSallesS, "salle")
VT_TEXTE(EcrImportSallesP, "salles")
VT_TEXTE(EcrImportTypologiesS, "typologie")
VT_TEXTE(EcrImportTypologiesP, "typologies")
VT_TEXTE(EcrImportPonderationsS, "pondération")
VT_TEXTE(EcrImportPonderationsP, "pondérations")
VT_TEXTE(EcrImportFormatMessageFinLiensPartiesS, "%d lien entre parties a été créé")
VT_TEXTE(EcrImportFormatMessageFinLiensPartiesP, "%d liens entre parties ont été créés")
VT_TEXTE(EcrImportFormatMessageFinCursusS, "%d module a été créé")
VT_TEXTE(EcrImportFormatMessageFinCursusP, "%d modules ont été créés")
VT_TEXTE(EcrImportFormatMessageFinElevesS, "%d étudiant a été créé")
VT_TEXTE(EcrImportFormatMessageFinElevesP, "%d étudiants ont été créés")
VT_TEXTE(EcrImportElevesS, "étudiant")
VT_TEXTE(EcrImportElevesP, "étudiants")
VT_TEXTE(EcrImportPaysS, "pays")
VT_TEXTE(EcrImportLieuxS, "lieu")
VT_TEXTE(EcrImportLieuxP, "lieux")
VT_TEXTE(EcrImportFormatMessageFinMatieresModS, "%d matière a été modifiée")
VT_TEXTE(EcrImportFormatMessageFinMatieresModP, "%d matières ont été modifiées")
VT_TEXTE(EcrImportFormatMessageFinElevesModS, "%d étudiant a été modifié")
VT_TEXTE(EcrImportFormatMessageFinElevesModP, "%d étudiants ont été modifiés")
VT_TEXTE(EcrImportFormatMessageFinProfesseursModS, "%d enseignant a été modifié")
VT_TEXTE(EcrImportFormatMessageFinProfesseursModP, "%d enseignants ont été modifiés")
VT_TEXTE(EcrImportFormatMessageFinClassesModS, "%d diplôme a été modifié")
VT_TEXTE(EcrImportFormatMessageFinClassesModP, "%d diplômes ont été modifiés")
VT_TEXTE(EcrImportFormatMessageFinSallesModS, "%d salle a été modifiée")
VT_TEXTE(EcrImportFormatMessageFinSallesModP, "%d salles ont été modifiées")
VT_TEXTE(EcrImportFamillesS, "famille")
VT_TEXTE(EcrImportFamillesP, "familles")
VT_TEXTE(EcrImportModaliteAdmissionS, "modalité d'admission")
VT_TEXTE(EcrImportModaliteAdmissionP, "modalités d'admission")
VT_TEXTE(EcrImportFormatMessageFinGroupesModS, "%d regroupement a été modifié")
VT_TEXTE(EcrImportFormatMessageFinGroupesModP, "%d regroupements ont été modifiés")
VT_TEXTE(EcrImportFormatMessageFinCursusModS, "%d module a été mis à jour")
VT_TEXTE(EcrImportFormatMessageFinCursusModP, "%d modules ont été mis à jour")
VT_TEXTE(EcrImportSitesS, "site")
VT_TEXTE(EcrImportSitesP, "sites")
VT_TEXTE(EcrImportLienComposantS, "lien de composante")
VT_TEXTE(EcrImportLienComposantP, "liens de composante")
VT_TEXTE(EcrImportFormatMessageFinCalendrierS, "%d calendrier a été créé")
VT_TEXTE(EcrImportFormatMessageFinCalendriersP, "%d calendriers ont été créés")
VT_TEXTE(EcrImportFormatMessageFinCalendrierModS, "%d calendrier a été modifié")
VT_TEXTE(EcrImportFormatMessageFinCalendriersModP, "%d calendriers ont été modifiés")

VT_TEXTE(EcrImportAucuneMatiere, "Aucune matière n'a été créée")
VT_TEXTE(EcrImportAucunProf, "Aucun enseignant n'a été créé")
VT_TEXTE(EcrImportAucunGroupe, "Aucun regroupement n'a été créé")
VT_TEXTE(EcrImportAucuneClasse, "Aucun diplôme n'a été créé")
VT_TEXTE(EcrImportAucuneSalle, "Aucune salle n'a été créée")
VT_TEXTE(EcrImportAucunCours, "Aucun cours n'a été créé")
VT_TEXTE(EcrImportAucunLienPartie, "Aucun lien entre parties n'a été créé")
VT_TEXTE(EcrImportAucunCursus, "Aucun module n'a été créé")
VT_TEXTE(EcrImportAucunEleve, "Aucun étudiant n'a été créé")
VT_TEXTE(EcrImportAucuneDonnee, "Aucune donnée n'a été créée")
VT_TEXTE(EcrImportProfesseurHomonyme, "enseignant homonyme")
VT_TEXTE(EcrImportProfesseursHomonymes, "enseignants homonymes")
VT_TEXTE(EcrImportCursusAucunCree, "Aucun cursus n'a été créé")
VT_TEXTE(EcrImportCursus1Cree, "cursus a été créé")
VT_TEXTE(EcrImportCursusCrees, "cursus ont été créés")
VT_TEXTE(EcrImportAucuneMatiereMAJ, "Aucune matière n'a été modifiée")
VT_TEXTE(EcrImportAucunEleveMAJ, "Aucun étudiant n'a été modifié")
VT_TEXTE(EcrImportAucunProfMAJ, "Aucun enseignant n'a été modifié")
VT_TEXTE(EcrImportAucuneClasseMAJ, "Aucun diplôme n'a été modifié")
VT_TEXTE(EcrImportAucuneSalleMAJ, "Aucune salle n'a été modifiée")
VT_TEXTE(EcrImportAucunModuleMAJ, "Aucun module n'a été mis à jour")
VT_TEXTE(EcrImportAucuneDonneeMAJ, "Aucune donnée n'a été modifiée")
VT_TEXTE(EcrImportCursusAucunMAJ, "Aucun cursus n'a été mis à jour")
VT_TEXTE(EcrImportCursusMAJ, "cursus mis à jour")
VT_TEXTE(EcrImportPartieMAJ, "partie modifiée")
VT_TEXTE(EcrImportPartiesMAJ, "parties modifiées")
VT_TEXTE(EcrImportCursus1Ignore, "cursus ignoré")
VT_TEXTE(EcrImportCursusIgnores, "cursus ignorés")
VT_TEXTE(EcrImportNumNationalIgnore1, "Le numéro national de ")
VT_TEXTE(EcrImportNumNationalIgnore4, " n'a pas été importé : un autre étudiant le porte déjà.")
VT_TEXTE(EcrImportLigneIgnoreeS, "ligne a été ignorée")
VT_TEXTE(EcrImportLignesIgnoreesP, "lignes ont été ignorées")

namespace {

// Index 1 to 73; the two keys declared by the screens that show them too
// (the subjects' plural and "dont") are read by their names.
constexpr std::array<std::string_view, 74> Cles = {
    "",
    "EcrImportFormatMessageFinMatieresS", "EcrImportFormatMessageFinMatieresP",
    "EcrImportSousFamillesS", "EcrImportSousFamillesP",
    "EcrImportFormatMessageFinProfesseursS", "EcrImportFormatMessageFinProfesseursP",
    "EcrImportCivilitesS", "EcrImportCivilitesP",
    "EcrImportFormatMessageFinGroupesS", "EcrImportFormatMessageFinGroupesP",
    "EcrImportFormatMessageFinClassesS", "EcrImportFormatMessageFinClassesP",
    "EcrImportFormatMessageFinSallesS", "EcrImportFormatMessageFinSallesP",
    "EcrImportFormatMessageFinCoursS", "EcrImportFormatMessageFinCoursP",
    "EcrImportMatieresS", "EcrImportMatieresP",
    "EcrImportProfesseursS", "EcrImportProfesseursP",
    "EcrImportClassesS", "EcrImportClassesP",
    "EcrImportOptionsS", "EcrImportOptionsP",
    "EcrImportTDsS", "EcrImportTDsP",
    "EcrImportPartitionsS", "EcrImportPartitionsP",
    "EcrImportSallesS", "EcrImportSallesP",
    "EcrImportTypologiesS", "EcrImportTypologiesP",
    "EcrImportPonderationsS", "EcrImportPonderationsP",
    "EcrImportFormatMessageFinLiensPartiesS", "EcrImportFormatMessageFinLiensPartiesP",
    "EcrImportFormatMessageFinCursusS", "EcrImportFormatMessageFinCursusP",
    "EcrImportFormatMessageFinElevesS", "EcrImportFormatMessageFinElevesP",
    "EcrImportElevesS", "EcrImportElevesP",
    "EcrImportPaysS", "EcrImportPaysS",
    "EcrImportLieuxS", "EcrImportLieuxP",
    "EcrImportFormatMessageFinMatieresModS", "EcrImportFormatMessageFinMatieresModP",
    "EcrImportFormatMessageFinElevesModS", "EcrImportFormatMessageFinElevesModP",
    "EcrImportFormatMessageFinProfesseursModS", "EcrImportFormatMessageFinProfesseursModP",
    "EcrImportFormatMessageFinClassesModS", "EcrImportFormatMessageFinClassesModP",
    "EcrImportFormatMessageFinSallesModS", "EcrImportFormatMessageFinSallesModP",
    "", "EcrImportFamillesS",
    "EcrImportFamillesP", "EcrImportModaliteAdmissionS",
    "EcrImportModaliteAdmissionP", "EcrImportFormatMessageFinGroupesModS",
    "EcrImportFormatMessageFinGroupesModP", "EcrImportFormatMessageFinCursusModS",
    "EcrImportFormatMessageFinCursusModP", "EcrImportSitesS",
    "EcrImportSitesP", "EcrImportLienComposantS",
    "EcrImportLienComposantP", "EcrImportFormatMessageFinCalendrierS",
    "EcrImportFormatMessageFinCalendriersP", "EcrImportFormatMessageFinCalendrierModS",
    "EcrImportFormatMessageFinCalendriersModP",
};

// The count put in place of the key's one directive; the translated text
// is never handed to a formatting routine as a format.
std::string Formater(std::string texte, int32_t n) {
  // Only the first %d is replaced, so "%d salles ont été créées" with 3 gives "3 salles ont été
  // créées". A text without the directive comes back unchanged and shows no number, so a
  // translation must keep it.
  const size_t p = texte.find("%d");
  if (p != std::string::npos) texte.replace(p, 2, std::to_string(n));
  return texte;
}

// The singular is for exactly 1; 0 would take the plural, but the callers turn a zero count aside
// first.
std::string Cle(int32_t n, int32_t s, int32_t p) { return TexteCleRapport(n == 1 ? s : p); }

// The sentence for a zero created count, chosen by the singular key of that count. A kind without
// its own case, such as calendars (70), gets the general sentence, so a new kind works before it
// has one.
const TChaineRessource& AucunCree(int32_t indice) {
  switch (indice) {
    case 1: return EcrImportAucuneMatiere;
    case 5: return EcrImportAucunProf;
    case 9: return EcrImportAucunGroupe;
    case 11: return EcrImportAucuneClasse;
    case 13: return EcrImportAucuneSalle;
    case 15: return EcrImportAucunCours;
    case 35: return EcrImportAucunLienPartie;
    case 37: return EcrImportAucunCursus;
    case 39: return EcrImportAucunEleve;
    default: return EcrImportAucuneDonnee;
  }
}

// The counterpart of AucunCree for the second count, with the singular keys of the modified
// sentences. Groups (62) and calendars (72) have no case and get the general sentence.
const TChaineRessource& AucunModifie(int32_t indice) {
  switch (indice) {
    case 47: return EcrImportAucuneMatiereMAJ;
    case 49: return EcrImportAucunEleveMAJ;
    case 51: return EcrImportAucunProfMAJ;
    case 53: return EcrImportAucuneClasseMAJ;
    case 55: return EcrImportAucuneSalleMAJ;
    case 64: return EcrImportAucunModuleMAJ;
    default: return EcrImportAucuneDonneeMAJ;
  }
}

// For the words that hold no %d: 1 gives "1 enseignant homonyme", 2 gives "2 enseignants
// homonymes". Zero would read as a plural with 0, so callers test for it beforehand.
std::string Nombre(int32_t n, const TChaineRessource& un, const TChaineRessource& plusieurs) {
  return std::to_string(n) + " " + (n == 1 ? un : plusieurs).Texte();
}

}  // namespace

std::string TexteCleRapport(int32_t indice) {
  // The bounds are tested before the cast, since a negative index turned into size_t would become
  // a huge one. The value 74, used below to mean no created line, falls outside as well.
  if (indice < 1 || indice > 73 || Cles[size_t(indice)].empty()) return {};
  return TraduireCle(Cles[size_t(indice)]);
}

std::string ComposerRapportImport(const std::vector<int32_t>& nombres, const TCompteursImport& c) {
  // Reading past the end gives 0, so a short list is accepted: a missing count is none and a
  // missing key gives an empty text. An empty list still yields the two general sentences.
  auto lire = [&](size_t i) { return i < nombres.size() ? nombres[i] : 0; };
  const int32_t crees = lire(0), creesS = lire(1), creesP = lire(2);
  const int32_t modifies = lire(3), modifiesS = lire(4), modifiesP = lire(5);
  std::string r;
  // 74, one past the last key, marks a kind that has no created line at all, not even the sentence
  // for zero. The modified line has no such mark and is written in each case.
  if (creesS != 74) {
    if (crees != 0) {
      r += " - " + Formater(Cle(crees, creesS, creesP), crees);
      // The homonyms are part of the created count, so they are shown in brackets after it and not
      // at all when nothing was created: 5 teachers of whom 2 are homonyms add "2 enseignants
      // homonymes" inside the brackets.
      if (c.HomonymesCrees != 0)
        r += " (" + TraduireCle("EcrFicheCoursDont") + " " +
             Nombre(c.HomonymesCrees, EcrImportProfesseurHomonyme, EcrImportProfesseursHomonymes) + ")";
    } else {
      r += " - " + AucunCree(creesS).Texte();
    }
    r += "\r\n";
  }
  // Key 37 counts the modules created; the cursus created in the same run have their own line
  // here, written even when there are none.
  if (creesS == 37)
    r += " - " + (c.CursusCrees == 0 ? EcrImportCursusAucunCree.Texte()
                                      : Nombre(c.CursusCrees, EcrImportCursus1Cree, EcrImportCursusCrees)) + "\r\n";
  // The brackets around the choice are needed: without them the + would bind first and the test
  // would apply to the joined text.
  r += " - " + (modifies != 0 ? Formater(Cle(modifies, modifiesS, modifiesP), modifies)
                              : AucunModifie(modifiesS).Texte()) + "\r\n";
  // Key 64 counts the modules updated, and the cursus follow on a second line. The size of the set
  // is used, so a cursus named by ten lines counts as one. The wording is the same for one and for
  // several.
  if (modifiesS == 64)
    r += " - " + (c.CursusMisAJour.empty()
                      ? EcrImportCursusAucunMAJ.Texte()
                      : std::to_string(c.CursusMisAJour.size()) + " " + EcrImportCursusMAJ.Texte()) + "\r\n";
  // Key 53 counts the diplomas modified. Unlike the cursus lines above, these two are left out
  // when their count is zero.
  if (modifiesS == 53) {
    if (c.PartiesModifiees != 0)
      r += " - " + Nombre(c.PartiesModifiees, EcrImportPartieMAJ, EcrImportPartiesMAJ) + "\r\n";
    if (c.CursusIgnores != 0)
      r += " - " + Nombre(c.CursusIgnores, EcrImportCursus1Ignore, EcrImportCursusIgnores) + "\r\n";
  }
  // The further counts sit at 6, 9, 12 and so on, each followed by its two keys. They are looked
  // through once beforehand so that the heading is not written above an empty list.
  bool suite = false;
  for (size_t i = 6; i < nombres.size(); i += 3)
    if (nombres[i] != 0) suite = true;
  if (suite) {
    // The lines before end with CR LF, so this one more leaves a blank line above the heading.
    // From here on each item starts with its line break instead of ending with it.
    r += "\r\n" + EcrImportSuiteMessageFin.Texte();
    // Zero counts are skipped: 1 family and 0 sub-families give the single item "1 famille". The
    // number is written here and the key is not passed through Formater, so these keys must be
    // bare words and not sentences with %d.
    for (size_t i = 6; i < nombres.size(); i += 3)
      if (nombres[i] != 0) r += "\r\n - " + std::to_string(nombres[i]) + " " + Cle(nombres[i], lire(i + 1), lire(i + 2));
  }
  // The number and its noun stand between two keys that carry the spaces around them, as in "Le
  // numéro national de 3 étudiants n'a pas été importé"; a translation has to keep those spaces.
  if (c.NumerosNationauxIgnores != 0)
    r += "\r\n\r\n" + EcrImportNumNationalIgnore1.Texte() + Nombre(c.NumerosNationauxIgnores, EcrImportElevesS, EcrImportElevesP) +
         EcrImportNumNationalIgnore4.Texte();
  // The total comes from the counter and the detail from the refusals. The colon is added only
  // when there are reasons to list, each of which opens its own line.
  if (c.LignesIgnorees != 0) {
    r += "\r\n\r\n" + Nombre(c.LignesIgnorees, EcrImportLigneIgnoreeS, EcrImportLignesIgnoreesP);
    if (!c.Refus.Vide()) r += " :" + TexteLignesRefusees(c.Refus);
  }
  return r;
}

std::string TexteLignesRefusees(const TLignesRefusees& refus) {
  // " - lignes 3, 5 à 9 : why", a line a reason.
  std::string r;
  // Reasons are written in the order they are held, with no sorting by number of lines.
  for (const TLignesRefusees::TRaison& raison : refus.Raisons()) {
    // The word follows the number of lines, not of ranges: 5 to 9 is a single range but five
    // lines, so it takes the plural.
    r += "\r\n - " + (raison.Lignes == 1 ? EcrImportLigneNumero : EcrImportLignesNumeros).Texte() + " ";
    for (size_t i = 0; i < raison.Plages.size(); ++i) {
      // Both ends belong to the range, and a line on its own has the same number twice.
      const auto [debut, fin] = raison.Plages[i];
      if (i) r += ", ";
      r += std::to_string(debut);
      // The ranges 3-3 and 5-9 give "3, 5 à 9". Two neighbours such as 5-6 are written "5, 6", as
      // a range of two would say no more.
      if (fin != debut) r += (fin == debut + 1 ? ", " : " " + EcrImportLignesJusquA.Texte() + " ") + std::to_string(fin);
    }
    // Stands after the ranges and before the reason, so a shortened list tells how many line
    // numbers it leaves out.
    if (raison.NonGardees) r += " " + Formater(EcrImportEtAutresLignes.Texte(), int32_t(raison.NonGardees));
    r += " : " + raison.Texte;
  }
  return r;
}

std::string TexteCorrectionsImport(const TImportEnCours& run) {
  // NombreCorrections also counts the corrections whose texts were not kept, so it, and not the
  // length of the list, tells whether there is anything to report.
  if (run.NombreCorrections == 0) return {};
  std::string r = "\r\n\r\n" + EcrImportValeursCorrigees.Texte();
  for (const TCorrectionImport& c : run.Corrections) {
    // The report's title and detail on one line.
    std::string message = c.Message;
    // Works on a copy, the run being read only. Only the first line break is replaced, which turns
    // a title and its detail into "title : detail"; a message without one stays as it is.
    const size_t p = message.find("\r\n");
    if (p != std::string::npos) message.replace(p, 2, " : ");
    r += "\r\n - " + EcrImportLigneNumero.Texte() + " " + std::to_string(c.Ligne) + ", " + EcrImportColonne.Texte() +
         " " + std::to_string(c.Colonne) + " \u00AB " + c.Texte + " \u00BB " + message;
  }
  // With 120 corrections counted and 100 kept, the last line speaks of 20 others. The test keeps
  // the difference above zero, so the line does not appear when the list is complete.
  if (run.NombreCorrections > run.Corrections.size())
    r += "\r\n" + Formater(EcrImportEtAutresCorrections.Texte(), int32_t(run.NombreCorrections - run.Corrections.size()));
  return r;
}

// The order matters: the first three numbers are read as created, the next three as modified, the
// rest as further counts. Keys 1 and 47 also select the subjects' own sentences when nothing was
// created or modified.
std::vector<int32_t> NombresRapportMatieres(const TCompteursImport& c) {
  return {c.MatieresCreees, 1, 2, c.MatieresModifiees, 47, 48, c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}

// Keys 37 and 64 bring in the two cursus lines of ComposerRapportImport, so replacing them would
// drop those lines. The subjects created on the way use the bare words 17 and 18: with the
// sentences 1 and 2 the item would show its number followed by an unreplaced %d.
std::vector<int32_t> NombresRapportCursus(const TCompteursImport& c) {
  return {c.ModulesCrees, 37, 38, int32_t(c.ModulesMisAJour.size()), 64, 65, c.MatieresCreees, 17, 18,
          c.TypologiesCreees, 31, 32};
}

}  // namespace vt
