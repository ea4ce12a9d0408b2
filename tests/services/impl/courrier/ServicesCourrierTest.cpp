// Letter templates, sent letters, SMS templates and SMS over the real
// tables of a base on disk, the documents being external files beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/courrier/SupCourrier.h"
#include "data/eleves/SupEleve.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "data/sms/SupSMS.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "services/impl/ImplServiceVT_CourrierEnvoye.h"
#include "services/impl/ImplServiceVT_Eleve.h"
#include "services/impl/ImplServiceVT_LettreType.h"
#include "services/impl/ImplServiceVT_SMS.h"
#include "services/impl/ImplServiceVT_SMSType.h"
#include "services/impl/Refus.h"
#include "services/invocation/InvocationServices.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

using essai::Refus;

// Letters whose template change is refused for one of them, as a letter
// the user cannot change would be.
class TCourriersRefusant : public TServiceCourrierEnvoye {
  VT_CLASSE(TCourriersRefusant, TServiceCourrierEnvoye)
 public:
  using TServiceCourrierEnvoye::TServiceCourrierEnvoye;
  // The refused letter leaves by Refuser before the inherited method is reached, so its stored
  // template stays as it was; any other letter takes the real service's path. Deleting a template
  // can thus meet one refusal among several letters.
  IPtr<IResultat> ModifierLettreType(uint32_t courrier, uint32_t lettreType) override {
    if (courrier == Refuse) Refuser<TResultatBaseModificationImpossible>();
    return TServiceCourrierEnvoye::ModifierLettreType(courrier, lettreType);
  }
  // Number of the one letter to refuse. At 0 the created letters all pass, which is how the
  // deletion test lifts the refusal before its second attempt.
  uint32_t Refuse = 0;
};
// The same arrangement for SMS: one chosen message refuses to change template and the others
// follow the real service, so that deleting an SMS template can be made to fail part of the way.
class TSMSRefusant : public TServiceSMS {
  VT_CLASSE(TSMSRefusant, TServiceSMS)
 public:
  using TServiceSMS::TServiceSMS;
  IPtr<IResultat> ModifierSMSType(uint32_t sms, uint32_t modele) override {
    if (sms == Refuse) Refuser<TResultatBaseModificationImpossible>();
    return TServiceSMS::ModifierSMSType(sms, modele);
  }
  uint32_t Refuse = 0;
};

