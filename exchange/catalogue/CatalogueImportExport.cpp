/*
 * Builds the catalogues of data that can be imported and exported: tables of columns give each
 * column its number, name, title keys, type, width and default places, and `Declarer` turns their
 * rows into the fields of a `TDonneeImportExport`. Three lists are built from them on first use by
 * `Initialiser` and then kept, so options and layouts set on a list last until changed. Import
 * routines come with the rows or are given afterwards; export routines are found by short-title
 * key and read the row of the walk in `parcoursCourant`, which a `TExportCatalogue` must have
 * installed before cells are asked for.
 */
#include "exchange/catalogue/CatalogueImportExport.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exchange/catalogue/ColonnesCalendriersStatutaire.h"
#include "exchange/catalogue/ColonnesCatalogue.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "exchange/importchecks/ControlesImport.h"
#include "exchange/importchecks/DomainesImport.h"

namespace vt {

namespace {

using namespace catalogue;

// One row per kind of the main list. `Construire` walks these rows in order, so their order is the
// order in which the kinds are added, and `NomFichierExportParDefaut` searches the same rows. A
// new kind needs both a row here and a case in the switch of `Construire`, or it would be added
// without columns.
struct TDonneeCatalogue {
  // The kind's `DIE_` number, which picks its column table in `Construire` and is the search key
  // of `NomFichierExportParDefaut`; it must not come twice, since that search stops at the first
  // match.
  int32_t numero;
  // Handed to the list as written, without translation, unlike the caption beside it. The
  // spellings differ in case from row to row ("MATIERE" but "Module"), so code that looks for one
  // must use the exact text.
  const char* identifiant;
  // A text key, not the text: `Construire` translates it once, when it adds the kind, and the list
  // keeps that result.
  const char* cleLibelle;
  // Which directions the kind is added with. They agree with its columns: a row with `export_`
  // false, such as the modules, has a column table without any export place. The underscore is
  // there because `export` is a C++ keyword.
  bool import, export_;
  // The default file name given out by `NomFichierExportParDefaut`, without extension. It is an
  // empty text, not a null pointer, for the kinds that are import only, because the name is
  // returned as a `string_view`, which cannot be built from null.
  const char* fichierExport;
  // The family of export values in which `RoutineExport` looks up the column's short key. The
  // import-only kinds hold a value here as well, but nothing reads it, as `Declarer` asks for an
  // export routine only for a column with an export place.
  TypeDonneeExport genreExport;
};


// The captions of the columns that no other part of the program declares.
const TChaineRessource TextesCatalogue[] = {
    // The titles of the diploma, student, group and room columns that no
    // other part of the program declares.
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
    // Long captions of group and student columns: the import preview's
    // titles and its column menu show them.
    {"SupImportExportCodeComposanteL", "Code de la composante"},
    {"SupImportExportNomComposanteL", "Nom de la composante"},
    {"SupImportExportNomEleve", "Nom de l'étudiant"},
    {"SupImportExportNomJFEleve", "Nom de jeune fille"},
    {"SupImportExportNombreEtaudiants", "Nombre d'étudiants"},
    {"SupConstLieuNaissance", "Lieu de naissance"},
    {"SupConstSexe", "Sexe"},
    {"SupConstNumeroNational", "Numéro national"},
    {"SupConstRedoublant", "Redoublant"},
    {"SupConstModaliteAdmission", "Modalité d'admission"},
    {"SupConstAdresse1", "Adresse"},
    {"SupConstAdresseAdresse2", "Complément d'adresse"},
    {"SupConstCodePostal", "Code postal"},
    {"SupConstCode_partie_14", "Code partie 1"},
    {"SupConstCode_partie_24", "Code partie 2"},
    {"SupConstDateDebut", "Date de début"},
    {"SupConstDateFin", "Date de fin"},
    {"SupConstDurée_cumul.4", "Durée cumulée"},
    {"SupConstHeure_début3", "Heure de début"},
    {"SupConstHeure_fin2", "Heure de fin"},
    {"SupConstIdent_partie_1", "Identifiant partie 1"},
    {"SupConstIdent_partie_2", "Identifiant partie 2"},
    {"SupConstMh_hebdomadaire2", "Max horaire hebdomadaire"},
    {"SupConstMh_journalier2", "Max horaire journalier"},
    {"SupConstNaissance", "Date de naissance"},
    {"SupConstNom_partie_14", "Nom partie 1"},
    {"SupConstNom_partie_24", "Nom partie 2"},
    {"SupConstN°_cours3", "N° de cours"},
    {"SupConstN°_enseignant3", "N° d'enseignant"},
    {"SupConstN°_matière4", "N° de matière"},
    {"SupConstN°_Eleve", "N° d'étudiant"},
    {"SupConstN°_groupe3", "N° de regroupement"},
    {"SupConstNationalite", "Nationalité"},
    {"SupConstOccup._pondé.6", "Occupation pondérée"},
    {"SupConstPondérationT2", "Pondération T2"},
    {"SupConstPropriétaire2", "Propriétaire"},
    {"SupConstServices_par_diplôme4", "Services par diplôme"},
    {"SupConstServices_par_enseignant3", "Services par enseignant"},
    {"SupConstServices_par_salle3", "Services par salle"},
    {"SupConstTelFixe", "Téléphone fixe"},
    {"SupConstEnseigné2", "Enseigné"},
    {"SupConstSur_férié4", "Sur férié"},
    {"SupConstEcart_période3", "Ecart période"},
    {"SupImportExportFormatFamilleC_D", "FAMILLE%d"},
    {"SupImportExportFormatFamille_D", "Famille %d"},
    {"SupImportExportNumeroServiceMatiere", "N° de service"},
    {"SupConstN°_diplôme4", "N° de diplôme"},
    {"SupConstTd_-_option5", "TD - option"},
    {"SupConstN°_salle3", "N° de salle"},
    {"SupImportExportDureeEnseigneC", "ENSEIGNE"},
    {"SupImportExportTdOptionC", "TDOPTION"},
    {"SupImportExportPlacesC", "PLACES"},
    {"SupImportExportCalendrierC", "CALENDRIER"},
    {"SupImportExportDureeSurFerieC", "SURFERIE"},
    {"SupImportExportDureeNonPlaceC", "NONPLACE"},
    {"SupImportExportDureeTotalC", "TOTAL"},
    {"SupImportExportEcartPeriodeC", "ECARTPERIODE"},
    {"SupConstTelPort", "Téléphone portable"},
    {"SupConstTelPortIndic", "Téléphone portable international"},
    {"SupConstVille", "Ville"},
    {"SupExporDefColCODEDIPLOMECV", "Code diplôme Cap Valley"},
    {"SupExporDefColCODEDIPLOMECVC", "CODEDIPLOMECV"},
    {"SupExporDefColCODETDOPTIONCV", "Code option Cap Valley"},
    {"SupExporDefColCODETDOPTIONCVC", "CODETDOPTIONCV"},
    {"SupExporDefColEtudiants", "Étudiants"},
    {"SupExporDefColEtudiantsMaj", "ETUDIANTS"},
    {"SupImportExportA1AnnuelC", "A1ANNUEL"},
    {"SupImportExportA1AnnuelL", "A1 annuel"},
    {"SupImportExportA1RealiseC", "A1REALISE"},
    {"SupImportExportA1RealiseL", "A1 réalisé"},
    {"SupImportExportA1RestantC", "A1RESTANT"},
    {"SupImportExportA1RestantL", "A1 restant"},
    {"SupImportExportA2C", "A2"},
    {"SupImportExportA2L", "Heures A2"},
    {"SupImportExportA2RealiseC", "A2REALISE"},
    {"SupImportExportA2RealiseL", "A2 réalisé"},
    {"SupImportExportA2RestantC", "A2RESTANT"},
    {"SupImportExportA2RestantL", "A2 restant"},
    {"SupImportExportAdresse1C", "ADRESSE1"},
    {"SupImportExportAdresse2C", "ADRESSE2"},
    {"SupImportExportApportC", "APPORT"},
    {"SupImportExportApportMensuel", "Quotité mensuelle"},
    {"SupImportExportApportMensuelC", "QUOTMENS"},
    {"SupImportExportCiviliteC", "CIVILITE"},
    {"SupImportExportCodeC", "CODE"},
    {"SupImportExportCodeClasse", "Code du diplôme"},
    {"SupImportExportCodeCursus", "Code du cursus"},
    {"SupImportExportCodeCursusC", "CODECURSUS"},
    {"SupImportExportCodeDiplomeC", "CODEDIPLOME"},
    {"SupImportExportCodeEnseignantC", "CODEENS"},
    {"SupImportExportCodeEnseignantL", "Code enseignant"},
    {"SupImportExportCodeEtLibelleDiplome", "Code et libellé du diplôme"},
    {"SupImportExportCodeEtLibelleDiplomeC", "DIPLOMES"},
    {"SupImportExportCodeMat", "Code matière"},
    {"SupImportExportCodeMatC", "CODEMAT"},
    {"SupImportExportCodeMatiereC", "CODESMAT"},
    {"SupImportExportCodeModule", "Code du module"},
    {"SupImportExportCodeModuleC", "CODEMODULE"},
    {"SupImportExportCodePartie1C", "CODEPARTIE1"},
    {"SupImportExportCodePartie2C", "CODEPARTIE2"},
    {"SupImportExportCodePostalC", "CP"},
    {"SupImportExportCodeSalleC", "CODESALLE"},
    {"SupImportExportCodeSalleL", "Code salle"},
    {"SupImportExportCoefficientC", "COEFF"},
    {"SupImportExportDateDebutC", "DATEDEBUT"},
    {"SupImportExportDateFinC", "DATEFIN"},
    {"SupImportExportDiplomeC", "DIPLOME"},
    {"SupImportExportDomaineC", "SEMAINES"},
    {"SupImportExportDureeC", "DUREE"},
    {"SupImportExportDureeCumulC", "DUREECUMUL"},
    {"SupImportExportEMailC", "EMAIL"},
    {"SupImportExportEcartC", "ECART"},
    {"SupImportExportEffectifC", "EFFECTIF"},
    {"SupImportExportEffectifCalculeC", "EFFECTIFCALC"},
    {"SupImportExportEnseignantC", "ENSEIGNANT"},
    {"SupImportExportFamilleC", "FAMILLE"},
    {"SupImportExportHCC", "HC"},
    {"SupImportExportHCL", "Heures HC"},
    {"SupImportExportHSAC", "HSA"},
    {"SupImportExportHSAL", "Heures HSA annuelles"},
    {"SupImportExportHSSC", "HSS"},
    {"SupImportExportHSSL", "Heures HSS annuelles"},
    {"SupImportExportHeureDebutC", "HDEBUT"},
    {"SupImportExportHeureFinC", "HFIN"},
    {"SupImportExportIdentC", "IDENT"},
    {"SupImportExportIdentClasse", "Identifiant du diplôme"},
    {"SupImportExportIdentDiplomeC", "IDENTDIPLOME"},
    {"SupImportExportIdentEleve", "Identifiants des étudiants"},
    {"SupImportExportIdentEleveC", "IDENTELEVE"},
    {"SupImportExportIdentMatiere", "Identifiant matière"},
    {"SupImportExportIdentMatiereC", "IDENTMAT"},
    {"SupImportExportIdentPartie1C", "IDENTPARTIE1"},
    {"SupImportExportIdentPartie2C", "IDENTPARTIE2"},
    {"SupImportExportIdentProf", "Identifiant enseignant"},
    {"SupImportExportIdentProfC", "IDENTPROF"},
    {"SupImportExportIdentSalle", "Identifiant salle"},
    {"SupImportExportIdentSalleC", "IDENTSALLE"},
    {"SupImportExportJourC", "JOUR"},
    {"SupImportExportLibelleC", "LIBELLE"},
    {"SupImportExportLibelleDiplomeC", "LIBDIPLOME"},
    {"SupImportExportLibelleLongC", "LIBLONG"},
    {"SupImportExportLibelleMatiereC", "LIBMAT"},
    {"SupImportExportLiensParties", "Liens entre parties"},
    {"SupImportExportMDPC", "MDP"},
    {"SupImportExportMatiereC", "MATIERE"},
    {"SupImportExportMaxCycle", "Maximum T1 sur un cycle"},
    {"SupImportExportMaxCycleC", "MAXCYCLE"},
    {"SupImportExportMaxHebdo", "Maximum T1 hebdomadaire"},
    {"SupImportExportMaxHebdoC", "MAXHEBDO"},
    {"SupImportExportMemo", "Mémo"},
    {"SupImportExportMemoC", "MEMO"},
    {"SupImportExportMhHebdomadaireC", "MHH"},
    {"SupImportExportMhJournalierC", "MHJ"},
    {"SupImportExportModeC", "MODE"},
    {"SupImportExportNaissanceC", "NAISSANCE"},
    {"SupImportExportNbMois", "Nombre de mois"},
    {"SupImportExportNbMoisC", "NBMOIS"},
    {"SupImportExportNbSemaines", "Nombre de séances"},
    {"SupImportExportNbSemainesC", "NBSEANCES"},
    {"SupImportExportNomClasse", "Libellé du diplôme"},
    {"SupImportExportNomCursus", "Nom du cursus"},
    {"SupImportExportNomCursusC", "NOMCURSUS"},
    {"SupImportExportNomEnseignant", "Nom enseignant"},
    {"SupImportExportNomEnseignantC", "NOMENS"},
    {"SupImportExportNomJFC", "NOMJF"},
    {"SupImportExportNomJFProf", "Nom de jeune fille"},
    {"SupImportExportNomMat", "Libellé matière"},
    {"SupImportExportNomModule", "Nom du module"},
    {"SupImportExportNomModuleC", "NOMMODULE"},
    {"SupImportExportNomPartie1C", "NOMPARTIE1"},
    {"SupImportExportNomPartie2C", "NOMPARTIE2"},
    {"SupImportExportNomPartition1", "Nom partition 1"},
    {"SupImportExportNomPartition1C", "PARTITION1"},
    {"SupImportExportNomPartition2", "Nom partition 2"},
    {"SupImportExportNomPartition2C", "PARTITION2"},
    {"SupImportExportNomProfesseurC", "NOM"},
    {"SupImportExportNomSalle", "Nom salle"},
    {"SupImportExportNumeroC", "NUMERO"},
    {"SupImportExportOccupPondereC", "OCCPOND"},
    {"SupImportExportOccupationC", "OCCUPATION"},
    {"SupImportExportOccupationPeriode", "Occupation sur la période"},
    {"SupImportExportOccupationPeriodeC", "OCCPERIODE"},
    {"SupImportExportOccupationPeriodeTauxC", "TXOCCPERIODE"},
    {"SupImportExportOccupationPeriodeVolC", "VOLOCCPERIODE"},
    {"SupImportExportOccupationTauxC", "TXOCCUPATION"},
    {"SupImportExportOccupationVolC", "VOLOCCUPATION"},
    {"SupImportExportPeriodeCalendrier", "Période du calendrier"},
    {"SupImportExportPeriodeCalendrierC", "PERIODECAL"},
    {"SupImportExportPeriodeSemaines", "Période en semaines"},
    {"SupImportExportPersoEnseignant", "Enseignants"},
    {"SupImportExportPonderationC", "PONDERATION"},
    {"SupImportExportPonderationT2C", "PONDERATIONT2"},
    {"SupImportExportPrenomC", "PRENOM"},
    {"SupImportExportPrenomEnseignant", "Prénom enseignant"},
    {"SupImportExportPrenomEnseignantC", "PRENOMENS"},
    {"SupImportExportProprietaireC", "PROPRIETAIRE"},
    {"SupImportExportSalleC", "SALLE"},
    {"SupImportExportServicesMatieres", "Services par matière"},
    {"SupImportExportSiteC", "SITE"},
    {"SupImportExportStatutC", "STATUT"},
    {"SupImportExportT1AnnuelC", "T1ANNUEL"},
    {"SupImportExportT1AnnuelL", "T1 annuel"},
    {"SupImportExportT1C", "T1"},
    {"SupImportExportT1DisponibleAnnuelC", "T1DISPO"},
    {"SupImportExportT1DisponibleAnnuelL", "T1 disponible annuel"},
    {"SupImportExportT1RealiseC", "T1REALISE"},
    {"SupImportExportT1RealiseL", "T1 réalisé"},
    {"SupImportExportT1RestantC", "T1RESTANT"},
    {"SupImportExportT1RestantL", "T1 restant"},
    {"SupImportExportT2C", "T2"},
    {"SupImportExportT2ThAnnuelC", "T2ANNUEL"},
    {"SupImportExportT2ThAnnuelL", "T2 annuel"},
    {"SupImportExportT2ThRealiseC", "T2REALISE"},
    {"SupImportExportT2ThRealiseL", "T2 réalisé"},
    {"SupImportExportT2ThRestantC", "T2RESTANT"},
    {"SupImportExportT2ThRestantL", "T2 restant"},
    {"SupImportExportT3AnnuelPourHSC", "T3ANNUELHS"},
    {"SupImportExportT3AnnuelPourHSL", "T3 annuel pour les heures supplémentaires"},
    {"SupImportExportT3C", "T3"},
    {"SupImportExportT3DisponibleAnnuelC", "T3DISPO"},
    {"SupImportExportT3DisponibleAnnuelL", "T3 disponible annuel"},
    {"SupImportExportT3RealiseC", "T3REALISE"},
    {"SupImportExportT3RealiseL", "T3 réalisé"},
    {"SupImportExportT3RestantC", "T3RESTANT"},
    {"SupImportExportT3RestantL", "T3 restant"},
    {"SupImportExportTelFixeC", "TELFIXE"},
    {"SupImportExportTelPortC", "TELPORT"},
    {"SupImportExportTelPortIndicC", "TELPORTINT"},
    {"SupImportExportTempsDisponibleC", "TPSDISPO"},
    {"SupImportExportTempsDisponibleL", "Temps disponible"},
    {"SupImportExportTotal1RealiseC", "TOTAL1REALISE"},
    {"SupImportExportTotal1RealiseL", "Total 1 réalisé"},
    {"SupImportExportTypeC", "TYPE"},
    {"SupImportExportVilleC", "VILLE"},
};

// The walk whose current row the export routines read; null when no `TExportCatalogue` is alive.
// It is not owned, and it is one plain global for the whole program rather than one per thread, so
// exports have to run on one thread at a time.
TParcoursExport* parcoursCourant = nullptr;

// The export routine of a column: its value for the walk's row, found once
// by its short-name key.
TFonctionColonne RoutineExport(TypeDonneeExport genre, const char* cle) {
  // Looked up while the column is declared and then captured by copy, so an export of thousands of
  // rows pays for this search once per column and not once per cell.
  TColonneExport colonne = ValeurColonneExport(genre, cle);
  // The row number and the other unnamed parameters are ignored: the value comes from wherever the
  // current walk stands. The caller therefore has to move the walk to the right row before it asks
  // for the cells.
  return [colonne](TKvdFichierImportExport& aSender, int32_t, int32_t&, int32_t aLargeur, int32_t, bool&,
                   std::string& aTexte, bool&) {
    // Asked for at each cell and not captured, because this routine lives as long as the list it
    // is declared in, while a walk lasts for one export. A captured pointer would dangle from the
    // second export on. Without a walk, or for a column without a value function, the cell is an
    // empty text and not an error.
    TParcoursExport* parcours = TExportCatalogue::Parcours();
    aTexte = parcours && colonne.Valeur ? colonne.Valeur(*parcours, aLargeur) : std::string();
    // Columns marked `Protegee` may hold the separator in their own text. It is replaced here with
    // the separator of the file being written, known only at this moment, so that the cell is not
    // read back as two columns.
    if (colonne.Protegee) RemplacerSeparateurEnPlace(aSender.Separateur(), aTexte);
  };
}

}  // namespace

// Turns table rows into fields of `donnee`, in table order. The two places choose the call:
// subject code (1, 1) is declared both ways, a module column (1, `__`) for import only, and a
// number column (`__`, 0) for export only. The import-only call takes no width, which is why such
// rows can hold 0 there. Fields are added to what `donnee` already has, so calling it twice for
// one kind would declare its columns twice.
void catalogue::Declarer(TDonneeImportExport& donnee, TypeDonneeExport genre,
                         const std::vector<TColonneCatalogue>& colonnes) {
  // The titles are translated into local strings and the routines copied into the fields, so the
  // caller may pass a temporary vector, as `Construire` does for most kinds.
  for (const TColonneCatalogue& c : colonnes) {
    // A long name with a blank is no key ("Num cal") and stands as written.
    std::string libelle =
        std::string_view(c.cleLongue).find(' ') == std::string_view::npos ? TraduireCle(c.cleLongue) : c.cleLongue;
    // Occupation columns join two captions, the span's and the measure's: over the period, the
    // title starts with "Occupation sur la période - " and ends with the caption of the rate,
    // duration or volume. Rows that leave `cleLongue2` out have a null pointer here and keep the
    // single caption.
    if (c.cleLongue2) libelle += " - " + TraduireCle(c.cleLongue2);
    // The translated title is for display and for the format. The export routine is looked up with
    // the untranslated key `c.cleCourte`, so changing a title in the text table leaves the
    // exported value as it was.
    const std::string court = TraduireCle(c.cleCourte);
    // `__` means that the column does not exist in that direction. A place of 0 is different: the
    // column is declared and can be chosen, but stays out of the default layout, as the number
    // columns do.
    const bool importe = c.positionImport != __, exporte = c.positionExport != __;
    // Each row needs at least one place: the last branch takes whatever is not imported, so a row
    // with `__` twice would still be declared, as an export column.
    if (importe && exporte)
      donnee.AjouterChampImportExport(c.numero, nullptr, c.nom, court, libelle, c.type, false, false, c.import,
                                      RoutineExport(genre, c.cleCourte), c.largeur, {c.positionImport},
                                      {c.positionExport});
    else if (importe)
      donnee.AjouterChampImport(c.numero, nullptr, c.nom, court, libelle, c.type, false, c.import,
                                {c.positionImport});
    else
      donnee.AjouterChampExport(c.numero, nullptr, c.nom, court, libelle, c.type, false,
                                RoutineExport(genre, c.cleCourte), c.largeur, {c.positionExport});
  }
}

namespace {

// ---- The kinds ---------------------------------------------------------------------------

const TDonneeCatalogue DonneesPrincipales[] = {
    {DIE_Matieres, "MATIERE", "SupConstMatières2", true, true, "EXP_MAT", TypeDonneeExport::Matieres},
    {DIE_Modules, "Module", "SupConstCursusModules", true, false, "", TypeDonneeExport::Matieres},
    {DIE_Professeurs, "PROFESSEUR", "SupConstEnseignants1", true, true, "EXP_ENS", TypeDonneeExport::Professeurs},
    {DIE_Diplomes, "DIPLOME", "SupConstDiplomes2", true, true, "EXP_DIP", TypeDonneeExport::Diplomes},
    {DIE_Eleves, "ETUDIANT", "EcrOngletDonneeEleves", true, true, "EXP_ELE", TypeDonneeExport::Eleves},
    {DIE_Groupes, "GROUPE", "SupConstRegroupements1", true, true, "EXP_GRP", TypeDonneeExport::Groupes},
    {DIE_Salles, "Salles", "SupConstSalles1", true, true, "EXP_SAL", TypeDonneeExport::Salles},
    {DIE_Cours, "Cours", "SupConstCours1", true, true, "EXP_CRS", TypeDonneeExport::Cours},
    {DIE_ServicesMatieres, "ServicesMatieres", "SupImportExportServicesMatieres", false, true, "EXP_S_M",
     TypeDonneeExport::Services},
    {DIE_ServicesProfs, "ServicesProfs", "SupConstServices_par_enseignant3", false, true, "EXP_S_E",
     TypeDonneeExport::Services},
    {DIE_ServicesClasses, "ServicesClasses", "SupConstServices_par_diplôme4", false, true, "EXP_S_D",
     TypeDonneeExport::Services},
    {DIE_ServicesSalles, "ServicesSalles", "SupConstServices_par_salle3", false, true, "EXP_S_S",
     TypeDonneeExport::Services},
    {DIE_LiensParties, "LiensParties", "SupImportExportLiensParties", true, false, "", TypeDonneeExport::Diplomes},
    {DIE_Calendriers, "Calendriers", "SupConstCalendriers1", true, true, "EXP_CAL", TypeDonneeExport::Calendriers},
    {DIE_BaseStatutaire, "BASTATUTAIRE", "SupConstBase_annuelle_statutaire3", true, true, "EXP_BASESTAT",
     TypeDonneeExport::BaseStatutaire},
};

// ---- Occupations ---------------------------------------------------------------------------

// An occupation column, export only: its rate, its duration or its volume,
// over the year or over the chosen period. Its long name joins the span's
// caption and the measure's; its keys, type and width are the same in every
// kind that has one.
enum TMesureOccupation { MO_Taux, MO_Duree, MO_Volume };
// Both this enumeration and `TMesureOccupation` serve as indexes into the arrays of
// `ColonneOccupation`: the span picks the line and the measure the cell. Reordering the values, or
// inserting one, means reordering those arrays in the same way.
enum TPorteeOccupation { PO_Annee, PO_Periode };

// The kind supplies just the number, the name and the export place; the rest is looked up from the
// measure and the span. For example `(MO_Volume, PO_Periode, 32, "ColProfOccPeriodeVolume", 31)`
// takes `courtes[1][2]`, the volume key of the period, a width of 17 and export place 31. The
// import place is `__`, so `Declarer` makes it export only.
TColonneCatalogue ColonneOccupation(TMesureOccupation mesure, TPorteeOccupation portee, int32_t numero, const char* nom,
                                    int32_t positionExport) {
  // Indexed by span, then by measure. The short key also finds the export value, so these six keys
  // are what tells a yearly rate from a period volume; the long captions play no part in that.
  static constexpr const char* courtes[2][3] = {
      {"SupImportExportOccupationTauxC", "SupImportExportOccupationC", "SupImportExportOccupationVolC"},
      {"SupImportExportOccupationPeriodeTauxC", "SupImportExportOccupationPeriodeC",
       "SupImportExportOccupationPeriodeVolC"}};
  // The second half of the long title, in the order rate, duration, volume. The same three texts
  // serve the year and the period, since the first half already tells the span.
  static constexpr const char* mesures[3] = {"SupConstTauxDOccupation",
                                             "EcrParametrePreferenceDonneesApportOccDureeBrute",
                                             "SupConstVolumeHoraire"};
  // In the same order as the measures: rate and duration share a width of 8, and a volume needs
  // 17.
  static constexpr int32_t largeurs[3] = {8, 8, 17};
  const char* longue = portee == PO_Periode ? "SupImportExportOccupationPeriode" : "SupConstOccupation1";
  // The empty braces stand for the import routine. They must be written out, because the measure's
  // caption is the member after it and an aggregate is filled in order.
  return {numero, nom, courtes[portee][mesure], longue, D, largeurs[mesure], __, positionExport, {}, mesures[mesure]};
}

// ---- Subjects and modules ----------------------------------------------------------------

std::vector<TColonneCatalogue> ColonnesMatieres() {
  // The order of these rows is relied upon elsewhere by index: `ColonnesModules` and
  // `ColonnesCours` take the routines of rows 1 (code) and 2 (label), the modules also row 7
  // (identifier), and `Construire` and `ConstruireAuto` pass on rows 3 (family), 4 (daily maximum)
  // and 6 (weekly maximum). Add a new subject column at the end, or correct all of those indexes.
  // In the text rows, the width is one more than the last argument of the routine, as 17 for 16.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_matière4", T, 10, __, 0},
      {2, "ColMatiereCode", "SupImportExportCodeC", "SupConstCode", T, 17, 1, 1, RoutineTexte(&L::MatiereCode, 0, 16)},
      {3, "ColMatiereLibelle", "SupImportExportLibelleC", "SupConstLibellé2", T, 31, 2, 2,
       RoutineTexte(&L::MatiereLibelle, 1, 30)},
      {4, "ColMatiereFamille", "SupImportExportFamilleC", "SupConstFamille1", T, 63, 3, 3,
       RoutineTexte(&L::Famille, 0, 62)},
      {5, "ColMatiereMHJ", "SupImportExportMhJournalierC", "SupConstMh_journalier2", D, 6, 4, 4,
       RoutineMaxHeuresJour()},
      {6, "ColMatiereLibelleLong", "SupImportExportLibelleLongC", "SupConstLibellé_long3", T, 66, 5, 5,
       RoutineTexte(&L::MatiereLibelleLong, 0, 65)},
      {7, "ColMatiereMHH", "SupImportExportMhHebdomadaireC", "SupConstMh_hebdomadaire2", D, 6, 6, 6,
       RoutineMaxHeuresSemaine()},
      {8, "ColMatiereIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 7, 7,
       RoutineTexte(&L::MatiereIdentifiant, 0, 80)},
      {9, "ColMatiereCoeff", "SupImportExportCoefficientC", "SupConstCoefficient1", R, 6, 8, 8, RoutineCoefficient()},
  };
}

// The subject columns of a module share the subject's routines.
std::vector<TColonneCatalogue> ColonnesModules(const std::vector<TColonneCatalogue>& matieres) {
  // `matieres` has to be the vector made by `ColonnesMatieres`, since rows 1, 2 and 7 are read
  // without a check. Sharing their routines makes a subject named in a module file obey the same
  // reading as in a subject file. The default places run from 1 to 9 in row order, while the
  // numbers start at 8: number and place are independent, and code that searches for a field does
  // so by number. The widths are 0 because nothing here is exported.
  return {
      {8, "CodeCursus", "SupImportExportCodeCursusC", "SupImportExportCodeCursus", T, 0, 1, __,
       RoutineTexte(&L::CursusCode, 1, 20)},
      {9, "NomCursus", "SupImportExportNomCursusC", "SupImportExportNomCursus", T, 0, 2, __,
       RoutineTexte(&L::CursusNom, 1, 50)},
      {1, "CodeModule", "SupImportExportCodeModuleC", "SupImportExportCodeModule", T, 0, 3, __,
       RoutineTexte(&L::ModuleCode, 1, 20)},
      {2, "NomModule", "SupImportExportNomModuleC", "SupImportExportNomModule", T, 0, 4, __,
       RoutineTexte(&L::ModuleNom, 1, 50)},
      {3, "CodeMatiereModule", "SupImportExportCodeMatiereC", "SupImportExportCodeMat", T, 0, 5, __,
       matieres[1].import},
      {4, "CodeLibelleModule", "SupImportExportLibelleMatiereC", "SupImportExportNomMat", T, 0, 6, __,
       matieres[2].import},
      {5, "IdentMatiereModule", "SupImportExportIdentMatiereC", "SupImportExportIdentMatiere", T, 0, 7, __,
       matieres[7].import},
      {6, "TypeModule", "SupImportExportTypeC", "SupConstType1", T, 0, 8, __, RoutineTexte(&L::ModuleType, 1, 13)},
      {7, "DureeModule", "SupImportExportDureeC", "SupConstDurée", T, 0, 9, __, RoutineDureeModule()},
  };
}

// ---- A person's address and phones -------------------------------------------------------

// The address and phone columns of a teacher and of a student: their keys,
// width and reading are the same in both kinds, only their number, name and
// place differ. Each has the same place both ways; the international mobile
// number, export only, is not read.
enum TCoordonnee { CO_Adresse1, CO_Adresse2, CO_CodePostal, CO_Ville, CO_TelFixe, CO_TelPortable, CO_TelPortableIndic };

// Returns a ready row for a teacher or a student table. `position` is used for import and export
// alike: the teacher's mobile number, given 17, is at place 17 both ways. The international mobile
// number takes just an export place, 18, so the teacher's identifier that follows is at 18 in an
// import and at 19 in an export. Any change of places after these columns has to respect that
// shift of one.
TColonneCatalogue ColonneCoordonnee(TCoordonnee coordonnee, int32_t numero, const char* nom, int32_t position) {
  // What the two kinds share for one contact column: its keys, its width in an export, and where
  // and how long a text its import reads.
  struct TRubrique {
    const char* cleCourte;
    const char* cleLongue;
    int32_t largeur;
    // The member of the import line that the column fills. Null says that the column is not
    // imported, and is the test used below to choose between the two forms of row.
    std::string TLigneImport::*champ;
    // The length passed to `RoutineTexte`, one less than the export width in each imported column,
    // as 60 for 61. It has no use where `champ` is null, hence the 0.
    int32_t longueur;
  };
  // In the order of `TCoordonnee`, whose values index it directly. A new contact column goes at
  // the same rank in both.
  static constexpr TRubrique rubriques[] = {
      {"SupImportExportAdresse1C", "SupConstAdresse1", 61, &L::Adresse1, 60},
      {"SupImportExportAdresse2C", "SupConstAdresseAdresse2", 61, &L::Adresse2, 60},
      {"SupImportExportCodePostalC", "SupConstCodePostal", 6, &L::CodePostal, 5},
      {"SupImportExportVilleC", "SupConstVille", 31, &L::Ville, 30},
      {"SupImportExportTelFixeC", "SupConstTelFixe", 21, &L::TelFixe, 20},
      {"SupImportExportTelPortC", "SupConstTelPort", 21, &L::TelPortable, 20},
      {"SupImportExportTelPortIndicC", "SupConstTelPortIndic", 41, nullptr, 0},
  };
  // There is no range check, so the argument must be one of the enumeration's values.
  const TRubrique& r = rubriques[coordonnee];
  // Must come before the general form, which hands `champ` to `RoutineTexte`. The row stops at the
  // export place, and the members left out, the import routine among them, are empty.
  if (!r.champ) return {numero, nom, r.cleCourte, r.cleLongue, T, r.largeur, __, position};
  // One place for both directions, so that with the default layouts a contact column that is
  // exported can be found again at the same rank by an import, as long as no export-only column
  // precedes it.
  return {numero, nom, r.cleCourte, r.cleLongue, T, r.largeur, position, position,
          RoutineTexte(r.champ, 0, r.longueur)};
}

// ---- Teachers ------------------------------------------------------------------------------

// The columns the file names a teacher by are shared with the other kinds:
// one code, one name, one identifier routine.
struct TRoutinesPartagees {
  // Copied into the teacher, group and room tables, and into the links between parts, where it
  // reads the diploma's code. The diploma table does not use it, as its own code may be up to 255
  // long. Changing the 16 here changes all four of these imports together.
  TFonctionColonne code = RoutineTexte(&L::Code, 0, 16);
  // Shared by the same four tables as the code. Students and diplomas have their own routine over
  // the same member `Nom`, with lengths of 25 and 255, so a change here does not reach them.
  TFonctionColonne nom = RoutineTexte(&L::Nom, 1, 30);
  // The most widely shared of the three: teachers, groups, diplomas, rooms and students all fill
  // `Identifiant` through it. The subject's identifier has a routine and a member of its own.
  TFonctionColonne identifiant = RoutineTexte(&L::Identifiant, 0, 80);
};

// The three column parameters are subject columns, of which just the import routine is used: a
// teacher's family and hour maxima are read like a subject's, while the keys and widths are
// written out again in the rows. `Construire` uses the whole result, and `ConstruireAuto` calls it
// a second time and keeps the importable columns.
std::vector<TColonneCatalogue> ColonnesProfesseurs(const TRoutinesPartagees& p, const TColonneCatalogue& famille,
                                                   const TColonneCatalogue& mhj, const TColonneCatalogue& mhh) {
  // Rows with an import place stand in the order of that place, from 1 to 22, and `ConstruireAuto`
  // depends on it when it copies them without sorting. Up to 17 a column has the same place both
  // ways; the international mobile number, export only, then pushes the later ones one further, so
  // the identifier is 18 and 19. The password is import only, which keeps it out of every export.
  // Columns with export place 0 can be chosen but are not in the default layout.
  std::vector<TColonneCatalogue> c = {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_enseignant3", T, 10, __, 0},
      {2, "ColProfCivilite", "SupImportExportCiviliteC", "SupConstCivilité2", T, 6, 1, 1,
       RoutineTexte(&L::Civilite, 0, 5)},
      {10, "ColProfCode", "SupImportExportCodeC", "SupConstCode", T, 17, 2, 2, p.code},
      {3, "ColProfNom", "SupImportExportNomProfesseurC", "SupConstNomProf", T, 31, 3, 3, p.nom},
      {16, "NomJF", "SupImportExportNomJFC", "SupImportExportNomJFProf", T, 31, 4, 4,
       RoutineTexte(&L::NomJeuneFille, 1, 30)},
      {11, "ColProfPrenom", "SupImportExportPrenomC", "SupConstPrénom2", T, 31, 5, 5, RoutineTexte(&L::Prenom, 0, 30)},
      {4, "ColProfFamille", "SupImportExportFamilleC", "SupConstFamille1", T, 63, 6, 6, famille.import},
      {5, "ColProfApportAnnuel", "SupImportExportApportC", "SupConstApport1", D, 8, 7, 7, RoutineApport()},
      {9, "ColProfMHJ", "SupImportExportMhJournalierC", "SupConstMh_journalier2", D, 6, 8, 8, mhj.import},
      {13, "ColProfMHH", "SupImportExportMhHebdomadaireC", "SupConstMh_hebdomadaire2", D, 6, 9, 9, mhh.import},
      {12, "ColProfEmail", "SupImportExportEMailC", "SupConstAdresse_mail2", T, 51, 10, 10,
       RoutineEMail(&L::EMail, 50)},
      {17, "DateNaiss", "SupImportExportNaissanceC", "SupConstNaissance", D, 11, 11, 11,
       RoutineDateNaissance(false)},
      ColonneCoordonnee(CO_Adresse1, 18, "Adresse1", 12),
      ColonneCoordonnee(CO_Adresse2, 19, "Adresse2", 13),
      ColonneCoordonnee(CO_CodePostal, 20, "CodePostal", 14),
      ColonneCoordonnee(CO_Ville, 21, "Ville", 15),
      ColonneCoordonnee(CO_TelFixe, 22, "TelFixe", 16),
      ColonneCoordonnee(CO_TelPortable, 23, "TelPortable", 17),
      ColonneCoordonnee(CO_TelPortableIndic, 33, "TelPortableIndic", 18),
      {24, "ColProfIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 18, 19, p.identifiant},
      {25, "ColProfMatiere", "SupImportExportMatiereC", "SupImportExportNomMat", T, 255, 19, 20,
       RoutineTexte(&L::NomsMatieres, 0, 255)},
      {26, "ColProfCodeMatiere", "SupImportExportCodeMatiereC", "SupImportExportCodeMat", T, 255, 20, 21,
       RoutineTexte(&L::CodesMatieres, 0, 255)},
      {27, "ColProfIdentMatiere", "SupImportExportIdentMatiereC", "SupImportExportIdentMatiere", T, 255, 21, 22,
       RoutineTexte(&L::IdentifiantsMatieres, 0, 255)},
      {28, "ColProfMotDePasse", "SupImportExportMDPC", "SupConstMot_de_passe3", T, 0, 22, __, RoutineMotDePasse()},
      ColonneOccupation(MO_Taux, PO_Annee, 6, "ColProfOccAnnuelTaux", 23),
      ColonneOccupation(MO_Duree, PO_Annee, 29, "ColProfOccAnnuelDuree", 24),
      ColonneOccupation(MO_Volume, PO_Annee, 30, "ColProfOccAnnuelVolume", 25),
      {7, "ColProfOccPond", "SupImportExportOccupPondereC", "SupConstOccup._pondé.6", D, 8, __, 26},
      {15, "ColProfPond", "SupImportExportPonderationC", "SupConstPondération2", D, 8, __, 27},
      {8, "ColProfEcartAnnuel", "SupImportExportEcartC", "SupConstEcart1", D, 8, __, 28},
      ColonneOccupation(MO_Taux, PO_Periode, 14, "ColProfOccPeriodeTaux", 29),
      ColonneOccupation(MO_Duree, PO_Periode, 31, "ColProfOccPeriodeDuree", 30),
      ColonneOccupation(MO_Volume, PO_Periode, 32, "ColProfOccPeriodeVolume", 31),
      {104, "ColProfNbMois", "SupImportExportNbMoisC", "SupImportExportNbMois", E, 6, __, 0},
      {105, "ColProfQuotiteMensuelle", "SupImportExportApportMensuelC", "SupImportExportApportMensuel", D, 6, __, 0},
      {106, "ColProfModeCalcul", "SupImportExportModeC", "SupConstMode1", T, 6, __, 0},
      {107, "ColProfT1", "SupImportExportT1C", "SupConstT12", D, 7, __, 0},
      {108, "ColProfStatut", "SupImportExportStatutC", "SupConstStatut1", T, 30, __, 0},
      {109, "ColProfCoefficient", "SupImportExportCoefficientC", "SupConstCoefficient1", R, 6, __, 0},
      {110, "ColProfT2Th", "SupImportExportT2C", "SupConstT22", D, 6, __, 0},
      {111, "ColProfT3", "SupImportExportT3C", "SupConstT32", D, 6, __, 0},
      {112, "ColProfT1MaxHebdo", "SupImportExportMaxHebdoC", "SupImportExportMaxHebdo", D, 6, __, 0},
      {113, "ColProfT1MaxCycle", "SupImportExportMaxCycleC", "SupImportExportMaxCycle", D, 6, __, 0},
  };
  // The yearly figures of the statutory service and of the apprenticeship-
  // centre follow-up: export only, out of the default layout.
  struct Suivi {
    int32_t numero;
    const char* nom;
    // A stem, not a whole key: "SupImportExportT1Annuel" gives "SupImportExportT1AnnuelC", titled
    // T1ANNUEL, and "SupImportExportT1AnnuelL", captioned "T1 annuel". A new line needs both keys
    // to exist in the texts.
    const char* cle;
  };
  // All of these share the type, the width of 6 and the place 0 given by the loop below, so a line
  // holds just what differs. The numbers 114 to 135 must stay unique among the teacher's columns,
  // since fields are searched for by number.
  static const Suivi suivis[] = {
      {114, "ColProfT1Annuel", "SupImportExportT1Annuel"},
      {115, "ColProfT2ThAnnuel", "SupImportExportT2ThAnnuel"},
      {116, "ColProfT3AnnuelPourHS", "SupImportExportT3AnnuelPourHS"},
      {117, "ColProfA1", "SupImportExportA1Annuel"},
      {118, "ColProfT1Disponible", "SupImportExportT1DisponibleAnnuel"},
      {119, "ColProfT3Disponible", "SupImportExportT3DisponibleAnnuel"},
      {120, "ColProfHSS", "SupImportExportHSS"},
      {121, "ColProfHSA", "SupImportExportHSA"},
      {122, "ColProfA2", "SupImportExportA2"},
      {123, "ColProfHC", "SupImportExportHC"},
      {124, "ColProfT1Realise", "SupImportExportT1Realise"},
      {125, "ColProfT2ThRealise", "SupImportExportT2ThRealise"},
      {126, "ColProfT3Realise", "SupImportExportT3Realise"},
      {127, "ColProfA1Realise", "SupImportExportA1Realise"},
      {128, "ColProfTotal1Realise", "SupImportExportTotal1Realise"},
      {129, "ColProfA2Realise", "SupImportExportA2Realise"},
      {130, "ColProfTempDisponible", "SupImportExportTempsDisponible"},
      {131, "ColProfT1Restant", "SupImportExportT1Restant"},
      {132, "ColProfT2ThRestant", "SupImportExportT2ThRestant"},
      {133, "ColProfT3Restant", "SupImportExportT3Restant"},
      {134, "ColProfA1Restant", "SupImportExportA1Restant"},
      {135, "ColProfA2Restant", "SupImportExportA2Restant"},
  };
  // The keys are the stem followed by "C" (short) and "L" (long).
  static std::vector<std::pair<std::string, std::string>> cles;
  // Filled at the first call and kept for the program's life, since the columns hold bare pointers
  // to these texts and are returned to the caller: local strings would be gone by the time
  // `Declarer` translates the keys. The vector is also complete before any `c_str()` is taken, as
  // a later growth could move short strings and leave the pointers dangling. The second call, from
  // the automatic catalogue, finds it filled and adds nothing.
  if (cles.empty())
    for (const Suivi& s : suivis) cles.emplace_back(std::string(s.cle) + "C", std::string(s.cle) + "L");
  for (size_t i = 0; i < std::size(suivis); ++i)
    c.push_back({suivis[i].numero, suivis[i].nom, cles[i].first.c_str(), cles[i].second.c_str(), D, 6, __, 0});
  // Over the chosen period, apprenticeship centres only.
  c.push_back({100, "ColProfT1Periode", "SupImportExportT1C", "SupConstT12", D, 8, __, 0});
  c.push_back({101, "ColProfT2ThPeriode", "SupImportExportT2C", "SupConstT22", D, 8, __, 0});
  c.push_back({102, "ColProfT2ThRealisePeriode", "SupImportExportT2ThRealiseC", "SupImportExportT2ThRealiseL", D, 8,
               __, 0});
  c.push_back({103, "ColProfT3RealisePeriode", "SupImportExportT3RealiseC", "SupImportExportT3RealiseL", D, 8, __,
               0});
  // The rows added after the main table have no import place, so adding or removing some of them
  // does not disturb the run of import places that the automatic import copies.
  return c;
}

// ---- Groups, diplomas, rooms and students -------------------------------------------------

std::vector<TColonneCatalogue> ColonnesGroupes(const TRoutinesPartagees& p) {
  // The import has six default places and the export fourteen, because the computed headcount, the
  // occupations and the students' identifiers cannot be imported. The two numberings part after
  // the fifth column: the identifier is at 6 in an import and at 10 in an export. When a column is
  // inserted, each numbering has to be moved on separately.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_groupe3", T, 10, __, 0},
      {5, "ColGroupeCode", "SupImportExportCodeC", "SupConstCode", T, 17, 1, 1, p.code},
      {2, "ColGroupeNom", "SupImportExportNomC", "SupConstNom", T, 30, 2, 2, p.nom},
      {12, "CodeComposant", "SupImportExportCodeComposanteC", "SupImportExportCodeComposanteL", T, 255, 3, 3,
       RoutineTexte(&L::CodeComposante, 0, 255)},
      {11, "NomComposant", "SupImportExportNomComposanteC", "SupImportExportNomComposanteL", T, 255, 4, 4,
       RoutineTexte(&L::NomComposante, 0, 255)},
      {3, "ColGroupeEffSaisi", "SupImportExportEffectifC", "SupColonEffSaisiLong", E, 6, 5, 5, RoutineEffectif(999)},
      {6, "ColGroupeEffCalcule", "SupImportExportEffectifCalculeC", "SupColonEffCalculeLong", E, 6, __, 6},
      ColonneOccupation(MO_Taux, PO_Annee, 4, "ColGroupeOccAnnuelleTaux", 7),
      ColonneOccupation(MO_Duree, PO_Annee, 9, "ColGroupeOccAnnuelleDuree", 8),
      ColonneOccupation(MO_Volume, PO_Annee, 10, "ColGroupeOccAnnuelleVolume", 9),
      {7, "ColGroupeIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 6, 10, p.identifiant},
      {8, "IdentEleveGroupe", "SupImportExportIdentEleveC", "SupImportExportIdentEleve", T, 81, __, 11},
      ColonneOccupation(MO_Taux, PO_Periode, 13, "ColGroupeOccPeriodeTaux", 12),
      ColonneOccupation(MO_Duree, PO_Periode, 14, "ColGroupeOccPeriodeDuree", 13),
      ColonneOccupation(MO_Volume, PO_Periode, 15, "ColGroupeOccPeriodeVolume", 14),
  };
}

// A diploma's code and name may name a TD or an option in brackets: wider
// than a resource's own.
std::vector<TColonneCatalogue> ColonnesDiplomes(const TRoutinesPartagees& p, const TColonneCatalogue& famille,
                                                const TColonneCatalogue& mhj, const TColonneCatalogue& mhh) {
  // The import runs from place 1 to 11 and the export from 1 to 19. They agree up to the weekly
  // maximum, at 6, then the three yearly occupations take export places 7 to 9 and the calendar
  // falls at 7 and 10. The family and the two hour maxima use the subject's routines, whereas code
  // and name have their own, 255 long. The typed headcount is imported; the computed one is export
  // only.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_diplôme4", T, 21, __, 0},
      {2, "ColClasseCode", "SupImportExportCodeC", "SupConstCode", T, 255, 1, 1, RoutineTexte(&L::Code, 0, 255)},
      {3, "ColClasseNom", "SupImportExportNomC", "SupConstNom", T, 255, 2, 2, RoutineTexte(&L::Nom, 1, 255)},
      {4, "ColClasseFamille", "SupImportExportFamilleC", "SupConstFamille1", T, 63, 3, 3, famille.import},
      {5, "ColClasseEffSaisi", "SupImportExportEffectifC", "SupColonEffSaisiLong", E, 7, 4, 4, RoutineEffectif(999)},
      {6, "ColClasseMHJ", "SupImportExportMhJournalierC", "SupConstMh_journalier2", D, 8, 5, 5, mhj.import},
      {10, "ColClasseMHH", "SupImportExportMhHebdomadaireC", "SupConstMh_hebdomadaire2", D, 6, 6, 6, mhh.import},
      ColonneOccupation(MO_Taux, PO_Annee, 7, "ColClasseOccAnnuelTaux", 7),
      ColonneOccupation(MO_Duree, PO_Annee, 15, "ColClasseOccAnnuelDuree", 8),
      ColonneOccupation(MO_Volume, PO_Annee, 16, "ColClasseOccAnnuelVolume", 9),
      {8, "ColClasseCalendrier", "SupImportExportCalendrierC", "SupConstCalendrier1", T, 31, 7, 10,
       RoutineCalendrierDiplome()},
      {9, "ColClasseLibelleLong", "SupImportExportLibelleLongC", "SupConstLibellé_long3", T, 74, 8, 11,
       RoutineTexte(&L::LibelleLong, 0, 73)},
      {20, "CodeCursus", "SupImportExportCodeCursusC", "SupImportExportCodeCursus", T, 21, 9, 12,
       RoutineCodeCursusDiplome()},
      {11, "ColClasseCursus", "SupImportExportNomCursusC", "SupImportExportNomCursus", T, 51, 10, 13,
       RoutineCursusDiplome()},
      {12, "ColClasseEffCalcule", "SupImportExportEffectifCalculeC", "SupImportExportNombreEtaudiants", E, 7, __, 14},
      {13, "ColClasseIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 11, 15, p.identifiant},
      {14, "IdentEleveClasse", "SupImportExportIdentEleveC", "SupImportExportIdentEleve", T, 81, __, 16},
      ColonneOccupation(MO_Taux, PO_Periode, 17, "ColClasseOccPeriodeTaux", 17),
      ColonneOccupation(MO_Duree, PO_Periode, 18, "ColClasseOccPeriodeDuree", 18),
      ColonneOccupation(MO_Volume, PO_Periode, 19, "ColClasseOccPeriodeVolume", 19),
  };
}

// Of the subject columns it needs just the family, having no hour maxima. The nine importable
// columns keep the same place both ways up to the number of rooms, at 6; the three yearly
// occupations then shift the rest by three, so the owner is at 7 in an import and at 10 in an
// export.
std::vector<TColonneCatalogue> ColonnesSalles(const TRoutinesPartagees& p, const TColonneCatalogue& famille) {
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_salle3", T, 10, __, 0},
      {9, "ColSalleCode", "SupImportExportCodeC", "SupConstCode", T, 17, 1, 1, p.code},
      {2, "ColSalleNom", "SupImportExportNomC", "SupConstNom", T, 31, 2, 2, p.nom},
      {3, "ColSalleLibelleLong", "SupImportExportLibelleLongC", "SupConstLibellé_long3", T, 74, 3, 3,
       RoutineTexte(&L::LibelleLong, 0, 73)},
      {4, "ColSalleFamille", "SupImportExportFamilleC", "SupConstFamille1", T, 63, 4, 4, famille.import},
      {5, "ColSalleEff", "SupImportExportCapaciteC", "SupConstCapacité2", E, 6, 5, 5, RoutineEffectif(999)},
      {6, "ColSalleNb", "SupImportExportNombreOccurrencesC", "SupConstNombre1", E, 7, 6, 6, RoutineNombreSalles()},
      ColonneOccupation(MO_Taux, PO_Annee, 7, "ColSalleOccAnnuelleTaux", 7),
      ColonneOccupation(MO_Duree, PO_Annee, 12, "ColSalleOccAnnuelleDuree", 8),
      ColonneOccupation(MO_Volume, PO_Annee, 13, "ColSalleOccAnnuelleVolume", 9),
      {8, "ColSalleAcces", "SupImportExportProprietaireC", "SupConstPropriétaire2", T, 5, 7, 10,
       RoutineProprietaireSalle()},
      {10, "ColSalleIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 8, 11, p.identifiant},
      {11, "ColSalleSite", "SupImportExportSiteC", "SupConstSite1", T, 31, 9, 12, RoutineTexte(&L::Site, 0, 30)},
      ColonneOccupation(MO_Taux, PO_Periode, 14, "ColSalleOccPeriodeTaux", 13),
      ColonneOccupation(MO_Duree, PO_Periode, 15, "ColSalleOccPeriodeDuree", 14),
      ColonneOccupation(MO_Volume, PO_Periode, 16, "ColSalleOccPeriodeVolume", 15),
  };
}

// The civility has no place of its own in the default layouts: given the
// name's, it would push the name out of them.
std::vector<TColonneCatalogue> ColonnesEleves(const TRoutinesPartagees& p) {
  // From the surname, at place 1, the two directions run together until the international mobile
  // number, exported at 15 and not imported; after it each export place is one more than the
  // import place, as 15 and 16 for the national number. The diploma columns accept far longer
  // texts than their export width, 255 against 17 for the code, so the width must not be taken for
  // the limit of what an import reads.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_Eleve", T, 7, __, 0},
      {26, "ColEleveCivilite", "SupImportExportCiviliteEleveC", "SupConstCivilité2", T, 6, 0, 0,
       RoutineTexte(&L::Civilite, 0, 5)},
      {2, "ColEleveNom", "SupImportExportNomProfesseurC", "SupImportExportNomEleve", T, 26, 1, 1,
       RoutineTexte(&L::Nom, 1, 25)},
      {13, "NomJFEleve", "SupImportExportNomJFC", "SupImportExportNomJFEleve", T, 26, 2, 2,
       RoutineTexte(&L::NomJeuneFille, 0, 25)},
      {3, "ColElevePrenom", "SupImportExportPrenomC", "SupConstPrénom2", T, 26, 3, 3, RoutineTexte(&L::Prenom, 0, 25)},
      {4, "ColEleveNaissance", "SupImportExportNaissanceC", "SupConstNaissance", D, 11, 4, 4,
       RoutineDateNaissance(true)},
      {11, "LieuNaissance", "SupImportExportLieuNaissanceC", "SupConstLieuNaissance", T, 31, 5, 5,
       RoutineTexte(&L::LieuNaissance, 0, 30)},
      {9, "Nationalité", "SupImportExportNationaliteC", "SupConstNationalite", T, 31, 6, 6,
       RoutineTexte(&L::Nationalite, 0, 30)},
      {5, "ColEleveSexe", "SupImportExportSexeC", "SupConstSexe", T, 5, 7, 7, RoutineTexte(&L::Sexe, 0, 1)},
      {10, "EMail", "SupImportExportEMailC", "SupConstAdresse_mail2", T, 61, 8, 8, RoutineEMail(&L::EMail, 60)},
      ColonneCoordonnee(CO_Adresse1, 14, "Adresse1", 9),
      ColonneCoordonnee(CO_Adresse2, 15, "Adresse2", 10),
      ColonneCoordonnee(CO_CodePostal, 16, "CodePostal", 11),
      ColonneCoordonnee(CO_Ville, 17, "Ville", 12),
      ColonneCoordonnee(CO_TelFixe, 18, "TelFixe", 13),
      ColonneCoordonnee(CO_TelPortable, 19, "TelPort", 14),
      ColonneCoordonnee(CO_TelPortableIndic, 25, "TelPortIndic", 15),
      {7, "ColEleveNoNation", "SupImportExportNumeroNationalC", "SupConstNumeroNational", T, 17, 15, 16,
       RoutineTexte(&L::NumeroNational, 0, 16)},
      {12, "CodeDiplome", "SupImportExportCodeDiplomeC", "SupImportExportCodeClasse", T, 17, 16, 17,
       RoutineTexte(&L::CodesDiplomes, 0, 255)},
      {6, "ColEleveClasse", "SupImportExportDiplomeC", "SupImportExportNomClasse", T, 31, 17, 18,
       RoutineTexte(&L::LibellesDiplomes, 0, 255)},
      {24, "IdentDiplome", "SupImportExportIdentDiplomeC", "SupImportExportIdentClasse", T, 81, 18, 19,
       RoutineTexte(&L::IdentifiantDiplome, 0, 255)},
      {8, "Redoublant", "SupImportRedoublantC", "SupConstRedoublant", T, 11, 19, 20, RoutineTexte(&L::Redoublant, 0, 1)},
      {20, "Cursus", "SupImportExportCursusC", "SupConstCursus1", T, 61, 20, 21, RoutineTexte(&L::CursusNom, 0, 60)},
      {21, "ModaliteAdmission", "SupImportExportModAdmissionC", "SupConstModaliteAdmission", T, 60, 21, 22,
       RoutineTexte(&L::ModaliteAdmission, 0, 60)},
      {22, "ColEleveFamille", "SupImportExportFamilleC", "SupConstFamille1", T, 63, 22, 23,
       RoutineTexte(&L::Famille, 0, 62)},
      {23, "ColEleveIdentifiant", "SupImportExportIdentC", "SupConstIdentifiant", T, 81, 23, 24, p.identifiant},
  };
}

// ---- Courses and links between parts -------------------------------------------------------

std::vector<TColonneCatalogue> ColonnesCours(const std::vector<TColonneCatalogue>& matieres) {
  // Subject code and label use the subject's routines, by index, and the others fill the course's
  // own members. Dates, day, hours, computed headcount and lists of students have no import place:
  // a course is imported with its duration, weeks and number of sessions, not with its place in
  // the timetable. The rows stand in export order, 0 to 37, which `ConstruireAuto` uses to
  // renumber them, and it recognises the weeks and the calendar period by their numbers 37 and 39,
  // so neither number may be reused.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_cours3", T, 13, __, 0},
      {2, "ColCoursDuree", "SupImportExportDureeC", "SupConstDurée2", D, 7, 1, 1, RoutineDureeCours()},
      {3, "ColCoursDureeAnnuelle", "SupImportExportDureeCumulC", "SupConstDurée_cumul.4", D, 10, 2, 2,
       RoutineDureeAnnuelleCours()},
      {7, "Date début", "SupImportExportDateDebutC", "SupConstDateDebut", D, 11, __, 3},
      {8, "Date fin", "SupImportExportDateFinC", "SupConstDateFin", D, 11, __, 4},
      {37, "Domaine", "SupImportExportDomaineC", "SupImportExportPeriodeSemaines", T, 255, 3, 5, RoutineDomaineCours()},
      {39, "CalendrierPeriode", "SupImportExportPeriodeCalendrierC", "SupImportExportPeriodeCalendrier", T, 45, 4, 6,
       RoutinePeriodeCalendrier()},
      {9, "Nb séances", "SupImportExportNbSemainesC", "SupImportExportNbSemaines", E, 7, 5, 7, RoutineNombreSeances()},
      {10, "Jour", "SupImportExportJourC", "SupConstJour1", T, 10, __, 8},
      {11, "Heure début", "SupImportExportHeureDebutC", "SupConstHeure_début3", T, 6, __, 9},
      {12, "Heure fin", "SupImportExportHeureFinC", "SupConstHeure_fin2", T, 6, __, 10},
      {4, "ColCoursTypologie", "SupImportExportTypeC", "SupConstTypologie1", T, 14, 6, 11,
       RoutineTexte(&L::Typologie, 0, 13)},
      {5, "Code matière", "SupImportExportCodeMatC", "SupImportExportCodeMat", T, 17, 7, 12, matieres[1].import},
      {6, "ColCoursMatiere", "SupImportExportMatiereC", "SupImportExportNomMat", T, 31, 8, 13, matieres[2].import},
      {32, "CoursIdentMatiere", "SupImportExportIdentMatiereC", "SupImportExportIdentMatiere", T, 81, 9, 14,
       RoutineTexte(&L::MatiereIdentifiant, 0, 80)},
      {25, "Code enseignant", "SupImportExportCodeEnseignantC", "SupImportExportCodeEnseignantL", T, 16, 10, 15,
       RoutineTexte(&L::CodesEnseignants, 0, 255)},
      {28, "Nomenseignant", "SupImportExportNomEnseignantC", "SupImportExportNomEnseignant", T, 30, 11, 16,
       RoutineTexte(&L::NomsEnseignants, 0, 255)},
      {29, "Prenomenseignant", "SupImportExportPrenomEnseignantC", "SupImportExportPrenomEnseignant", T, 30, 12, 17,
       RoutineTexte(&L::PrenomsEnseignants, 0, 255)},
      {40, "CoursIdentEleve", "SupImportExportIdentEleveC", "SupImportExportIdentEleve", T, 81, __, 18},
      {33, "CoursIdentProf", "SupImportExportIdentProfC", "SupImportExportIdentProf", T, 81, 13, 19,
       RoutineTexte(&L::IdentifiantEnseignant, 0, 80)},
      {13, "ColCoursProf", "SupImportExportEnseignantC", "SupImportExportPersoEnseignant", T, 255, __, 20},
      {18, "Code diplôme", "SupImportExportCodeDiplomeC", "SupImportExportCodeClasse", T, 16, 14, 21,
       RoutineTexte(&L::CodesDiplomes, 0, 255)},
      {14, "Libellé diplôme", "SupImportExportLibelleDiplomeC", "SupImportExportNomClasse", T, 255, 15, 22,
       RoutineTexte(&L::LibellesDiplomes, 0, 255)},
      {34, "CoursIdentDiplome", "SupImportExportIdentDiplomeC", "SupImportExportIdentClasse", T, 81, 16, 23,
       RoutineTexte(&L::IdentifiantDiplome, 0, 80)},
      {19, "ColCoursClasse", "SupImportExportCodeEtLibelleDiplomeC", "SupImportExportCodeEtLibelleDiplome", T, 47, __,
       24},
      {26, "Code salle", "SupImportExportCodeSalleC", "SupImportExportCodeSalleL", T, 16, 17, 25,
       RoutineTexte(&L::CodesSalles, 0, 255)},
      {15, "ColCoursSalle", "SupImportExportSalleC", "SupImportExportNomSalle", T, 255, 18, 26,
       RoutineTexte(&L::Salles, 0, 255)},
      {35, "CoursIdentSalle", "SupImportExportIdentSalleC", "SupImportExportIdentSalle", T, 81, 19, 27,
       RoutineTexte(&L::IdentifiantSalle, 0, 80)},
      {16, "ColCoursPond", "SupImportExportPonderationC", "SupConstPondération2", T, 255, 20, 28,
       RoutinePonderation(&L::Ponderation)},
      {27, "ColCoursPondT2", "SupImportExportPonderationT2C", "SupConstPondérationT2", T, 255, 21, 29,
       RoutinePonderation(&L::PonderationT2)},
      {17, "ColCoursProprietaire", "SupImportExportProprietaireC", "SupConstPropriétaire2", T, 3, 22, 30,
       RoutineProprietaireCours()},
      {24, "ColCoursMemo", "SupImportExportMemoC", "SupImportExportMemo", T, 255, 23, 31, RoutineMemo()},
      {30, "ColCoursEff", "SupImportExportEffectifC", "SupColonEffSaisiLong", E, 6, 24, 32, RoutineEffectif(99999)},
      {31, "ColCoursEffCalcule", "SupImportExportEffectifCalculeC", "SupColonEffCalculeLong", E, 17, __, 33},
      {20, "Cap Valley / Code diplôme", "SupExporDefColCODEDIPLOMECVC", "SupExporDefColCODEDIPLOMECV", T, 17, __, 34},
      {22, "Cap Valley / Code option", "SupExporDefColCODETDOPTIONCVC", "SupExporDefColCODETDOPTIONCV", T, 17, __, 35},
      {36, "ColCoursSite", "SupImportExportSiteC", "SupConstSite1", T, 255, 25, 36, RoutineTexte(&L::Site, 0, 30)},
      {38, "Etudiants", "SupExporDefColEtudiantsMaj", "SupExporDefColEtudiants", T, 800, __, 37},
  };
}

