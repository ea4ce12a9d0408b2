// The e-mail of printouts: the options' keys, who is mailed or printed,
// tags, attachment and printable-version names, and the mails of a small
// fixture recorded by a fake batch (one mail per resource and recipient
// kind, subjects, bodies, images, attachments); without mail services the
// sending says so.

#include <gtest/gtest.h>

#include "data/eleves/SupEleve.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

// Drives the mail side of printing against recorders instead of a mail service. The fixture
// installs a batch factory in PortCourriersImpression and a callback in the dialogue hook; the
// manager under test gets its batch from the factory, so each mail it composes lands as an entry
// of the fixture's courriers, and each text it shows lands in messages. The mail test then adds
// pieces, prepares the mails, and reads those vectors back. The option and text helpers need
// neither hook nor database and are checked first, in a plain test.
struct Courrier {
  // The index is the ligne given to AjouterDestinataire, so a line must be 0 to 2. Addresses set
  // under kLigneDirect come out in list 0.
  std::vector<std::string> destinataires[3];
  std::string objet, corps, nomVersion;
  std::vector<std::string> images, imagesVersion, piecesJointes;
};

// The vector is held by reference and belongs to the fixture, so the recorded mails can still be
// read whatever happens to the batch. The vector must outlive the batch.
class LotEnregistreur : public ILotCourriersImpression {
 public:
  explicit LotEnregistreur(std::vector<Courrier>& courriers) : courriers_(courriers) {}
  class Enregistrement : public ICourrierImpression {
   public:
    // A mail is known by its index and not by a pointer: the next NouveauCourrier may make the
    // vector reallocate, which would leave a pointer to an entry dangling, while the index stays
    // good.
    Enregistrement(std::vector<Courrier>& c, size_t i) : c_(c), i_(i) {}
    void AjouterDestinataire(uint8_t ligne, const std::string& prenom, const std::string& nom,
                             const std::string& adresse) override {
      c_[i_].destinataires[ligne].push_back(prenom + "|" + nom + "|" + adresse);
    }
    void FixerTextes(const std::string& objet, const std::string& corps) override {
      c_[i_].objet = objet;
      c_[i_].corps = corps;
    }
    // Only the name is recorded; the other arguments are dropped, so no test here can tell whether
    // the image content is right.
    void AjouterImage(const std::string&, const std::string& nom, const std::string&, bool) override {
      c_[i_].images.push_back(nom);
    }
    void AjouterImageVersionImprimable(const std::string&, const std::string& nom, const std::string&) override {
      c_[i_].imagesVersion.push_back(nom);
    }
    void FixerNomVersionImprimable(const std::string& nom) override { c_[i_].nomVersion = nom; }
    void AjouterPieceJointe(const std::string&, const std::string& nom) override {
      c_[i_].piecesJointes.push_back(nom);
    }

   private:
    std::vector<Courrier>& c_;
    size_t i_;
  };
  // The entry is added before the recorder because the recorder's index is the size after the
  // addition minus one. Recorders are held by unique_ptr so that a reference already returned
  // stays valid when their own vector grows.
  ICourrierImpression& NouveauCourrier() override {
    courriers_.emplace_back();
    enregistrements_.push_back(std::make_unique<Enregistrement>(courriers_, courriers_.size() - 1));
    return *enregistrements_.back();
  }
  int32_t NombreCourriers() const override { return int32_t(courriers_.size()); }
  // The fixed text lets the test follow the batch's result to the manager's return value and to
  // the dialogue.
  TResultatEnvoiImpression Envoyer() override { return {false, "envoyés"}; }

 private:
  std::vector<Courrier>& courriers_;
  std::vector<std::unique_ptr<Enregistrement>> enregistrements_;
};

