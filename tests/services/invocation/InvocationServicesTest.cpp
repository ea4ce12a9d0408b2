/*
 * Checks how service calls are described, put into bytes and carried from a proxy to a service in
 * the same process. Contracts declared here yield proxies whose method tables give each argument a
 * position, a mode and a serialiser, and the first tests examine these without calling a service.
 * The fixture tests then create a service on the base's proxy list, give a proxy an invoker aimed
 * at that list, and compare what the service noted with what came back to the caller. A service
 * must be on the list before a call can reach it, and a proxy needs its invoker before Appeler.
 */
#include "services/invocation/InvocationServices.h"
#include "services/invocation/ChargementProxies.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/bases/NetBaseApplication.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "foundation/serialisation/FormateurXml.h"
#include "foundation/serialisation/Formats.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Courrier.h"
#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "services/contrats/ServiceVT_ParametresEtablissementEntete.h"
#include "tests/database/BaseEssai.h"

namespace vt {

struct IServiceInvocationEssai : IInvokable {
  VT_CONTRAT(IServiceInvocationEssai, IInvokable, "{6B1D2E47-3C58-4A09-9E7F-12A4C6B8D035}")
  virtual IPtr<IResultat> Creer(uint32_t ANumero, const TCardinalDynArray& ANumeros, uint32_t& ANumeroCree) = 0;
  virtual void Noter(bool AActif, const TypeDomaineHebdomadaire& ADomaine, TypeDomaineHebdomadaire AValeur,
                     const std::string& ATexte, TDateTime ADate, int32_t& ASortie) = 0;
  // Names are given in the order of the C++ parameters. ChercherParametre finds arguments by these
  // strings, so a swapped pair would give a name the position and mode of its neighbour.
  VT_METHODES(VT_METHODE(Creer, "ANumero", "ANumeros", "ANumeroCree"),
              VT_METHODE(Noter, "AActif", "ADomaine", "AValeur", "ATexte", "ADate", "ASortie"))
};

struct IServiceFluxEssai : IInvokable {
  VT_CONTRAT(IServiceFluxEssai, IInvokable, "{0E3A9C51-7B24-4D86-A1F0-5C2D8E6B4A97}")
  virtual IPtr<IResultat> Completer(uint32_t AAjout, TFluxSerialisable* AStream) = 0;
  VT_METHODES(VT_METHODE(Completer, "AAjout", "AStream"))
};

namespace {

class TServiceInvocationEssai : public TServicesBase, public IServiceInvocationEssai {
  VT_CLASSE(TServiceInvocationEssai, TServicesBase)
  VT_INTERFACES(IServiceInvocationEssai)
 public:
  using TServicesBase::TServicesBase;
  void RecenserServices() override {
    RecenserService(IServiceInvocationEssai::IID, TProxyAutoService::Pour<IServiceInvocationEssai>());
  }
  IPtr<IResultat> Creer(uint32_t numero, const TCardinalDynArray& numeros, uint32_t& cree) override {
    // Set before the result is chosen, so the out value exists for a refusal too: 5 with three
    // numbers gives 8, and 0 with three numbers gives 3 along with the error.
    cree = numero + uint32_t(numeros.size());
    // A nil result means success, and only the number 0 yields an error.
    return numero ? nullptr : NouvelleErreur("zéro");
  }
  void Noter(bool actif, const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire valeur,
             const std::string& texte, TDateTime date, int32_t& sortie) override {
    // Folds the six-argument call's five inputs into one string, so a single comparison covers
    // them. True, sets 6 and 8, "é" and 45000.5 give "é+6/8@45000", the conversion to int dropping
    // the half day.
    Recu = texte + (actif ? "+" : "-") + std::to_string(domaine.EnEntier64()) + "/" +
           std::to_string(valeur.EnEntier64()) + "@" + std::to_string(int(date));
    sortie = -7;
  }
  std::string Recu;
};

// Notes what it receives, then writes behind it and moves the position, as
// a service that gives a document back does.
class TServiceFluxEssai : public TServicesBase, public IServiceFluxEssai {
  VT_CLASSE(TServiceFluxEssai, TServicesBase)
  VT_INTERFACES(IServiceFluxEssai)
 public:
  using TServicesBase::TServicesBase;
  void RecenserServices() override { RecenserService(IServiceFluxEssai::IID, TProxyAutoService::Pour<IServiceFluxEssai>()); }
  IPtr<IResultat> Completer(uint32_t ajout, TFluxSerialisable* flux) override {
    // Octets gives the whole content wherever the position is, so the received position has to be
    // noted separately, before the Seek below changes it.
    Recu = flux->Octets();
    PositionRecue = flux->Position();
    // Without this move the write would start at the received position and overwrite the end of
    // the document instead of extending it.
    flux->Seek(0, TOrigineFlux::Fin);
    const std::string suite(ajout, '!');
    flux->Write(suite.data(), int64_t(suite.size()));
    // For "page" sent at position 2 with three marks added, the end is 7. Position 1 is neither,
    // so a caller that finds 1 can only have got it from here.
    flux->SetPosition(1);
    return nullptr;
  }
  std::string Recu;
  // No stream has position -1, so this value means that Completer has not run.
  int64_t PositionRecue = -1;
};

std::string Octets(TMemoryStream& flux) { return flux.Octets(); }
// Gives the bytes of a value as they lie in memory, in the byte order of the machine running the
// test. It suits plain numbers only, since a type holding pointers would yield addresses.
template <class T>
std::string Brut(T v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
// A string is expected as a four-byte count of bytes, not of characters, followed by the bytes:
// "abc" takes seven bytes and has no terminator.
std::string Chaine(const std::string& s) { return Brut(uint32_t(s.size())) + s; }

TEST(InvocationServices, TableDesMethodes) {
  TPossede<TProxyAutoService> proxy(TProxyAutoService::Pour<IServiceInvocationEssai>());
  // Three operations inherited from the base interface fill indexes 0 to 2, so the contract's own
  // methods start at 3 with Creer, and Noter is 4.
  ASSERT_EQ(proxy->Methodes.size(), 5u);
  EXPECT_EQ(proxy->Methodes[3]->Nom, "Creer");
  EXPECT_EQ(proxy->Methodes[0]->TailleParametres, 12);
  struct Cas {
    int methode;
    const char* nom;
    int32_t position;
    // The mode is a set of bits: 1 for a value sent and 2 for one returned. Bit 4 is added here
    // for the result, the out arguments and the wide set passed by const reference, giving 6 for
    // ANumeroCree and 5 for ADomaine, while the same set by value stays at 1.
    uint8_t mode;
  };
  // IResultat Creer(Cardinal, const dynamic array, out Cardinal), then a
  // method answering nothing with a Boolean, a wide set by const and by value.
  for (Cas c : {Cas{3, "Result", 8, 6}, Cas{3, "ANumero", 16, 1}, Cas{3, "ANumeros", 20, 1}, Cas{3, "ANumeroCree", 24, 6},
                Cas{4, "AActif", 12, 1}, Cas{4, "ADomaine", 16, 5}, Cas{4, "AValeur", 20, 1}, Cas{4, "ATexte", 28, 1},
                Cas{4, "ADate", 32, 1}, Cas{4, "ASortie", 40, 6}}) {
    TInfoParametre* p = proxy->Methodes[size_t(c.methode)]->ChercherParametre(c.nom);
    // Stops the test on an unknown name, because the next lines dereference the pointer.
    ASSERT_TRUE(p) << c.nom;
    EXPECT_EQ(p->Position, c.position) << c.nom;
    EXPECT_EQ(p->Mode, c.mode) << c.nom;
  }
  EXPECT_EQ(proxy->Methodes[3]->PositionSelf, 12);
  // Positions start at 8 and each entry takes four bytes: Result 8, the object 12, then 16, 20 and
  // 24. The block ends at 28, and 28 - 8 = 20.
  EXPECT_EQ(proxy->Methodes[3]->TailleParametres, 20);
  EXPECT_FALSE(proxy->Methodes[3]->ResultatEnRegistre);
  // With no result to return, the object moves up to the first position, 8, and the arguments
  // follow from 12.
  EXPECT_EQ(proxy->Methodes[4]->PositionSelf, 8);
  // Two arguments take more than one slot. AValeur is a seven-byte set rounded up to eight, 20 to
  // 28, and ADate is an eight-byte number, 32 to 40. ASortie ends at 44, and 44 - 8 = 36.
  EXPECT_EQ(proxy->Methodes[4]->TailleParametres, 36);
}

// Each row is written and compared with its exact bytes, then read and written again. Comparing
// the second writing avoids needing an equality test for every kind of value.
TEST(InvocationServices, FormeDesValeurs) {
  essai::BaseEssai b;
  DefinirNetBaseApplication(0, b.base);
  struct Cas {
    const char* nom;
    // A plain pointer, because rows are built by aggregate initialisation. The loop below takes
    // ownership of it, so a serialiser must not appear in two rows.
    TSerialisateurParametre* serialiseur;
    TValeurArgument valeur;
    std::string attendu;
  };
  // The seven bytes all differ, so a reversed or shifted copy of the set cannot pass.
  TypeDomaineHebdomadaire domaine = TypeDomaineHebdomadaire::DepuisEntier64(0x0102030405060Eull);
  TFluxSerialisable document(std::string_view("abc")), vide;
  document.SetPosition(2);
  // Booleans and sets are written as a byte count followed by their bytes, so true is the count 1
  // and a byte 01. Absence has several forms: a nil object is the string "NIL", an empty array is
  // the count 0, and a nil TArrayOfNumero is -1, which keeps it distinct from an empty one.
  Cas cas[] = {
      {"Cardinal", Nouveau<TSerialisateurParametreCardinal>(), {uint32_t(5)}, Brut(uint32_t(5))},
      {"Int64", Nouveau<TSerialisateurParametreInt64>(), {int64_t(-2)}, Brut(int64_t(-2))},
      {"Real", Nouveau<TSerialisateurParametreReal>(), {1.5}, Brut(1.5)},
      {"String", Nouveau<TSerialisateurParametreString>(), {std::string("abc")}, Chaine("abc")},
      {"Boolean", invocation::Argument<bool>::Serialiseur(), invocation::Argument<bool>::Valeur(true),
       Brut(uint32_t(1)) + "\x01"},
      {"Domaine", invocation::Argument<TypeDomaineHebdomadaire>::Serialiseur(),
       invocation::Argument<TypeDomaineHebdomadaire>::Valeur(domaine),
       Brut(uint32_t(7)) + std::string(reinterpret_cast<const char*>(domaine.octets), 7)},
      {"Objet nil", Nouveau<TSerialisateurParametreObject>(), {static_cast<TObject*>(nullptr)}, Chaine("NIL")},
      {"Tableau", invocation::Argument<TCardinalDynArray>::Serialiseur(),
       invocation::Argument<TCardinalDynArray>::Valeur({4, 9}), Brut(uint32_t(2)) + Brut(uint32_t(4)) + Brut(uint32_t(9))},
      {"Numéros vides", TSerialisateurDynArrayNumerosArticles::Creer("ESSAI"), {std::vector<TValeurArgument>{}},
       Brut(uint32_t(0))},
      {"TArrayOfNumero nil", TSerialisateurTableauNumerosArticles::Creer("ESSAI"), {static_cast<TObject*>(nullptr)},
       Brut(int32_t(-1))},
      {"Numéro 0 accepté", TSerialisateurNumeroArticle::Creer("ESSAI", 2), {uint32_t(0)}, Brut(uint32_t(0))},
      // A stream: its position, then its size and all its bytes, whatever the position.
      {"Flux", Nouveau<TSerialisateurParametreStream>(), {static_cast<TObject*>(&document)},
       Brut(uint32_t(2)) + Chaine("abc")},
      {"Flux vide", Nouveau<TSerialisateurParametreStream>(), {static_cast<TObject*>(&vide)}, Brut(uint32_t(0)) + Brut(uint32_t(0))},
  };
  for (Cas& c : cas) {
    TPossede<TSerialisateurParametre> garde(c.serialiseur);
    TMemoryStream flux;
    TBinaryFormatter f(&flux);
    c.serialiseur->EcrireValeur(c.valeur, &f);
    EXPECT_EQ(Octets(flux), c.attendu) << c.nom;
    EXPECT_EQ(document.Position(), 2) << c.nom;  // writing leaves a stream where it was
    // What is written reads back to the same bytes.
    flux.SetPosition(0);
    TValeurArgument relu;
    c.serialiseur->LireValeur(&f, relu);
    TMemoryStream encore;
    TBinaryFormatter g(&encore);
    c.serialiseur->EcrireValeur(relu, &g);
    EXPECT_EQ(Octets(encore), c.attendu) << c.nom;
    // Reading an object value creates a new object that belongs to the reader, here the test.
    // Values that are not objects and nil objects leave nothing to destroy.
    if (auto* o = std::get_if<TObject*>(&relu.Valeur); o && *o) Detruire(*o);
  }
  // The number 0 without the option is no article; a count beyond the bytes left refuses the stream.
  TPossede<TSerialisateurNumeroArticle> strict(TSerialisateurNumeroArticle::Creer("ESSAI", 0));
  TMemoryStream flux;
  TBinaryFormatter f(&flux);
  EXPECT_ANY_THROW(strict->EcrireValeur({uint32_t(0)}, &f));
  // The count announces 1000 numbers, or 4000 bytes, and nothing follows it.
  TMemoryStream court(Brut(uint32_t(1000)));
  TBinaryFormatter lecteur(&court);
  TPossede<TSerialisateurParametre> tableau(invocation::Argument<TCardinalDynArray>::Serialiseur());
  TValeurArgument v;
  EXPECT_THROW(tableau->LireValeur(&lecteur, v), EReadError);
  // The base belongs to the local b, which is destroyed on leaving the test, so the global entry
  // must be cleared before then or it would point to a dead object.
  DefinirNetBaseApplication(0, nullptr);
}

// A stream value that is cut, claims more bytes than remain, or places its
// position past its bytes is refused, read as a new stream or into the
// caller's, which then keeps its content and position. A nil stream cannot
// be sent, nor a stream through a formatter that is not binary.
TEST(InvocationServices, FluxTronqueRefuse) {
  TPossede<TSerialisateurParametreStream> s(Nouveau<TSerialisateurParametreStream>());
  // In order: a cut position, a position with no size, a size of 4 with three bytes left, a huge
  // size, a size with all bits set (-1 if read as signed), and position 4 in a three-byte stream.
  // The first string needs its explicit length because it contains a zero byte.
  for (const std::string& octets :
       {std::string("\x01\x00", 2), Brut(uint32_t(0)), Brut(uint32_t(0)) + Brut(uint32_t(4)) + "abc",
        Brut(uint32_t(0)) + Brut(uint32_t(0x7FFFFFFF)), Brut(uint32_t(0)) + Brut(int32_t(-1)),
        Brut(uint32_t(4)) + Chaine("abc")}) {
    for (bool enPlace : {false, true}) {
      TMemoryStream flux(octets);
      TBinaryFormatter f(&flux);
      TFluxSerialisable appelant(std::string_view("garde"));
      appelant.SetPosition(3);
      // The argument refers to the caller's stream in both modes. Only LireValeurEnPlace is meant
      // to fill it, yet neither may alter it on failure, so a value has to be checked in full
      // before the target is touched.
      TValeurArgument v{static_cast<TObject*>(&appelant)};
      if (enPlace) EXPECT_THROW(s->LireValeurEnPlace(&f, v), EReadError) << octets.size();
      else EXPECT_THROW(s->LireValeur(&f, v), EReadError) << octets.size();
      EXPECT_EQ(appelant.Octets(), "garde");
      EXPECT_EQ(appelant.Position(), 3);
    }
  }
  TMemoryStream sortie;
  TBinaryFormatter f(&sortie);
  // Unlike the general object serialiser, which writes "NIL", the stream serialiser has no form
  // for an absent stream.
  EXPECT_THROW(s->EcrireValeur({static_cast<TObject*>(nullptr)}, &f), EReadError);
  TFluxSerialisable document(std::string_view("x"));
  TFormateurXml xml(&sortie);
  EXPECT_ANY_THROW(s->EcrireValeur({static_cast<TObject*>(&document)}, &xml));
}

// A Boolean argument comes from one byte, 0 or 1: a request holding any
// other byte (or none) is malformed and refused like every malformed field.
TEST(InvocationServices, BooleenMalFormeRefuse) {
  // The length is given for "\x00" because a string built from the bare literal would stop at the
  // zero and become the empty case, which is listed last.
  for (const std::string& octets : {std::string("\x00", 1), std::string("\x01"), std::string("\x02"),
                                    std::string("\xFF"), std::string()}) {
    TValeurArgument a;
    invocation::Poser(a, octets.data(), octets.size());
    bool v = false;
    if (octets.size() == 1 && uint8_t(octets[0]) <= 1) {
      EXPECT_NO_THROW(invocation::Argument<bool>::Prendre(a, v));
      EXPECT_EQ(v, octets[0] == 1);
    } else {
      EXPECT_THROW(invocation::Argument<bool>::Prendre(a, v), EReadError) << octets.size();
    }
  }
}

// Every stream argument of the declared contracts gets the stream
// serialiser, and comes back (mode 3).
template <class I>
int VerifierFlux() {
  TPossede<TProxyAutoService> proxy(TProxyAutoService::Pour<I>());
  int n = 0;
  const auto& methodes = contrat::TableMethodes<I>;
  for (size_t i = 0; i < methodes.size(); ++i)
    for (const TDescriptionParametre& d : methodes[i].Parametres) {
      // Descriptions hold the type name without the pointer sign, so a TFluxSerialisable* argument
      // is matched by the bare name.
      if (d.Type != "TFluxSerialisable") continue;
      // The contract's table starts at its first declared method, whereas the proxy's table has
      // the inherited interface operations in front, hence the offset added to i.
      const TInfoParametre* p =
          proxy->Methodes[size_t(PremierNumeroMethodeContrat) + i]->ChercherParametre(std::string(d.Nom));
      EXPECT_TRUE(p->Serialisateur->Est<TSerialisateurParametreStream>()) << methodes[i].Nom << "." << d.Nom;
      EXPECT_EQ(p->Mode, ModeEnvoye | ModeRetourne) << methodes[i].Nom << "." << d.Nom;
      // The count is returned so that callers can demand an exact number. If the type name above
      // stopped matching, the loop would check nothing, and only the count would reveal it.
      ++n;
    }
  return n;
}
TEST(InvocationServices, ArgumentsFluxDesContrats) {
  EXPECT_EQ(VerifierFlux<IServiceLettreType>(), 3);
  EXPECT_EQ(VerifierFlux<IServiceCourrierEnvoye>(), 2);
  EXPECT_EQ(VerifierFlux<IServiceDocumentJoint>(), 3);
  EXPECT_EQ(VerifierFlux<IServiceParametresEtablissementEntete>(), 1);
}

class Invocation : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerChargementProxies();
    // Creating the service against the list is what lets ProxyParService find its contract later,
    // so every test of this fixture starts with the service registered.
    service = Nouveau<TServiceInvocationEssai>(b.base->ListeProxiesServices(), b.base);
  }
  essai::BaseEssai b;
  TServiceInvocationEssai* service = nullptr;
};

TEST_F(Invocation, OrdreEtAllerRetour) {
  // The request of an order with no in-argument.
  {
    TPossede<TOrdreInvocationService> ordre(Nouveau<TOrdreInvocationService>(nullptr));
    ordre->Cible = GuidDe("{00000000-0000-0000-0000-000000000001}");
    ordre->Service = IServiceInvocationEssai::IID;
    // The number is the index in the proxy's table, so 3 designates Creer.
    ordre->NumeroMethode = 3;
    TMemoryStream flux;
    TBinaryFormatter f(&flux);
    ordre->EcrireRequete(&f, ClasseFormat<TFSModeRequete>());
    TMemoryStream guids;
    TBinaryFormatter g(&guids);
    g.EcrireGuid(ordre->Cible);
    g.EcrireGuid(ordre->Service);
    // Expected layout: one leading byte, the target, the service, the method number, then a zero
    // because no argument follows. Target and service are different GUIDs, so exchanging them
    // would show.
    EXPECT_EQ(Octets(flux), std::string("\x01", 1) + Octets(guids) + Brut(int32_t(3)) + Brut(uint32_t(0)));
  }

  // A client proxy is the server's, received by serialisation.
  TListeProxiesServicesInvocables* liste = b.base->ListeProxiesServices();
  TMemoryStream flux;
  {
    TBinaryFormatter f(&flux);
    f.EcrireInstance(liste->ProxyParService(IServiceInvocationEssai::IID), ClasseFormat<TFSComplet>());
  }
  flux.SetPosition(0);
  TBinaryFormatter lecteur(&flux);
  TPossede<TProxyAutoService> client(dynamic_cast<TProxyAutoService*>(lecteur.LireObjet(ClasseFormat<TFSComplet>())));
  ASSERT_TRUE(client);
  ASSERT_EQ(client->Methodes.size(), 5u);
  EXPECT_EQ(client->Methodes[4]->ChercherParametre("ADomaine")->Mode, 5);
  EXPECT_EQ(client->NomService, "IServiceInvocationEssai");
  // The received proxy is given its invoker here. Aiming it at the identifier of the same list
  // brings the calls back to the service created in SetUp.
  client->Invocateur = TNetInvocateurService::CreerInvocateur(nullptr, liste->IdentifiantReseau(), 0);

  // 99 is not a value the service would return for these arguments, so reading 8 afterwards proves
  // that the out argument was written.
  uint32_t cree = 99;
  TCardinalDynArray numeros{1, 2, 3};
  IPtr<IResultat> r = client->Appeler<&IServiceInvocationEssai::Creer>(uint32_t(5), numeros, cree);
  EXPECT_FALSE(r);
  EXPECT_EQ(cree, 8u);
  r = client->Appeler<&IServiceInvocationEssai::Creer>(uint32_t(0), numeros, cree);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r->Message(), "zéro");
  // The out value is returned even though the call answered with an error: 0 + 3 = 3.
  EXPECT_EQ(cree, 3u);