// Puts the four services on the base's own proxy list, with one teacher and one student as
// possible recipients. The helpers create through the services but mostly read back straight from
// the tables, so a test compares what was stored and not what a service answers.
class ServicesCourrier : public essai::BaseFamilles {
 protected:
  // The external files table is registered beside the letter and SMS tables because templates and
  // sent letters keep their documents there; the record of a template holds only the number of its
  // file.
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerClasseTable("FICHIEREXTERNE", TNetTableFichiersExternes::ReferenceClasse(), &XiFichierExterne);
    EnregistrerTablesCourrier();
    EnregistrerTablesSMS();
  }
  void SetUp() override {
    BaseFamilles::SetUp();
    auto* proxies = base_->ListeProxiesServices();
    lettres = Nouveau<TServiceLettreType>(proxies, base_.get());
    // The refusing classes take the place of the plain services for letters and SMS, so whatever
    // reaches these services through the proxy list, such as the deletion of a template, meets
    // their refusals.
    courriers = Nouveau<TCourriersRefusant>(proxies, base_.get());
    modeles = Nouveau<TServiceSMSType>(proxies, base_.get());
    sms = Nouveau<TSMSRefusant>(proxies, base_.get());
    // These references keep the services alive while the tests use the plain pointers, which are
    // needed to reach members outside the contracts, such as Refuse. Once a guard is emptied, its
    // pointer must no longer be used.
    gardes[0] = IPtr<IInterface>(static_cast<IServiceLettreType*>(lettres));
    gardes[1] = IPtr<IInterface>(static_cast<IServiceCourrierEnvoye*>(courriers));
    gardes[2] = IPtr<IInterface>(static_cast<IServiceSMSType*>(modeles));
    gardes[3] = IPtr<IInterface>(static_cast<IServiceSMS*>(sms));
    prof = Creer(TypeGenreRessource::Professeur, "DUPONT");
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir("MARTIN");
    // Creation answers with an empty result when it succeeds, hence ASSERT_FALSE here and around
    // the service calls of the tests. The number of the new student is written into eleve.
    ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
  }
  void TearDown() override {
    // The models' folder is held by the class and not by an instance, so a folder set by one test
    // would still be in force for the next, pointing into a base that is gone.
    TServiceLettreType::DossierModeles().clear();
    // The services were made on this base, so they are released before the inherited TearDown
    // takes it down.
    for (auto& g : gardes) g = nullptr;
    BaseFamilles::TearDown();
  }
  // Creates a template whose label is the file name as given, extension included, and returns its
  // number. The stream is handed over just as Write leaves it, without a rewind, and the tests
  // still expect the whole content to be stored.
  uint32_t Modele(const std::string& nom, const std::string& contenu, bool modifiable = true) {
    TFluxSerialisable flux;
    flux.Write(contenu.data(), int64_t(contenu.size()));
    uint32_t n = 0;
    EXPECT_FALSE(lettres->Creer(nom, &flux, nom, 0, 0, 45000, modifiable, false, n)) << nom;
    return n;
  }
  // Creates a sent letter for one recipient: the caller gives either a resource or a student and
  // passes 0 for the other. The argument after the student is 1 for a student and 0 otherwise. A
  // failure is reported by EXPECT, since gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  uint32_t Courrier(const std::string& nom, uint32_t ressource, uint32_t etudiant, uint32_t modele) {
    TFluxSerialisable flux(std::string_view("lettre"));
    uint32_t n = 0;
    EXPECT_FALSE(courriers->Creer(nom, &flux, ressource, etudiant, etudiant ? 1 : 0, 45001, "envoi", modele, n));
    return n;
  }
  // Reads the document back through the template service, so the path from the template's record
  // to its external file is exercised too.
  std::string Contenu(uint32_t modele) {
    TFluxSerialisable flux;
    EXPECT_FALSE(lettres->RecupererStreamFichier(modele, &flux));
    return flux.Octets();
  }
  static TypeLettreTypeXi LettreLue(uint32_t n) {
    TypeLettreTypeXi l{};
    EXPECT_TRUE(LireLettreType(n, l)) << n;
    return l;
  }
  // Template of a sent letter as stored in the table, 0 when it has none. Reading the record
  // directly shows whether a refused deletion left the letter untouched.
  static uint32_t ModeleDuCourrier(uint32_t n) {
    TypeCourrierEnvoyeXi c{};
    EXPECT_TRUE(LireCourrierEnvoye(n, c)) << n;
    return ChampDe(c, &TypeCourrierEnvoyeXi::LettreType);
  }
  static uint32_t ModeleDuSMS(uint32_t n) {
    TypeSMSXi s{};
    EXPECT_TRUE(LireSMS(n, s)) << n;
    return ChampDe(s, &TypeSMSXi::SMSType);
  }
  // Creates an SMS under the same recipient rule as Courrier. The telephone has a default because
  // the service refuses an empty one, which only the test of that rule needs to provoke.
  uint32_t Sms(const std::string& id, uint32_t ressource, uint32_t etudiant, uint32_t modele,
               const std::string& telephone = "0601020304") {
    uint32_t n = 0;
    IPtr<IResultat> r = sms->Creer(id, 45002, ressource, etudiant, etudiant ? 1 : 0, modele, telephone, "Bonjour", n);
    EXPECT_FALSE(r) << id;
    return n;
  }
  // Folder on disk where template documents are kept, for checking that a file is really there or
  // really gone, apart from what the tables say.
  std::string DossierLettres() { return TableFichiersExternes(base_.get())->DossierGenre(GFE_LettreType); }

  TServiceLettreType* lettres = nullptr;
  TCourriersRefusant* courriers = nullptr;
  TServiceSMSType* modeles = nullptr;
  TSMSRefusant* sms = nullptr;
  IPtr<IInterface> gardes[4];
  uint32_t prof = 0, eleve = 0;
};

