// Teachers through their service, and the proxies every service registers:
// the tables of article-number arguments and the password that travels but
// is never traced; the setters and the passwords' rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/lieux/SupLieu.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ImplServiceVT_DocumentJoint.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/impl/ImplServiceVT_StatutProfesseur.h"
#include "services/impl/ServiceCours.h"
#include "services/invocation/SerialisateursParametres.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/curriculum/BaseCurriculum.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/professeurs/BaseProfesseurs.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

using essai::Refus;
using essai::TableArgument;
using essai::TableDe;
using essai::VerifierTables;
using G = TypeGenreRessource;
using essai::Professeurs;

// ---- Proxies ----------------------------------------------------------------------------------

TEST_F(Professeurs, EachArticleNumberArgumentHasItsTable) {
  Nouveau<TServiceCours>(base_->ListeProxiesServices(), base_.get());
  VerifierTables<IServiceProfesseur>(ProxyDe(IServiceProfesseur::IID));
  VerifierTables<IServiceDocumentJoint>(ProxyDe(IServiceDocumentJoint::IID));
  VerifierTables<IServiceCours>(ProxyDe(IServiceCours::IID));

  struct Cas {
    TProxyAutoService* proxy;
    const char* methode;
    const char* argument;
    const char* table;
  } const cas[] = {
      {ProxyDe(IServiceProfesseur::IID), "Creer", "ANumeroCree", "RESSOURCE"},
      {ProxyDe(IServiceProfesseur::IID), "AjouterQuotites", "ANumeroCree", "QUOTITEPROF"},
      {ProxyDe(IServiceProfesseur::IID), "ModifierStatut", "ANumeroStatutProfesseur", "STATUTPROFESSEUR"},
      {ProxyDe(IServiceProfesseur::IID), "ModifierVille", "ANumeroVille", "LIEU"},
      {ProxyDe(IServiceProfesseur::IID), "ModifierCiviliteDuTableau", "ANumeroCivilite", "CIVILITE"},
      {ProxyDe(IServiceProfesseur::IID), "ModifierJoursParAnMaximumTableau", "ATableau", "RESSOURCE"},
      // Inherited from the resource contract, under the same method number.
      {ProxyDe(IServiceProfesseur::IID), "AjouterLien", "ANumeroCree", "LIENSPARTIE"},
      {ProxyDe(IServiceProfesseur::IID), "Dupliquer", "ANumeroPartition", "PARTITION"},
      {ProxyDe(IServiceDocumentJoint::IID), "Creer", "ANumeroProgrammeContenu", "CTN"},
      {ProxyDe(IServiceDocumentJoint::IID), "SupprimerTableau", "ATableauDocumentJoints", "DOJ"},
      {ProxyDe(IServiceCours::IID), "CreerRelationCours", "ANumeroCree", "RELATIONCOURS"},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(c.proxy);
    const TInfoMethode* m = c.proxy->ChercherMethode(c.methode);
    ASSERT_TRUE(m) << c.methode;
    const TSerialisateurParametre* s = m->ChercherParametre(c.argument)->Serialisateur.get();
    EXPECT_EQ(TableDe(s), c.table) << c.methode << "." << c.argument;
    if (auto* n = dynamic_cast<const TSerialisateurNumeroArticle*>(s)) {
      EXPECT_EQ(n->OptionsAcces, 2);
    }
  }
  // The array kinds follow the argument's type.
  EXPECT_TRUE(dynamic_cast<TSerialisateurTableauNumerosArticles*>(
      ProxyDe(IServiceDocumentJoint::IID)->ChercherMethode("SupprimerTableau")->ChercherParametre("ATableauDocumentJoints")
          ->Serialisateur.get()));
  EXPECT_TRUE(dynamic_cast<TSerialisateurDynArrayNumerosArticles*>(
      ProxyDe(IServiceProfesseur::IID)->ChercherMethode("ModifierJoursParAnMaximumTableau")->ChercherParametre("ATableau")
          ->Serialisateur.get()));
}

TEST_F(Professeurs, AMisspeltTableEntryIsRefusedAtRegistration) {
  EXPECT_THROW(Detruire(ProxyAvecTables<IServiceDocumentJoint>({{"ANumeroDocumentJoin", "DOJ"}})), std::logic_error);
  // A text argument is no article number.
  EXPECT_THROW(Detruire(ProxyAvecTables<IServiceDocumentJoint>({{"ANom", "DOJ"}})), std::logic_error);
}

