// The columns of diplomas, students, groups of diplomas and rooms.

#include "exchange/catalogue/ColonnesCatalogue.h"
#include "exchange/importchecks/CadreImport.h"
#include "exchange/importchecks/ControlesImport.h"

namespace vt::catalogue {

namespace {

// The titles of these kinds' columns that no other part of the program
// declares.
const TChaineRessource TextesColonnesRessources[] = {
    {"SupImportExportNomC", "NOM"},
    {"SupImportExportCapaciteC", "CAPACITE"},
    {"SupImportExportNombreOccurrencesC", "NOMBRE"},
    {"SupImportExportSexeC", "SEXE"},
    {"SupImportExportNumeroNationalC", "NUMNATIONAL"},
    {"SupImportExportCiviliteEleveC", "CIVILITE"},
    {"SupImportExportCodeComposanteC", "CODECOMPOSANTE"},
    {"SupImportExportNomComposanteC", "NOMCOMPOSANTE"},
    {"SupImportRedoublantC", "REDOUBLANT"},
    {"SupImportExportModAdmissionC", "MODADMISSION"},
    {"SupImportExportLieuNaissanceC", "LIEUNAISSANCE"},
    {"SupImportExportCursusC", "CURSUS"},
    {"SupImportExportNationaliteC", "NATIONALITE"},
};

// Binds a text column to the line member that the member pointer designates, so a table row needs
// only the member and its greatest length. That length limits the import alone and is separate
// from the row's width, which counts on export only. Many rows make the width one more than the
// length, as 63 and 62 for the family, but nothing ties the two: the student's diploma code has 17
// and 255.
TFonctionColonne Texte(std::string TLigneImport::*membre, int32_t maximum) { return RoutineTexte(membre, 0, maximum); }

// The number of identical rooms a room stands for, 1 to 99, the same in
// both passes.
TFonctionColonne RoutineNombreSalles() {
  // The run is received by reference, so the number read lands directly in the line under way. The
  // routine's own answer is only the report: what was done with the field, then why.
  return Cadre(false, false, [](TImportEnCours& run, TKvdFichierImportExport&, const std::string& texte) {
    // The result code alone selects the report. With the bounds 1 and 99, a cell of 0 lies under
    // the first, 120 over the second, and 12 between them needs no report. Changing a bound here
    // changes what the two bound messages stand for.
    switch (LireEntier(texte, 1, 99, run.Ligne.NombreSalles)) {
      // Zero and negative numbers share this case because the lower bound is 1, and the reason
      // text covers both.
      case RLC_Minimum: return TRapportImport{&SupImportErreurChampCorrige, &SupImportErreurValeurNegativeOuNulle};
      // The field is again announced as corrected, as for a number too small. Only the reason
      // differs, naming the exceeded maximum.
      case RLC_Maximum: return TRapportImport{&SupImportErreurChampCorrige, &SupImportErreurSeuilMaxDepasse};
      // A text that cannot be read as a number is announced as ignored rather than corrected,
      // since it offers no value to bring back within the bounds.
      case RLC_Invalide: return TRapportImport{&SupImportErreurChampIgnore, &SupImportErreurChampMalForme};
      // An empty report means there is nothing to tell the user. Being the default, it also
      // receives any result code not named above, so a new kind of failure needs its own case to
      // be reported.
      default: return TRapportImport{};
    }
  });
}

}  // namespace

// Rows follow the export order, positions 0 to 19 without a gap. Import positions run from 1 to 11
// over the columns that can be read back, so the two drift apart after export-only rows: the
// calendar is 7 on import but 10 on export, the three annual occupation columns lying before it.
// The leading numbers are distinct but do not follow the row order, so a new column needs an
// unused one, not the next in sequence.
std::vector<TColonneCatalogue> ColonnesDiplomes() {
  // Rows are filled by position, in the order of the structure's members. An occupation row
  // therefore needs the empty braces: they hold the place of the import routine, and without them
  // the second long-name key would fall into that member. The rate column, for instance, gets the
  // long name made of the texts of SupConstOccupation1 and SupConstTauxDOccupation joined by " -
  // ".
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_diplôme4", T, 21, __, 0},
      {2, "ColClasseCode", "SupImportExportCodeC", "SupConstCode", T, 255, 1, 1, Texte(&L::Code, 255)},
      {3, "ColClasseNom", "SupImportExportNomC", "SupConstNom", T, 255, 2, 2, Texte(&L::Nom, 255)},
      {4, "ColClasseFamille", "SupImportExportFamilleC", "SupConstFamille1", T, 63, 3, 3, Texte(&L::Famille, 62)},
      {5, "ColClasseEffSaisi", "SupImportExportEffectifC", "SupColonEffSaisiLong", E, 7, 4, 4, RoutineEffectif(999)},
      {6, "ColClasseMHJ", "SupImportExportMhJournalierC", "SupConstMh_journalier2", D, 8, 5, 5, RoutineMaxHeuresJour()},
      {10, "ColClasseMHH", "SupImportExportMhHebdomadaireC", "SupConstMh_hebdomadaire2", D, 6, 6, 6,
       RoutineMaxHeuresSemaine()},
      {7, "ColClasseOccAnnuelTaux", "SupImportExportOccupationTauxC", "SupConstOccupation1", D, 8, __, 7, {},
       "SupConstTauxDOccupation"},
      {15, "ColClasseOccAnnuelDuree", "SupImportExportOccupationC", "SupConstOccupation1", D, 8, __, 8, {},
       "EcrParametrePreferenceDonneesApportOccDureeBrute"},
      {16, "ColClasseOccAnnuelVolume", "SupImportExportOccupationVolC", "SupConstOccupation1", D, 17, __, 9, {},
       "SupConstVolumeHoraire"},
      {8, "ColClasseCalendrier", "SupImportExportCalendrierC", "SupConstCalendrier1", T, 31, 7, 10,
       RoutineCalendrierDiplome()},
      {9, "ColClasseLibelleLong", "SupImportExportLibelleLongC", "SupConstLibellé_long3", T, 74, 8, 11,
       Texte(&L::LibelleLong, 73)},
      {20, "CodeCursus", "SupImportExportCodeCursusC", "SupImportExportCodeCursus", T, 21, 9, 12,
       RoutineCodeCursusDiplome()},
      {11, "ColClasseCursus", "SupImportExportNomCursusC", "SupImportExportNomCursus", T, 51, 10, 13,
       RoutineCursusDiplome()},
      {12, "ColClasseEffCalcule", "SupImportExportEffectifCalculeC", "SupImportExportNombreEtaudiants", E, 7, __, 14},
      {13, "ColClasseIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 11, 15,
       Texte(&L::Identifiant, 80)},
      {14, "IdentEleveClasse", "SupImportExportIdentEleveC", "SupImportExportIdentEleve", T, 81, __, 16},
      {17, "ColClasseOccPeriodeTaux", "SupImportExportOccupationPeriodeTauxC", "SupImportExportOccupationPeriode", D,
       8, __, 17, {}, "SupConstTauxDOccupation"},
      {18, "ColClasseOccPeriodeDuree", "SupImportExportOccupationPeriodeC", "SupImportExportOccupationPeriode", D, 8,
       __, 18, {}, "EcrParametrePreferenceDonneesApportOccDureeBrute"},
      {19, "ColClasseOccPeriodeVolume", "SupImportExportOccupationPeriodeVolC", "SupImportExportOccupationPeriode", D,
       17, __, 19, {}, "SupConstVolumeHoraire"},
  };
}