TEST(OptionsEmail, KeysKindsAndNames) {
  TOptionsEmail salles;
  salles.DestinatairesPossibles = 0b1100;
  // Asks for all four kinds; the allowed mask is applied at once, and 15 & 0b1100 leaves 12.
  salles.FixerDestinataires(15);
  EXPECT_EQ(salles.Destinataires, 0b1100) << "rooms: responsibles and other addresses";
  salles.FixerTextes(kDestinataireResponsableSalle, "Salle <<NomSalle>>", "Bonjour", "Titre");
  // The text is accepted in memory although the kind's bit is not allowed; the mask is what must
  // keep it out of the saved keys.
  salles.FixerTextes(kDestinataireEleve, "jamais", "jamais", "");
  salles.FixerAdresses(kLigneCopie, "a@b.fr");
  TProprietes p;
  salles.Sauver(p);
  EXPECT_TRUE(p.Existe("OptionsEMail.DestinataireResponsableSalle.Objet"));
  EXPECT_FALSE(p.Existe("OptionsEMail.DestinataireEleve")) << "a kind not allowed is not saved";
  // A kind that is not allowed is dropped on reading.
  const uint8_t tous = 15;
  // Written straight into the properties to get past the mask of FixerDestinataires, so that
  // Charger has to filter the value by itself.
  p.DefinirValeur("OptionsEMail.Destinataires", ValeurPropDepuisBlob(&tous, 1));
  TOptionsEmail lu;
  // Has to be set before Charger, which filters what it reads by this mask.
  lu.DestinatairesPossibles = 0b1100;
  lu.Charger(p);
  EXPECT_EQ(lu.Destinataires, 0b1100);
  EXPECT_EQ(lu.Textes(kDestinataireResponsableSalle).Objet, "Salle <<NomSalle>>");
  EXPECT_EQ(lu.Adresses(kLigneCopie), "a@b.fr");

  TOptionsEmail aucun;
  aucun.DestinatairesPossibles = 0;
  TProprietes q;
  aucun.Sauver(q);
  EXPECT_FALSE(q.Existe("OptionsEMail"));
  // A marker: p does hold mail options, so a 2 that is still there afterwards shows that Charger
  // left the object alone.
  aucun.Mode = 2;
  aucun.Charger(p);
  EXPECT_EQ(aucun.Mode, 2) << "nothing read without an allowed kind";

  std::string liste = " a@b.fr ; c@d.fr";
  EXPECT_EQ(ExtraireAdresse(liste), "a@b.fr");
  EXPECT_EQ(ExtraireAdresse(liste), "c@d.fr");
  EXPECT_EQ(liste, "");
  // CR LF counts as one separator; two would give "a;;b".
  EXPECT_EQ(AdressesEnLigne("a\r\nb"), "a;b");
  // Characters outside ASCII become decimal references, é being 233, and the markup characters are
  // escaped so that typed text can't act as tags.
  EXPECT_EQ(TexteVersHtml("Léa & <moi>\r\nfin"), "L&#233;a &amp; &lt;moi&gt;<BR>fin");
  // The header frame's editor gives LF alone; a lone CR is a break too.
  EXPECT_EQ(TexteVersHtml("Bonjour,\n\nvoici\rfin"), "Bonjour,<BR><BR>voici<BR>fin");
  // One character over the 200 that are kept, so the cut and its dots show at the smallest length
  // that needs them.
  const std::string titre(201, 'x');
  EXPECT_EQ(NomVersionImprimable(titre, 0), std::string(200, 'x') + "... - Version Imprimable.mhtml");
  // Without a title the " - " separator goes too. The second argument picks the form: 0 gives the
  // .mhtml name with its suffix, 1 a plain .pdf name.
  EXPECT_EQ(NomVersionImprimable("", 0), "Version Imprimable.mhtml");
  EXPECT_EQ(NomVersionImprimable("EDT", 1), "EDT.pdf");
}