  int32_t sortie = 0;
  client->Appeler<&IServiceInvocationEssai::Noter>(true, TypeDomaineHebdomadaire::DepuisEntier64(6),
                                                   TypeDomaineHebdomadaire::DepuisEntier64(8), std::string("é"),
                                                   TDateTime(45000.5), sortie);
  EXPECT_EQ(sortie, -7);
  EXPECT_EQ(service->Recu, "é+6/8@45000");

  // A stream goes whole, from its start, and what the service wrote into it
  // comes back into the caller's stream with the service's position.
  auto* serviceFlux = Nouveau<TServiceFluxEssai>(liste, b.base);
  TPossede<TProxyAutoService> clientFlux(TProxyAutoService::Pour<IServiceFluxEssai>());
  // An invoker is not tied to one contract: the one that served the first proxy also carries calls
  // for this second service.
  clientFlux->Invocateur = client->Invocateur;
  TFluxSerialisable document(std::string_view("page"));
  document.SetPosition(2);
  EXPECT_FALSE(clientFlux->Appeler<&IServiceFluxEssai::Completer>(uint32_t(3), &document));
  EXPECT_EQ(serviceFlux->Recu, "page");
  EXPECT_EQ(serviceFlux->PositionRecue, 2);
  EXPECT_EQ(document.Octets(), "page!!!");
  EXPECT_EQ(document.Position(), 1);
  // A nil stream is refused before anything is sent.
  serviceFlux->Recu.clear();
  EXPECT_ANY_THROW(clientFlux->Appeler<&IServiceFluxEssai::Completer>(uint32_t(1), static_cast<TFluxSerialisable*>(nullptr)));
  EXPECT_EQ(serviceFlux->Recu, "");

