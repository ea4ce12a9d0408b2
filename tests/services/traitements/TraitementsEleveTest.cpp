/*
 * Checks the functions that act on students by running them against a recording service in place
 * of a working one. A test calls a wrapper, the call reaches TServiceEleveEssai through the
 * proxies registered in the base, and the service adds one line of text to Appels before it
 * answers. The test then compares that line with the arguments the wrapper should have sent, and
 * the wrapper's bool with the answer it was given. Reponse is shared state: once it holds an
 * error, the later calls that return it are refused too. SetUp must have handed the table to the
 * service before a creation runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

using ::testing::ElementsAre;

// The student contract as a service answers it: every call recorded, the
// creation made in the base's "ELEVE" table, the other calls answered by
// Reponse.
class TServiceEleveEssai : public TServicesBase, public IServiceEleve {
  VT_CLASSE(TServiceEleveEssai, TServicesBase)
  VT_INTERFACES(IServiceEleve)
 public:
  using TServicesBase::TServicesBase;
  // Registers a proxy under the contract's IID, which is how a wrapper finds this object. No test
  // calls this method itself; building the service on the base's proxy list is the only step SetUp
  // takes.
  void RecenserServices() override { RecenserService(IServiceEleve::IID, Nouveau<TProxyAutoServiceInvocable>()); }

  // Unlike the modifying calls, a creation ignores Reponse and returns null, which the wrappers
  // take as success. ADate is accepted but not recorded, so a test cannot check it through Appels.
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADate, uint32_t& ANumeroCree) override {
    // The tests compare this text literally: the method's name, then its values, each after one
    // space. Changing the wording or the spacing breaks their expectations.
    Appels.push_back("Creer " + ANom + " " + APrenom);
    // The call was recorded just above, so Appels.size() is at least 1 and the new number is never
    // 0. A creation made as the first call gets number 1, one made as the third call gets 3.
    ANumeroCree = table->Creer(uint32_t(Appels.size()), ANom.c_str());
    return nullptr;
  }
  // Reports success but gives back number 0, which matches no membership. This lets a test check
  // that the wrapper also fails when the service accepted the call but the new membership cannot
  // be read.
  IPtr<IResultat> InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, uint32_t& ANumeroCree) override {
    Appels.push_back("InsererDansLaRessource " + std::to_string(ANumeroEleve) + " " + std::to_string(ANumeroRessource));
    ANumeroCree = 0;
    return nullptr;
  }
  // Array calls record the number of elements and not the elements themselves. Two arrays of the
  // same length therefore leave the same text, and a test cannot tell from it which students were
  // sent.
  IPtr<IResultat> InsererTableauDansLaRessource(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override {
    // The option is written as its number, so an expectation has to convert the OOT_ constant in
    // the same way before comparing.
    Appels.push_back("InsererTableauDansLaRessource " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ANumeroRessource)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  IPtr<IResultat> ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override {
    // Widening uint32_t to int64_t loses nothing: 4294967295 is recorded as that number and not as
    // -1.
    Appels.push_back("ModifierCivilite " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ANumeroCivilite)));
    return Reponse;
  }
  // The three parts after the name are the array's size, the value given to the students and the
  // option, in that order. The other array calls that set a value keep the same order.
  IPtr<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierCiviliteTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ANumeroCivilite)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // The text is recorded as received, so a shortening that shows up in Appels was made before the
  // call got here. It stands last in the line, where spaces inside a name cannot be confused with
  // the separators.
  IPtr<IResultat> ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) override {
    Appels.push_back("ModifierNom " + std::to_string(int64_t(ANumeroEleve)) + " " + ANom);
    return Reponse;
  }
  IPtr<IResultat> ModifierNomJF(uint32_t ANumeroEleve, const std::string& ANom) override {
    Appels.push_back("ModifierNomJF " + std::to_string(int64_t(ANumeroEleve)) + " " + ANom);
    return Reponse;
  }
  IPtr<IResultat> ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) override {
    Appels.push_back("ModifierPrenom " + std::to_string(int64_t(ANumeroEleve)) + " " + APrenom);
    return Reponse;
  }
  IPtr<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const std::string& ANumeroNational) override {
    Appels.push_back("ModifierNumeroNational " + std::to_string(int64_t(ANumeroEleve)) + " " + ANumeroNational);
    return Reponse;
  }
  IPtr<IResultat> ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) override {
    // int(ADate) drops the fraction of the date, so two times on the same day leave the same text:
    // 36526.25 and 36526.75 both give 36526.
    Appels.push_back("ModifierDate " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int(ADate)));
    return Reponse;
  }
  IPtr<IResultat> ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) override {
    Appels.push_back("ModifierLieu " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ANumeroLieu)));
    return Reponse;
  }
  // Follows the same pattern as the single form, with the array's size in place of the student's
  // number and the option added at the end.
  IPtr<IResultat> ModifierLieuTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroLieu, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierLieuTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ANumeroLieu)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  IPtr<IResultat> ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroNationalite) override {
    Appels.push_back("ModifierPays " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ANumeroNationalite)));
    return Reponse;
  }
  IPtr<IResultat> ModifierPaysTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierPaysTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ANumeroPays)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  IPtr<IResultat> ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override {
    // A bool is recorded as 1 or 0: student 3 with true gives "ModifierSexe 3 1".
    Appels.push_back("ModifierSexe " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ASexe)));
    return Reponse;
  }
  IPtr<IResultat> ModifierSexeTableau(const TCardinalDynArray& ATableauEleves, bool ASexe, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierSexeTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ASexe)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // The value is free text here, not a number that refers to another article, so it is added
  // without conversion.
  IPtr<IResultat> ModifierCursus(uint32_t ANumeroEleve, const std::string& ACursus) override {
    Appels.push_back("ModifierCursus " + std::to_string(int64_t(ANumeroEleve)) + " " + ACursus);
    return Reponse;
  }
  IPtr<IResultat> ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override {
    Appels.push_back("ModifierRedoublant " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ARedoublant)));
    return Reponse;
  }
  IPtr<IResultat> ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) override {
    Appels.push_back("ModifierModaliteAdmission " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ANumeroModaliteAdmission)));
    return Reponse;
  }
  // The single and the array form have distinct names in the text, so a test can see which of the
  // two a wrapper chose even for an array of one student.
  IPtr<IResultat> ModifierModaliteAdmissionTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroModalite, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierModaliteAdmissionTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ANumeroModalite)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // The call is recorded before Reponse is returned, so a refused change still appears in Appels.
  IPtr<IResultat> ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail) override {
    Appels.push_back("ModifierEmail " + std::to_string(int64_t(ANumeroEleve)) + " " + AEmail);
    return Reponse;
  }
  IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroEleve, const std::string& AAdresse1) override {
    Appels.push_back("ModifierAdresse1 " + std::to_string(int64_t(ANumeroEleve)) + " " + AAdresse1);
    return Reponse;
  }
  IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroEleve, const std::string& AAdresse2) override {
    Appels.push_back("ModifierAdresse2 " + std::to_string(int64_t(ANumeroEleve)) + " " + AAdresse2);
    return Reponse;
  }
  // A postal code travels as text, which keeps a leading zero: "01000" is recorded as "01000",
  // where a number would give 1000.
  IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroEleve, const std::string& ACodePostal) override {
    Appels.push_back("ModifierCodePostal " + std::to_string(int64_t(ANumeroEleve)) + " " + ACodePostal);
    return Reponse;
  }
  IPtr<IResultat> ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override {
    Appels.push_back("ModifierVille " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ANumeroVille)));
    return Reponse;
  }
  IPtr<IResultat> ModifierVilleTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierVilleTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ANumeroVille)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // Fixed and mobile numbers have separate methods, and the name at the start of the text is the
  // only thing that tells them apart when the number is the same.
  IPtr<IResultat> ModifierTelephoneFixe(uint32_t ANumeroEleve, const std::string& ATelephone) override {
    Appels.push_back("ModifierTelephoneFixe " + std::to_string(int64_t(ANumeroEleve)) + " " + ATelephone);
    return Reponse;
  }
  IPtr<IResultat> ModifierTelephonePortable(uint32_t ANumeroEleve, const std::string& ATelephone) override {
    Appels.push_back("ModifierTelephonePortable " + std::to_string(int64_t(ANumeroEleve)) + " " + ATelephone);
    return Reponse;
  }
  IPtr<IResultat> ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const std::string& AIndicatif) override {
    Appels.push_back("ModifierTelephonePortableIndicatif " + std::to_string(int64_t(ANumeroEleve)) + " " + AIndicatif);
    return Reponse;
  }
  // The text value stands between the size and the option here, so an expectation must place it
  // before the option's number.
  IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TCardinalDynArray& ATableauEleves, const std::string& AIndicatif, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierTelephonePortableIndicatifTableau " + std::to_string(ATableauEleves.size()) + " " + AIndicatif + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  IPtr<IResultat> ModifierProprio(uint32_t ANumeroEleve, const std::string& AProprietaire) override {
    Appels.push_back("ModifierProprio " + std::to_string(int64_t(ANumeroEleve)) + " " + AProprietaire);
    return Reponse;
  }
  IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) override {
    Appels.push_back("ModifierReceptionSMS " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(AAvecReceptionSMS)));
    return Reponse;
  }
  // Two numbers follow the size: first the bool as 0 or 1, then the option. Swapping them could go
  // unnoticed when both are 1.
  IPtr<IResultat> ModifierReceptionSMSTableau(const TCardinalDynArray& ATableauEleves, bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierReceptionSMSTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(AAvecReceptionSMS)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // The owner arrives as a plain string although the wrapper is given a TypeReferenceUtilisateur.
  // The conversion, with its change to capitals, has already happened when this line is recorded.
  IPtr<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauEleves, const std::string& ACodeUtilisateur, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierProprioTableau " + std::to_string(ATableauEleves.size()) + " " + ACodeUtilisateur + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // Erasing needs no value, so only the size and the option follow the name.
  IPtr<IResultat> EffacerIdentifiantTableau(const TCardinalDynArray& ATableauEleves, TypeOptionOperationTableau AOption) override {
    Appels.push_back("EffacerIdentifiantTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  IPtr<IResultat> ModifierIdentifiant(uint32_t ANumeroEleve, const std::string& AIdentifiant) override {
    Appels.push_back("ModifierIdentifiant " + std::to_string(int64_t(ANumeroEleve)) + " " + AIdentifiant);
    return Reponse;
  }
  // The flag is recorded as sent, true as 1 and false as 0, with no default put in its place.
  IPtr<IResultat> ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) override {
    Appels.push_back("ModifierPublication " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(AEstPublie)));
    return Reponse;
  }
  IPtr<IResultat> ModifierPublicationTableau(const TCardinalDynArray& ATableauEleves, bool AEstPublie, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierPublicationTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(AEstPublie)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  IPtr<IResultat> ModifierDiplome(uint32_t ANumeroEleve, uint32_t ANumeroRessource) override {
    Appels.push_back("ModifierDiplome " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ANumeroRessource)));
    return Reponse;
  }
  // The name differs from the usual "Tableau" ending, and the recorded text follows the method's
  // own name.
  IPtr<IResultat> ModifierDiplomeDuTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierDiplomeDuTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ANumeroRessource)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  IPtr<IResultat> Supprimer(uint32_t ANumeroEleve) override {
    Appels.push_back("Supprimer " + std::to_string(int64_t(ANumeroEleve)));
    return Reponse;
  }
  // Size 0 is recorded like another size. The service does not filter empty arrays, so an absent
  // line proves that the wrapper stopped before the call.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauEleves, TypeOptionOperationTableau AOption) override {
    Appels.push_back("SupprimerTableau " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // There is no array to count, so the option is the only value that can be checked.
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override {
    Appels.push_back("SupprimerTous " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // The flag comes last as 0 or 1: student 1, resource 2 and true give "RetirerDeLaRessource 1 2
  // 1".
  IPtr<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool ASupprimerLiensAuto) override {
    Appels.push_back("RetirerDeLaRessource " + std::to_string(int64_t(ANumeroEleve)) + " " + std::to_string(int64_t(ANumeroRessource)) + " " + std::to_string(int64_t(ASupprimerLiensAuto)));
    return Reponse;
  }
  IPtr<IResultat> RetirerTableauDeLaRessource(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override {
    Appels.push_back("RetirerTableauDeLaRessource " + std::to_string(ATableauEleves.size()) + " " + std::to_string(int64_t(ANumeroRessource)) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }
  // Both arrays are reduced to their sizes, students first and resources second, so {1, 2} and {7}
  // would give "2 1" before the option.
  IPtr<IResultat> RetirerTableauDuTableauRessources(const TCardinalDynArray& ATableauEleves, const TCardinalDynArray& ATableauRessources, TypeOptionOperationTableau AOption) override {
    Appels.push_back("RetirerTableauDuTableauRessources " + std::to_string(ATableauEleves.size()) + " " + std::to_string(ATableauRessources.size()) + " " + std::to_string(int64_t(AOption)));
    return Reponse;
  }

  // Creer uses this pointer without testing it, so it must be set before the first creation. The
  // service does not delete it.
  essai::TNetEssai* table = nullptr;
  // Null by default, which the wrappers take as success. An error stored here stays in force until
  // a test replaces it.
  IPtr<IResultat> Reponse;
  // In order of arrival and never cleared here. Its size also numbers the created students, so an
  // extra call before a creation changes the number given.
  std::vector<std::string> Appels;
};

// Gives each test a fresh base with an empty "ELEVE" table and one student service. Google Test
// builds a new fixture object for each test, so neither the recorded calls nor Reponse carry over.
class TraitementsEleve : public ::testing::Test {
 protected:
  // The table is registered and given its storage first, then the service is built on the base's
  // proxy list, and the table is handed over last, since only a creation uses it.
  void SetUp() override {
    eleves_ = Nouveau<essai::TNetEssai>(b_.base, "ELEVE");
    b_.base->EnregistrerTable(eleves_, "");
    eleves_->CreerStockage();
    service_ = Nouveau<TServiceEleveEssai>(b_.base->ListeProxiesServices(), b_.base);
    service_->table = eleves_;
  }
  essai::BaseEssai b_;
  essai::TNetEssai* eleves_ = nullptr;
  TServiceEleveEssai* service_ = nullptr;  // kept alive by its proxies
};

// The method numbers follow the declaration order, so moving a method changes the numbers after
// it. In the order of the overrides above, ModifierCursus is the 17th and has number 19, Supprimer
// is the 41st and has 43: numbering starts at 3.
TEST(ContratEleve, DeclaredOrderIsTheOrderOfTheNumbers) {
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceEleve>());
  EXPECT_EQ(MethodesContrat<IServiceEleve>().size(), 46u);
  // Checked at compile time, so a shifted number stops the build before a test can run.
  static_assert(NumeroMethode<IServiceEleve>("ModifierCursus") == 19);
  static_assert(NumeroMethode<IServiceEleve>("Supprimer") == 43);
  // Both indexes start at 0: this is the third parameter of the first method, the date given to
  // Creer.
  EXPECT_EQ(MethodesContrat<IServiceEleve>()[0].Parametres[2].Type, "TDateTime");
}

TEST_F(TraitementsEleve, CreationCutsTheNamesAndReadsTheNewStudent) {
  // The name has 30 characters and only its first 25 reach the service, up to the "y"; "Marie" is
  // short enough to pass whole.
  EXPECT_TRUE(CreerEleve("Abcdefghijklmnopqrstuvwxyz-nom", "Marie", 36526));
  EXPECT_THAT(service_->Appels, ElementsAre("Creer Abcdefghijklmnopqrstuvwxy Marie"));
  // The creation was the first recorded call, so the student has number 1, and the wrapper has
  // made that student current by reading it.
  EXPECT_EQ(XiArticleCourant(eleves_->Xi()), 1u);
  // A new membership that cannot be read back is a failure.
  EXPECT_FALSE(InsererEleveDansLaRessource(1, 2));
}

TEST_F(TraitementsEleve, CurrentStudentVariantsAndRefusals) {
  // Put straight into the table, without the service, so Appels stays empty until the first
  // wrapper call.
  eleves_->Creer(1, "Durand");
  // The "Courant" wrappers take no number and use the article that was read last, so this reading
  // has to come before them.
  XiLire(eleves_->Xi(), 1);
  // Six characters are given and five are sent: "750011" becomes "75001".
  EXPECT_TRUE(ModifierCodePostalEleveCourant("750011"));
  EXPECT_EQ(service_->Appels.back(), "ModifierCodePostal 1 75001");
  // Student 3 is not in the table. The variant with an explicit number passes it on without
  // reading the student first.
  EXPECT_TRUE(ModifierSexeEleve(3, true));
  EXPECT_EQ(service_->Appels.back(), "ModifierSexe 3 1");
  // From here on the calls are answered with an error, so the wrappers below must return false
  // although their calls are still made and recorded.
  service_->Reponse = NouvelleErreur("refus");
  EXPECT_FALSE(ModifierEmailEleveCourant("a@b.fr"));
  EXPECT_FALSE(RetirerEleveDeLaRessource(1, 2, true));
  EXPECT_EQ(service_->Appels.back(), "RetirerDeLaRessource 1 2 1");
}

// An empty array counts as success without a call, except in the "SansTest" variant, which sends
// it on. The recorded option also shows that the insertion without test continues after an error,
// while deleting all students cancels.
TEST_F(TraitementsEleve, ArraysAndTheirOptions) {
  const size_t avant = service_->Appels.size();
  EXPECT_TRUE(SupprimerTableauEleves({}));
  EXPECT_TRUE(InsererTableauElevesDansLaRessource({}, 4));
  // One empty array is enough to skip the call, even though the resource array holds an element.
  EXPECT_TRUE(RetirerTableauElevesDuTableauRessources({}, {1}));
  EXPECT_EQ(service_->Appels.size(), avant);  // no call
  EXPECT_TRUE(InsererTableauElevesDansLaRessourceSansTest({}, 4));
  EXPECT_EQ(service_->Appels.back(), "InsererTableauDansLaRessource 0 4 " + std::to_string(int(OOT_ContinuerSiErreur)));
  EXPECT_TRUE(SupprimerTousLesEleves());
  EXPECT_EQ(service_->Appels.back(), "SupprimerTous " + std::to_string(int(OOT_AnnulerSiErreur)));
  TypeReferenceUtilisateur proprietaire;
  // Given in small letters on purpose: the service must receive "DUPONT".
  proprietaire.DepuisChaine("dupont");
  EXPECT_TRUE(ModifierProprioTableauEleves({1, 2}, proprietaire));
  EXPECT_EQ(service_->Appels.back(), "ModifierProprioTableau 2 DUPONT " + std::to_string(int(OOT_ContinuerSiErreur)));
  // The text has 23 characters and 20 are sent, the plus sign included, so the last three digits
  // are lost.
  EXPECT_TRUE(ModifierTelephonePortableIndicatifTableauEleves({1}, "+3312345678901234567890"));
  EXPECT_EQ(service_->Appels.back(),
            "ModifierTelephonePortableIndicatifTableau 1 +3312345678901234567 " + std::to_string(int(OOT_ContinuerSiErreur)));
}

}  // namespace
}  // namespace vt