// Both hooks are process-wide, so the fixture replaces them for each test and puts them back
// afterwards.
class EmailsImpression : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override { EnregistrerTablesFamillesEtEleves(); }
  void SetUp() override {
    BaseRessources::SetUp();
    // The hook returned is the one that was installed before; it is kept for TearDown. The
    // callback answers 1 without opening a window, so a test never waits for a user.
    avant = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                            int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return int32_t(1);
    });
    PortCourriersImpression().NouveauLot = [this](bool mhtml) {
      mhtmlDemande = mhtml;
      return std::make_unique<LotEnregistreur>(courriers);
    };
  }
  // The two callbacks capture this, so they must be gone before the fixture is destroyed; a later
  // print would otherwise write into a dead object.
  void TearDown() override {
    PortCourriersImpression() = {};
    InstallerBoiteDeDialogue(avant);
    BaseRessources::TearDown();
  }
  // The record is read back before the address is set, so that writing it keeps the fields Creer
  // has filled. ModifierArticle and CreerArticle return a value that is true on failure, hence
  // EXPECT_FALSE.
  uint32_t Professeur(const std::string& nom, const std::string& email) {
    const uint32_t n = Creer(TypeGenreRessource::Professeur, nom, "", "Jean");
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(n, r));
    r.email.Definir(email);
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  }
  uint32_t Eleve(const std::string& nom, const std::string& email) {
    TypeEleveXi e{};
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    e.Prenom.Definir("Ana");
    e.Email.Definir(email);
    uint32_t n = 0;
    EXPECT_FALSE(Table("ELEVE")->CreerArticle(&e, n));
    return n;
  }
  TBoiteDeDialogue avant;
  std::vector<std::string> messages;
  std::vector<Courrier> courriers;
  bool mhtmlDemande = false;
};

TEST_F(EmailsImpression, WhoIsMailedOrPrinted) {
  // The second address is a single space, which must count as no address.
  const uint32_t avec = Professeur("DUPONT", "dupont@ecole.fr"), sans = Professeur("MARTIN", " ");
  TOptionsEmail o;
  // Bit 1 stands for teachers and bit 3 for other addresses; both are allowed, and only teachers
  // are chosen at first.
  o.DestinatairesPossibles = 0b1010;
  o.FixerDestinataires(0b0010);
  struct Cas {
    uint8_t mode;
    uint32_t ressource;
    int32_t passe;
    bool attendu;
  };
  // Pass 0 takes the resources that can be mailed. In pass 1, mode 1 takes only those without an
  // address, mode 2 takes even one that has been mailed, and mode 0 takes no one. Pass 2 takes the
  // teacher without an address even in mode 0.
  const Cas cas[] = {
      {0, avec, 0, true}, {0, sans, 0, false}, {1, sans, 1, true}, {1, avec, 1, false},
      {0, sans, 1, false}, {2, avec, 1, true}, {0, sans, 2, true},
  };
  for (const Cas& c : cas) {
    o.Mode = c.mode;
    EXPECT_EQ(o.RessourceConcernee(c.ressource, kGenreImpProfesseur, c.passe), c.attendu)
        << int(c.mode) << " " << c.passe;
  }
  // The mail now goes to typed addresses, so the teacher's own address no longer matters: pass 0
  // accepts even the one without, and pass 1 prints no one in spite of mode 2.
  o.FixerDestinataires(0b1000);
  o.Mode = 2;
  EXPECT_FALSE(o.RessourceConcernee(avec, kGenreImpProfesseur, 1)) << "only other addresses: nobody printed";
  EXPECT_TRUE(o.RessourceConcernee(sans, kGenreImpProfesseur, 0));
}