  // A number outside the table.
  TMemoryStream vide;
  TBinaryFormatter a(&vide), c(&vide);
  // The table has five methods, 0 to 4, so 9 has to be refused before any argument is read.
  EXPECT_ANY_THROW(liste->ProxyParService(IServiceInvocationEssai::IID)->ExecuterLocalement(9, &a, &c));
}

TEST_F(Invocation, TraceSansLesOperationsDInterface) {
  TMemoryStream flux;
  EcrireTraceInvocationServices(*b.base->ListeProxiesServices(), flux);
  const std::string trace = Octets(flux);
  for (const char* attendu : {"<Proxies>", "<Proxy>", "<NomService>IServiceInvocationEssai</NomService>",
                              "<Nom>Creer</Nom>", "<Nom>ANumeroCree</Nom>", "<Classe>TSerialisateurParametreCardinal</Classe>"})
    EXPECT_NE(trace.find(attendu), std::string::npos) << attendu;
  // These operations are present in the proxy's method table, so the trace has to leave them out
  // on purpose.
  for (const char* absent : {"QueryInterface", "_AddRef", "_Release"})
    EXPECT_EQ(trace.find(absent), std::string::npos) << absent;
}

// The server's side of the proxy loading, as a server answers it.
class TServiceGestionProxiesEssai : public TServicesBase, public IServiceGestionProxies {
  VT_CLASSE(TServiceGestionProxiesEssai, TServicesBase)
  VT_INTERFACES(IServiceGestionProxies)
 public:
  using TServicesBase::TServicesBase;
  void RecenserServices() override {
    RecenserService(IServiceGestionProxies::IID, TProxyAutoService::Pour<IServiceGestionProxies>());
  }
  void TableauProxies(TypeTableauProxies& resultat, uint32_t typeClient) override {
    // Vide makes the service answer with an empty table, without touching ListeServeur. Otherwise
    // ListeServeur must have been set, as it is dereferenced.
    resultat = Vide ? TypeTableauProxies{} : ListeServeur->TableauProxies(typeClient);
  }
  TListeProxiesServicesInvocables* ListeServeur = nullptr;
  bool Vide = false;
};