// Import only, so the widths are 0 and the export places `__`. The diploma's code and name go
// through the shared routines into `Code` and `Nom`, but its identifier has a member for this kind
// alone, `IdentifiantDiplomeLien`, apart from the one that courses and students fill. The two
// parts follow as two groups of four columns, places 4 to 7 and 8 to 11, in the same order:
// partition, code, name, identifier.
std::vector<TColonneCatalogue> ColonnesLiensParties(const TRoutinesPartagees& p) {
  return {
      {2, "Code diplôme", "SupImportExportCodeDiplomeC", "SupImportExportCodeClasse", T, 0, 1, __, p.code},
      {3, "Diplôpme", "SupImportExportDiplomeC", "SupImportExportNomClasse", T, 0, 2, __, p.nom},
      {10, "Ident diplome", "SupImportExportIdentDiplomeC", "SupImportExportIdentClasse", T, 0, 3, __,
       RoutineTexte(&L::IdentifiantDiplomeLien, 1, 80)},
      {4, "Nom partition 1", "SupImportExportNomPartition1C", "SupImportExportNomPartition1", T, 0, 4, __,
       RoutineTexte(&L::NomPartition1, 0, 30)},
      {5, "Code partie 1", "SupImportExportCodePartie1C", "SupConstCode_partie_14", T, 0, 5, __,
       RoutineTexte(&L::CodePartie1, 0, 16)},
      {6, "Nom partie 1", "SupImportExportNomPartie1C", "SupConstNom_partie_14", T, 0, 6, __,
       RoutineTexte(&L::NomPartie1, 1, 30)},
      {11, "Ident partie 1", "SupImportExportIdentPartie1C", "SupConstIdent_partie_1", T, 0, 7, __,
       RoutineTexte(&L::IdentifiantPartie1, 1, 80)},
      {7, "Nom partition 2", "SupImportExportNomPartition2C", "SupImportExportNomPartition2", T, 0, 8, __,
       RoutineTexte(&L::NomPartition2, 0, 30)},
      {8, "Code partie 2", "SupImportExportCodePartie2C", "SupConstCode_partie_24", T, 0, 9, __,
       RoutineTexte(&L::CodePartie2, 0, 16)},
      {9, "Nom partie 2", "SupImportExportNomPartie2C", "SupConstNom_partie_24", T, 0, 10, __,
       RoutineTexte(&L::NomPartie2, 1, 30)},
      {12, "Ident partie 2", "SupImportExportIdentPartie2C", "SupConstIdent_partie_2", T, 0, 11, __,
       RoutineTexte(&L::IdentifiantPartie2, 1, 80)},
  };
}

