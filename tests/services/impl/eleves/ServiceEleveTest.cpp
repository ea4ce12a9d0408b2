// The student service through its contract: setters and their widths,
// references and rights, and the tables of its number arguments; the
// memberships and deletions are in AppartenancesEleveTest.cpp.

#include <gtest/gtest.h>

#include "data/lieux/SupLieu.h"
#include "services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {
namespace {

// One test suite with AppartenancesEleveTest.cpp: the same fixture type.
using ServiceEleve = BaseServicesEleves;

// Texts are cut to their fields; references accept 0 and refuse what does
// not exist (a civility may not be none); nothing is written without the
// right to change students.
TEST_F(ServiceEleve, SettersCutTextsCheckReferencesAndAskTheRight) {
  const uint32_t e = NouvelEleve(std::string(40, 'n'));
  EXPECT_EQ(EleveLu(e).Nom.Texte(), std::string(25, 'n'));
  struct Cas {
    IPtr<IResultat> (IServiceEleve::*setter)(uint32_t, const std::string&);
    size_t largeur;
    std::string (*lu)(const TypeEleveXi&);
  };
  const Cas cas[] = {
      {&IServiceEleve::ModifierNomJF, 25, [](const TypeEleveXi& x) { return x.NomJF.Texte(); }},
      {&IServiceEleve::ModifierNumeroNational, 16, [](const TypeEleveXi& x) { return x.NumeroNational.Texte(); }},
      {&IServiceEleve::ModifierCursus, 60, [](const TypeEleveXi& x) { return x.Cursus.Texte(); }},
      {&IServiceEleve::ModifierCodePostal, 5, [](const TypeEleveXi& x) { return x.CodePostal.Texte(); }},
      {&IServiceEleve::ModifierTelephonePortableIndicatif, 20,
       [](const TypeEleveXi& x) { return x.TelephonePortableIndicatif.Texte(); }},
      {&IServiceEleve::ModifierIdentifiant, 80, [](const TypeEleveXi& x) { return x.Identifiant.Texte(); }},
  };
  for (const Cas& c : cas) {
    std::string long100, attendu;
    for (size_t i = 0; i < 100; ++i) long100 += "é";
    for (size_t i = 0; i < c.largeur; ++i) attendu += "é";
    EXPECT_FALSE((eleves.get()->*c.setter)(e, long100));
    EXPECT_EQ(c.lu(EleveLu(e)), attendu);
  }

  uint32_t lieu = 0;
  TypeLieuXi l{};
  l.Libelle.Definir("Lyon");
  ASSERT_FALSE(Table("LIEU")->CreerArticle(&l, lieu));
  EXPECT_FALSE(eleves->ModifierVille(e, lieu));
  EXPECT_EQ(Valeur(EleveLu(e).Lieu), lieu);
  EXPECT_FALSE(eleves->ModifierVille(e, 0));
  EXPECT_EQ(Valeur(EleveLu(e).Lieu), 0u);
  EXPECT_EQ(Refus([&] { eleves->ModifierLieu(e, lieu + 9); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(Refus([&] { eleves->ModifierCivilite(e, 0); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(Refus([&] { eleves->ModifierNom(e + 9, "X"); }), "TResultatBaseArticleInexistant");

  // An array names its failed students through the student table.
  IPtr<IResultat> r = eleves->ModifierReceptionSMSTableau({e, e + 9}, true, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(EleveLu(e).AvecReceptionSMS);
  EXPECT_FALSE(eleves->ModifierIdentifiant(e, "jdupont"));
  EXPECT_FALSE(eleves->EffacerIdentifiantTableau({e}, OOT_AnnulerSiErreur));
  EXPECT_EQ(EleveLu(e).Identifiant.Texte(), "");

  ConnecterEnConsultation("LECTEUR");
  EXPECT_EQ(Refus([&] { eleves->ModifierPrenom(e, "Autre"); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(EleveLu(e).Prenom.Texte(), "Prénom");
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { eleves->Creer("B", "C", 0, n); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(Refus([&] { eleves->Supprimer(e); }), "TResultatBaseDroitsInsuffisants");
}

// A student's numbers cross a connection as identifiers of their own tables;
// the number a membership creates names the membership, not the student.
TEST_F(ServiceEleve, EachArticleNumberArgumentHasItsTable) {
  TProxyAutoService* proxy = ProxyDe(base_->ListeProxiesServices(), IServiceEleve::IID);
  VerifierTables<IServiceEleve>(proxy);
  VerifierTablesAttendues({
      {proxy, "Creer", "ANumeroCree", "ELEVE"},
      {proxy, "InsererDansLaRessource", "ANumeroCree", "RelationRessourceEleve"},
      {proxy, "InsererDansLaRessource", "ANumeroRessource", "RESSOURCE"},
      {proxy, "RetirerTableauDuTableauRessources", "ATableauEleves", "ELEVE"},
      {proxy, "RetirerTableauDuTableauRessources", "ATableauRessources", "RESSOURCE"},
      {proxy, "ModifierPays", "ANumeroNationalite", "PAYS"},
      {proxy, "ModifierVille", "ANumeroVille", "LIEU"},
      {proxy, "ModifierModaliteAdmissionTableau", "ANumeroModalite", "MODALITEADMISSION"},
      {proxy, "ModifierCiviliteTableau", "ANumeroCivilite", "CIVILITE"},
  });
}

}  // namespace
}  // namespace vt::essai
