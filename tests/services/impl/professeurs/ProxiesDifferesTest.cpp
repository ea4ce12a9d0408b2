// A service's proxy makes its method descriptions when they are first read:
// what it then answers is what a proxy made whole at once answers, whichever
// of the proxies sharing them reads them first; a wrong table entry is still
// refused when the service registers.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ImplServiceVT_LettreType.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/impl/ServiceRessource.h"
#include "services/invocation/InvocationServices.h"
#include "services/invocation/SerialisateursParametres.h"

namespace vt {
namespace {

// Everything the proxy tells of its methods: names, order, arguments with
// their positions and modes, the serialisers with their tables, the options.
std::string Description(TProxyAutoService& proxy) {
  TMemoryStream flux;
  {
    TBinaryFormatter f(&flux);
    f.LeverExceptions = true;
    proxy.Ecrire(&f, ClasseFormat<TFSComplet>());
  }
  return flux.Octets();
}

// Made whole: the descriptions read, then the tables given, then `ensuite`.
template <class I>
TPossede<TProxyAutoService> ProxyComplet(std::span<const TypeTableArgument> tables,
                                         std::span<const TypeTableArgument> suite,
                                         void (*ensuite)(TProxyAutoService&) = nullptr) {
  TPossede<TProxyAutoService> proxy(TProxyAutoService::Pour<I>());
  EXPECT_GT(proxy->Methodes.size(), size_t(PremierNumeroMethodeContrat));
  AttribuerTables(*proxy, contrat::TableMethodes<I>, {tables, suite});
  if (ensuite) ensuite(*proxy);
  return proxy;
}

// A method entry of a table of its own: no proxy made elsewhere in this
// program shares these entries.
const TypeTableArgument propres[] = {{"ATableau", "ESSAIPROXY", "ModifierJoursParAnMaximumTableau"}};

// A making that raises leaves nothing made in part: the read raises, the
// list still waits, and the next read makes it whole.
TEST(ProxiesDifferes, AMakingThatRaisesIsMadeAgainWholeAtTheNextRead) {
  const TPossede<TProxyAutoService> complet = ProxyComplet<IServiceProfesseur>(TablesArgumentsRessource(), propres);
  TPossede<TProxyAutoService> proxy(ProxyAvecTables<IServiceProfesseur>(TablesArgumentsRessource(), propres));
  int echecs = 1;
  proxy->Methodes.Appliquer([&echecs](TProxyAutoService&) {
    if (echecs-- > 0) throw std::runtime_error("step failed");
  });
  EXPECT_THROW(proxy->Methodes.size(), std::runtime_error);
  EXPECT_TRUE(proxy->Methodes.EnAttente());
  EXPECT_EQ(Description(*proxy), Description(*complet));
  EXPECT_FALSE(proxy->Methodes.EnAttente());
}

TEST(ProxiesDifferes, AProxyMadeWhenReadAnswersAsOneMadeWhole) {
  const TPossede<TProxyAutoService> complet = ProxyComplet<IServiceProfesseur>(TablesArgumentsRessource(), propres);
  const std::string attendu = Description(*complet);

  TPossede<TProxyAutoService> premier(ProxyAvecTables<IServiceProfesseur>(TablesArgumentsRessource(), propres));
  TPossede<TProxyAutoService> jumeau(ProxyAvecTables<IServiceProfesseur>(TablesArgumentsRessource(), propres));
  EXPECT_TRUE(premier->Methodes.EnAttente());
  EXPECT_TRUE(jumeau->Methodes.EnAttente());
  // The second made reads first: it makes the descriptions for both.
  EXPECT_EQ(Description(*jumeau), attendu);
  EXPECT_FALSE(premier->Methodes.EnAttente());
  EXPECT_EQ(premier->Methodes[3].get(), jumeau->Methodes[3].get());
  EXPECT_EQ(Description(*premier), attendu);
  EXPECT_EQ(premier->Methodes.Executeurs(), complet->Methodes.Executeurs());

  // The tables did reach the arguments, the password its secret serialiser.
  const TInfoMethode* m = premier->ChercherMethode("ModifierJoursParAnMaximumTableau");
  ASSERT_TRUE(m);
  EXPECT_EQ(dynamic_cast<const TSerialisateurDynArrayNumerosArticles&>(*m->ChercherParametre("ATableau")->Serialisateur)
                .NomNetTable(),
            "ESSAIPROXY");
  EXPECT_TRUE(dynamic_cast<TSerialisateurParametreSecret*>(
      premier->ChercherMethode("ModifierMotDePasse")->ChercherParametre("AMotDePasse")->Serialisateur.get()));
}

// What follows the making of a proxy waits with it, and a proxy made from
// the template while the first still waits makes and follows it once.
TEST(ProxiesDifferes, TheModesOfAMethodWaitWithTheDescriptions) {
  const TypeTableArgument tables[] = {{"ANumeroLettreType", "ESSAIPROXY"}};
  const TPossede<TProxyAutoService> complet = ProxyComplet<IServiceLettreType>(tables, {}, &ModeDocumentsRendus);
  TPossede<TProxyAutoService> premier(ProxyAvecTables<IServiceLettreType>(tables));
  ModeDocumentsRendus(*premier);
  TPossede<TProxyAutoService> jumeau(ProxyAvecTables<IServiceLettreType>(tables));
  ModeDocumentsRendus(*jumeau);
  EXPECT_TRUE(premier->Methodes.EnAttente());
  EXPECT_EQ(Description(*premier), Description(*complet));
  EXPECT_EQ(Description(*jumeau), Description(*complet));
  EXPECT_EQ(premier->ChercherMethode("RecupererStreamFichier")->Options, ModeInvocationDocumentsRendus);
  // Made already: the change is made at once.
  TPossede<TProxyAutoService> tard(ProxyAvecTables<IServiceLettreType>(tables));
  EXPECT_FALSE(tard->Methodes.EnAttente());
  ModeDocumentsRendus(*tard);
  EXPECT_EQ(Description(*tard), Description(*complet));
}

// The entries are checked against the contract when the proxy is asked for,
// not when its descriptions are made.
TEST(ProxiesDifferes, AWrongEntryIsRefusedWhenTheProxyIsAskedFor) {
  const TypeTableArgument cas[][1] = {
      {{"ATableau", "RESSOURCE", "MethodeInconnue"}},  // no such method: the entry names nothing
      {{"AMotDePasse", "RESSOURCE"}},                  // a text
      {{"ANumeroRessourc", "RESSOURCE"}},              // one letter short
  };
  for (const auto& entree : cas)
    EXPECT_THROW(Detruire(ProxyAvecTables<IServiceProfesseur>(TablesArgumentsRessource(), entree)), std::logic_error)
        << entree[0].argument;
}

}  // namespace
}  // namespace vt