// ---- Teaching services, calendars and the statutory base ----------------------------------

// The four services displays' rows, export only; their durations are
// right-justified by their routines. A rubric's keys and type are the same
// in every services kind that shows it, a text 31 wide and a duration 10:
// only its number, its name and its place differ.
struct TRubriqueService {
  // Gives the title and also finds the export value among those of the services. The same value
  // therefore appears wherever two services kinds use the same rubric.
  const char* cleCourte;
  const char* cleLongue;
  // Decides the width too: `ColonneService` gives 31 to a text, `T`, and 10 to anything else, so a
  // rubric of a third type would be 10 wide.
  int32_t type;
};
// What is taught has three rubrics here, differing in key and title: `SV_Enseigne` for the
// teachers' services, `SV_Duree` for those of subjects and diplomas, and `SV_Places` for those of
// rooms. The column names are nearly the same in the four tables, "ColDureeEnseignee" and a
// suffix, so look at the rubric and not at the name to know which value is shown.
constexpr TRubriqueService SV_Famille{"SupImportExportFamilleC", "SupConstFamille1", T},
    SV_Enseignant{"SupImportExportEnseignantC", "SupConstEnseignant1", T},
    SV_Matiere{"SupImportExportMatiereC", "SupConstMatière2", T},
    SV_Diplome{"SupImportExportDiplomeC", "SupConstDiplome2", T},
    SV_Salle{"SupImportExportSalleC", "SupConstSalle1", T},
    SV_TdOption{"SupImportExportTdOptionC", "SupConstTd_-_option5", T},
    SV_Apport{"SupImportExportApportC", "SupConstApport1", D},
    SV_EcartApport{"SupImportExportEcartC", "SupConstEcart1", D},
    SV_Enseigne{"SupImportExportDureeEnseigneC", "SupConstEnseigné2", D},
    SV_Duree{"SupImportExportDureeC", "SupConstDurée2", D},
    SV_Places{"SupImportExportPlacesC", "SupConstPlacés2", D},
    SV_SurFerie{"SupImportExportDureeSurFerieC", "SupConstSur_férié4", D},
    SV_NonPlace{"SupImportExportDureeNonPlaceC", "SupConstNon_placés3", D},
    SV_Ponderation{"SupImportExportPonderationC", "SupConstPondération2", D},
    SV_Total{"SupImportExportDureeTotalC", "SupConstTotal1", D},
    SV_EcartPeriode{"SupImportExportEcartPeriodeC", "SupConstEcart_période3", D};