// A document name that could leave its folder is refused before anything
// is written: creating, renaming, and the model looked up under a name.
TEST_F(ServicesCourrier, DocumentNamesStayInTheirFolder) {
  const uint32_t modele = Modele("Convocation.COU", "{\\rtf1 convocation}");
  ASSERT_NE(modele, 0u);
  EXPECT_EQ(Contenu(modele), "{\\rtf1 convocation}");
  // Counted once the valid template exists, so the refusals that follow must bring the table back
  // to exactly this number: a file record left by a failed creation would show.
  const size_t fichiers = NombreEnregistrements(XiFichierExterne);
  TFluxSerialisable flux(std::string_view("x"));
  // The cases cover an empty name, the two dot names, a climb to the parent folder, both kinds of
  // separator and an embedded null character. The last needs its explicit length of 3, without
  // which the string would end after "a".
  for (const std::string& nom : {std::string(), std::string(".."), std::string("."), std::string("../Base.vlt"),
                                 std::string("a/b.COU"), std::string("a\\b.COU"), std::string("a\0b", 3)}) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { lettres->Creer(nom, &flux, "x", 0, 0, 0, true, false, n); }), "TResultatBaseContexteIncorrect")
        << nom;
    // The teacher is a valid recipient and no template is given, so the document name is the only
    // thing left to refuse.
    EXPECT_EQ(Refus([&] { courriers->Creer(nom, &flux, prof, 0, 0, 0, "", 0, n); }), "TResultatBaseContexteIncorrect")
        << nom;
    EXPECT_EQ(Refus([&] { lettres->ModifierNomFichier(modele, nom); }), "TResultatBaseContexteIncorrect") << nom;
  }
  uint32_t n = 0;
  // A sound name with no stream is refused in the same way as a bad name.
  EXPECT_EQ(Refus([&] { lettres->Creer("Vide.COU", nullptr, "x", 0, 0, 0, true, false, n); }),
            "TResultatBaseContexteIncorrect");
  // A template refused by the table (a label taken) leaves no file behind.
  EXPECT_NE(Refus([&] { lettres->Creer("Autre.COU", &flux, "Convocation.COU", 0, 0, 0, true, false, n); }), "");
  EXPECT_FALSE(fs::exists(fs::path(DossierLettres()) / "Autre.COU"));
  EXPECT_EQ(NombreEnregistrements(XiFichierExterne), fichiers);
  // The refused renames must not have touched the label either. It still carries its extension
  // because creation stores the label it is given; only a rename derives the label from the file
  // name.
  EXPECT_EQ(LettreLue(modele).Libelle.Texte(), "Convocation.COU");

  // A name with an extension labels the template without it.
  ASSERT_FALSE(lettres->ModifierNomFichier(modele, "Convocation.finale.COU"));
  // Only the last extension is removed: "Convocation.finale.COU" gives "Convocation.finale", not
  // "Convocation".
  EXPECT_EQ(LettreLue(modele).Libelle.Texte(), "Convocation.finale");
  EXPECT_TRUE(fs::exists(fs::path(DossierLettres()) / "Convocation.finale.COU"));
  // The record still leads to its document after the file has changed name on disk.
  EXPECT_EQ(Contenu(modele), "{\\rtf1 convocation}");
}