TEST_F(EmailsImpression, OneMailPerResourceAndRecipientKind) {
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "3A");
  // The teacher without an address stands between two who have one, so skipping him must not stop
  // the list.
  const uint32_t p1 = Professeur("DUPONT", "dupont@ecole.fr"), p2 = Professeur("MARTIN", "");
  const uint32_t p3 = Professeur("PETIT", "petit@ecole.fr");
  const uint32_t e1 = Eleve("DE LA TOUR", "ana@ecole.fr");
  TOptionsEmail o;
  // Bits 0, 1 and 3: students, teachers and other addresses. The three mails expected below are
  // one for each bit.
  o.DestinatairesPossibles = 0b1011;
  o.FixerDestinataires(0b1011);
  o.TypeDocument = 1;
  o.ApercuDansEditeur = true;
  // A class is mailed through the people linked to it, so the recipients come from these two lists
  // and not from the class record.
  o.EnseignantsParRessource[classe] = {p1, p2, p3};
  o.EtudiantsParRessource[classe] = {e1};
  o.FixerTextes(kDestinataireProfesseur, "EDT\r\n<<NomPromotion/TD/option>>", "Bonjour,\r\nvoici", "Emploi");
  o.FixerTextes(kDestinataireEleve, "Votre emploi du temps", "Élèves", "Emploi");
  o.FixerTextes(kDestinataireAutre, "Copie", "", "Copie");
  o.FixerAdresses(kLigneDirect, "direction@ecole.fr;inconnu@ailleurs.fr");
  TTableEmailDestinataires connus;
  // Of the two direct addresses above, only this one is known. A saved recipient has one name,
  // which is why the first name is empty in the mail.
  connus.Ajouter("Direction", "direction@ecole.fr");
  TGestionnaireEmailRessource g(o, kGenreImpClasse, &connus);
  ASSERT_TRUE(g.Disponible());
  EXPECT_FALSE(mhtmlDemande) << "PDF attachments: no MHTML batch";
  // Two pieces for one resource, an image and a PDF, must end up in the same mails and not double
  // them.
  g.AjouterPiece(classe, {"png1", "", "3A_1.png", "page 1"});
  g.AjouterPiece(classe, {"", "%PDF", "", ""});
  g.PreparerCourriers();
  // Preparing uses the pieces up, so a second call would have nothing to turn into mails again.
  EXPECT_TRUE(g.Pieces().empty());
  // ASSERT and not EXPECT, because entries 0 to 2 are read just after.
  ASSERT_EQ(courriers.size(), 3u) << "students, teachers, other addresses";
  const Courrier& eleves = courriers[0];
  EXPECT_EQ(eleves.destinataires[0], std::vector<std::string>{"Ana|DE LA TOUR|ana@ecole.fr"});
  EXPECT_EQ(eleves.corps, "&#201;l&#232;ves");
  const Courrier& profs = courriers[1];
  EXPECT_EQ(profs.destinataires[0],
            (std::vector<std::string>{"Jean|DUPONT|dupont@ecole.fr", "Jean|PETIT|petit@ecole.fr"}))
      << "all the teachers with an address, in one mail";
  // The CR LF between "EDT" and the tag is removed without a space in its place, and the tag is
  // replaced by its text before the subject reaches the mail.
  EXPECT_EQ(profs.objet, "EDTEmploi du temps du diplôme 3A") << "no line break in a subject";
  EXPECT_EQ(profs.corps, "Bonjour,<BR>voici");
  EXPECT_EQ(profs.images, std::vector<std::string>{"3A_1.png"});
  // The attachment takes its name from the last text given to FixerTextes for this recipient kind,
  // with .pdf added.
  EXPECT_EQ(profs.piecesJointes, std::vector<std::string>{"Emploi.pdf"});
  const Courrier& autres = courriers[2];
  EXPECT_EQ(autres.destinataires[0], std::vector<std::string>{"|Direction|direction@ecole.fr"})
      << "an address not among the saved recipients is not used";
  EXPECT_EQ(g.Envoyer().Message, "envoyés");
  // Envoyer also shows the message, so a caller needs no dialogue of its own.
  EXPECT_EQ(messages.back(), "envoyés");

  // Spaces become underscores in the name of an attachment.
  EXPECT_EQ(NomPieceJointe(e1, kGenreImpEleve), "DE_LA_TOUR");
  // Only the last character is checked: text after a tag must survive the replacement.
  EXPECT_EQ(RemplacerBalisesRessource("<<NomEtudiant>>!", e1, kGenreImpEleve).back(), '!');
}

TEST_F(EmailsImpression, WithoutMailServicesNothingIsSentSilently) {
  // Empties the port that SetUp has just filled, so the manager finds no factory to make a batch.
  PortCourriersImpression() = {};
  TOptionsEmail o;
  o.FixerDestinataires(0b0010);
  TGestionnaireEmailRessource g(o, kGenreImpProfesseur, nullptr);
  EXPECT_FALSE(g.Disponible());
  // Adding and preparing must also be harmless without a batch, since the error is only reported
  // by Envoyer.
  g.AjouterPiece(Professeur("DUPONT", "d@e.fr"), {"png", "", "a.png", ""});
  g.PreparerCourriers();
  const TResultatEnvoiImpression r = g.Envoyer();
  EXPECT_TRUE(r.Erreur);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), SupImpressionEmail_RS_MessagerieIndisponible.Texte());
}

}  // namespace
}  // namespace vt::essai