// `nom` and `numero` belong to the kind and the rest to the rubric. For example `(SV_Famille, 2,
// "ColFamilleSP", 1)` gives a text 31 wide at export place 1, and the same rubric in the rooms'
// table differs just by the name "ColFamilleSS".
TColonneCatalogue ColonneService(const TRubriqueService& r, int32_t numero, const char* nom, int32_t positionExport) {
  // The import place is `__` for all rubrics, which is what makes these kinds export only in
  // `Declarer`; the import routine is left empty.
  return {numero, nom, r.cleCourte, r.cleLongue, r.type, r.type == T ? 31 : 10, __, positionExport};
}

// The fixed columns of the teachers' services, at places 1 to 12. `Construire` adds twenty family
// columns, numbers 101 to 120, right after them, so a new fixed column must take a number outside
// that range. This is the one services table with the contribution, its gap, the weighting and the
// gap over the period.
std::vector<TColonneCatalogue> ColonnesServicesProfs() {
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_enseignant3", T, 7, __, 0},
      ColonneService(SV_Famille, 2, "ColFamilleSP", 1),
      ColonneService(SV_Enseignant, 3, "ColProfesseurSP", 2),
      ColonneService(SV_Matiere, 4, "ColMatiereSP", 3),
      ColonneService(SV_Diplome, 5, "ColDiplomeSP", 4),
      ColonneService(SV_Apport, 6, "ColApportSP", 5),
      ColonneService(SV_EcartApport, 7, "ColEcartApportSP", 6),
      ColonneService(SV_Enseigne, 8, "ColDureeEnseigneeSP", 7),
      ColonneService(SV_SurFerie, 9, "ColDureeSurFeriesSP", 8),
      ColonneService(SV_NonPlace, 10, "ColDureeNonPlacesSP", 9),
      ColonneService(SV_Ponderation, 11, "ColDureePondereeSP", 10),
      ColonneService(SV_Total, 12, "ColDureeTotaleSP", 11),
      ColonneService(SV_EcartPeriode, 13, "Ecart période", 12),
  };
}

