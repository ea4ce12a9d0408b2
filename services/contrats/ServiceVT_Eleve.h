/*
 * Declares the changes that can be made to students, for one student by number or for a table of
 * students. Calls answer with an IResultat, and the two that create something also fill a number
 * passed by reference. The method list repeats the declarations in the same order, and a method's
 * number comes from its position there. Two compile-time checks at the end hold the first and last
 * numbers in place, so a method goes into the declarations and the list together.
 */
#pragma once
// The contract of every change of a student: creation and deletion,
// identity, address and contact fields, nationality, birth place, admission
// mode, diploma, publication and owner, SMS reception, and membership of
// classes, TD groups and options.

#include <string>

#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceEleve : IInvokable {
  VT_CONTRAT(IServiceEleve, IInvokable, "{C5C4A63A-79CB-4F2A-A4AC-56FDD62504F7}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADate, uint32_t& ANumeroCree) = 0;
  // The single form gives back a created number through ANumeroCree; the table form below has no
  // such output, so a caller that needs the number inserts students one at a time.
  virtual IPtr<IResultat> InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> InsererTableauDansLaRessource(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
  // The macro declares two methods, one for a single student and one for a table, and takes the
  // value type and the table type. Its partner VT_METHODES_MODIFICATION lists the same two, so the
  // pair uses two consecutive numbers: here 6 and 7, after Creer 3 and the two insertions 4 and 5.
  VT_MODIFICATION_ET_TABLEAU(ModifierCivilite, uint32_t, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) = 0;
  // The parameter is called ANom, as in ModifierNom, and the list below has to use that same name.
  virtual IPtr<IResultat> ModifierNomJF(uint32_t ANumeroEleve, const std::string& ANom) = 0;
  virtual IPtr<IResultat> ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) = 0;
  virtual IPtr<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const std::string& ANumeroNational) = 0;
  virtual IPtr<IResultat> ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) = 0;
  VT_MODIFICATION_ET_TABLEAU(ModifierLieu, uint32_t, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroNationalite) = 0;
  // Written out instead of using the pair macro, because the value has another name here
  // (ANumeroPays) than in the single form (ANumeroNationalite), and the macro's list entry takes
  // one value name for both.
  virtual IPtr<IResultat> ModifierPaysTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) = 0;
  VT_MODIFICATION_ET_TABLEAU(ModifierSexe, bool, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierCursus(uint32_t ANumeroEleve, const std::string& ACursus) = 0;
  virtual IPtr<IResultat> ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) = 0;
  virtual IPtr<IResultat> ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) = 0;
  // Written out for the same reason as the country pair: the value is ANumeroModalite here and
  // ANumeroModaliteAdmission in the single form.
  virtual IPtr<IResultat> ModifierModaliteAdmissionTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroModalite, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail) = 0;
  virtual IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroEleve, const std::string& AAdresse1) = 0;
  virtual IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroEleve, const std::string& AAdresse2) = 0;
  virtual IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroEleve, const std::string& ACodePostal) = 0;
  // The town is passed by number, whereas the establishment contract takes its town as text.
  VT_MODIFICATION_ET_TABLEAU(ModifierVille, uint32_t, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierTelephoneFixe(uint32_t ANumeroEleve, const std::string& ATelephone) = 0;
  virtual IPtr<IResultat> ModifierTelephonePortable(uint32_t ANumeroEleve, const std::string& ATelephone) = 0;
  // The dialling prefix is text and is changed apart from the mobile number, so changing both
  // takes two calls.
  VT_MODIFICATION_ET_TABLEAU(ModifierTelephonePortableIndicatif, const std::string&, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierProprio(uint32_t ANumeroEleve, const std::string& AProprietaire) = 0;
  VT_MODIFICATION_ET_TABLEAU(ModifierReceptionSMS, bool, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauEleves, const std::string& ACodeUtilisateur, TypeOptionOperationTableau AOption) = 0;
  // Takes no value, only the students and the option; ModifierIdentifiant is the call that gives
  // one student an identifier.
  virtual IPtr<IResultat> EffacerIdentifiantTableau(const TCardinalDynArray& ATableauEleves, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierIdentifiant(uint32_t ANumeroEleve, const std::string& AIdentifiant) = 0;
  VT_MODIFICATION_ET_TABLEAU(ModifierPublication, bool, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierDiplome(uint32_t ANumeroEleve, uint32_t ANumeroRessource) = 0;
  // The diploma is given as a resource number, as in the single form. The name ends in DuTableau
  // and not Tableau, so code that looks methods up by name must use this exact spelling.
  virtual IPtr<IResultat> ModifierDiplomeDuTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
  // Declares two deletions, one by student number and one by table, matched by
  // VT_METHODES_SUPPRESSION in the list. They take numbers 43 and 44.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  virtual IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) = 0;
  // ASupprimerLiensAuto exists only in this single form; the two table removals below take AOption
  // in its place.
  virtual IPtr<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool ASupprimerLiensAuto) = 0;
  virtual IPtr<IResultat> RetirerTableauDeLaRessource(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
  // Takes two tables of the same type, students first and resources second. The compiler accepts
  // them swapped, so the order is the caller's to keep.
  virtual IPtr<IResultat> RetirerTableauDuTableauRessources(const TCardinalDynArray& ATableauEleves, const TCardinalDynArray& ATableauRessources, TypeOptionOperationTableau AOption) = 0;
  // Keep this list in the order of the declarations, with parameter names spelled as declared. An
  // entry's position gives its number, counted from 3, and a pair macro counts for two: 28 single
  // entries and 9 pairs make 46 methods, numbered 3 to 48.
  VT_METHODES(VT_METHODE(Creer, "ANom", "APrenom", "ADate", "ANumeroCree"),
              VT_METHODE(InsererDansLaRessource, "ANumeroEleve", "ANumeroRessource", "ANumeroCree"),
              VT_METHODE(InsererTableauDansLaRessource, "ATableauEleves", "ANumeroRessource", "AOption"),
              VT_METHODES_MODIFICATION(ModifierCivilite, "ANumeroEleve", "ANumeroCivilite", "ATableauEleves"),
              VT_METHODE(ModifierNom, "ANumeroEleve", "ANom"),
              VT_METHODE(ModifierNomJF, "ANumeroEleve", "ANom"),
              VT_METHODE(ModifierPrenom, "ANumeroEleve", "APrenom"),
              VT_METHODE(ModifierNumeroNational, "ANumeroEleve", "ANumeroNational"),
              VT_METHODE(ModifierDate, "ANumeroEleve", "ADate"),
              VT_METHODES_MODIFICATION(ModifierLieu, "ANumeroEleve", "ANumeroLieu", "ATableauEleves"),
              VT_METHODE(ModifierPays, "ANumeroEleve", "ANumeroNationalite"),
              VT_METHODE(ModifierPaysTableau, "ATableauEleves", "ANumeroPays", "AOption"),
              VT_METHODES_MODIFICATION(ModifierSexe, "ANumeroEleve", "ASexe", "ATableauEleves"),
              VT_METHODE(ModifierCursus, "ANumeroEleve", "ACursus"),
              VT_METHODE(ModifierRedoublant, "ANumeroEleve", "ARedoublant"),
              VT_METHODE(ModifierModaliteAdmission, "ANumeroEleve", "ANumeroModaliteAdmission"),
              VT_METHODE(ModifierModaliteAdmissionTableau, "ATableauEleves", "ANumeroModalite", "AOption"),
              VT_METHODE(ModifierEmail, "ANumeroEleve", "AEmail"),
              VT_METHODE(ModifierAdresse1, "ANumeroEleve", "AAdresse1"),
              VT_METHODE(ModifierAdresse2, "ANumeroEleve", "AAdresse2"),
              VT_METHODE(ModifierCodePostal, "ANumeroEleve", "ACodePostal"),
              VT_METHODES_MODIFICATION(ModifierVille, "ANumeroEleve", "ANumeroVille", "ATableauEleves"),
              VT_METHODE(ModifierTelephoneFixe, "ANumeroEleve", "ATelephone"),
              VT_METHODE(ModifierTelephonePortable, "ANumeroEleve", "ATelephone"),
              VT_METHODES_MODIFICATION(ModifierTelephonePortableIndicatif, "ANumeroEleve",
                                       "AIndicatif", "ATableauEleves"),
              VT_METHODE(ModifierProprio, "ANumeroEleve", "AProprietaire"),
              VT_METHODES_MODIFICATION(ModifierReceptionSMS, "ANumeroEleve", "AAvecReceptionSMS", "ATableauEleves"),
              VT_METHODE(ModifierProprioTableau, "ATableauEleves", "ACodeUtilisateur", "AOption"),
              VT_METHODE(EffacerIdentifiantTableau, "ATableauEleves", "AOption"),
              VT_METHODE(ModifierIdentifiant, "ANumeroEleve", "AIdentifiant"),
              VT_METHODES_MODIFICATION(ModifierPublication, "ANumeroEleve", "AEstPublie", "ATableauEleves"),
              VT_METHODE(ModifierDiplome, "ANumeroEleve", "ANumeroRessource"),
              VT_METHODE(ModifierDiplomeDuTableau, "ATableauEleves", "ANumeroRessource", "AOption"),
              VT_METHODES_SUPPRESSION("ANumeroEleve", "ATableauEleves"),
              VT_METHODE(SupprimerTous, "AOption"),
              VT_METHODE(RetirerDeLaRessource, "ANumeroEleve", "ANumeroRessource", "ASupprimerLiensAuto"),
              VT_METHODE(RetirerTableauDeLaRessource, "ATableauEleves", "ANumeroRessource", "AOption"),
              VT_METHODE(RetirerTableauDuTableauRessources, "ATableauEleves", "ATableauRessources", "AOption"))
};
VT_ACCESSEURS_SERVICE(Eleve)

static_assert(NumeroMethode<IServiceEleve>("Creer") == 3);
// Adding or removing an entry above shifts this last number and stops the build. One more single
// method before it, for example, would make it 49, and the check would have to change with the
// list.
static_assert(NumeroMethode<IServiceEleve>("RetirerTableauDuTableauRessources") == 48);

}  // namespace vt