// The civility comes second but is in neither default layout: at position 1
// with the name, the normalisation of positions would drop the name.
std::vector<TColonneCatalogue> ColonnesEleves() {
  // Position 0 differs from the double underscore: the civility keeps 0 both ways and has an
  // import routine, whereas the row number cannot be imported at all. From the name on, both
  // directions count from 1 and agree up to the mobile number at 14. The dialling code is exported
  // at 15 and not imported, so every later row is one further on export, such as the national
  // number at 15 and 16. Inserting a column means shifting the following positions in each
  // direction it takes part in.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_Eleve", T, 7, __, 0},
      {26, "ColEleveCivilite", "SupImportExportCiviliteEleveC", "SupConstCivilité2", T, 6, 0, 0,
       Texte(&L::Civilite, 5)},
      {2, "ColEleveNom", "SupImportExportNomProfesseurC", "SupImportExportNomEleve", T, 26, 1, 1, Texte(&L::Nom, 25)},
      {13, "NomJFEleve", "SupImportExportNomJFC", "SupImportExportNomJFEleve", T, 26, 2, 2,
       Texte(&L::NomJeuneFille, 25)},
      {3, "ColElevePrenom", "SupImportExportPrenomC", "SupConstPrénom2", T, 26, 3, 3, Texte(&L::Prenom, 25)},
      {4, "ColEleveNaissance", "SupImportExportNaissanceC", "SupConstNaissance", D, 11, 4, 4, RoutineDateNaissance()},
      {11, "LieuNaissance", "SupImportExportLieuNaissanceC", "SupConstLieuNaissance", T, 31, 5, 5,
       Texte(&L::LieuNaissance, 30)},
      {9, "Nationalité", "SupImportExportNationaliteC", "SupConstNationalite", T, 31, 6, 6, Texte(&L::Nationalite, 30)},
      {5, "ColEleveSexe", "SupImportExportSexeC", "SupConstSexe", T, 5, 7, 7, Texte(&L::Sexe, 1)},
      {10, "EMail", "SupImportExportEMailC", "SupConstAdresse_mail2", T, 61, 8, 8, Texte(&L::EMail, 60)},
      {14, "Adresse1", "SupImportExportAdresse1C", "SupConstAdresse1", T, 61, 9, 9, Texte(&L::Adresse1, 60)},
      {15, "Adresse2", "SupImportExportAdresse2C", "SupConstAdresseAdresse2", T, 61, 10, 10, Texte(&L::Adresse2, 60)},
      {16, "CodePostal", "SupImportExportCodePostalC", "SupConstCodePostal", T, 6, 11, 11, Texte(&L::CodePostal, 5)},
      {17, "Ville", "SupImportExportVilleC", "SupConstVille", T, 31, 12, 12, Texte(&L::Ville, 30)},
      {18, "TelFixe", "SupImportExportTelFixeC", "SupConstTelFixe", T, 21, 13, 13, Texte(&L::TelFixe, 20)},
      {19, "TelPort", "SupImportExportTelPortC", "SupConstTelPort", T, 21, 14, 14, Texte(&L::TelPortable, 20)},
      {25, "TelPortIndic", "SupImportExportTelPortIndicC", "SupConstTelPortIndic", T, 41, __, 15},
      {7, "ColEleveNoNation", "SupImportExportNumeroNationalC", "SupConstNumeroNational", T, 17, 15, 16,
       Texte(&L::NumeroNational, 16)},
      {12, "CodeDiplome", "SupImportExportCodeDiplomeC", "SupImportExportCodeClasse", T, 17, 16, 17,
       Texte(&L::CodesDiplomes, 255)},
      {6, "ColEleveClasse", "SupImportExportDiplomeC", "SupImportExportNomClasse", T, 31, 17, 18,
       Texte(&L::LibellesDiplomes, 255)},
      {24, "IdentDiplome", "SupImportExportIdentDiplomeC", "SupImportExportIdentClasse", T, 81, 18, 19,
       Texte(&L::IdentifiantDiplome, 255)},
      {8, "Redoublant", "SupImportRedoublantC", "SupConstRedoublant", T, 11, 19, 20, Texte(&L::Redoublant, 1)},
      {20, "Cursus", "SupImportExportCursusC", "SupConstCursus1", T, 61, 20, 21, Texte(&L::CursusNom, 60)},
      {21, "ModaliteAdmission", "SupImportExportModAdmissionC", "SupConstModaliteAdmission", T, 60, 21, 22,
       Texte(&L::ModaliteAdmission, 60)},
      {22, "ColEleveFamille", "SupImportExportFamilleC", "SupConstFamille1", T, 63, 22, 23, Texte(&L::Famille, 62)},
      {23, "ColEleveIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 23, 24,
       Texte(&L::Identifiant, 80)},
  };
}