// Here the subject comes before the teacher and the diploma, and the numbers do not follow the
// places: the subject is number 5 at place 2 and the diploma number 3 at place 4. Keep a column's
// number when moving it, and change its place alone.
std::vector<TColonneCatalogue> ColonnesServicesMatieres() {
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupImportExportNumeroServiceMatiere", T, 7, __, 0},
      ColonneService(SV_Famille, 2, "ColFamilleSM", 1),
      ColonneService(SV_Matiere, 5, "ColMatiereSM", 2),
      ColonneService(SV_Enseignant, 6, "ColProfesseurSM", 3),
      ColonneService(SV_Diplome, 3, "ColDiplomeSM", 4),
      ColonneService(SV_Duree, 7, "ColDureeEnseigneeSM", 5),
      ColonneService(SV_SurFerie, 8, "ColDureeSurFeriesSM", 6),
      ColonneService(SV_NonPlace, 9, "ColDureeNonPlacesSM", 7),
      // Position 9 with none at 8: the export renumbers without gaps.
      ColonneService(SV_Total, 10, "ColDureeTotaleSM", 9),
  };
}

// The one services table that splits a diploma by TD or option, through `SV_TdOption` at place 3.
// Numbers and places advance together here, the place being one less than the number.
std::vector<TColonneCatalogue> ColonnesServicesClasses() {
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_diplôme4", T, 7, __, 0},
      ColonneService(SV_Famille, 2, "ColFamilleSC", 1),
      ColonneService(SV_Diplome, 3, "ColDiplomeSC", 2),
      ColonneService(SV_TdOption, 4, "ColComposanteSC", 3),
      ColonneService(SV_Matiere, 5, "ColMatiereSC", 4),
      ColonneService(SV_Enseignant, 6, "ColProfesseurSC", 5),
      ColonneService(SV_Duree, 7, "ColDureeEnseigneeSC", 6),
      ColonneService(SV_SurFerie, 8, "ColDureeSurFeriesSC", 7),
      ColonneService(SV_NonPlace, 9, "ColDureeNonPlacesSC", 8),
      ColonneService(SV_Total, 10, "ColDureeTotaleSC", 9),
  };
}

