// The student service through its contract: setters and their widths,
// references and rights; memberships with the links between parts they
// make and undo; deletion of a student with everything that names it.

#include <gtest/gtest.h>

#include "data/civilites/SupCivilite.h"
#include "data/familles/SupRelationFamille.h"
#include "data/lieux/SupLieu.h"
#include "services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {
namespace {

class ServiceEleve : public BaseServicesEleves {};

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

// Leaving a class leaves its TD groups and options; ModifierDiplome with 0
// leaves every class, with a class adds it and keeps the others.
TEST_F(ServiceEleve, LeavingAClassLeavesItsParts) {
  const uint32_t c = NouvelleClasse("2A"), autre = NouvelleClasse("2B");
  const uint32_t td = NouveauTD(c, "2A1"), option = NouvelleOption(c, "Latin"), tdAutre = NouveauTD(autre, "2B1");
  const uint32_t e = NouvelEleve("Durand");
  for (uint32_t r : {c, td, option, tdAutre}) Inscrire(e, r);
  EXPECT_EQ(EffectifCalcule(td), 1u);

  EXPECT_FALSE(eleves->RetirerDeLaRessource(e, c, false));
  EXPECT_FALSE(Membre(e, c));
  EXPECT_FALSE(Membre(e, td));
  EXPECT_FALSE(Membre(e, option));
  EXPECT_TRUE(Membre(e, tdAutre)) << "a part of another class is kept";
  EXPECT_EQ(EffectifCalcule(td), 0u);
  EXPECT_EQ(Refus([&] { eleves->RetirerDeLaRessource(e, c, false); }), "TResultatBaseArticleInexistant");

  EXPECT_FALSE(eleves->ModifierDiplome(e, c));
  EXPECT_FALSE(eleves->ModifierDiplome(e, autre));
  EXPECT_TRUE(Membre(e, c));
  EXPECT_TRUE(Membre(e, autre));
  EXPECT_FALSE(eleves->ModifierDiplome(e, 0));
  EXPECT_FALSE(EleveAUneClasse(e));
}

// Two TD groups of one class whose links follow the students: a student in
// both links them (mandatory). When the last student they share leaves one,
// the link becomes optional, or goes when asked; a link to another class's
// part goes whatever the flag.
TEST_F(ServiceEleve, LinksBetweenPartsFollowTheStudents) {
  const uint32_t c = NouvelleClasse("1S");
  LiensSelonEleves(c);
  const uint32_t td1 = NouveauTD(c, "1S1"), td2 = NouveauTD(c, "Lab", "Labos");
  const uint32_t e = NouvelEleve("Petit");
  Inscrire(e, td1);
  Inscrire(e, td2);
  bool obligatoire = false;
  ASSERT_TRUE(Lien(td1, td2, &obligatoire));
  EXPECT_TRUE(obligatoire);

  EXPECT_FALSE(eleves->RetirerDeLaRessource(e, td2, false));
  ASSERT_TRUE(Lien(td1, td2, &obligatoire));
  EXPECT_FALSE(obligatoire) << "kept, optional";
  Inscrire(e, td2);
  EXPECT_FALSE(eleves->RetirerDeLaRessource(e, td2, true));
  EXPECT_FALSE(Lien(td1, td2));

  LiensSelonAutresClasses(true);
  const uint32_t autre = NouvelleClasse("1ES");
  const uint32_t tdAutre = NouveauTD(autre, "1ES1");
  Inscrire(e, tdAutre);
  ASSERT_TRUE(Lien(tdAutre, td1, &obligatoire));
  const uint32_t f = NouvelEleve("Grand");
  Inscrire(f, td1);
  Inscrire(f, tdAutre);
  EXPECT_FALSE(eleves->RetirerDeLaRessource(e, tdAutre, false));
  EXPECT_TRUE(Lien(tdAutre, td1)) << "another student still joins them";
  EXPECT_FALSE(eleves->RetirerTableauDuTableauRessources({f, f}, {td1, tdAutre}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Membre(f, td1));
  EXPECT_FALSE(Membre(f, tdAutre));
  EXPECT_FALSE(Lien(tdAutre, td1));
}

// A membership whose link cannot be made (the two parts share a group) is
// refused and leaves nothing behind.
TEST_F(ServiceEleve, AMembershipThatNoLinkAllowsIsRefused) {
  LiensSelonAutresClasses(true);
  const uint32_t a = NouvelleClasse("BTS1"), b = NouvelleClasse("BTS2");
  const uint32_t tdA = NouveauTD(a, "A1"), tdB = NouveauTD(b, "B1");
  uint32_t g = 0;
  ASSERT_FALSE(groupes->Creer("LV", "Langues", 0, g));
  ASSERT_FALSE(groupes->AjouterComposante(tdA, g));
  ASSERT_FALSE(groupes->AjouterComposante(tdB, g));
  const uint32_t e = NouvelEleve("Faure");
  Inscrire(e, tdA);
  uint32_t n = 5;
  EXPECT_EQ(Refus([&] { eleves->InsererDansLaRessource(e, tdB, n); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(Membre(e, tdB));
  EXPECT_FALSE(Lien(tdA, tdB));
}

// A resource deleted through the resource service takes its students out.
TEST_F(ServiceEleve, DeletingAResourceTakesItsStudentsOut) {
  const uint32_t c = NouvelleClasse("TS");
  const uint32_t td = NouveauTD(c, "TS1");
  const uint32_t e = NouvelEleve("Moreau");
  Inscrire(e, c);
  Inscrire(e, td);
  EXPECT_FALSE(ressources->Supprimer(c));
  EXPECT_FALSE(TRessource::Existe(c));
  EXPECT_FALSE(TRessource::Existe(td)) << "its partitions' parts go with it";
  TCardinalDynArray appartenances;
  EXPECT_EQ(AppartenancesDeLEleve(e, appartenances), 0u);
}

// Deleting a student removes its memberships, sub-families, letters and text
// messages in one transaction; a refused step rolls all of it back.
TEST_F(ServiceEleve, DeletionTakesEverythingOrNothing) {
  const uint32_t c = NouvelleClasse("3A");
  const uint32_t td = NouveauTD(c, "3A1");
  const uint32_t e = NouvelEleve("Roux");
  Inscrire(e, c);
  Inscrire(e, td);
  // A teacher counts no students: joining one asks no headcount.
  uint32_t prof = 0;
  ASSERT_FALSE(ressources->CreerRessource(G::Professeur, "MAR", "Martin", "", 0, false, 0, prof));
  Inscrire(e, prof);
  const uint32_t famille = Famille("Sport", TypeGenresFamilles{GF_Eleves});
  const uint32_t sous = SousFamille(famille, "Rugby");
  const uint32_t relation = Relation(sous, e, GF_Eleves);
  ASSERT_NE(relation, 0u);

  std::vector<std::string> appels;
  bool refuserSMS = true;
  TPortsServiceEleve ports;
  ports.SupprimerCourriers = [&](TListeProxiesServicesInvocables* proxies, uint32_t eleve) {
    EXPECT_EQ(proxies, base_->ListeProxiesServices());
    appels.push_back("courriers " + std::to_string(eleve));
  };
  ports.SupprimerSMS = [&](TListeProxiesServicesInvocables*, uint32_t eleve) {
    appels.push_back("sms " + std::to_string(eleve));
    if (refuserSMS) RefuserSurTable<TResultatBaseSuppressionImpossible>(Table("ELEVE"));
  };
  InstallerPortsServiceEleve(ports);

  EXPECT_EQ(Refus([&] { eleves->Supprimer(e); }), "TResultatBaseSuppressionImpossible");
  EXPECT_TRUE(XiExiste(XiEleve, e));
  EXPECT_TRUE(Membre(e, c));
  EXPECT_TRUE(Membre(e, td));
  EXPECT_TRUE(Membre(e, prof));
  EXPECT_TRUE(XiExiste(XiRelationFamille, relation)) << "rolled back with the rest";
  EXPECT_EQ(EffectifCalcule(td), 1u);

  refuserSMS = false;
  appels.clear();
  EXPECT_FALSE(eleves->Supprimer(e));
  EXPECT_EQ(appels, (std::vector<std::string>{"courriers " + std::to_string(e), "sms " + std::to_string(e)}));
  EXPECT_FALSE(XiExiste(XiEleve, e));
  EXPECT_FALSE(XiExiste(XiRelationFamille, relation));
  TCardinalDynArray appartenances;
  EXPECT_EQ(AppartenancesDeLEleve(e, appartenances), 0u);
  EXPECT_EQ(EffectifCalcule(td), 0u);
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