// An entry names its argument whatever the case; an entry for one method
// wins there over an entry for every method, in either order.
TEST_F(Professeurs, AMethodsOwnTableEntryWinsOverTheEntryForEveryMethod) {
  const TypeTableArgument generale{"anumerodocumentjoint", "DOJ"};
  const TypeTableArgument propre{"ANUMERODOCUMENTJOINT", "CTN", "modifiernom"};
  for (bool propreDabord : {false, true}) {
    TProxyAutoService* proxy = propreDabord ? ProxyAvecTables<IServiceDocumentJoint>({propre, generale})
                                            : ProxyAvecTables<IServiceDocumentJoint>({generale, propre});
    EXPECT_EQ(TableArgument(proxy, "ModifierNom", "ANumeroDocumentJoint"), "CTN") << propreDabord;
    EXPECT_EQ(TableArgument(proxy, "ModifierDocumentJoint", "ANumeroDocumentJoint"), "DOJ") << propreDabord;
    EXPECT_EQ(TableArgument(proxy, "AjouterAuProgrammeContenu", "ANumeroDocumentJoint"), "DOJ") << propreDabord;
    Detruire(proxy);
  }
}

// A base makes each service once for each of its proxy lists: proxies of one
// contract with the same entries share their method descriptions, which
// outlive the first proxy freed; other entries make descriptions of their own.
TEST_F(Professeurs, ProxiesWithTheSameTablesShareTheirDescriptions) {
  const TypeTableArgument generale{"ANumeroDocumentJoint", "DOJ"};
  const TypeTableArgument propre{"ANumeroDocumentJoint", "CTN", "ModifierNom"};
  TProxyAutoService* premier = ProxyAvecTables<IServiceDocumentJoint>({generale});
  TProxyAutoService* second = ProxyAvecTables<IServiceDocumentJoint>({generale});
  TProxyAutoService* autre = ProxyAvecTables<IServiceDocumentJoint>({generale, propre});
  ASSERT_EQ(second->Methodes.size(), premier->Methodes.size());
  EXPECT_EQ(second->Methodes[3].get(), premier->Methodes[3].get());
  EXPECT_NE(autre->Methodes[3].get(), premier->Methodes[3].get());
  EXPECT_EQ(second->Service, IServiceDocumentJoint::IID);
  EXPECT_EQ(second->NomService, premier->NomService);
  Detruire(premier);
  EXPECT_EQ(TableArgument(second, "ModifierNom", "ANumeroDocumentJoint"), "DOJ");
  EXPECT_EQ(TableArgument(autre, "ModifierNom", "ANumeroDocumentJoint"), "CTN");
  // Once no proxy holds them, the same entries make them again.
  Detruire(second);
  TProxyAutoService* refait = ProxyAvecTables<IServiceDocumentJoint>({generale});
  EXPECT_EQ(TableArgument(refait, "ModifierDocumentJoint", "ANumeroDocumentJoint"), "DOJ");
  // A shared list is never added to.
  TProxyAutoService* jumeau = ProxyAvecTables<IServiceDocumentJoint>({generale});
  EXPECT_THROW(jumeau->AjouterMethode("Autre"), std::logic_error);
  for (TProxyAutoService* p : {refait, jumeau, autre}) Detruire(p);
}

TEST_F(Professeurs, ASecondProxyUnderAKnownGuidKeepsTheFirst) {
  TProxyAutoService* premier = ProxyDe(IServiceProfesseur::IID);
  auto* second = Nouveau<TServiceProfesseur>(base_->ListeProxiesServices(), base_.get());
  EXPECT_EQ(ProxyDe(IServiceProfesseur::IID), premier);
  IPtr<IServiceProfesseur> obtenu = ServiceProfesseurDeListe(base_->ListeProxiesServices());
  EXPECT_EQ(obtenu.get(), static_cast<IServiceProfesseur*>(service));
  EXPECT_NE(obtenu.get(), static_cast<IServiceProfesseur*>(second));
}

