/*
 * Holds the catalogue's fixed tables: the identifiers of each list with the kinds they serve, and
 * the eight widths a column starts with. Listes builds its vector once, and ListeDeLaSorte turns a
 * kind into a pointer into that vector, so the pointer stays valid while the program runs.
 * LargeursParDefaut looks for an exact row first and falls back on RangeeGenerale, which judges by
 * parts of the name; a new identifier thus gets widths without an entry of its own. The tables do
 * not change once built.
 */
#include "ui/lists/columns/DonneesCatalogue.h"

#include <map>

namespace vt::catalogue {

namespace {

using L = std::array<int32_t, 8>;

// The seven screen widths come first, one for each width class from 0 to 6, and the print width
// takes the last place, index 7: Uniforme(40, 100) gives seven times 40, then 100.
constexpr L Uniforme(int32_t ecran, int32_t impression) {
  return {ecran, ecran, ecran, ecran, ecran, ecran, ecran, impression};
}

// The rows that the lists' look depends on; the other identifiers take the
// width of their sort of column (RangeeGenerale).
const std::map<std::string_view, L>& RangeesParticulieres() {
  // Built by the first call and shared by the later ones. The keys are views on string literals,
  // which live as long as the program, so the map needs no copy of their text.
  static const std::map<std::string_view, L> rangees = [] {
    std::map<std::string_view, L> r;
    // These need exact rows: without its prefix "ColSalleBidon" leaves "Bidon", which
    // RangeeGenerale would give the 50 to 70 row.
    for (std::string_view id : {"ColCoursBidon", "ColMatiereBidon", "ColModuleBidon", "ColClasseBidon",
                                "ColGroupeBidon", "ColSalleBidon"})
      r[id] = Uniforme(40, 100);
    r["ColProfBidon"] = Uniforme(40, 80);
    for (std::string_view id : {"ColCourrierBidon", "ColArcCourrierBidon", "ColArcSMSBidon"}) r[id] = Uniforme(40, 40);
    r["ColEleveBidon"] = Uniforme(0, 100);
    r["ColBidonDR"] = Uniforme(0, 110);
    r["ColBidonDC"] = Uniforme(0, 110);
    for (std::string_view id : {"ColBidonSM", "ColBidonSP", "ColBidonSC", "ColBidonSS"}) r[id] = Uniforme(0, 0);
    // By its name alone this column would get 100 to 150 on screen and 300 in print; its own row
    // gives 150 to 250, and 250 in print.
    r["ColProfNom"] = {150, 170, 205, 250, 250, 250, 250, 250};
    r["ColMatiereLibelle"] = {120, 130, 150, 170, 170, 170, 170, 750};
    r["ColMatiereLibelleLong"] = {270, 230, 300, 490, 490, 490, 490, 500};
    // "Presents" holds none of the parts RangeeGenerale knows, which would leave these three
    // columns at 50 to 70 on screen instead of 475.
    r["ColProfPresents"] = Uniforme(475, 1200);
    r["ColClassePresents"] = Uniforme(475, 500);
    r["ColElevePresents"] = Uniforme(475, 750);
    r["ColCoursPeriode"] = {70, 80, 90, 110, 110, 110, 110, 300};
    r["ColModuleLibelle"] = {140, 140, 140, 140, 180, 200, 200, 150};
    // The occupations read "placed / due" in hours ("1250h30/2600h00"): the
    // width of the other figures cut them from the left.
    for (std::string_view id : {"ColProfOccAnnuel", "ColProfOccPeriode", "ColClasseOccAnnuel", "ColClasseOccPeriode",
                                "ColGroupeOccAnnuelle", "ColGroupeOccPeriode", "ColSalleOccAnnuelle",
                                "ColSalleOccPeriode"})
      r[id] = {95, 95, 100, 105, 105, 105, 105, 150};
    // The teaching-service views: grouping criteria, then durations.
    for (std::string_view id :
         {"ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM", "ColFamilleSP", "ColProfesseurSP",
          "ColMatiereSP", "ColDiplomeSP", "ColFamilleSC", "ColDiplomeSC", "ColComposanteSC", "ColMatiereSC",
          "ColProfesseurSC", "ColFamilleSS", "ColSalleSS", "ColMatiereSS", "ColProfesseurSS", "ColDiplomeSS"})
      r[id] = {70, 80, 90, 110, 110, 110, 110, 40};
    // By their names these durations would fall to the last row of RangeeGenerale, with a print
    // width of 150; the row here keeps them at 40 in print, like the grouping criteria beside
    // them.
    for (std::string_view id :
         {"ColDureeEnseigneeSM", "ColDureeSurFeriesSM", "ColDureeNonPlacesSM", "ColDureePondereeSM",
          "ColDureeTotaleSM", "ColDureeEnseigneeSP", "ColDureeSurFeriesSP", "ColDureeNonPlacesSP",
          "ColDureePondereeSP", "ColDureeTotaleSP", "ColApportSP", "ColEcartApportSP", "ColDureeEnseigneeSC",
          "ColDureeSurFeriesSC", "ColDureeNonPlacesSC", "ColDureeTotaleSC", "ColDureeEnseigneeSS", "ColNonPlacesSS",
          "ColDureeTotaleSS"})
      r[id] = {60, 60, 60, 70, 70, 70, 70, 40};
    // The course-start list has a print kind and no screen kind, so its rows keep 0 for the seven
    // screen widths.
    r["ColPromoDC"] = Uniforme(0, 300);
    r["ColMatiereDC"] = Uniforme(0, 300);
    r["ColDebutDC"] = Uniforme(0, 300);
    r["ColPeriodeDC"] = Uniforme(0, 780);
    r["ColFinDC"] = Uniforme(0, 300);
    r["ColDureeDC"] = Uniforme(0, 110);
    r["ColNbSeanceDC"] = Uniforme(0, 110);
    return r;
  }();
  return rangees;
}

// Tries the parts in turn, anywhere in the name and with upper and lower case told apart; the
// first one found ends the search, and an empty list gives false.
bool Contient(std::string_view id, std::initializer_list<std::string_view> morceaux) {
  for (std::string_view m : morceaux)
    if (id.find(m) != std::string_view::npos) return true;
  return false;
}

// Flags are narrow, names wide, codes and figures between the two; the
// list's own prefix ("ColSalle", "ColProf" ...) says nothing of the column.
L RangeeGenerale(std::string_view id) {
  // "Col" must stay last, since the other prefixes begin with it too. Tried first, it would turn
  // "ColSalleCode" into "SalleCode", which holds "Salle" and would get a name's width instead of a
  // code's.
  for (std::string_view prefixe : {"ColArcCourrier", "ColArcSMS", "ColCourrier", "ColMatiere", "ColModule",
                                   "ColProf", "ColGroupe", "ColClasse", "ColSalle", "ColEleve", "ColCours", "Col"})
    if (id.substr(0, prefixe.size()) == prefixe) {
      // Left in place, the prefix would match by itself: "ColArcSMSDate" holds "SMS" and would be
      // taken for a flag, whereas the remaining "Date" gives the middle width.
      id.remove_prefix(prefixe.size());
      // One prefix goes and no more: "ColCoursSalle" leaves "Salle", which must survive to mark
      // the column as a wide one.
      break;
    }
  // Tried before the wide parts, so a name holding a part of both kinds stays narrow.
  // "ColMatiereCouleur" leaves "Couleur" and gets 20 to 26 on screen.
  if (Contient(id, {"Visible", "Publiable", "SMS", "Couleur", "Mobile", "Imprimable", "Sexe", "Majeur", "Defaut",
                    "RespecterPause", "Memo", "Civilite", "Liens"}))
    return {20, 22, 24, 26, 26, 26, 26, 100};
  // A part may stand anywhere in what is left of the name: "ColSalleNomComplet" leaves
  // "NomComplet", which matches through "Nom" and gets 100 to 150 on screen, 300 in print.
  if (Contient(id, {"Nom", "Libelle", "Email", "Prenom", "Famille", "Destinataire", "Modele", "Matiere",
                    "Enseignant", "Proprietaire", "Profil", "Identifiant", "Cursus", "Calendrier", "Categorie",
                    "Groupes", "Statut", "Diplomes", "Classe", "Salle", "Prof", "Site", "Etiquette", "Regroupement",
                    "Modifiant", "Traiter", "Telephone"}))
    return {100, 110, 130, 150, 150, 150, 150, 300};
  // What matched neither group ends here, for instance "ColProfT1", of which "T1" remains. An
  // identifier unknown to the catalogue gets this row too when no part of it is recognised.
  return {50, 55, 60, 70, 70, 70, 70, 150};
}

}  // namespace

// The vector must stay as built: ListeDeLaSorte keeps pointers to its elements, which adding or
// removing an entry later would leave dangling or on another list.
const std::vector<TypeListeCatalogue>& Listes() {
  // Each kind from 0 to 29 stands here exactly once. As ListeDeLaSorte uses the kinds as indices,
  // a kind of 30 or more needs a larger array there, and a kind given twice would hide the earlier
  // entry behind the later one.
  static const std::vector<TypeListeCatalogue> listes{
      {14, 15, 13,
       {"ColCoursBidon", "ColCoursRegroupement", "ColCoursDuree", "ColCoursDureePlaceeSurPeriode",
        "ColCoursDureeAnnuelle", "ColCoursPeriode", "ColCoursJourHeure", "ColCoursFractionnement", "ColCoursMobile",
        "ColCoursNbSeance", "ColCoursEtat", "ColCoursTypologie", "ColCoursCouleur", "ColCoursMatiere",
        "ColCoursProf", "ColCoursClasse", "ColCoursSalle", "ColCoursSite", "ColCoursEff", "ColCoursEffCalcule",
        "ColCoursPond", "ColCoursPondT2", "ColCoursProprietaire", "ColCoursProfil", "ColCoursMemo",
        "ColCoursDemandeReservation", "ColCoursStatusExportVerdane", "ColCoursDernierModifiant",
        "ColCoursDateModif", "ColCoursDerniereModif", "ColCoursRespecterPause"}},
      {0, 1, 13,
       {"ColMatiereBidon", "ColMatiereCouleur", "ColMatiereCode", "ColMatiereLibelle", "ColMatiereFamille",
        "ColMatiereImprimable", "ColMatiereCoeff", "ColMatiereMHJ", "ColMatiereMHH", "ColMatiereLibelleLong",
        "ColMatiereProprietaire", "ColMatiereProfil", "ColMatiereVisible", "ColMatierePubliable",
        "ColMatiereIdentifiant"}},
      {2, 3, 15, {"ColModuleBidon", "ColModuleCode", "ColModuleLibelle", "ColModuleFamille", "ColModuleDuree"}},
      {26, -1, 15, {"ColCourrierBidon", "ColCourrierLibelle", "ColCourrierCategorie", "ColCourrierDefaut"}},
      {27, -1, 15,
       {"ColArcCourrierBidon", "ColArcCourrierClasse", "ColArcCourrierDestinataire", "ColArcCourrierDate",
        "ColArcCourrierModele", "ColArcCourrierCategorie", "ColArcCourrierCumul"}},
      {29, -1, 15,
       {"ColArcSMSBidon", "ColArcSMSDate", "ColArcSMSClasse", "ColArcSMSDestinataire", "ColArcSMSModele",
        "ColArcSMSTelephone", "ColArcSMSEtat", "ColArcSMSNombre", "ColArcSMSCout"}},
      {4, 5, 13,
       {"ColProfBidon",
        "ColProfCivilite",
        "ColProfCode",
        "ColProfNom",
        "ColProfNomComplet",
        "ColProfPrenom",
        "ColProfEmail",
        "ColProfApport",
        "ColProfNbMois",
        "ColProfQuotiteMensuelle",
        "ColProfModeCalcul",
        "ColProfT1",
        "ColProfStatut",
        "ColProfCoefficient",
        "ColProfT2Th",
        "ColProfT3",
        "ColProfT1MaxHebdo",
        "ColProfT1MaxCycle",
        "ColProfT1Annuel",
        "ColProfT2ThAnnuel",
        "ColProfT3Min",
        "ColProfT3Annuel",
        "ColProfT3AnnuelPourHS",
        "ColProfA1",
        "ColProfTotal1",
        "ColProfT1Disponible",
        "ColProfT3Disponible",
        "ColProfTempDisponible",
        "ColProfHSS",
        "ColProfHSA",
        "ColProfA2",
        "ColProfHC",
        "ColProfT1Realise",
        "ColProfT2ThRealise",
        "ColProfT3Realise",
        "ColProfA1Realise",
        "ColProfTotal1Realise",
        "ColProfA2Realise",
        "ColProfEcartT3",
        "ColProfT1Restant",
        "ColProfT2ThRestant",
        "ColProfT3Restant",
        "ColProfA1Restant",
        "ColProfTotal1Restant",
        "ColProfA2Restant",
        "ColProfFamille",
        "ColProfMHJ",
        "ColProfMHH",
        "ColProfApportAnnuel",
        "ColProfOccAnnuel",
        "ColProfPond",
        "ColProfOccPond",
        "ColProfEcartAnnuel",
        "ColProfOccPeriode",
        "ColProfNbJoursPresent",
        "ColProfPresents",
        "ColProfMotDePasse",
        "ColProfT1Periode",
        "ColProfT2ThPeriode",
        "ColProfT2ThRealisePeriode",
        "ColProfT3RealisePeriode",
        "ColProfProprietaire",
        "ColProfProfil",
        "ColProfMatiere",
        "ColProfVisible",
        "ColProfPubliable",
        "ColProfIdentifiant",
        "ColProfJoursParAnMaximum",
        "ColProfJoursParSemaineMaximum",
        "ColProfDemiJoursParSemaineMaxi",
        "ColProfDiplomes",
        "ColProfSMS"}},
      {8, 9, 13,
       {"ColClasseBidon", "ColClasseCode", "ColClasseNom", "ColClasseNomComplet", "ColClasseCursus",
        "ColClasseFamille", "ColClasseEffectif", "ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseMHJ",
        "ColClasseMHH", "ColClasseOccAnnuel", "ColClasseOccPeriode", "ColClasseCalendrier", "ColClasseHE",
        "ColClasseNbJoursPresent", "ColClassePresents", "ColClasseLibelleLong", "ColClasseProprietaire",
        "ColClasseProfil", "ColClasseLiensEleve", "ColClasseVisible", "ColClassePubliable", "ColClasseIdentifiant"}},
      {6, 7, 13,
       {"ColGroupeBidon", "ColGroupeCode", "ColGroupeNom", "ColGroupeOccAnnuelle", "ColGroupeOccPeriode",
        "ColGroupeEffSaisi", "ColGroupeEffCalcule", "ColGroupeProprietaire", "ColGroupeProfil", "ColGroupeVisible",
        "ColGroupeIdentifiant"}},
      {12, 13, 13,
       {"ColEleveBidon", "ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColEleveClasse",
        "ColEleveTD", "ColEleveOption", "ColEleveMajeur", "ColEleveNoNation", "ColEleveFamille", "ColEleveGroupes",
        "ColEleveProprietaire", "ColEleveProfil", "ColEleveNbJoursPresent", "ColElevePresents", "ColEleveVisible",
        "ColElevePubliable", "ColEleveEmail", "ColEleveIdentifiant", "ColEleveSMS", "ColEleveCivilite"}},
      {10, 11, 13,
       {"ColSalleBidon", "ColSalleCode", "ColSalleNom", "ColSalleNomComplet", "ColSalleSite", "ColSalleLibelleLong",
        "ColSalleFamille", "ColSalleEff", "ColSalleNb", "ColSalleOccAnnuelle", "ColSalleOccPeriode", "ColSalleAcces",
        "ColSalleProfil", "ColSalleVisible", "ColSallePubliable", "ColSalleIdentifiant", "ColSalleEmailResp"}},
      {16, 17, 15,
       {"ColBidonSM", "ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM", "ColDureeEnseigneeSM",
        "ColDureeSurFeriesSM", "ColDureeNonPlacesSM", "ColDureePondereeSM", "ColDureeTotaleSM"}},
      {18, 19, 15,
       {"ColBidonSP", "ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP", "ColDureeEnseigneeSP",
        "ColDureeSurFeriesSP", "ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP", "ColApportSP",
        "ColEcartApportSP"}},
      {20, 21, 15,
       {"ColBidonSC", "ColFamilleSC", "ColDiplomeSC", "ColComposanteSC", "ColMatiereSC", "ColProfesseurSC",
        "ColDureeEnseigneeSC", "ColDureeSurFeriesSC", "ColDureeNonPlacesSC", "ColDureeTotaleSC"}},
      {22, 23, 15,
       {"ColBidonSS", "ColFamilleSS", "ColSalleSS", "ColMatiereSS", "ColProfesseurSS", "ColDiplomeSS",
        "ColDureeEnseigneeSS", "ColNonPlacesSS", "ColDureeTotaleSS"}},
      {24, 25, 13,
       {"ColBidonDR", "ColDateDR", "ColEnseignantDR", "ColDureeDR", "ColSemaineDR", "ColPlaceDR", "ColTypologieDR",
        "ColDiplomeDR", "ColMatiereDR", "ColCapaciteDR", "ColFamilleDR", "ColSiteDR", "ColSalleDR",
        "ColCompareSalleDR", "ColSalleAffecteesDR", "ColDestinataireDR", "ColEtatDR", "ColCoursAssocieDR",
        "ColDateTraitement", "ColTraiterPar"}},
      {-1, 28, 3,
       {"ColBidonDC", "ColPromoDC", "ColMatiereDC", "ColDebutDC", "ColPeriodeDC", "ColFinDC", "ColDureeDC",
        "ColNbSeanceDC"}},
  };
  return listes;
}

// Answers from an array indexed by kind, filled from Listes on the first call, so that later calls
// need no search.
const TypeListeCatalogue* ListeDeLaSorte(uint8_t sorte) {
  static const std::array<const TypeListeCatalogue*, 30> parSorte = [] {
    // Starts with null pointers, so a kind that no list claims gives nullptr.
    std::array<const TypeListeCatalogue*, 30> t{};
    for (const TypeListeCatalogue& l : Listes()) {
      // A list is entered under both its kinds, so 14 and 15 lead to the same course identifiers.
      // A kind of -1 must be skipped: converted to size_t it would index far outside the array.
      if (l.sorteEcran >= 0) t[size_t(l.sorteEcran)] = &l;
      if (l.sorteImpression >= 0) t[size_t(l.sorteImpression)] = &l;
    }
    return t;
  }();
  // A uint8_t can reach 255, so kinds from 30 up are answered here without touching the array.
  return sorte < parSorte.size() ? parSorte[sorte] : nullptr;
}

// The exact row wins over the one deduced from the name. "ColProfNom" is found in the map;
// "ColProfCode" is not, loses its prefix, and "Code" gives 50, 55, 60, four times 70, then 150 in
// print. There is no failure case: an unknown identifier gets a row as well.
std::array<int32_t, 8> LargeursParDefaut(std::string_view identifiant) {
  const auto& r = RangeesParticulieres();
  const auto it = r.find(identifiant);
  return it != r.end() ? it->second : RangeeGenerale(identifiant);
}

}  // namespace vt::catalogue