// The room and the time placed, `SV_Salle` and `SV_Places`, appear in this table alone, and there
// is no column for time on public holidays, unlike the three other services kinds.
std::vector<TColonneCatalogue> ColonnesServicesSalles() {
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_salle3", T, 7, __, 0},
      ColonneService(SV_Famille, 2, "ColFamilleSS", 1),
      ColonneService(SV_Salle, 3, "ColSalleSS", 2),
      ColonneService(SV_Matiere, 4, "ColMatiereSS", 3),
      ColonneService(SV_Enseignant, 5, "ColProfesseurSS", 4),
      ColonneService(SV_Diplome, 6, "ColDiplomeSS", 5),
      ColonneService(SV_Places, 7, "ColDureeEnseigneeSS", 6),
      ColonneService(SV_NonPlace, 8, "ColNonPlacesSS", 7),
      ColonneService(SV_Total, 9, "ColDureeTotaleSS", 8),
  };
}

// Their routines are given by DeclarerRoutinesCalendriers and
// DeclarerRoutinesBAStatutaire.
std::vector<TColonneCatalogue> ColonnesCalendriers() {
  // Three of the rows have an import place but no routine, so declaring them is half of the work:
  // `Construire` has to give the routines straight afterwards. "Num cal" is not a text key; it
  // contains a blank, so `Declarer` uses it as the title itself.
  return {
      {1, "Numéro", "SupImportExportNumeroC", "Num cal", T, 10, __, 0},
      {2, "Calendrier", "SupImportExportCalendrierC", "SupConstCalendrier1", T, 31, 1, 1},
      {3, "Période", "SupImportExportPeriodeCalendrierC", "SupImportExportPeriodeCalendrier", T, 13, 2, 2},
      {4, "Domaine", "SupImportExportDomaineC", "SupImportExportPeriodeSemaines", T, 255, 3, 3},
  };
}