TEST_F(Invocation, ChargementDesProxiesDUnServeur) {
  TListeProxiesServicesInvocables* serveur = b.base->ListeProxiesServices();
  auto* gestion = Nouveau<TServiceGestionProxiesEssai>(serveur, b.base);
  gestion->ListeServeur = serveur;
  IPtr<IInvocateurService> invocateur = TNetInvocateurService::CreerInvocateur(nullptr, serveur->IdentifiantReseau(), 16);

  TPossede<TListeProxiesServicesInvocables> client(Nouveau<TListeProxiesServicesInvocables>());
  gestion->Vide = true;
  // An empty answer is not an error: the client list simply stays empty and can be loaded again
  // later.
  ChargerProxies(*client, invocateur);
  EXPECT_EQ(client->Nombre(), 0);

  gestion->Vide = false;
  ChargerProxies(*client, invocateur);
  // The server's list includes the proxy of the loading service itself, created on it above, and
  // that one is transferred too.
  EXPECT_EQ(client->Nombre(), serveur->Nombre());
  auto* proxy = dynamic_cast<TProxyAutoService*>(client->ProxyParService(IServiceInvocationEssai::IID));
  ASSERT_TRUE(proxy);
  EXPECT_NE(proxy, serveur->ProxyParService(IServiceInvocationEssai::IID));  // a copy, not the server's
  uint32_t cree = 0;
  // No invoker is set by hand here, so ChargerProxies must have equipped the proxy with one. The
  // array holds the single number 7, and 2 + 1 = 3.
  EXPECT_FALSE(proxy->Appeler<&IServiceInvocationEssai::Creer>(uint32_t(2), TCardinalDynArray{7}, cree));
  EXPECT_EQ(cree, 3u);
}

}  // namespace
}  // namespace vt
