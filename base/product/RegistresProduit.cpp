/*
 * Holds the ordered lists of what a base is made of, and the registries that tie those names to
 * the classes and factories able to make each item. Registering fills a map by name; the base
 * later walks a list and looks each name up, and a name without registration gives an empty answer
 * instead of an error. The three maps sit in one object shared by the whole process, so a
 * registration serves the bases made after it and changes nothing in what was already made.
 */
#include "base/product/RegistresProduit.h"

#include <map>
#include <string>

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
// Makes the last column readable in the rows that set it. Those rows have no extension, since
// their tables are registered without a file name.
constexpr bool Controle = true;
}  // namespace

// The order of the rows is the order in which TSupNetBase::CreerDonnees makes the tables. A
// version starting with 0, as in the {} rows, leaves the table's version alone, while {4, 0, 6, 0}
// is passed on to it. The size is part of the type: a row too many does not compile, but a row too
// few leaves a last entry whose null name cannot be looked up, so change the count with the rows.
const std::array<TypeTableProduit, 58> TablesProduit = {{
    {"FICHIEREXTERNE", ".SFX", {7, 0, 0, 0}, false},
    {"CIVILITE", ".CIV", {}, false},
    {"PONDERATION", ".PON", {}, false},
    {"CALENDRIER", ".CAL", {}, false},
    {"JOURFERIE", ".JRF", {}, false},
    {"MODALITEADMISSION", ".MAD", {4, 0, 6, 0}, false},
    {"PAYS", ".PAY", {}, false},
    {"LIEU", ".LIE", {}, false},
    {"ELEVE", ".ELE", {}, false},
    {"FAMILLE", ".FMR", {}, false},
    {"SOUSFAMILLE", ".SFM", {}, false},
    {"TYPOLOGIECOURS", ".TYP", {}, false},
    {"MATIERE", ".MAT", {}, false},
    {"RELATIONMATIERE", ".RLM", {}, false},
    {"CURSUS", ".CUR", {}, false},
    {"MODULE", ".MDL", {5, 0, 0, 0}, false},
    {"STATUTPROFESSEUR", ".STP", {}, false},
    {"SITE", ".SIT", {5, 0, 0, 0}, false},
    {"TRAJETSITE", ".TSI", {5, 0, 0, 0}, false},
    {"RESSOURCE", ".RES", {}, false},
    {"PARTITION", ".PRT", {}, false},
    {"RELATIONFAMILLE", ".RFM", {}, false},
    {"RELATIONRESSOURCES", ".RLR", {}, false},
    {"LIENSPARTIE", ".LPP", {5, 0, 0, 0}, false},
    {"LIBELLECLASSE", ".LCL", {}, false},
    {"REGROUPEMENTCOURS", ".RGC", {}, false},
    {"MEMOCOURS", ".MCR", {}, false},
    {"COURS", ".CRS", {}, false},
    {"RELATIONCOURS", ".RLC", {}, false},
    {"RELATIONPARENTECOURS", ".RPC", {}, false},
    {"DISPONIBILITERESSOURCE", ".IRS", {}, false},
    {"DISPONIBILITECOURS", ".ICR", {}, false},
    {"APPORTMATIERE", ".PAM", {}, false},
    {"PROTECTIONRESSOURCE", ".RRU", {}, false},
    {"PROTECTIONCOURS", ".PRC", {}, false},
    {"QUOTITEPROF", ".APP", {}, false},
    {"RelationRessourceEleve", ".RRE", {}, false},
    {"LIBELLESALLE", ".LSL", {}, false},
    {"PUBLICATIONSURINTERNET", ".PSI", {}, false},
    {"RELATIONRESSOURCEMATIERE", ".RRM", {5, 0, 0, 0}, false},
    {"RELATIONCURSUSMODULE", ".RCM", {5, 0, 0, 0}, false},
    {"RELATIONAPPORTPERIODE", ".RAP", {5, 0, 0, 0}, false},
    {"PRO", ".PRO", {7, 0, 0, 0}, false},
    {"CTN", ".CTN", {7, 0, 0, 0}, false},
    {"RELATIONPROGRAMMERESSOURCE", ".RPR", {7, 0, 0, 0}, false},
    {"DOJ", ".DOJ", {7, 0, 0, 0}, false},
    {"RDJ", ".RDJ", {7, 0, 0, 0}, false},
    {"DEMRESERVATION", ".RSA", {7, 0, 0, 0}, false},
    {"DEMRESERVATIONRESSOURCE", ".RSR", {7, 0, 0, 0}, false},
    {"DEMRESERVATIONDESTINATAIRE", ".RSD", {7, 0, 0, 0}, false},
    {"DEMRESERVATIONFAMILLE", ".RSF", {7, 0, 0, 0}, false},
    {"LETTRETYPE", "", {7, 0, 0, 0}, Controle},
    {"COURRIERENVOYE", "", {7, 0, 0, 0}, Controle},
    {"SMSTYPE", "", {7, 0, 0, 0}, Controle},
    {"SMS", "", {7, 0, 0, 0}, Controle},
    {"RELPROFDIPLOME", ".RPD", {7, 0, 0, 0}, false},
    {"GENREETABLISSEMENT", "GENREETABLISSEMENT", {7, 0, 0, 0}, false},
    {"ETABLISSEMENT", "ETABLISSEMENT", {7, 0, 0, 0}, false},
}};