// The password crosses a connection whole but never shows in a trace of
// the call nor in the proxies' trace.
TEST_F(Professeurs, ThePasswordTravelsButIsNeverTraced) {
  const std::string secret = "Tr3s-Secret-Pwd";
  for (const char* methode : {"ModifierMotDePasse", "ModifierMotDePasseDuTableau"}) {
    const TInfoMethode* m = ProxyDe(IServiceProfesseur::IID)->ChercherMethode(methode);
    ASSERT_TRUE(m);
    const TInfoParametre* p = m->ChercherParametre("AMotDePasse");
    ASSERT_TRUE(p);
    EXPECT_TRUE(dynamic_cast<TSerialisateurParametreSecret*>(p->Serialisateur.get())) << methode;
  }
  const TInfoMethode& m = *ProxyDe(IServiceProfesseur::IID)->ChercherMethode("ModifierMotDePasse");
  std::vector<TValeurArgument> valeurs(m.Parametres.size());
  valeurs[1].Valeur = uint32_t(7);
  valeurs[2].Valeur = secret;
  const std::string trace = TexteAppel(m, valeurs);
  EXPECT_EQ(trace.find(secret), std::string::npos) << trace;
  EXPECT_NE(trace.find("AMotDePasse=********"), std::string::npos) << trace;

  TMemoryStream flux;
  {
    TBinaryFormatter f(&flux);
    m.ChercherParametre("AMotDePasse")->Serialisateur->EcrireValeur(valeurs[2], &f);
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&flux);
  TValeurArgument lu;
  m.ChercherParametre("AMotDePasse")->Serialisateur->LireValeur(&f, lu);
  EXPECT_EQ(std::get<std::string>(lu.Valeur), secret);
}

// ---- Setters ----------------------------------------------------------------------------------

