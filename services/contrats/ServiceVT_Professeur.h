/*
 * Declares the teacher service as an extension of the resource service, so one object answers both
 * sets of calls. Creer returns a number by reference, and nearly all the other calls name the
 * teacher by such a number or take a table of them. Many settings exist in two forms, single and
 * table, the table form ending with AOption. The method list repeats the declarations in order,
 * and two checks, one midway and one at the end, catch a shift in the numbering.
 */
#pragma once
// The teacher contract: the resource contract, then what belongs to
// teachers: creation, quotas, civility, password, personal details, service
// quotas and limits, preferred diplomas, generated passwords and SMS.

#include "foundation/text/TypesValeurs.h"
#include "services/contrats/ServiceVT_Ressource.h"

// Must precede the contract, where ModifierModeCalculHS takes this type.
VT_TYPE_PARAMETRE(vt::TypeModeCalculHS, "TypeModeCalculHS")

namespace vt {

// Forty-three methods are added here, numbered 63 to 105 after those of the resource contract.
struct IServiceProfesseur : IServiceRessource {
  VT_CONTRAT(IServiceProfesseur, IServiceRessource, "{C6CFAD7C-32E8-4F63-8633-0A638E9BA26C}")
  using S = std::string;
  // The only creation call. Civility, password, address and quotas are not among its arguments and
  // are set afterwards by their own methods.
  virtual IPtr<IResultat> Creer(const S& ACode, const S& ANom, const S& APrenom, uint32_t& ANumeroCree) = 0;
  // Returns a number of its own in ANumeroCree, distinct from the teacher's number given as input.
  virtual IPtr<IResultat> AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) = 0;
  // One civility for the whole table: teachers who need different values need separate calls.
  virtual IPtr<IResultat> ModifierCiviliteDuTableau(const TC& ATableauRessources, uint32_t ANumeroCivilite,
                                                    OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroRessource, const S& AMotDePasse) = 0;
  // Gives the same password to every teacher of the table. GenererAutomatiquementMotDePasseTableau
  // takes a number of characters instead, and no password.
  virtual IPtr<IResultat> ModifierMotDePasseDuTableau(const TC& ATableauRessources, const S& AMotDePasse,
                                                      OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierPrenom(uint32_t ANumeroRessource, const S& APrenom) = 0;
  virtual IPtr<IResultat> ModifierEmail(uint32_t ANumeroRessource, const S& AEmail) = 0;
  virtual IPtr<IResultat> ModifierNomJF(uint32_t ANumeroRessource, const S& ANom) = 0;
  virtual IPtr<IResultat> ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) = 0;
  // The address is spread over two lines, a postal code and a town, each with its own call. The
  // first three are free text, while the town is given by number.
  virtual IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroRessource, const S& AAdresse) = 0;
  virtual IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroRessource, const S& AAdresse) = 0;
  virtual IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroRessource, const S& ACodePostal) = 0;
  virtual IPtr<IResultat> ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) = 0;
  virtual IPtr<IResultat> ModifierTelephonePortable(uint32_t ANumeroRessource, const S& ATelephonePortable) = 0;
  // The prefix is kept apart from the mobile number, so changing a number does not require passing
  // the prefix again.
  virtual IPtr<IResultat> ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource,
                                                             const S& AIndicatifPortable) = 0;
  virtual IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TC& ATableauRessources,
                                                                    const S& AIndicatif, OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierTelephoneFixe(uint32_t ANumeroRessource, const S& ATelephoneFixe) = 0;
  // Declared here in table form only. It takes AQuotite, as ModifierQuotiteService does, but for a
  // table of teachers.
  virtual IPtr<IResultat> ModifierApportAnnuelDuTableau(const TC& ATableauRessources, int32_t AQuotite,
                                                        OOT AOption) = 0;
  // The quotas from here to ModifierQuotiteT1MaxCycle are signed integers, unlike the unsigned
  // ones of ModifierQuotiteHebdomadaire and AffecterQuotites.
  virtual IPtr<IResultat> ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) = 0;
  virtual IPtr<IResultat> ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) = 0;
  virtual IPtr<IResultat> ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) = 0;
  virtual IPtr<IResultat> ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) = 0;
  virtual IPtr<IResultat> ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) = 0;
  // AAvecApportHebdo accompanies the status number, so the caller decides in the same call whether
  // the weekly contribution is included.
  virtual IPtr<IResultat> ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                         bool AAvecApportHebdo) = 0;
  virtual IPtr<IResultat> ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) = 0;
  // Two separate ceilings for T1, one per week and one per cycle. Setting one leaves the other to
  // its own call.
  virtual IPtr<IResultat> ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) = 0;
  virtual IPtr<IResultat> ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) = 0;
  // The only quota setter with a domain: ADomaineFiltre limits the weeks concerned.
  virtual IPtr<IResultat> ModifierQuotiteHebdomadaire(uint32_t ANumeroProfesseur, uint32_t AQuotite,
                                                      const TD& ADomaineFiltre) = 0;
  // Takes one service quota and no domain, in contrast to ModifierQuotiteHebdomadaire.
  virtual IPtr<IResultat> AffecterQuotites(uint32_t ANumeroProfesseur, uint32_t AQuotiteService) = 0;
  // Needs only the teacher's number, as it acts on all the quotas of that teacher and not on a
  // chosen one.
  virtual IPtr<IResultat> EnleverQuotites(uint32_t ANumeroProfesseur) = 0;
  // Each of these lines declares two methods, the named one and the same name followed by Tableau.
  // The three lines give six methods, numbered 94 to 99.
  VT_MODIFICATION_ET_TABLEAU(ModifierJoursParAnMaximum, int32_t, TC)
  VT_MODIFICATION_ET_TABLEAU(ModifierJoursParSemaineMaximum, int32_t, TC)
  VT_MODIFICATION_ET_TABLEAU(ModifierDemiJoursParSemaineMaximum, int32_t, TC)
  virtual IPtr<IResultat> AjouterDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome, OOT AOption) = 0;
  // The table is passed by value, as in the method that adds the diploma. An override written with
  // a const reference would not match and would leave the class abstract.
  virtual IPtr<IResultat> SupprimerDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome, OOT AOption) = 0;
  // Takes a diploma and no teacher, so it is not the single form of the method above: it is aimed
  // at the diploma wherever it is preferred.
  virtual IPtr<IResultat> SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) = 0;
  // The count of characters applies to each password made for the table.
  virtual IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(TC ATableau, uint32_t ANbCarcateres,
                                                                  OOT AOption) = 0;
  // Another pair, here with a bool value and a table passed by const reference. It supplies the
  // last two numbers, 104 and 105.
  VT_MODIFICATION_ET_TABLEAU(ModifierReceptionSMS, bool, const TC&)
  VT_METHODES(VT_METHODE(Creer, "ACode", "ANom", "APrenom", "ANumeroCree"),
              VT_METHODE(AjouterQuotites, "ANumeroProfesseur", "ANumeroCree"),
              VT_METHODE(ModifierCivilite, "ANumeroRessource", "ANumeroCivilite"),
              VT_METHODE(ModifierCiviliteDuTableau, "ATableauRessources", "ANumeroCivilite", "AOption"),
              VT_METHODE(ModifierMotDePasse, "ANumeroRessource", "AMotDePasse"),
              VT_METHODE(ModifierMotDePasseDuTableau, "ATableauRessources", "AMotDePasse", "AOption"),
              VT_METHODE(ModifierPrenom, "ANumeroRessource", "APrenom"),
              VT_METHODE(ModifierEmail, "ANumeroRessource", "AEmail"),
              VT_METHODE(ModifierNomJF, "ANumeroRessource", "ANom"),
              VT_METHODE(ModifierDate, "ANumeroRessource", "ADate"),
              VT_METHODE(ModifierAdresse1, "ANumeroRessource", "AAdresse"),
              VT_METHODE(ModifierAdresse2, "ANumeroRessource", "AAdresse"),
              VT_METHODE(ModifierCodePostal, "ANumeroRessource", "ACodePostal"),
              VT_METHODE(ModifierVille, "ANumeroRessource", "ANumeroVille"),
              VT_METHODE(ModifierTelephonePortable, "ANumeroRessource", "ATelephonePortable"),
              VT_METHODE(ModifierTelephonePortableIndicatif, "ANumeroRessource", "AIndicatifPortable"),
              VT_METHODE(ModifierTelephonePortableIndicatifTableau, "ATableauRessources", "AIndicatif", "AOption"),
              VT_METHODE(ModifierTelephoneFixe, "ANumeroRessource", "ATelephoneFixe"),
              VT_METHODE(ModifierApportAnnuelDuTableau, "ATableauRessources", "AQuotite", "AOption"),
              VT_METHODE(ModifierQuotiteService, "ANumeroRessource", "AQuotite"),
              VT_METHODE(ModifierNombreMoisDeTravail, "ANumeroRessource", "ANombreMois"),
              VT_METHODE(ModifierModeCalculHS, "ANumeroRessource", "AModeCalculHS"),
              VT_METHODE(ModifierQuotiteMensuelle, "ANumeroRessource", "AQuotiteMensuelle"),
              VT_METHODE(ModifierQuotiteT1, "ANumeroRessource", "AQuotiteT1"),
              VT_METHODE(ModifierStatut, "ANumeroRessource", "ANumeroStatutProfesseur", "AAvecApportHebdo"),
              VT_METHODE(ModifierQuotiteT3, "ANumeroRessource", "AQuotiteT3"),
              VT_METHODE(ModifierQuotiteT1MaxHebdo, "ANumeroRessource", "AQuotiteT1MaxHebdo"),
              VT_METHODE(ModifierQuotiteT1MaxCycle, "ANumeroRessource", "AQuotiteT1MaxCycle"),
              VT_METHODE(ModifierQuotiteHebdomadaire, "ANumeroProfesseur", "AQuotite", "ADomaineFiltre"),
              VT_METHODE(AffecterQuotites, "ANumeroProfesseur", "AQuotiteService"),
              VT_METHODE(EnleverQuotites, "ANumeroProfesseur"),
              VT_METHODES_MODIFICATION(ModifierJoursParAnMaximum, "ANumeroRessource", "AValeur", "ATableau"),
              VT_METHODES_MODIFICATION(ModifierJoursParSemaineMaximum, "ANumeroRessource", "AValeur", "ATableau"),
              VT_METHODES_MODIFICATION(ModifierDemiJoursParSemaineMaximum, "ANumeroRessource", "AValeur", "ATableau"),
              VT_METHODE(AjouterDiplomePreferentielTableau, "ATableau", "ANumeroDiplome", "AOption"),
              VT_METHODE(SupprimerDiplomePreferentielTableau, "ATableau", "ANumeroDiplome", "AOption"),
              VT_METHODE(SupprimerDiplomePreferentiel, "ANumeroDiplome"),
              VT_METHODE(GenererAutomatiquementMotDePasseTableau, "ATableau", "ANbCarcateres", "AOption"),
              VT_METHODES_MODIFICATION(ModifierReceptionSMS, "ANumeroRessource",
                                       "AAvecReceptionSMS", "ATableauRessources"))
};
// Stands after the contract because it needs the complete type.
VT_ACCESSEURS_SERVICE(Professeur)

static_assert(NumeroMethode<IServiceProfesseur>("ModifierAdresse1") == 73);
// Takes the name formed by the macro, ModifierReceptionSMS plus Tableau. If this check fails while
// the one on ModifierAdresse1 holds, the shift comes from a method declared after the first
// address line.
static_assert(NumeroMethode<IServiceProfesseur>("ModifierReceptionSMSTableau") == 105);

}  // namespace vt