// Through a client's copy of the services' proxies, as a client of a server
// calls them: a document's bytes reach the stored file, and the stored bytes
// come back into the stream the caller hands, whatever it held.
TEST_F(ServicesCourrier, DocumentsTravelThroughAProxy) {
  TListeProxiesServicesInvocables* proxies = base_->ListeProxiesServices();
  // Makes a client's proxy by writing the registered one to memory and building a second from
  // those bytes, so the copy knows only what serialisation carries. It is then given an invoker on
  // the list's network identifier, without which it would have no way to reach the services. The
  // result is empty if the object read is not a proxy.
  auto client = [&](const TGUID& contrat) {
    TMemoryStream echange;
    {
      TBinaryFormatter f(&echange);
      f.EcrireInstance(proxies->ProxyParService(contrat), ClasseFormat<TFSComplet>());
    }
    // Writing left the position at the end; reading has to start again from the first byte.
    echange.SetPosition(0);
    TBinaryFormatter lecteur(&echange);
    TPossede<TProxyAutoService> proxy(dynamic_cast<TProxyAutoService*>(lecteur.LireObjet(ClasseFormat<TFSComplet>())));
    if (proxy) proxy->Invocateur = TNetInvocateurService::CreerInvocateur(nullptr, proxies->IdentifiantReseau(), 0);
    return proxy;
  };
  TPossede<TProxyAutoService> clientLettres = client(IServiceLettreType::IID);
  TPossede<TProxyAutoService> clientCourriers = client(IServiceCourrierEnvoye::IID);
  ASSERT_TRUE(clientLettres && clientCourriers);

  TFluxSerialisable document(std::string_view("{\\rtf1 convocation}"));
  uint32_t modele = 0;
  ASSERT_FALSE(clientLettres->Appeler<&IServiceLettreType::Creer>(std::string("Convocation.COU"), &document,
                                                                   std::string("Convocation"), int32_t(0), int32_t(0),
                                                                   TDateTime(45000), true, false, modele));
  ASSERT_NE(modele, 0u);
  // Contenu asks the service directly and not the client's proxy, so it proves that the bytes
  // arrived in the store and were not merely echoed back.
  EXPECT_EQ(Contenu(modele), "{\\rtf1 convocation}");
  TFluxSerialisable nouveau(std::string_view("{\\rtf1 relance}"));
  ASSERT_FALSE(clientLettres->Appeler<&IServiceLettreType::ModifierFichier>(modele, &nouveau));
  EXPECT_EQ(Contenu(modele), "{\\rtf1 relance}");
  // The receiving stream starts with 36 characters and its position at 5, while the document has
  // 15 bytes. Overwriting without cutting would leave 21 old characters at the end, and writing
  // from the current position would keep the first 5.
  TFluxSerialisable recu(std::string_view("un contenu plus long que le document"));
  recu.SetPosition(5);
  ASSERT_FALSE(clientLettres->Appeler<&IServiceLettreType::RecupererStreamFichier>(modele, &recu));
  EXPECT_EQ(recu.Octets(), "{\\rtf1 relance}");
  // The stream comes back rewound, so the caller can read it at once.
  EXPECT_EQ(recu.Position(), 0);

  TFluxSerialisable lettre(std::string_view("lettre envoyée"));
  uint32_t courrier = 0;
  ASSERT_FALSE(clientCourriers->Appeler<&IServiceCourrierEnvoye::Creer>(
      std::string("a.ACO"), &lettre, uint32_t(0), eleve, int32_t(1), TDateTime(45001), std::string("envoi"), modele,
      courrier));
  EXPECT_EQ(ModeleDuCourrier(courrier), modele);
  TFluxSerialisable archive;
  ASSERT_FALSE(clientCourriers->Appeler<&IServiceCourrierEnvoye::RecupererStreamFichier>(courrier, &archive));
  EXPECT_EQ(archive.Octets(), "lettre envoyée");
}

