/*
 * Checks the settings services for teachers' statuses and for the establishment's header against
 * the objects they write to. The fixture puts both settings objects in the dictionary of one test
 * base and registers both services in its proxy list; a test then changes a value through a
 * service and reads it back from the object itself. The cases cover unit conversion with its
 * bounds, the methods the proxies know, refusals for a user who may only consult, numbers out of
 * range and logo pictures read from streams. The last test needs no base: it pins method numbers
 * and their order.
 */
#include <gtest/gtest.h>

#include "domain/parametres/ImageBMP.h"
#include "domain/parametres/ParametresEtablissementEntete.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "foundation/object/Exceptions.h"
#include "services/impl/ServiceParametresStatutProfesseur.h"
#include "services/invocation/InvocationServices.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/database/BaseEssai.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt {
namespace {

class ServicesStatutEntete : public essai::UtilisateursEssai {
 protected:
  void SetUp() override {
    UtilisateursEssai::SetUp();
    ChargerDefauts();
    DefinirNumeroProfilCourant(ProfilBidon());
    DefinirLoginCourant("SPR");
    statut = Nouveau<TParametresStatutProfesseur>(b.base);
    entete = Nouveau<TParametresEtablissementEntete>(b.base);
    b.base->DictionnaireParametres()->Ajouter(statut);
    b.base->DictionnaireParametres()->Ajouter(entete);
    Nouveau<TServiceParametresStatutProfesseur>(b.base->ListeProxiesServices(), b.base);
    Nouveau<TServiceParametresEtablissementEntete>(b.base->ListeProxiesServices(), b.base);
    serviceStatut = ServiceParametresStatutProfesseur();
    serviceEntete = ServiceParametresEtablissementEntete();
  }
  // The service references are dropped before the parent's teardown runs.
  void TearDown() override {
    serviceStatut = nullptr;
    serviceEntete = nullptr;
    UtilisateursEssai::TearDown();
  }