// Like the calendars, these rows get their routines after they are declared. Number 3 must remain
// the surname, since `Construire` looks it up by that number to make it mandatory. The civility is
// out of the default import, place 0, but first in the export, so the surname is at 1 and 2. The
// coefficient and T2 are export only, which widens the shift: T3 is at 9 in an import and at 12 in
// an export.
std::vector<TColonneCatalogue> ColonnesBaseStatutaire() {
  return {
      {1, "Numéro", "SupImportExportNumeroC", "SupConstN°_enseignant3", T, 10, __, 0},
      {2, "ColProfCivilite", "SupImportExportCiviliteC", "SupConstCivilité2", T, 6, 0, 1},
      {3, "ColProfNom", "SupImportExportNomProfesseurC", "SupConstNomProf", T, 31, 1, 2},
      {4, "ColProfPrenom", "SupImportExportPrenomC", "SupConstPrénom2", T, 31, 2, 3},
      {5, "ColProfApportAnnuel", "SupImportExportApportC", "SupConstApport1", D, 8, 3, 4},
      {6, "ColProfNbMois", "SupImportExportNbMoisC", "SupImportExportNbMois", E, 6, 4, 5},
      {7, "ColProfQuotiteMensuelle", "SupImportExportApportMensuelC", "SupImportExportApportMensuel", D, 8, 5, 6},
      {8, "ColProfModeCalcul", "SupImportExportModeC", "SupConstMode1", T, 8, 6, 7},
      {9, "ColProfT1", "SupImportExportT1C", "SupConstT12", D, 8, 7, 8},
      {10, "ColProfStatut", "SupImportExportStatutC", "SupConstStatut1", T, 31, 8, 9},
      {11, "ColProfCoefficient", "SupImportExportCoefficientC", "SupConstCoefficient1", R, 8, __, 10},
      {12, "ColProfT2Th", "SupImportExportT2C", "SupConstT22", D, 8, __, 11},
      {13, "ColProfT3", "SupImportExportT3C", "SupConstT32", D, 8, 9, 12},
      {14, "ColProfT1MaxHebdo", "SupImportExportMaxHebdoC", "SupImportExportMaxHebdo", D, 8, 10, 13},
      {15, "ColProfT1MaxCycle", "SupImportExportMaxCycleC", "SupImportExportMaxCycle", D, 8, 11, 14},
  };
}

// The teachers' services' 20 family columns: parents without a routine of
// their own, switched on and given sub-columns by the export screen.
void DeclarerFamillesServices(TDonneeImportExport& donnee) {
  // Numbers 101 to 120 are the ones `DonnerFamillesServicesProfs` goes through later. If the count
  // of 20 changes, its bounds have to change too: a missing field is skipped there without a word,
  // and a surplus one would keep its generic title.
  for (int32_t n = 1; n <= 20; ++n) {
    // Puts the family's rank into a translated pattern: for rank 3, "FAMILLE%d" becomes "FAMILLE3"
    // and "Famille %d" becomes "Famille 3". As the translated text is itself the format, a
    // translation must keep one integer conversion, neither more nor fewer.
    auto format = [n](const char* cle) {
      const std::string f = TraduireCle(cle);
      // `snprintf` cuts a longer result to 63 characters and a final zero, so a long translated
      // pattern is shortened and does not write past the buffer.
      char texte[64];
      std::snprintf(texte, sizeof texte, f.c_str(), int(n));
      return std::string(texte);
    };
    const std::string court = format("SupImportExportFormatFamilleC_D");
    // The short title serves as the name as well, so the twenty columns have distinct names,
    // FAMILLE1 to FAMILLE20. The empty braces are the routine: the values come from the
    // sub-columns. Place 0 leaves the family out of the default layout until sub-columns are given
    // and placed.
    TChampImportExport* c = donnee.AjouterChampExport(100 + n, nullptr, court, court,
                                                      format("SupImportExportFormatFamille_D"), D, false, {}, 10, {0});
    // Set by hand, because the field has no sub-column yet that could show it to be a parent.
    c->FEstChampPere = true;
  }
}

// ---- Building ------------------------------------------------------------------------------

void Construire(TListeDonneesImportExportVT& liste) {
  // Made once for the whole build; the tables take copies of its routines, so it need not outlive
  // this function.
  const TRoutinesPartagees partagees;
  // Kept in a variable and not built for each use: the subjects declare it as it is, and the
  // modules, courses, teachers, diplomas and rooms borrow routines from its rows.
  const std::vector<TColonneCatalogue> matieres = ColonnesMatieres();
  // The caption is translated when the kind is added, then its columns are declared on the object
  // just returned. A kind is thus complete, routines included, before the next one is started.
  for (const TDonneeCatalogue& d : DonneesPrincipales) {
    TDonneeImportExport* donnee =
        liste.AjouterDonnee(d.numero, d.identifiant, TraduireCle(d.cleLibelle), d.import, d.export_);
    switch (d.numero) {
      case DIE_Matieres: Declarer(*donnee, d.genreExport, matieres); break;
      case DIE_Modules: Declarer(*donnee, d.genreExport, ColonnesModules(matieres)); break;
      case DIE_Professeurs:
        // Rows 3, 4 and 6 are the subject's family, daily maximum and weekly maximum. All three
        // parameters have the same type, so the compiler would not notice two of them exchanged,
        // and daily hours would then be read as weekly ones.
        Declarer(*donnee, d.genreExport, ColonnesProfesseurs(partagees, matieres[3], matieres[4], matieres[6]));
        break;
      case DIE_Groupes: Declarer(*donnee, d.genreExport, ColonnesGroupes(partagees)); break;
      case DIE_Diplomes:
        // The same three subject rows as for the teachers, in the same order.
        Declarer(*donnee, d.genreExport, ColonnesDiplomes(partagees, matieres[3], matieres[4], matieres[6]));
        break;
      case DIE_Salles: Declarer(*donnee, d.genreExport, ColonnesSalles(partagees, matieres[3])); break;
      case DIE_Eleves: Declarer(*donnee, d.genreExport, ColonnesEleves(partagees)); break;
      case DIE_Cours: Declarer(*donnee, d.genreExport, ColonnesCours(matieres)); break;
      case DIE_LiensParties: Declarer(*donnee, d.genreExport, ColonnesLiensParties(partagees)); break;
      case DIE_ServicesProfs:
        Declarer(*donnee, d.genreExport, ColonnesServicesProfs());
        // The families come after the fixed columns, so they follow them in the list of fields.
        // They exist from the start, empty, and later calls to `DonnerFamillesServicesProfs` just
        // fill them.
        DeclarerFamillesServices(*donnee);
        break;
      case DIE_ServicesMatieres: Declarer(*donnee, d.genreExport, ColonnesServicesMatieres()); break;
      case DIE_ServicesClasses: Declarer(*donnee, d.genreExport, ColonnesServicesClasses()); break;
      case DIE_ServicesSalles: Declarer(*donnee, d.genreExport, ColonnesServicesSalles()); break;
      case DIE_Calendriers:
        Declarer(*donnee, d.genreExport, ColonnesCalendriers());
        // Has to follow `Declarer`, which creates the fields that receive these routines; before
        // it there would be none to find.
        DeclarerRoutinesCalendriers(*donnee);
        break;
      case DIE_BaseStatutaire:
        Declarer(*donnee, d.genreExport, ColonnesBaseStatutaire());
        // The surname is mandatory both ways.
        donnee->ChercherChampParIdentifiant(3)->Obligatoire = {true, true};
        // Also after `Declarer`, for the same reason as the calendars. The line above relies on it
        // too, as it uses the field number 3 without testing the pointer.
        DeclarerRoutinesBAStatutaire(*donnee);
        break;
      default: break;  // their columns come with their own routines
    }
  }
}