// A delivered template takes its model's content; a modifiable one is
// refused; a missing model changes nothing.
TEST_F(ServicesCourrier, RestoringDeliveredTemplates) {
  // The false argument makes this template not modifiable, which is what marks it as delivered;
  // the next one keeps the default and is therefore refused.
  const uint32_t livre = Modele("ENS.COU", "ancien", false);
  const uint32_t perso = Modele("Perso.COU", "perso");
  EXPECT_EQ(Refus([&] { lettres->RestaurerLettreModele(perso); }), "TResultatBaseContexteIncorrect");
  TServiceLettreType::DossierModeles() = Chemin("Courrier");
  // The folder has been named but not yet created, so no model can be found: the call succeeds and
  // the old content stays.
  ASSERT_FALSE(lettres->RestaurerLettreModele(livre));
  EXPECT_EQ(Contenu(livre), "ancien");
  fs::create_directories(Chemin("Courrier"));
  // The model is found by the template's file name, ENS.COU. The temporary stream closes at the
  // end of the statement, so the bytes are on disk before the restoration reads them.
  std::ofstream(Chemin("Courrier/ENS.COU"), std::ios::binary) << "nouveau";
  ASSERT_FALSE(lettres->RestaurerLettreModele(livre));
  EXPECT_EQ(Contenu(livre), "nouveau");
}

// What was sent to a student goes with the student through the letter and
// SMS services, and nothing sent to a teacher does: a teacher and a student
// may carry the same record number.
TEST_F(ServicesCourrier, AStudentsLettersAndSmsGoWithTheStudentOnly) {
  // One letter and one SMS for each kind of recipient. If the kind were ignored, a teacher and a
  // student sharing a number would find each other's items in the lists below.
  const uint32_t pourEleve = Courrier("a.ACO", 0, eleve, 0);
  const uint32_t pourProf = Courrier("b.ACP", prof, 0, 0);
  const uint32_t smsEleve = Sms("ID1", 0, eleve, 0);
  const uint32_t smsProf = Sms("ID2", prof, 0, 0);
  EXPECT_EQ(CourriersDuDestinataire(DestinataireEleve, eleve), (TCardinalDynArray{pourEleve}));
  EXPECT_EQ(SMSDuDestinataire(DestinataireEnseignant, prof), (TCardinalDynArray{smsProf}));

  // These ports are the functions handed to the student service for clearing what was sent to a
  // student; calling them directly tests that link without deleting the student.
  const TPortsServiceEleve ports = PortsEnvoisDesEleves();
  ports.SupprimerCourriers(base_->ListeProxiesServices(), eleve);
  ports.SupprimerSMS(base_->ListeProxiesServices(), eleve);
  TypeCourrierEnvoyeXi c{};
  TypeSMSXi s{};
  // A failed read is how the absence of the record shows; the teacher's two records must still be
  // readable.
  EXPECT_FALSE(LireCourrierEnvoye(pourEleve, c));
  EXPECT_FALSE(LireSMS(smsEleve, s));
  EXPECT_TRUE(LireCourrierEnvoye(pourProf, c));
  EXPECT_TRUE(LireSMS(smsProf, s));
}

// A sent letter keeps its one recipient: the student when one is given.
TEST_F(ServicesCourrier, SentLettersHaveOneRecipient) {
  const uint32_t pourEleve = Courrier("a.ACO", 0, eleve, 0);
  const uint32_t pourProf = Courrier("b.ACP", prof, 0, 0);
  TypeCourrierEnvoyeXi c{};
  ASSERT_TRUE(LireCourrierEnvoye(pourEleve, c));
  EXPECT_EQ(ChampDe(c, &TypeCourrierEnvoyeXi::Destinataire), eleve);
  EXPECT_EQ(CourriersDuDestinataire(DestinataireEnseignant, prof), (TCardinalDynArray{pourProf}));
  TFluxSerialisable flux(std::string_view("x"));
  uint32_t n = 0;
  // Naming both a teacher and a student is refused outright; neither is silently preferred.
  EXPECT_EQ(Refus([&] { courriers->Creer("c.ACO", &flux, prof, eleve, 1, 0, "", 0, n); }),
            "TResultatBaseAnnulationTraitementAvecErreur");
  // 999 is a template number that does not exist, so a letter cannot be created with a dangling
  // template.
  EXPECT_EQ(Refus([&] { courriers->Creer("c.ACO", &flux, prof, 0, 0, 0, "", 999, n); }),
            "TResultatBaseArticleInexistant");
  // Deleting the letter must also take it out of its recipient's list.
  ASSERT_FALSE(courriers->Supprimer(pourProf, false));
  EXPECT_TRUE(CourriersDuDestinataire(DestinataireEnseignant, prof).empty());
}