// The components of a group are read into CodesDiplomes and LibellesDiplomes, the same line
// members that the student table uses for a student's diplomas. A change to the meaning or length
// of these members therefore touches both kinds.
std::vector<TColonneCatalogue> ColonnesGroupes() {
  // Import positions stay level with the export ones up to the entered headcount at 5. The
  // calculated headcount and the annual occupation are export only, which is why the identifier is
  // 6 on import and 10 on export.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_groupe3", T, 10, __, 0},
      {5, "ColGroupeCode", "SupImportExportCodeC", "SupConstCode", T, 17, 1, 1, Texte(&L::Code, 16)},
      {2, "ColGroupeNom", "SupImportExportNomC", "SupConstNom", T, 30, 2, 2, Texte(&L::Nom, 30)},
      {12, "CodeComposant", "SupImportExportCodeComposanteC", "SupImportExportCodeComposanteL", T, 255, 3, 3,
       Texte(&L::CodesDiplomes, 255)},
      {11, "NomComposant", "SupImportExportNomComposanteC", "SupImportExportNomComposanteL", T, 255, 4, 4,
       Texte(&L::LibellesDiplomes, 255)},
      {3, "ColGroupeEffSaisi", "SupImportExportEffectifC", "SupColonEffSaisiLong", E, 6, 5, 5, RoutineEffectif(999)},
      {6, "ColGroupeEffCalcule", "SupImportExportEffectifCalculeC", "SupColonEffCalculeLong", E, 6, __, 6},
      {4, "ColGroupeOccAnnuelleTaux", "SupImportExportOccupationTauxC", "SupConstOccupation1", D, 8, __, 7, {},
       "SupConstTauxDOccupation"},
      {9, "ColGroupeOccAnnuelleDuree", "SupImportExportOccupationC", "SupConstOccupation1", D, 8, __, 8, {},
       "EcrParametrePreferenceDonneesApportOccDureeBrute"},
      {10, "ColGroupeOccAnnuelleVolume", "SupImportExportOccupationVolC", "SupConstOccupation1", D, 17, __, 9, {},
       "SupConstVolumeHoraire"},
      {7, "ColGroupeIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 6, 10,
       Texte(&L::Identifiant, 80)},
      {8, "IdentEleveGroupe", "SupImportExportIdentEleveC", "SupImportExportIdentEleve", T, 81, __, 11},
      {13, "ColGroupeOccPeriodeTaux", "SupImportExportOccupationPeriodeTauxC", "SupImportExportOccupationPeriode", D,
       8, __, 12, {}, "SupConstTauxDOccupation"},
      {14, "ColGroupeOccPeriodeDuree", "SupImportExportOccupationPeriodeC", "SupImportExportOccupationPeriode", D, 8,
       __, 13, {}, "EcrParametrePreferenceDonneesApportOccDureeBrute"},
      {15, "ColGroupeOccPeriodeVolume", "SupImportExportOccupationPeriodeVolC", "SupImportExportOccupationPeriode", D,
       17, __, 14, {}, "SupConstVolumeHoraire"},
  };
}