// CreerServices makes the services in this order for each proxy list. The proxy management is not
// among them, as it has its own name and is asked for separately.
const std::array<const char*, 50> ServicesProduit = {
    "TServiceDemiPension",          "TServiceLibelleHeure",
    "TServiceParametresTaches",     "TServiceParametresStatutProfesseur",
    "TServiceParametresConfiguration", "TServiceParametresTemps",
    "TServiceParametresEtablissementEntete", "TServiceApportMatiere",
    "TServiceCalendrier",           "TServiceCivilite",
    "TServiceClasse",               "TServiceCours",
    "TServiceCursus",               "TServiceDocumentJoint",
    "TServiceEleve",                "TServiceFamille",
    "TServiceGroupe",               "TServiceIncompatibiliteMatieres",
    "TServiceJourFerie",            "TServiceLieu",
    "TServiceMatiere",              "TServiceModaliteAdmission",
    "TServiceModule",               "TServiceOption",
    "TServicePartition",            "TServicePays",
    "TServicePersonnalisationCursus", "TServicePonderation",
    "TServiceProfesseur",           "TServiceProgramme",
    "TServiceProgrammeContenu",     "TServicePublicationSurInternet",
    "TServiceRegroupementCours",    "TServiceRelationRessources",
    "TServiceRessource",            "TServiceSalle",
    "TServiceSite",                 "TServiceSousFamille",
    "TServiceStatutProfesseur",     "TServiceTD",
    "TServiceTests",                "TServiceTypologieCours",
    "TServiceDemandeReservation",   "TServiceLettreType",
    "TServiceCourrierEnvoye",       "TServiceSMSType",
    "TServiceSMS",                  "TServiceGenreEtablissement",
    "TServiceEtablissement",        "TServicePointNet",
};

// These are class names, used to find the factories, and not the keys under which the dictionary
// keeps the sets: TParametresVerification is found there as DVERIF. The order is that of adding;
// InitialiserParametresProduit has its own order for the defaults.
const std::array<const char*, 9> ParametresProduit = {
    "TParametresDemiPension",      "TParametresLibelleHeure", "TParametresParametresTaches",
    "TParametresStatutProfesseur", "TParametresSite",         "TParametresConfiguration",
    "TParametresTemps",            "TParametresVerification", "TParametresEtablissementEntete",
};

namespace {

// The transparent comparison std::less<> lets the maps be searched with a string_view, without
// building a string for each lookup.
struct TRegistres {
  std::map<std::string, TypeClasseTable, std::less<>> tables;
  std::map<std::string, TFabriqueService, std::less<>> services;
  std::map<std::string, TFabriqueParametres, std::less<>> parametres;
};

// Made on first use: the units that register may start before this one.
VT_INSTANCE_STATIQUE(Registres, TRegistres)

template <class M>
typename M::mapped_type Chercher(const M& m, std::string_view nom) {
  auto i = m.find(nom);
  // The answer is a copy. For a factory the empty value is an empty function, which tests false
  // and throws if called, so callers test it first.
  return i == m.end() ? typename M::mapped_type{} : i->second;
}

}  // namespace

// Keeps the address of the class and not a copy, so the class object must live as long as its
// entry. A second registration under the same name replaces the first.
void EnregistrerClasseTable(std::string_view nom, const TClasseNetXi& classe, void** adresseXi) {
  Registres().tables.insert_or_assign(std::string(nom), TypeClasseTable{&classe, adresseXi});
}
TypeClasseTable ClasseTableProduit(std::string_view nom) { return Chercher(Registres().tables, nom); }

// The name is copied into the map, so the view need only be valid during the call; the factory is
// moved in.
void EnregistrerFabriqueService(std::string_view classe, TFabriqueService fabrique) {
  Registres().services.insert_or_assign(std::string(classe), std::move(fabrique));
}
TFabriqueService FabriqueService(std::string_view classe) { return Chercher(Registres().services, classe); }

void EnregistrerFabriqueParametres(std::string_view classe, TFabriqueParametres fabrique) {
  Registres().parametres.insert_or_assign(std::string(classe), std::move(fabrique));
}
TFabriqueParametres FabriqueParametres(std::string_view classe) { return Chercher(Registres().parametres, classe); }

// Empties the three maps at once. Factories already handed out are copies and can still be called.
void OublierRegistresProduit() { Registres() = {}; }

}  // namespace vt