// Deleting a template gives its letters (or SMS) no template; when one of
// them refuses the change, the deletion is refused and everything stays:
// the template, its file and every letter's template.
TEST_F(ServicesCourrier, TemplateDeletionMovesItsLettersOrNothing) {
  const uint32_t modele = Modele("Relance.COU", "relance");
  const uint32_t c1 = Courrier("1.ACO", 0, eleve, modele), c2 = Courrier("2.ACO", prof, 0, modele);
  // The second letter refuses while the first would accept. Finding the first still on its
  // template afterwards shows that no partial change survives, whichever letter is handled first.
  courriers->Refuse = c2;
  // Refus gives "" when nothing is refused, so this accepts any kind of refusal; what matters is
  // the state checked after it.
  EXPECT_NE(Refus([&] { lettres->Supprimer(modele, false); }), "");
  EXPECT_EQ(LettreLue(modele).Libelle.Texte(), "Relance.COU");
  EXPECT_EQ(Contenu(modele), "relance");
  EXPECT_EQ(ModeleDuCourrier(c1), modele);
  EXPECT_EQ(ModeleDuCourrier(c2), modele);
  courriers->Refuse = 0;
  // The same deletion with the refusal lifted: the letters remain with template 0, while the
  // template's record and its file disappear.
  ASSERT_FALSE(lettres->Supprimer(modele, false));
  EXPECT_FALSE(XiExiste(XiLettreType, modele));
  EXPECT_EQ(ModeleDuCourrier(c1), 0u);
  EXPECT_EQ(ModeleDuCourrier(c2), 0u);
  EXPECT_FALSE(fs::exists(fs::path(DossierLettres()) / "Relance.COU"));

  uint32_t type = 0;
  ASSERT_FALSE(modeles->Creer(0, 0, "Absence", type));
  const uint32_t s1 = Sms("A1", prof, 0, type), s2 = Sms("A2", 0, eleve, type);
  // This time the first message refuses, and the second is the one checked for an unwanted change.
  sms->Refuse = s1;
  EXPECT_NE(Refus([&] { modeles->Supprimer(type, false); }), "");
  EXPECT_TRUE(XiExiste(XiSMSType, type));
  EXPECT_EQ(ModeleDuSMS(s2), type);
  sms->Refuse = 0;
  ASSERT_FALSE(modeles->Supprimer(type, false));
  EXPECT_FALSE(XiExiste(XiSMSType, type));
  EXPECT_EQ(ModeleDuSMS(s1), 0u);
  EXPECT_EQ(ModeleDuSMS(s2), 0u);
}