// The capacity goes through the same routine and the same limit of 999 as the headcounts of
// diplomas and groups, so a change made in that routine for one kind reaches the others.
std::vector<TColonneCatalogue> ColonnesSalles() {
  // The three annual occupation columns take export positions 7 to 9 and have no import, so the
  // owner is 7 on import and 10 on export. The identifier and the site keep that distance of
  // three, at 8 and 11, then 9 and 12. The period occupation closes the table at 13 to 15 so that
  // it shifts no column that can be imported.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_salle3", T, 10, __, 0},
      {9, "ColSalleCode", "SupImportExportCodeC", "SupConstCode", T, 17, 1, 1, Texte(&L::Code, 16)},
      {2, "ColSalleNom", "SupImportExportNomC", "SupConstNom", T, 31, 2, 2, Texte(&L::Nom, 30)},
      {3, "ColSalleLibelleLong", "SupImportExportLibelleLongC", "SupConstLibellé_long3", T, 74, 3, 3,
       Texte(&L::LibelleLong, 73)},
      {4, "ColSalleFamille", "SupImportExportFamilleC", "SupConstFamille1", T, 63, 4, 4, Texte(&L::Famille, 62)},
      {5, "ColSalleEff", "SupImportExportCapaciteC", "SupConstCapacité2", E, 6, 5, 5, RoutineEffectif(999)},
      {6, "ColSalleNb", "SupImportExportNombreOccurrencesC", "SupConstNombre1", E, 7, 6, 6, RoutineNombreSalles()},
      {7, "ColSalleOccAnnuelleTaux", "SupImportExportOccupationTauxC", "SupConstOccupation1", D, 8, __, 7, {},
       "SupConstTauxDOccupation"},
      {12, "ColSalleOccAnnuelleDuree", "SupImportExportOccupationC", "SupConstOccupation1", D, 8, __, 8, {},
       "EcrParametrePreferenceDonneesApportOccDureeBrute"},
      {13, "ColSalleOccAnnuelleVolume", "SupImportExportOccupationVolC", "SupConstOccupation1", D, 17, __, 9, {},
       "SupConstVolumeHoraire"},
      {8, "ColSalleAcces", "SupImportExportProprietaireC", "SupConstPropriétaire2", T, 5, 7, 10,
       RoutineProprietaireSalle()},
      {10, "ColSalleIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 8, 11,
       Texte(&L::Identifiant, 80)},
      {11, "ColSalleSite", "SupImportExportSiteC", "SupConstSite1", T, 31, 9, 12, Texte(&L::Site, 30)},
      {14, "ColSalleOccPeriodeTaux", "SupImportExportOccupationPeriodeTauxC", "SupImportExportOccupationPeriode", D,
       8, __, 13, {}, "SupConstTauxDOccupation"},
      {15, "ColSalleOccPeriodeDuree", "SupImportExportOccupationPeriodeC", "SupImportExportOccupationPeriode", D, 8,
       __, 14, {}, "EcrParametrePreferenceDonneesApportOccDureeBrute"},
      {16, "ColSalleOccPeriodeVolume", "SupImportExportOccupationPeriodeVolC", "SupImportExportOccupationPeriode", D,
       17, __, 15, {}, "SupConstVolumeHoraire"},
  };
}

}  // namespace vt::catalogue