TEST_F(Professeurs, SettersCutTextsCheckReferencesAndRights) {
  const std::string long29 = std::string(29, 'a');
  struct Texte {
    std::function<IPtr<IResultat>(const std::string&)> modifier;
    std::function<std::string(const TypeRessourceXi&)> lire;
    size_t largeur;
  } const textes[] = {
      {[&](const std::string& t) { return service->ModifierPrenom(prof, t); },
       [](const TypeRessourceXi& r) { return r.prenom.Texte(); }, 30},
      {[&](const std::string& t) { return service->ModifierNomJF(prof, t); },
       [](const TypeRessourceXi& r) { return r.nomJF.Texte(); }, 30},
      {[&](const std::string& t) { return service->ModifierEmail(prof, t); },
       [](const TypeRessourceXi& r) { return r.email.Texte(); }, 50},
      {[&](const std::string& t) { return service->ModifierAdresse2(prof, t); },
       [](const TypeRessourceXi& r) { return r.adresse2.Texte(); }, 60},
      {[&](const std::string& t) { return service->ModifierCodePostal(prof, t); },
       [](const TypeRessourceXi& r) { return r.codePostal.Texte(); }, 5},
      {[&](const std::string& t) { return service->ModifierTelephonePortableIndicatif(prof, t); },
       [](const TypeRessourceXi& r) { return r.telephonePortableIndicatif.Texte(); }, 20},
  };
  for (const Texte& t : textes) {
    SCOPED_TRACE(t.largeur);
    // One character short of the field, then two that take one byte each in
    // the stored code page: the cut keeps exactly one of them.
    const std::string debut(t.largeur - 1, 'a');
    EXPECT_FALSE(t.modifier(debut + "éé"));
    EXPECT_EQ(t.lire(Lu(prof)), debut + "é");
  }

  // A reference of 0 clears the town; an unknown one is refused.
  TypeLieuXi lieu{};
  uint32_t ville = 0;
  ASSERT_FALSE(Table("LIEU")->CreerArticle(&lieu, ville));
  EXPECT_FALSE(service->ModifierVille(prof, ville));
  EXPECT_EQ(uint32_t(Lu(prof).lieu), ville);
  EXPECT_FALSE(service->ModifierVille(prof, 0));
  EXPECT_EQ(uint32_t(Lu(prof).lieu), 0u);
  EXPECT_EQ(Refus([&] { service->ModifierVille(prof, 9999); }), "TResultatBaseArticleInexistant");
  // The civility has no "none".
  EXPECT_EQ(Refus([&] { service->ModifierCivilite(prof, 0); }), "TResultatBaseArticleInexistant");

  // Bounds, kinds and the right.
  EXPECT_FALSE(service->ModifierJoursParAnMaximum(prof, 364));
  EXPECT_EQ(Refus([&] { service->ModifierJoursParAnMaximum(prof, 365); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(+Lu(prof).joursParAnMaximum, 364);
  const uint32_t salle = Creer(G::Salle, "B12");
  EXPECT_EQ(Refus([&] { service->ModifierPrenom(salle, "x"); }), "TResultatBaseContexteIncorrect");
  DefinirLoginCourant("");
  EXPECT_EQ(Refus([&] { service->ModifierPrenom(prof, "Jean"); }), "TResultatBaseDroitsInsuffisants");
  DefinirLoginCourant("SPR");
  EXPECT_EQ(Lu(prof).prenom.Texte(), std::string(29, 'a') + "é");
}

TEST_F(Professeurs, PasswordsKeepOneMinimumLength) {
  EXPECT_EQ(Refus([&] { service->ModifierMotDePasse(prof, std::string(11, 'x')); }),
            "TResultatBaseModificationElementImpossible");
  EXPECT_EQ(Refus([&] { service->ModifierMotDePasse(prof, std::string(12, 'x')); }), "");
  EXPECT_EQ(Lu(prof).motDePasse.Texte(), std::string(12, 'x'));

  // Generated ones are held to the same minimum, drawn from the alphabet
  // without repeat, and never longer than the field however many are asked.
  const TCardinalDynArray un{prof};
  EXPECT_TRUE(service->GenererAutomatiquementMotDePasseTableau(un, 8, OOT_ContinuerSiErreur));
  EXPECT_EQ(Lu(prof).motDePasse.Texte(), std::string(12, 'x'));
  EXPECT_FALSE(service->GenererAutomatiquementMotDePasseTableau(un, 16, OOT_ContinuerSiErreur));
  const std::string mot = Lu(prof).motDePasse.Texte();
  EXPECT_EQ(mot.size(), 16u);
  EXPECT_EQ(std::set<char>(mot.begin(), mot.end()).size(), 16u);
  EXPECT_EQ(mot.find_first_not_of(AlphabetMotDePasseProfesseur), std::string::npos);
  EXPECT_FALSE(service->GenererAutomatiquementMotDePasseTableau(un, 0xFFFFFFFFu, OOT_ContinuerSiErreur));
  EXPECT_EQ(Lu(prof).motDePasse.Texte().size(), 30u);

  // The publication's minimum replaces 12.
  TPortsServiceRessource ports;
  ports.LongueurMotDePasse = [] { return 8u; };
  InstallerPortsServiceRessource(ports);
  EXPECT_EQ(Refus([&] { service->ModifierMotDePasse(prof, std::string(8, 'y')); }), "");
  EXPECT_EQ(Refus([&] { service->ModifierMotDePasse(prof, std::string(7, 'y')); }),
            "TResultatBaseModificationElementImpossible");
}

// The password is kept in clear in the base, so that printed letters can
// show it: on a base that journals its changes, a password set or generated
// goes into the journal with its teacher's record, and is there again when
// the base is read back without a save.
TEST_F(Professeurs, PasswordsSetOrGeneratedComeBackFromTheJournal) {
  const uint32_t autre = Creer(G::Professeur, "MARTIN");
  base_->Enregistrer(nullptr);
  base_->DefinirModeClientServeur(true);
  ASSERT_FALSE(service->ModifierMotDePasse(prof, "Zq7-Secret-Pwd"));
  ASSERT_FALSE(service->GenererAutomatiquementMotDePasseTableau({autre}, 14, OOT_AnnulerSiErreur));
  const std::string genere = Lu(autre).motDePasse.Texte();
  ASSERT_EQ(genere.size(), 14u);

  for (auto& g : gardes) g = nullptr;
  service = nullptr;
  documents = nullptr;
  RelireSansEnregistrer();
  EXPECT_EQ(Lu(prof).motDePasse.Texte(), "Zq7-Secret-Pwd");
  EXPECT_EQ(Lu(autre).motDePasse.Texte(), genere);
}

}  // namespace
}  // namespace vt