// SMS: one recipient, a telephone number, texts cut to their widths, the
// gateway's state stored.
TEST_F(ServicesCourrier, SmsRecipientsTextsAndState) {
  const uint32_t s = Sms("ID1", 0, eleve, 0);
  TypeSMSXi lu{};
  ASSERT_TRUE(LireSMS(s, lu));
  EXPECT_EQ(ChampDe(lu, &TypeSMSXi::Destinataire), eleve);
  EXPECT_EQ(SMSDuDestinataire(DestinataireEleve, eleve), (TCardinalDynArray{s}));
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { sms->Creer("ID2", 0, prof, eleve, 1, 0, "06", "x", n); }),
            "TResultatBaseAnnulationTraitementAvecErreur");
  // The recipient is valid here, so the empty telephone alone causes the refusal.
  EXPECT_EQ(Refus([&] { sms->Creer("ID2", 0, prof, 0, 0, 0, "", "x", n); }), "TResultatBaseContexteIncorrect");
  // The error text has 120 characters and its field keeps 100; the excess is cut and the call
  // still succeeds.
  ASSERT_FALSE(sms->ModifierEtat(s, 17, std::string(120, 'e'), 0.08));
  ASSERT_TRUE(LireSMS(s, lu));
  // EXPECT_EQ takes its arguments by reference, so the record's field is first copied to a local.
  const int32_t code = lu.CodeStatut;
  EXPECT_EQ(code, 17);
  EXPECT_EQ(lu.Erreur.Texte(), std::string(100, 'e'));

  uint32_t type = 0;
  // The label has 21 characters and the field keeps 20, so the final "s" is lost; the
  // 200-character text below is cut to 160 in the same way.
  ASSERT_FALSE(modeles->Creer(1, 0, "Rappel de rendez-vous", type));
  ASSERT_FALSE(modeles->ModifierTexte(type, std::string(200, 't')));
  TypeSMSTypeXi m{};
  ASSERT_TRUE(LireSMSType(type, m));
  EXPECT_EQ(m.Libelle.Texte(), "Rappel de rendez-vou");
  EXPECT_EQ(m.Texte.Texte(), std::string(160, 't'));
  // A copy through a model object of the right table only.
  TObjetNetArticle copie(std::string("SMSTYPE"), static_cast<const void*>(&m));
  m.Libelle.Definir("Copie");
  ASSERT_FALSE(modeles->CreerSurModele(&copie, n));
  // The wrapped record names the SMS table, and the service of SMS templates must refuse it as a
  // model.
  TObjetNetArticle etranger(std::string("SMS"), static_cast<const void*>(&lu));
  EXPECT_EQ(Refus([&] { modeles->CreerSurModele(&etranger, n); }), "TResultatBaseCreationImpossible");
}

// Saved and read again: recipients, templates and files are found again
// through their stored identifiers.
TEST_F(ServicesCourrier, RecordsSurviveSavingAndReading) {
  const uint32_t modele = Modele("Bilan.COU", "bilan");
  const uint32_t pourEleve = Courrier("e.ACO", 0, eleve, modele), pourProf = Courrier("p.ACP", prof, 0, 0);
  uint32_t type = 0;
  ASSERT_FALSE(modeles->Creer(1, 0, "Absence", type));
  const uint32_t s = Sms("V1", 0, eleve, type);
  // The services are let go before the base is saved and read again. From here on their plain
  // pointers are not used, and the checks go through the tables alone.
  for (auto& g : gardes) g = nullptr;
  Relire();

  TypeCourrierEnvoyeXi c{};
  ASSERT_TRUE(LireCourrierEnvoye(pourEleve, c));
  EXPECT_EQ(ChampDe(c, &TypeCourrierEnvoyeXi::Destinataire), eleve);
  EXPECT_EQ(ChampDe(c, &TypeCourrierEnvoyeXi::LettreType), modele);
  EXPECT_EQ(CourriersDuDestinataire(DestinataireEnseignant, prof), (TCardinalDynArray{pourProf}));
  // Only the student's letter was created with this template; the teacher's has none and must not
  // appear.
  EXPECT_EQ(CourriersDeLaLettreType(modele), (TCardinalDynArray{pourEleve}));
  TMemoryStream contenu;
  // The table is asked of base_ after the reading, and the document is read through it because the
  // template service has been released.
  TNetFichierExterne* fichiers = TableFichiersExternes(base_.get());
  ASSERT_NE(fichiers, nullptr);
  fichiers->LireContenuFichier(ChampDe(LettreLue(modele), &TypeLettreTypeXi::FichierExterne), contenu);
  EXPECT_EQ(contenu.Octets(), "bilan");
  EXPECT_EQ(ModeleDuSMS(s), type);
  EXPECT_EQ(SMSDuDestinataire(DestinataireEleve, eleve), (TCardinalDynArray{s}));
  TypeSMSTypeXi m{};
  ASSERT_TRUE(LireSMSType(type, m));
  EXPECT_EQ(m.Libelle.Texte(), "Absence");
}