// The automatic teachers: the 22 importable columns of the main kind, in
// the order of their default positions, with their names as written (one
// differs in case: "ColProfEMail"). Their routines are the automatic
// import's, which gives them (TDonneeImportExport::ChercherChampParIdentifiant).
// The automatic courses: the 38 columns of the main kind, export only, the
// weeks and the calendar period last.
void ConstruireAuto(TListeDonneesImportExportVT& liste) {
  // Makes a second set of columns out of the main tables, so a change of a title, a number or a
  // place there reaches the automatic exchanges as well. It works on copies and leaves the main
  // list untouched; both automatic lists are built by this function.
  const TRoutinesPartagees partagees;
  const std::vector<TColonneCatalogue> matieres = ColonnesMatieres();
  // The full teacher table, 100-and-over numbers included; the loop below drops what has no import
  // place.
  const std::vector<TColonneCatalogue> profs =
      ColonnesProfesseurs(partagees, matieres[3], matieres[4], matieres[6]);
  TDonneeImportExport* donnee =
      liste.AjouterDonnee(DIE_ProfesseursAuto, "PROFESSEUR", TraduireCle("SupConstEnseignants1"), true, false);
  // The order of the source table is kept, and so are its import places. In the default layout the
  // code is thus second, the surname third, the e-mail tenth and the identifier eighteenth on a
  // line. The password keeps number 28, the value of `ColonneMotDePasseAuto`.
  std::vector<TColonneCatalogue> importees;
  for (const TColonneCatalogue& c : profs)
    if (c.positionImport != __) {
      TColonneCatalogue copie = c;
      // The width concerns an exported text, and these columns are imported only.
      copie.largeur = 0;
      // Without an export place `Declarer` takes its import-only branch, and no export routine is
      // looked up for the column.
      copie.positionExport = __;
      // Clears the routine copied from the main kind. The column therefore reads nothing until
      // `InitialiserImport` has given the teacher columns their own routines, which must happen
      // before a run.
      copie.import = {};
      // Found by number and not by name, so the renaming still holds if the spelling changes in
      // the main table.
      if (copie.numero == 12) copie.nom = "ColProfEMail";
      importees.push_back(copie);
    }
  // The export genre is required by the signature but has no effect, all these rows being import
  // only.
  Declarer(*donnee, TypeDonneeExport::Professeurs, importees);

  // The same variable now points to the second kind; the teacher columns are already declared, so
  // nothing is lost.
  donnee = liste.AjouterDonnee(DIE_CoursAuto, "Cours", TraduireCle("SupConstCours1"), false, true);
  // Two lists, so that the weeks and the calendar period can be set aside while the other columns
  // keep their order.
  std::vector<TColonneCatalogue> cours, derniers;
  for (const TColonneCatalogue& c : ColonnesCours(matieres)) {
    TColonneCatalogue copie = c;
    // Removes the import side from the 25 courses columns that have one: with the place gone,
    // `Declarer` makes them export only, and the routine is cleared with it.
    copie.positionImport = __;
    copie.import = {};
    (c.numero == 37 || c.numero == 39 ? derniers : cours).push_back(copie);
  }
  // Joined before the places are given, since the place is the rank in this final order.
  cours.insert(cours.end(), derniers.begin(), derniers.end());
  // Closes the gap left by the two columns moved. The number column, first, gets 0 and stays out
  // of the default layout; the number of sessions goes from 7 to 5, and the students from 37 to
  // 35. The weeks and the calendar period end at 36 and 37.
  for (size_t i = 0; i < cours.size(); ++i) cours[i].positionExport = int32_t(i);
  Declarer(*donnee, TypeDonneeExport::Cours, cours);
}

// The three lists, owned here and empty until asked for. The two automatic ones have the same
// columns but are separate objects, so a format loaded for the automatic import does not disturb
// the options and places of the other one.
std::unique_ptr<TListeDonneesImportExportVT> principale, automatique, importAutomatique;

// A list is built once, on its first use. It opens on its default options
// until a format file is loaded: for the automatic ones, text with a tab and
// a heading.
TListeDonneesImportExportVT& Initialiser(std::unique_ptr<TListeDonneesImportExportVT>& liste,
                                         void (*construire)(TListeDonneesImportExportVT&)) {
  // Once a list exists it is returned as it stands, with the places, options and routines its
  // users have given it since. There is no lock: the first call for a list must not be made by two
  // threads at once.
  if (!liste) {
    liste = std::make_unique<TListeDonneesImportExportVT>();
    // Done before the columns are built, and for the first use alone. Code that needs the defaults
    // again later, as the benchmark does, has to call `OptionsParDefaut` itself.
    liste->OptionsParDefaut();
    construire(*liste);
  }
  // The reference stays good for the rest of the program, because the pointer is not replaced once
  // set; users may keep it, as the teacher import does in its `Catalogue` member.
  return *liste;
}

}  // namespace

// One shared object: what a caller changes in it, such as the families of the teachers' services,
// is seen by all the others.
TListeDonneesImportExportVT& ListeDonneesImportExport() { return Initialiser(principale, Construire); }

// Holds the automatic teachers and courses with its own options, apart from the list of the
// automatic import.
TListeDonneesImportExportVT& ListeDonneesImportExportAuto() { return Initialiser(automatique, ConstruireAuto); }

// The default catalogue of `TImportAutomatiqueProfesseurs`. It also contains the courses, as both
// automatic lists have the same builder, but the teacher import looks up its own kind alone.
TListeDonneesImportExportVT& ListeDonneesImportAuto() { return Initialiser(importAutomatique, ConstruireAuto); }

// Builds the main list ahead of its first use and drops the reference; calling it again does
// nothing, and in particular does not reset the list to its defaults.
void InitialiserListeImportExport() { Initialiser(principale, Construire); }

// Does the same for the automatic list, and leaves the one of the automatic import to be built
// when it is first asked for.
void InitialiserListeImportExportAuto() { Initialiser(automatique, ConstruireAuto); }

// Refills the twenty family columns from the families chosen for an export, the first family going
// to column 101, the second to 102 and so on. With three families, 101 to 103 are switched on and
// 104 to 120 emptied and switched off; families after the twentieth have no column and are left
// out. It may be called again with another choice: the sub-columns are made anew, and a cell that
// returns under the same parent gets its place back.
void DonnerFamillesServicesProfs(TDonneeImportExport& donnee, const std::vector<TFamilleColonnesServices>& familles) {
  // The bounds match the numbers given by `DeclarerFamillesServices`. The limit of 99 keeps the
  // sub-column numbers of a parent within its own hundred: parent 101 owns 10101 to 10199, while a
  // 101st rubric would take 10201, which is the first of parent 102.
  constexpr int32_t premiere = 101, derniere = 120, rubriquesMax = 99;
  for (int32_t n = premiere; n <= derniere; ++n) {
    // Null for a kind that does not have this family column; the number is then skipped, so a kind
    // without any of them is left unchanged.
    TChampImportExport* pere = donnee.ChercherChampParIdentifiant(n);
    if (!pere) continue;
    // The positions of the cells already there, kept when they come again.
    std::map<std::string, TPositions> positions;
    // Read before the sub-columns are destroyed just below, and copied by value. The key is the
    // cell's name, not its number, since a rubric may come back at another rank. The map belongs
    // to one parent, so a family that changes rank between two calls loses its places.
    for (int32_t i = 0; i < pere->NombreChampsListe(); ++i)
      positions[pere->ChampListe(i).Nom] = pere->ChampListe(i).Positions[GIE_Export];
    // Destroys the former sub-columns, so pointers to them kept elsewhere are no longer valid
    // after a call to this function.
    pere->ViderSousChamps();
    pere->FEstChampPere = true;
    // The parent itself takes no place in the file, even if a layout had given it one: the places
    // are carried by its sub-columns.
    pere->Positions[GIE_Export].fill(0);
    const size_t rang = size_t(n - premiere);
    // Reached after the emptying above, so a column with no family left keeps neither old
    // sub-columns nor a place, and is then withdrawn from the choice.
    if (rang >= familles.size()) {
      pere->ModifierDisponible(GIE_Export, false);
      continue;
    }
    const TFamilleColonnesServices& famille = familles[rang];
    // Replaces the generic "Famille 1" with the family's own name. A later call with fewer
    // families does not put the generic text back, but the column is then unavailable.
    pere->Libelle = famille.Nom;
    pere->ModifierDisponible(GIE_Export, true);
    int32_t j = 0;
    for (const TRubriqueColonnesServices& r : famille.Rubriques) {
      // `j` counts from 1, so the first rubric of column 101 is number 10101. Rubrics after the
      // ninety-ninth are left out, and those already added stay.
      if (++j > rubriquesMax) break;
      // Titled by its cell in a heading line: the sub-family's name alone
      // may come again in another family.
      TChampImportExport* c =
          pere->AjouterSousChampExport(n * 100 + j, false, r.Cellule, famille.Nom + " - " + r.Nom, r.Cellule,
                                       pere->Type, pere->Largeur, RoutineExport(TypeDonneeExport::Services,
                                                                                r.Cellule.c_str()),
                                       {});
      // A cell that was there before takes back the places the user or the format gave it; a new
      // one keeps the empty places it was created with. The search uses the cell's name, the same
      // text the map was keyed by.
      if (const auto it = positions.find(r.Cellule); it != positions.end()) c->Positions[GIE_Export] = it->second;
    }
  }
}

// Searches the kinds of the main table by number. The result is empty both for an import-only kind
// and for a number that is not found, so the caller cannot tell one from the other and has to be
// ready for no name. The view refers to a string literal and stays valid.
std::string_view NomFichierExportParDefaut(int32_t donnee) {
  for (const TDonneeCatalogue& d : DonneesPrincipales)
    if (d.numero == donnee) return d.fichierExport;
  return {};
}

// Installs a walk for the life of this object and remembers the one before it, so an export
// started inside another gets its own rows and gives the outer one back at the end. Just the
// address is kept: the walk must outlive the object. Nested objects must be destroyed in the
// reverse order of their making, as local variables are, or the wrong walk would be put back.
TExportCatalogue::TExportCatalogue(TParcoursExport& parcours) : precedent_(parcoursCourant) {
  parcoursCourant = &parcours;
}
// Also runs when an exception ends the export, so the export routines are not left with a pointer
// to a walk that is gone.
TExportCatalogue::~TExportCatalogue() { parcoursCourant = precedent_; }
// Null outside an export, which callers have to test, as the routine made by `RoutineExport` does
// before it reads a value.
TParcoursExport* TExportCatalogue::Parcours() noexcept { return parcoursCourant; }

}  // namespace vt