  // Declared first, so destroyed last: the pointers and service references below go before the
  // base does.
  essai::BaseEssai b;
  TParametresStatutProfesseur* statut = nullptr;
  TParametresEtablissementEntete* entete = nullptr;
  IPtr<IServiceParametresStatutProfesseur> serviceStatut;
  IPtr<IServiceParametresEtablissementEntete> serviceEntete;
};

TEST_F(ServicesStatutEntete, LApportParDefautSuitLeChoixAnnuelOuHebdomadaire) {
  // The flag is the unit switched to, so the contribution starts in the other one: {100, false, 1}
  // is 100 a year becoming 100 / 52 = 1 a week. INT32_MAX switched to yearly stays at that bound
  // instead of overflowing.
  struct Cas {
    int32_t apport;
    bool annuel;
    int32_t attendu;
  };
  // Yearly at first: to weekly divides (toward zero), to yearly multiplies.
  for (const Cas& c : {Cas{100, false, 1}, Cas{1, true, 52}, Cas{-100, false, -1}, Cas{-1, true, -52},
                       Cas{INT32_MAX, false, INT32_MAX / 52}, Cas{INT32_MAX, true, INT32_MAX}}) {
    serviceStatut->ModifierApportParDefaut(c.apport);
    // Each case must start in the opposite unit, or the counted switch would change nothing. The
    // listed cases alternate from the yearly default, so this line acts only if they are
    // reordered.
    if (statut->ApportEnAnnuel == c.annuel) serviceStatut->ModifierApportEnAnnuel(!c.annuel);
    // Set again because a switch on the line above would have converted the contribution.
    serviceStatut->ModifierApportParDefaut(c.apport);
    // Opened after the preparation, so that the count covers the tested switch alone.
    TNetTransaction* t = b.base->DebuterTransaction();
    serviceStatut->ModifierApportEnAnnuel(c.annuel);
    EXPECT_EQ(statut->ApportParDefaut, c.attendu) << c.apport;
    // The flag and, unless it stays at its bound, the contribution.
    const int32_t commandes = c.attendu == c.apport ? 1 : 2;
    EXPECT_EQ(t->NombreCommandes(), commandes) << c.apport;
    // The value already held changes nothing, not even the contribution.
    serviceStatut->ModifierApportEnAnnuel(c.annuel);
    EXPECT_EQ(t->NombreCommandes(), commandes);
    t->Valider();
  }
  serviceStatut->ModifierSeuilHSS(4000);
  EXPECT_EQ(statut->SeuilHSS, 4000);
}

// Their proxies know their methods, so that a call can reach them over a connection.
TEST_F(ServicesStatutEntete, LesProxiesConnaissentLeursMethodes) {
  auto* proxies = b.base->ListeProxiesServices();
  TProxyAutoService* pStatut = essai::ProxyDe(proxies, IServiceParametresStatutProfesseur::IID);
  TProxyAutoService* pEntete = essai::ProxyDe(proxies, IServiceParametresEtablissementEntete::IID);
  // Fatal checks, since the lookups below dereference both pointers.
  ASSERT_TRUE(pStatut);
  ASSERT_TRUE(pEntete);
  EXPECT_TRUE(pStatut->ChercherMethode("ModifierApportEnAnnuel"));
  EXPECT_TRUE(pEntete->ChercherMethode("ModifierTailleVerticale"));
}

TEST_F(ServicesStatutEntete, UnChangementDemandeLeDroitDeModifierLaBase) {
  ConnecterEnConsultation("lecteur");
  EXPECT_THROW(serviceStatut->ModifierMaxHSS(1), EResultat);
  EXPECT_THROW(serviceStatut->ModifierApportEnAnnuel(false), EResultat);
  EXPECT_THROW(serviceEntete->ModifierTexte(1, "Lycée"), EResultat);
  // A refused call leaves the value as it was, here the defaults: 300, yearly and an empty line.
  EXPECT_EQ(statut->MaxHSS, 300);
  EXPECT_TRUE(statut->ApportEnAnnuel);
  EXPECT_EQ(entete->Texte(1), "");
  // Nothing to change asks for nothing.
  serviceStatut->ModifierMaxHSS(300);
  // The consulting user is still connected, so a right checked before the values are compared
  // would throw here and fail the test.
  serviceEntete->ModifierTexte(1, "");
}

TEST_F(ServicesStatutEntete, LesLignesEtLeLogoDeLEntete) {
  serviceEntete->ModifierTexte(2, "Lycée Curie");
  serviceEntete->ModifierPolice(1, "Verdana");
  serviceEntete->ModifierStyle(5, 4);
  serviceEntete->ModifierAlignementTexte(at_Centre);
  serviceEntete->ModifierAffichageDuLogo(false);
  EXPECT_EQ(entete->Texte(2), "Lycée Curie");
  EXPECT_EQ(entete->Police(1), "Verdana");
  EXPECT_EQ(entete->Style(5), 4);
  EXPECT_EQ(entete->AlignementTexte, at_Centre);
  EXPECT_FALSE(entete->AfficherLeLogo);
  // The bounds differ by setting: style 5 is accepted above, while font 3 is already out of range.
  EXPECT_THROW(serviceEntete->ModifierTexte(6, "x"), ERangeError);
  EXPECT_THROW(serviceEntete->ModifierPolice(3, "x"), ERangeError);

  // The stream is read from its start, wherever it was left.
  const std::string bmp = CreerBMP(12, 4, 0xABCDEF);
  TFluxSerialisable flux;
  flux.Write(bmp.data(), int64_t(bmp.size()));
  serviceEntete->ModifierBitmapLogo(&flux);
  EXPECT_EQ(entete->Logo, bmp);

  // Bytes that are not a picture change nothing.
  TFluxSerialisable mauvais;
  // The bytes begin with the BM mark of a bitmap file, so the mark alone must not be enough to
  // replace the logo.
  mauvais.Write("BMxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 30);
  EXPECT_THROW(serviceEntete->ModifierBitmapLogo(&mauvais), EConvertError);
  EXPECT_EQ(entete->Logo, bmp);

  // An empty picture gives the default logo and its sizes back.
  serviceEntete->ModifierTailleVerticale(20);
  const std::string vide = CreerBMP(0, 0, 0);
  TFluxSerialisable fluxVide;
  fluxVide.Write(vide.data(), int64_t(vide.size()));
  serviceEntete->ModifierBitmapLogo(&fluxVide);
  EXPECT_EQ(entete->Logo, LogoParDefautBMP());
  // The height was set to 20 just before, so 84 can only come from the reset.
  EXPECT_EQ(entete->TailleVerticale, 84u);
}

TEST(ContratsStatutEntete, NumerosEtOrdre) {
  // Checked at compile time: a method inserted before one of these shifts its number and stops the
  // build.
  static_assert(NumeroMethode<IServiceParametresStatutProfesseur>("ModifierMaxHSA") == 11);
  static_assert(NumeroMethode<IServiceParametresEtablissementEntete>("ModifierBitmapLogo") == 17);
  static_assert(NumeroMethode<IServiceParametresEtablissementEntete>("ModifierTexte") == 10);
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceParametresStatutProfesseur>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceParametresEtablissementEntete>());
}

}  // namespace
}  // namespace vt