// Each letter and SMS number crosses a connection as an identifier of its
// table, the lists handed back too; the two methods that hand a document or a
// list back are sent with their own invocation mode.
TEST_F(ServicesCourrier, EachArticleNumberArgumentHasItsTable) {
  auto* proxies = base_->ListeProxiesServices();
  // These locals hide the fixture's members of the same names: here they are the proxies
  // registered under each contract, not the services.
  TProxyAutoService* lettres = essai::ProxyDe(proxies, IServiceLettreType::IID);
  TProxyAutoService* courriers = essai::ProxyDe(proxies, IServiceCourrierEnvoye::IID);
  TProxyAutoService* modeles = essai::ProxyDe(proxies, IServiceSMSType::IID);
  TProxyAutoService* sms = essai::ProxyDe(proxies, IServiceSMS::IID);
  // No exception list is passed, so a number argument that names articles in these four contracts
  // fails the check if it has no table. The explicit list further down adds which table some of
  // them must have.
  essai::VerifierTables<IServiceLettreType>(lettres);
  essai::VerifierTables<IServiceCourrierEnvoye>(courriers);
  essai::VerifierTables<IServiceSMSType>(modeles);
  essai::VerifierTables<IServiceSMS>(sms);
  essai::VerifierTablesAttendues({
      {lettres, "RecupererFichiersObsoletesDuGenre", "AListeLettresObsoletes", "LETTRETYPE"},
      {lettres, "RestaurerTableauModeles", "ATableauModelesTypes", "LETTRETYPE"},
      {courriers, "RecupererFichiersObsoletesDuGenre", "AListeLettresObsoletes", "COURRIERENVOYE"},
      {courriers, "Creer", "ANumeroCree", "COURRIERENVOYE"},
      {courriers, "Creer", "ANumeroEleve", "ELEVE"},
      {courriers, "ModifierLettreTypeTableau", "ANumeroLettreType", "LETTRETYPE"},
      {modeles, "CreerSurModele", "ANumeroCree", "SMSTYPE"},
      {sms, "Creer", "ANumeroSMSType", "SMSTYPE"},
      {sms, "Creer", "ANumeroRessource", "RESSOURCE"},
      {sms, "ModifierSMSTypeTableau", "ATableauSMSEnvoyes", "SMS"},
  });

  // The list handed back is a dynamic array of numbers.
  EXPECT_TRUE(dynamic_cast<TSerialisateurDynArrayNumerosArticles*>(
      lettres->ChercherMethode("RecupererFichiersObsoletesDuGenre")
          ->ChercherParametre("AListeLettresObsoletes")
          ->Serialisateur.get()));
  // Only the two letter contracts have methods that hand back a document or a list, so both are
  // walked whole: those methods must carry options 6 and the others 0. Empty places in the method
  // list are skipped.
  for (TProxyAutoService* proxy : {lettres, courriers}) {
    for (const auto& m : proxy->Methodes) {
      if (!m) continue;
      const bool rendu = m->Nom == "RecupererStreamFichier" || m->Nom == "RecupererFichiersObsoletesDuGenre";
      EXPECT_EQ(m->Options, rendu ? 6u : 0u) << proxy->NomService << "." << m->Nom;
    }
  }
}

}  // namespace
}  // namespace vt
